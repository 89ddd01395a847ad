// The loaded tiers of a stack as the force build-up reads them for every
// load case of a row.
#pragma once

#include <TavoCalcAPI/Entities.h>

#include <cstddef>
#include <vector>

namespace TavoCalc {

// The tiers nFirstTier .. nEndTier - 1 of a row with the bay and the row
// themselves, looked up (and checked) once for all load cases.
struct LoadedStack {
  int bayIndex = -1;
  CTavoEntBay* bay = nullptr;
  CTavoEntRow* row = nullptr;
  int first = 0;
  std::vector<CTavoEntTier*> tiers;  // index t - first

  CTavoEntTier& Tier(int t) const { return *tiers[static_cast<std::size_t>(t - first)]; }
};

// Checks the bay and row indices and every tier of the row's loaded range.
LoadedStack LookUpLoadedStack(int bay, int row);

}  // namespace TavoCalc
