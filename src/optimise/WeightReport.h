// The weight report box shown at the end of a weight search.
#pragma once

#include "optimise/RowAccess.h"

namespace TavoCalc {

// Height of the row's centre of gravity above the datum of the stack base
// levels, m: the weight-weighted mean dCenterZ of the loaded tiers plus the
// bay's roll-axis height. A row without weight gives the roll-axis height.
double CalcRowCoZ(const SearchRow& s);

}  // namespace TavoCalc
