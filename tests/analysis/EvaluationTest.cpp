// Utilisation ratios, the TOTAL over all load cases and the tier and stack
// summaries.
#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Platform.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "StackFixture.h"
#include "analysis/Evaluation.h"

namespace {

using namespace TavoTest;

// NaN compares unequal to everything, itself included, so the tests use it as an input and check a
// NaN result with std::isnan instead of EXPECT_EQ.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A ship of the given edition with one bay of one row of `tiers` loaded
// 40-foot tiers; the default allowables 250, 848, 1100, 150.
CTavoEntRow& PlainStack(int edition, int tiers) {
  StackPlan plan;
  plan.edition = edition;
  // The weights rise by one from 10, so a sum shows which tiers it took: tiers 1 and 2 give 11 +
  // 12 = 23, all of four tiers would give 46.
  for (int t = 0; t < tiers; ++t) plan.tiers.push_back({10.0 + t});
  plan.end = tiers;
  CTavoEntRow& row = BuildStack(plan);
  for (int t = 0; t < tiers; ++t) {
    row.Tier(t).Info().dConLength = 12.192;
    // The tests set just the results they need and rely on the other entries being zero.
    row.Tier(t).Output().Init();
  }
  return row;
}

// Racking and shear keep their sign and are divided by 150: -300 gives -2.0 and 75 gives 0.5.
// Corner loads are compressive when negative, so the ratio turns the sign: -424 / 848 = 0.5.
// Lifting counts when positive: 125 / 250 = 0.5.
TEST(UnlashedRatios, EachForceAgainstItsAllowable) {
  CTavoEntRow& row = PlainStack(0, 3);
  SQmOutputInfo& o = row.Tier(1).Output();
  o.arrRackingForce[2] = -300.0;
  o.arrShearForce[2] = 75.0;
  o.arrCornerLoadBottom[2] = -424.0;
  o.arrCornerLoadTop[2] = -212.0;
  o.arrLiftingForce[2] = 125.0;
  // 1 is the position of the tier in the row, which matters when the allowable depends on the
  // neighbouring tiers; 2 is the load case whose slot is read and written.
  TavoCalc::ComputeUnlashedRatios(theShip().Bay(0).GetInfo(), row, row.Tier(1), 1, 2);
  EXPECT_EQ(o.arrRackingRatio[2], -2.0);
  EXPECT_EQ(o.arrShearRatio[2], 0.5);
  EXPECT_EQ(o.arrCornerLoadBottomRatio[2], 0.5);
  EXPECT_EQ(o.arrCornerLoadTopRatio[2], 0.25);
  EXPECT_EQ(o.arrLiftingRatio[2], 0.5);

  // Tension at the corners and compression in lifting count as nothing; the
  // lowest tier is held against the higher corner load.
  row.Tier(1).Info().bHighCornerLoad = true;
  // The flag on the tier picks the higher allowable, not the tier index, which is 1 here: 550 /
  // 1100 = 0.5, where 848 would give about 0.65.
  o.arrCornerLoadBottom[2] = -550.0;
  o.arrCornerLoadTop[2] = 10.0;
  // A NaN lifting force must end as ratio 0.0 and not be passed on.
  o.arrLiftingForce[2] = kNaN;
  TavoCalc::ComputeUnlashedRatios(theShip().Bay(0).GetInfo(), row, row.Tier(1), 1, 2);
  EXPECT_EQ(o.arrCornerLoadBottomRatio[2], 0.5);
  EXPECT_EQ(o.arrCornerLoadTopRatio[2], 0.0);
  EXPECT_EQ(o.arrLiftingRatio[2], 0.0);
}

struct FortyFiveCase {
  double below, above;
  int endTier;
  double expected;  // ratio of a top corner load of -538
};

// In edition 1 the allowable top corner load of the middle 45-foot tier (13.72 m) follows from its
// neighbours: 269 with 45 below and 40 above, 404 with 40 below and either length above, 848 with
// 45 on both sides. A load of 538 then gives 2.0, about 1.33 and about 0.63.
TEST(UnlashedRatios, FortyFiveFootTierBetweenOtherLengths) {
  const FortyFiveCase cases[] = {
      {13.72, 12.192, 3, 538.0 / 269.0},  // 40 above, 45 below: 2.0
      {12.192, 12.192, 3, 538.0 / 404.0}, {12.192, 13.72, 3, 538.0 / 404.0}, {13.72, 13.72, 3, 538.0 / 848.0},
      {13.72, 12.192, 2, 538.0 / 848.0},  // the 45-foot tier is the top of the stack
  };
  for (const FortyFiveCase& c : cases) {
    CTavoEntRow& row = PlainStack(1, 3);
    row.Tier(0).Info().dConLength = c.below;
    row.Tier(1).Info().dConLength = 13.72;
    row.Tier(2).Info().dConLength = c.above;
    // nEndTier is one past the last loaded tier. With 2, tier 1 is the top, and the 40-foot length
    // still stored at tier 2 must not lower the allowable from 848 to 269.
    row.Info().nEndTier = c.endTier;
    row.Tier(1).Output().arrCornerLoadTop[0] = -538.0;
    TavoCalc::ComputeUnlashedRatios(theShip().Bay(0).GetInfo(), row, row.Tier(1), 1, 0);
    EXPECT_DOUBLE_EQ(row.Tier(1).GetOutput().arrCornerLoadTopRatio[0], c.expected)
        << c.below << " " << c.above << " " << c.endTier;
  }
}

// One call fills both ends for case 1, each from its own forces. The sign rules are those of the
// unlashed ratios: shear -30 / 150 = -0.2, while a positive corner load or a negative lifting
// force gives 0.0.
TEST(LashedRatios, EndsAndLashings) {
  CTavoEntRow& row = PlainStack(0, 2);
  SQmOutputInfo& o = row.Tier(0).Output();
  o.arrRackingForceEnd2[1] = 75.0;
  o.arrShearForceEnd2[1] = -30.0;
  o.arrCornerLoadBottomEnd2[1] = -550.0;
  o.arrCornerLoadTopEnd2[1] = -424.0;
  o.arrLiftingForceEnd2[1] = 50.0;
  o.arrRackingForceEnd1[1] = -150.0;
  o.arrShearForceEnd1[1] = 15.0;
  o.arrCornerLoadBottomEnd1[1] = -424.0;
  o.arrCornerLoadTopEnd1[1] = 5.0;
  o.arrLiftingForceEnd1[1] = -50.0;
  o.arrUpperLashForceEnd1[1] = 125.0;
  // A lashing works in tension, so a negative force gives 0.0; positive forces are divided by 250,
  // and 250 itself reaches 1.0.
  o.arrLowerLashForceEnd1[1] = -1.0;
  o.arrUpperLashForceEnd2[1] = 50.0;
  o.arrLowerLashForceEnd2[1] = 250.0;
  TavoCalc::ComputeLashedRatios(theShip().Bay(0).GetInfo(), row.Tier(0), 1);
  EXPECT_EQ(o.arrRackingRatioEnd2[1], 0.5);
  EXPECT_EQ(o.arrShearRatioEnd2[1], -0.2);
  EXPECT_EQ(o.arrCornerLoadBottomRatioEnd2[1], 0.5);  // the higher allowable at every tier
  EXPECT_EQ(o.arrCornerLoadTopRatioEnd2[1], 0.5);
  EXPECT_EQ(o.arrLiftingRatioEnd2[1], 0.2);
  EXPECT_EQ(o.arrRackingRatioEnd1[1], -1.0);
  EXPECT_EQ(o.arrShearRatioEnd1[1], 0.1);
  EXPECT_EQ(o.arrCornerLoadBottomRatioEnd1[1], 0.5);  // not the lowest tier: 848
  EXPECT_EQ(o.arrCornerLoadTopRatioEnd1[1], 0.0);
  EXPECT_EQ(o.arrLiftingRatioEnd1[1], 0.0);
  EXPECT_EQ(o.arrUpperLashRatioEnd1[1], 0.5);
  EXPECT_EQ(o.arrLowerLashRatioEnd1[1], 0.0);
  EXPECT_EQ(o.arrUpperLashRatioEnd2[1], 0.2);
  EXPECT_EQ(o.arrLowerLashRatioEnd2[1], 1.0);

  // The flag raises the End1 bottom allowable from 848 to 1100, the value End2 used above without
  // it.
  row.Tier(0).Info().bHighCornerLoad = true;
  o.arrCornerLoadBottomEnd1[1] = -550.0;
  TavoCalc::ComputeLashedRatios(theShip().Bay(0).GetInfo(), row.Tier(0), 1);
  EXPECT_EQ(o.arrCornerLoadBottomRatioEnd1[1], 0.5);
}

// The TOTAL goes to the slot after the last case, here 24. Accelerations are compared by magnitude
// but stored with their sign, and the NaN of case 9 does not displace the -4.0.
TEST(EvaluateTier, TotalsOfValueArraysInA24CaseEdition) {
  CTavoEntRow& row = PlainStack(1, 1);
  SQmOutputInfo& o = row.Tier(0).Output();
  o.arrAccY[3] = -4.0;
  o.arrAccY[7] = 4.0;  // equal magnitude later: the earlier case stays
  o.arrAccY[9] = kNaN;
  o.arrCornerLoadTop[5] = -10.0;
  o.arrCornerLoadTop[6] = -12.0;
  o.arrLiftingForceEnd1[2] = -1.0;
  o.arrLiftingForceEnd1[4] = 3.0;
  for (int c = 0; c < 24; ++c) o.arrRackingForceEnd2[c] = kNaN;
  // Lashing forces are compared with their sign: 8.0 stays the TOTAL although -20.0 has the larger
  // magnitude.
  o.arrUpperLashForceEnd2[11] = 8.0;
  o.arrUpperLashForceEnd2[12] = -20.0;
  TavoCalc::EvaluateTier(row.Tier(0).Output(), TavoCatalog::CaseCount(theShip().GetInfo().nRuleEdition));
  EXPECT_EQ(o.arrAccY[24], -4.0);
  EXPECT_EQ(o.arrCornerLoadTop[24], -12.0);
  EXPECT_EQ(o.arrLiftingForceEnd1[24], 3.0);
  EXPECT_TRUE(std::isnan(o.arrRackingForceEnd2[24]));  // nothing beats the bound: case 0's value
  EXPECT_EQ(o.arrUpperLashForceEnd2[24], 8.0);
  EXPECT_EQ(o.arrAccX[24], 0.0);
}

// Ratio totals go by magnitude, so -1.4 beats 0.9, and of two equal shear ratios the earlier case
// 2 is kept. The nCase fields record the slot that won.
TEST(EvaluateTier, RatioTotalsCriticalCasesAndSummaries) {
  CTavoEntRow& row = PlainStack(1, 1);
  SQmOutputInfo& o = row.Tier(0).Output();
  o.arrRackingRatio[4] = 0.9;
  o.arrRackingRatio[10] = -1.4;
  o.arrShearRatio[2] = 0.6;
  o.arrShearRatio[8] = 0.6;
  o.arrCornerLoadTopRatio[9] = 1.2;
  o.arrCornerLoadTopRatio[1] = kNaN;
  o.arrRackingRatioEnd2[3] = 1.3;
  o.arrLowerLashRatioEnd2[5] = 0.7;
  o.arrShearRatioEnd1[6] = 0.95;
  o.arrUpperLashRatioEnd1[7] = -2.0;
  TavoCalc::EvaluateTier(row.Tier(0).Output(), TavoCatalog::CaseCount(theShip().GetInfo().nRuleEdition));

  EXPECT_EQ(o.arrRackingRatio[24], -1.4);
  EXPECT_EQ(o.nCaseRacking, 10);
  EXPECT_EQ(o.nCaseShear, 2);
  EXPECT_EQ(o.arrCornerLoadTopRatio[24], 1.2);
  EXPECT_EQ(o.nCaseCornerLoadTop, 9);
  EXPECT_EQ(o.nCaseRackingEnd2, 3);
  EXPECT_EQ(o.nCaseLowerLashEnd2, 5);
  EXPECT_EQ(o.nCaseShearEnd1, 6);
  EXPECT_EQ(o.arrUpperLashRatioEnd1[24], -2.0);
  EXPECT_EQ(o.nCaseUpperLashEnd1, 7);

  EXPECT_EQ(o.dMaxRatioUnlashed, 1.4);  // the magnitude of the racking TOTAL
  // The nWorst fields hold the kind of ratio, not a load case: 0 is racking, 1 shear and 4
  // lifting.
  EXPECT_EQ(o.nWorstUnlashed, 0);
  EXPECT_EQ(o.dMaxRatioEnd2, 1.3);
  EXPECT_EQ(o.nWorstEnd2, 0);
  EXPECT_EQ(o.dMaxRatioEnd1, 0.95);  // signed: -2.0 of the upper lashing does not count
  EXPECT_EQ(o.nWorstEnd1, 1);
  EXPECT_EQ(o.dMaxRatioLashed, 1.3);
  // End1 has no ratio above 1, End2 has 1.3: the larger of 10000 and 1.3.
  EXPECT_EQ(o.dLeastExcessRatio, 1.0);
}

TEST(EvaluateTier, LeastExcessIsTheLargerOfTheEndsSmallestExcess) {
  CTavoEntRow& row = PlainStack(0, 1);
  SQmOutputInfo& o = row.Tier(0).Output();
  o.arrShearRatioEnd2[0] = 1.7;
  o.arrLiftingRatioEnd2[0] = 1.5;
  o.arrRackingRatioEnd1[0] = 1.2;
  o.arrUpperLashRatioEnd1[0] = 1.0;  // not above 1
  TavoCalc::EvaluateTier(row.Tier(0).Output(), TavoCatalog::CaseCount(theShip().GetInfo().nRuleEdition));
  EXPECT_EQ(o.dLeastExcessRatio, 1.5);
  EXPECT_EQ(o.dMaxRatioEnd2, 1.7);
  EXPECT_EQ(o.nWorstEnd2, 1);
}

// With no ratio above 1 at either end the least excess is 1.0, not a leftover search bound.
TEST(EvaluateTier, AllZeroTier) {
  CTavoEntRow& row = PlainStack(3, 1);
  TavoCalc::EvaluateTier(row.Tier(0).Output(), TavoCatalog::CaseCount(theShip().GetInfo().nRuleEdition));
  const SQmOutputInfo& o = row.Tier(0).GetOutput();
  EXPECT_EQ(o.dMaxRatioUnlashed, 0.0);
  EXPECT_EQ(o.nWorstUnlashed, 0);
  EXPECT_EQ(o.dMaxRatioLashed, 0.0);
  EXPECT_EQ(o.dLeastExcessRatio, 1.0);
}

// Slot 6 is an ordinary case in a 24-case edition and the TOTAL here, so the case count passed in
// decides both where the scan stops and where its result is written.
TEST(EvaluateTier, SixCaseEditionTotalsAtSlot6) {
  CTavoEntRow& row = PlainStack(2, 1);
  SQmOutputInfo& o = row.Tier(0).Output();
  o.arrLiftingRatio[5] = 0.8;
  o.arrLiftingRatio[7] = 5.0;  // beyond the edition's cases: not looked at
  o.arrAccZ[1] = -12.0;
  TavoCalc::EvaluateTier(row.Tier(0).Output(), TavoCatalog::CaseCount(theShip().GetInfo().nRuleEdition));
  EXPECT_EQ(o.arrLiftingRatio[6], 0.8);
  EXPECT_EQ(o.nCaseLifting, 5);
  EXPECT_EQ(o.arrAccZ[6], -12.0);
  EXPECT_EQ(o.dMaxRatioUnlashed, 0.8);
  EXPECT_EQ(o.nWorstUnlashed, 4);
  // Slot 7 is left out because the test itself put 5.0 there.
  for (int slot = 8; slot < 25; ++slot) {
    EXPECT_EQ(o.arrLiftingRatio[slot], 0.0) << slot;
    EXPECT_EQ(o.arrAccZ[slot], 0.0) << slot;
  }
}

// The stack runs from nFirstTier up to but not including nEndTier, here tiers 1 and 2. EvaluateRow
// evaluates these tiers itself before it takes the highest ratios, so the test makes no
// EvaluateTier call.
TEST(EvaluateRow, StackWeightAndHighestRatios) {
  CTavoEntRow& row = PlainStack(0, 4);
  row.Info().nFirstTier = 1;
  row.Info().nEndTier = 3;
  row.Tier(1).Output().arrShearRatio[0] = 0.4;
  row.Tier(2).Output().arrLiftingRatio[3] = 0.7;
  row.Tier(2).Output().arrLowerLashRatioEnd1[3] = 0.2;
  row.Tier(1).Output().arrLowerLashRatioEnd1[3] = 0.3;
  TavoCalc::EvaluateRow(row);
  EXPECT_EQ(row.GetInfo().dStackWeight, 11.0 + 12.0);
  EXPECT_EQ(row.GetInfo().dMaxRatioUnlashed, 0.7);
  EXPECT_EQ(row.GetInfo().dMaxRatioLashed, 0.3);
  EXPECT_EQ(row.Tier(0).GetOutput().arrShearRatio[24], 0.0);  // outside the stack: not evaluated

  // In an empty stack the weight sums to 0.0, but the highest ratio keeps its starting bound of
  // -1e19 because no tier was compared.
  row.Info().nEndTier = 0;
  row.Info().nFirstTier = 0;
  TavoCalc::EvaluateRow(row);
  EXPECT_EQ(row.GetInfo().dStackWeight, 0.0);
  EXPECT_EQ(row.GetInfo().dMaxRatioUnlashed, -1e19);
}

}  // namespace
