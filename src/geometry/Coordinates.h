// Placement of a bay's containers and corner points in ship coordinates.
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
// y of a row's centre, m.
double CalcRowTransPos(int rowIndex, int bay, int rowCount);

}  // namespace TavoCalc
