// Placement of a bay's containers and corner points in ship coordinates.
//
// x is measured from the bay's x reference dRefX (0.45 L), z from the bay's
// roll-axis height dRollAxisZ, y from the centre line (row index 0 at the most
// negative y). Tier centres are in metres, corner and centre points in mm.
//
// Every pass that depends on the rule edition raises CInvalidArgException for
// a negative edition before it changes anything.
#pragma once

namespace TavoCalc {

// Sets the bay's x reference (0.45 L) and roll-axis height.
void SetBayReference(int bay);
// Places every tier of every row of the bay; nothing when rowCount or
// tierCount is 0.
void CalcStackCoordinate(int bay, int rowCount, int tierCount);
// Weighted centre of the bay's cargo, mm.
void CalcBayCenterOfGravity(int bay);
// Fraction of a container's height at which its centre of gravity lies.
double GetCogHeightRatio();

// y of row 0 of a block of rowCount rows, m.
double CalcFirstRowTransPos(int bay, int rowCount);
// The ship's rule edition; raises CInvalidArgException when it is negative.
int CheckedRuleEdition();
// Stores z (m) as the base level of one row.
void SetRowBaseZ(int bay, int row, double z);
// Recomputes the vertical placement of the tiers of one row; x, y and the
// bay references stay as they are.
void RecalcTierZpos(int bay, int row);

}  // namespace TavoCalc
