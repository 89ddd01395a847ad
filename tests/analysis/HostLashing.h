// The lashing of one container corner described the way a host does it: a
// short steel rod with the catalogue's modulus, area and diameter, lengths
// and angles from the container-geometry method.
#pragma once

#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Geometry.h>

namespace TavoTest {

inline void LashWithShortRod(int bay, int row, int tier, int corner, int lashA, int lashB, int lashC) {
  SQmLashInfo lash;
  lash.nLashKind = 1;
  lash.bLashA = lashA;
  lash.bLashB = lashB;
  lash.bLashC = lashC;
  lash.dRodE = TavoInterface::Lash::Get_Er(1);
  lash.dRodArea = TavoInterface::Lash::Get_Area(1);
  lash.dRodDiameter = TavoInterface::Lash::Get_OldDia(1);
  SetLashData(bay, row, tier, corner, &lash);
  TavoInterface::Lash::CalcLengthUsingConGeometry(bay, row, tier, corner, lash.dUpperLength,
                                                  lash.dLowerLength);
  TavoInterface::Lash::CalcAngleUsingConGeometry(bay, row, tier, corner, lash.dUpperAngle, lash.dLowerAngle);
  SetLashData(bay, row, tier, corner, &lash);
}

}  // namespace TavoTest
