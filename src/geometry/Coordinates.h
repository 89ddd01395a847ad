// Placement of a bay's containers and corner points in ship coordinates.
//
// x is measured from the bay's x reference dRefX (0.45 L), z from the bay's
// roll-axis height dRollAxisZ, y from the centre line (row index 0 at the most
// negative y). Tier centres are in metres, corner and centre points in mm.
//
// The functions take the bay node itself: the indices are checked where the
// public operations resolve it. Every pass that depends on the rule edition
// raises CInvalidArgException for a negative edition before it changes
// anything.
//
// A placement of the whole bay keeps what it read (the bay's
// PlacementMemo), so that a later change of single tiers moves only what the
// change moves. The records are then in every bit as a placement of the whole
// bay leaves them. Writers of the placement inputs or of placed fields tell
// the bay through the Note... functions below.
#pragma once

#include <cstddef>

class CTavoEntBay;
struct SQmPointInfo;
struct SQmTierInfo;

namespace TavoCalc {

// Sets the bay's x reference (0.45 L) and roll-axis height.
void SetBayReference(CTavoEntBay& bay);
// Places every tier of every row of the bay; nothing when rowCount or
// tierCount is 0. rowCount is the number of rows whose centre the first
// row's position is measured from.
void CalcStackCoordinate(CTavoEntBay& bay, int rowCount, int tierCount);
// Places the bay after the container dimensions of tiers first .. end - 1 of
// the row have been written: the records end as CalcStackCoordinate(bay,
// rows of the bay, tiers of the row) leaves them. When the last placement is
// still the bay's (nothing changed since that the bay cannot see), only what
// moves is placed again: the row vertically after a change of height, a tier
// across and along after a change of length or width, every row across after
// a change of a row distance (the width of a tier 0).
void PlaceChangedTiers(CTavoEntBay& bay, std::size_t row, std::size_t first, std::size_t end);
// Weighted centre of the bay's cargo, mm.
void CalcBayCenterOfGravity(CTavoEntBay& bay);
// Fraction of a container's height at which its centre of gravity lies.
double GetCogHeightRatio();

// y of row 0 of a block of rowCount rows, m.
double CalcFirstRowTransPos(const CTavoEntBay& bay, int rowCount);
// The ship's rule edition; raises CInvalidArgException when it is negative.
int CheckedRuleEdition();
// Stores z (m) as the base level of the row and places its tiers vertically
// anew; x, y and the bay references stay as they are.
void SetRowBase(CTavoEntBay& bay, std::size_t row, double z);

// A tier record of the bay is about to change from before to after without a
// placement: the last placement is forgotten when a placement input or a
// placed field changes.
void NoteTierRecordWrite(CTavoEntBay& bay, const SQmTierInfo& before, const SQmTierInfo& after);
// The same for a corner or centre point of a tier.
void NotePointWrite(CTavoEntBay& bay, const SQmPointInfo& before, const SQmPointInfo& after);
// A mutable pointer into a tier record of the bay is handed out: from now on
// every placement places the whole bay, until its rows are created anew.
void NoteTierRecordLent(CTavoEntBay& bay);

}  // namespace TavoCalc
