// Creation of the block of stacks of a bay: rows and tiers with their
// stowage numbers, ids and labels.
//
// Row numbers run from the outermost row on one side (row index 0) to the
// outermost row on the other: odd numbers falling towards the centre line,
// then even numbers rising, and 0 for the centre row of an odd row count.
// Tiers are numbered 2, 4, 6, ... in a hold bay and 82, 84, ... on deck.
#pragma once

class CTavoEntBay;
struct SQmTierInfo;

namespace TavoCalc {

// Stack number of row index r in a block of n rows (six rows: 5 3 1 2 4 6;
// five rows: 3 1 0 2 4).
int StackNumber(int n, int r);
// Appends rowCount rows of tierCount default tiers to the bay; every row
// stands on the bay's deck base (deck bay) or hold base (hold bay).
void CreateRowTier(CTavoEntBay& bay, int rowCount, int tierCount);
// Gives rows 0 .. rowCount - 1 of the bay, their tiers and the tiers' corner
// points their ids and labels.
void SetStackNumbering(CTavoEntBay& bay, int rowCount);
// Copies the width, length and height (m), the racking spring constants and
// the short name of the record's container type into the record; a type
// outside the catalogue raises before the record changes. Nothing is placed.
void StoreContainerProps(SQmTierInfo& info);

}  // namespace TavoCalc
