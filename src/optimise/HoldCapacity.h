// The capacity table of a hold stack: how much weight of standard test
// containers a stack of growing height carries before racking exceeds its
// allowable, against the transverse acceleration.
#pragma once

#include "optimise/RowAccess.h"

namespace TavoCalc {

// Capacity entry for a test stack from tier `first` up to top tier i at the
// transverse acceleration a (m/s^2). mode 0: every test container is type 1;
// otherwise the top one is type 15 (not counted).
double TestStackCapacity(const SearchRow& s, int i, double a, int mode, int first);
// Lowers the test containers first .. i - 1 by half a tonne (never below 0)
// until the racking of those tiers passes at acceleration a, or none of them
// weighs more than 0.
void LowerUntilRackingPasses(const SearchRow& s, int i, double a, int first);
// Sum of dWeight over the tiers 0 .. nTotalTiers - 1 holding container type 1.
double SumTestContainerWeight(const SearchRow& s);

}  // namespace TavoCalc
