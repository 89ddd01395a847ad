// The ship, bays and lashing shared by the benchmarks.
#pragma once

#include <TavoCalcAPI/TavoCalcAPI.h>

namespace TavoBench {

// A new model: an empty ship of 350 m × 51 m in the rule edition.
inline void NewShip(int edition) {
  ResetAll();
  SQmShipInfo ship;
  ship.nRuleEdition = edition;
  ship.dLength = 350.0;
  ship.dBreadth = 51.0;
  ship.dDepth = 30.0;
  ship.dDraught = 15.0;
  ship.dBlockCoef = 0.66;
  SetShipData(&ship);
}

// Appends a deck bay at x (m), fills it with rows × tiers positions of
// 40-foot containers weighing weight(t) at tier t, and returns its index.
template <typename Weight>
int AddFilledDeckBay(double x, int rows, int tiers, Weight weight) {
  SQmBayInfo in;
  in.dGM = 2.0;
  in.dBayPosX = x;
  in.dDeckBaseZ = 31.0;
  in.dStackGap = 25.0;
  int count = 0;
  AddBayData(&in, &count);
  const int bay = count - 1;
  CreateStack(static_cast<unsigned int>(rows), static_cast<unsigned int>(tiers), &bay);
  for (int r = 0; r < rows; ++r) {
    for (int t = 0; t < tiers; ++t) {
      SQmTierInfo tier;
      tier.nContainerType = 15;
      tier.dWeight = weight(t);
      SetStackData(bay, r, t, &tier);
    }
  }
  return bay;
}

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
