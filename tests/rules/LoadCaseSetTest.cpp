// The load cases of a bay computed in one pass must leave every acceleration
// and the bay's motion values exactly as the cases computed one by one do.
#include <gtest/gtest.h>

#include <vector>

#include "RulesTestSupport.h"
#include "rules/LoadCases.h"
#include "rules/StackLoads.h"

namespace {

using namespace rules_test;
using TavoCalc::CalcLoadCase;
using TavoCalc::CalcLoadCases;

struct Snapshot {
  std::vector<TavoCaseArray> acc;  // AccX, AccY, AccZ of every tier in turn
  double rollAngle, rollPeriod, pitchAngle, pitchPeriod;
};

// Five stacks of different heights (one 20-foot, one with an empty slot and
// an empty stack), so that mirrored rows differ and some positions are skipped.
int BuildBay(int edition) {
  ResetShip(Particulars{edition});
  const int bay = AddStackedBay(StandardBay(), 5, 4);
  LoadProfile(bay, {4, 2, 3, 0, 4}, k40ft, {k40ft, k20ft, k40ft, k40ft, k40ft});
  SetContainer(bay, 2, 1, k40ft, 0.0);
  TavoCalc::PrepareBay(theShip().Bay(bay));
  return bay;
}

Snapshot Take(int bay) {
  Snapshot s;
  const CTavoEntBay& node = theShip().Bay(bay);
  for (std::size_t r = 0; r < node.RowCount(); ++r) {
    for (std::size_t t = 0; t < node.Row(r).TierCount(); ++t) {
      const SQmOutputInfo& out = node.Row(r).Tier(t).GetOutput();
      s.acc.push_back(out.arrAccX);
      s.acc.push_back(out.arrAccY);
      s.acc.push_back(out.arrAccZ);
    }
  }
  const SQmBayInfo& info = node.GetInfo();
  s.rollAngle = info.dRollAngle;
  s.rollPeriod = info.dRollPeriod;
  s.pitchAngle = info.dPitchAngle;
  s.pitchPeriod = info.dPitchPeriod;
  return s;
}

TEST(CalcLoadCases, EqualsTheCasesOneByOneBitForBit) {
  for (const int edition : {0, 1, 3}) {
    const int cases = TavoCatalog::CaseCount(edition);
    int bay = BuildBay(edition);
    for (int c = 0; c < cases; ++c) CalcLoadCase(theShip().Bay(bay), c, 2);
    const Snapshot oneByOne = Take(bay);

    bay = BuildBay(edition);
    CalcLoadCases(theShip().Bay(bay), cases, 2);
    const Snapshot together = Take(bay);

    ASSERT_EQ(together.acc.size(), oneByOne.acc.size());
    for (std::size_t i = 0; i < together.acc.size(); ++i) {
      for (int c = 0; c < kTavoCaseSlots; ++c) {
        EXPECT_EQ(together.acc[i][c], oneByOne.acc[i][c])
            << "edition " << edition << " array " << i << " slot " << c;
      }
    }
    EXPECT_EQ(together.rollAngle, oneByOne.rollAngle) << edition;
    EXPECT_EQ(together.rollPeriod, oneByOne.rollPeriod) << edition;
    EXPECT_EQ(together.pitchAngle, oneByOne.pitchAngle) << edition;
    EXPECT_EQ(together.pitchPeriod, oneByOne.pitchPeriod) << edition;
  }
}

// With an imposed transverse acceleration every loaded position's arrAccY
// takes that value in every case; all else is as CalcLoadCases leaves it.
TEST(CalcLoadCasesAtTransAcc, EqualsTheCasesWithTheImposedTransverseAcceleration) {
  constexpr double kImposed = 3.5;
  for (const int edition : {0, 1, 3}) {
    const int cases = TavoCatalog::CaseCount(edition);
    int bay = BuildBay(edition);
    CalcLoadCases(theShip().Bay(bay), cases, 2);
    CTavoEntBay& node = theShip().Bay(bay);
    for (std::size_t r = 0; r < node.RowCount(); ++r) {
      CTavoEntRow& row = node.Row(r);
      for (int t = row.GetInfo().nFirstTier; t < row.GetInfo().nEndTier; ++t) {
        if (row.Tier(t).GetInfo().dWeight == 0.0) continue;
        for (int c = 0; c < cases; ++c) row.Tier(t).Output().arrAccY[c] = kImposed;
      }
    }
    const Snapshot expected = Take(bay);

    bay = BuildBay(edition);
    TavoCalc::CalcLoadCasesAtTransAcc(theShip().Bay(bay), cases, 2, kImposed);
    const Snapshot imposed = Take(bay);

    ASSERT_EQ(imposed.acc.size(), expected.acc.size());
    for (std::size_t i = 0; i < imposed.acc.size(); ++i) {
      for (int c = 0; c < kTavoCaseSlots; ++c) {
        EXPECT_EQ(imposed.acc[i][c], expected.acc[i][c])
            << "edition " << edition << " array " << i << " slot " << c;
      }
    }
    EXPECT_EQ(imposed.rollAngle, expected.rollAngle) << edition;
    EXPECT_EQ(imposed.pitchAngle, expected.pitchAngle) << edition;
  }
}

TEST(CalcLoadCases, ABadTierRangeRaisesBeforeAnyAccelerationIsWritten) {
  const int bay = BuildBay(1);
  SQmRowInfo& info = theShip().Bay(bay).Row(2).Info();
  info.nEndTier = 6;  // beyond the row's four tiers
  EXPECT_THROW(CalcLoadCases(theShip().Bay(bay), 24, 0), CInvalidArgException);
  EXPECT_EQ(OutputAt(bay, 0, 0).arrAccY[0], 0.0);
  EXPECT_EQ(OutputAt(bay, 2, 0).arrAccY[0], 0.0);
}

}  // namespace
