// Lashing shared by the benchmark bays.
#pragma once

#include <TavoCalcAPI/TavoCalcAPI.h>

namespace TavoBench {

// Cross lashings (short steel rods, lower lashing at tier 0) at corners 0 and
// 1 of tiers 0 and 1 of one stack, with lengths and angles from the container
// geometry, the way a host sets them.
inline void LashStackCrossAtBottom(int bay, int row) {
  for (int t = 0; t < 2; ++t) {
    for (int k = 0; k < 2; ++k) {
      SQmLashInfo lash;
      lash.nLashKind = 1;
      lash.bLashB = 1;
      lash.bLashC = t == 0 ? 1 : 0;
      lash.dRodE = TavoInterface::Lash::Get_Er(1);
      lash.dRodArea = TavoInterface::Lash::Get_Area(1);
      lash.dRodDiameter = TavoInterface::Lash::Get_OldDia(1);
      SetLashData(bay, row, t, k, &lash);
      TavoInterface::Lash::CalcLengthUsingConGeometry(bay, row, t, k, lash.dUpperLength, lash.dLowerLength);
      TavoInterface::Lash::CalcAngleUsingConGeometry(bay, row, t, k, lash.dUpperAngle, lash.dLowerAngle);
      SetLashData(bay, row, t, k, &lash);
    }
  }
}

}  // namespace TavoBench
