// Stack-level pass/fail tests on the TOTAL slots of the tiers' results. All
// scan the loaded tiers; a row without loaded tiers passes; a ratio exactly at
// its threshold passes, one that is not a number fails.
#pragma once

#include "optimise/RowAccess.h"

namespace TavoCalc {

// Every loaded tier has its ten end ratios (five items of End2 and of End1)
// at most T.
bool IsEndRatioWithin(const SearchRow& s, double T);
// Every loaded tier has its four lashing ratios at most 1.0.
bool IsLashRatioWithin(const SearchRow& s);

}  // namespace TavoCalc
