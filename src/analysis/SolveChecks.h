// Checks of the particulars a bay evaluation divides by or compares with.
#pragma once

namespace TavoCalc {

// Raises CInvalidArgException, naming the field, when the bay index is out of
// range, when the ship's rule edition is negative, when the ship's dLength or dBreadth or the bay's dGM is
// not a finite number greater than 0, or when one of the bay's allowables (nAllowLashForce, nAllowCornerLoad,
// nAllowCornerLoadHigh, nAllowShearForce) is not greater than 0. Changes nothing.
void CheckSolveParticulars(int bay);

}  // namespace TavoCalc
