// The stack-level pass/fail tests on the TOTAL slots of the tiers' results.
#include <limits>

#include "optimise/OptimiseTestSupport.h"
#include "optimise/PassFail.h"
#include "optimise/RowAccess.h"
#include "rules/StackLoads.h"

namespace optimise_test {
namespace {

// NaN compares false with every number, so a check written as "fail when the ratio is above the
// limit" would let it pass. The tests below require that a ratio without a valid value fails.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// No calculation runs in these tests. They write ratios straight into the tiers' outputs, so an
// outcome depends only on the slot that was written.
class PassFailTest : public OptimiseTest {
 protected:
  // Five positions, tiers 1 to 3 loaded, results reset.
  int LoadedRow(int edition = 3) {
    const int bay = MakeBay(1, 5, true, edition);
    // Four weights for five positions: tier 4 keeps the 0 t from MakeBay, so there is an empty
    // position both below and above the loaded ones.
    SetWeights(bay, 0, {0.0, 10.0, 10.0, 10.0});
    // Comes after the weights, which decide the loaded tiers, and before a test writes its ratios,
    // which the reset would wipe.
    TavoCalc::PrepareRow(theShip().Bay(bay), theShip().Bay(bay).Row(0));
    return bay;
  }
  static bool Unlashed(int bay) { return TavoOptStack::IsSucess_UnLashedCondition(bay, 0) == 1; }
  static bool Lashed(int bay) { return TavoOptStack::IsSucess_LashedCondition(bay, 0) == 1; }
};

using RatioArray = TavoCaseArray SQmOutputInfo::*;

TEST_F(PassFailTest, EndRatiosAgainstTheirThreshold) {
  const RatioArray endRatios[] = {&SQmOutputInfo::arrRackingRatioEnd2,
                                  &SQmOutputInfo::arrShearRatioEnd2,
                                  &SQmOutputInfo::arrCornerLoadBottomRatioEnd2,
                                  &SQmOutputInfo::arrCornerLoadTopRatioEnd2,
                                  &SQmOutputInfo::arrLiftingRatioEnd2,
                                  &SQmOutputInfo::arrRackingRatioEnd1,
                                  &SQmOutputInfo::arrShearRatioEnd1,
                                  &SQmOutputInfo::arrCornerLoadBottomRatioEnd1,
                                  &SQmOutputInfo::arrCornerLoadTopRatioEnd1,
                                  &SQmOutputInfo::arrLiftingRatioEnd1};
  const int bay = LoadedRow();
  // Each array must end on a passing value, here -3.0, or its leftover would fail the checks of
  // the next array.
  for (const RatioArray array : endRatios) {
    (Output(bay, 0, 2).*array)[6] = 1.15;
    // The limit itself still passes: 1.15 is within 1.15 but above 1.0.
    EXPECT_TRUE(TavoCalc::IsEndRatioWithin(TavoCalc::SearchRow(bay, 0), 1.15));
    EXPECT_FALSE(TavoCalc::IsEndRatioWithin(TavoCalc::SearchRow(bay, 0), 1.0));
    (Output(bay, 0, 2).*array)[6] = kNaN;
    EXPECT_FALSE(TavoCalc::IsEndRatioWithin(TavoCalc::SearchRow(bay, 0), 1.15));
    (Output(bay, 0, 2).*array)[6] = -3.0;
    // The sign counts: taken as an absolute value, -3.0 would be 3.0 and fail against 1.0.
    EXPECT_TRUE(TavoCalc::IsEndRatioWithin(TavoCalc::SearchRow(bay, 0), 1.0));
  }
}

TEST_F(PassFailTest, UnlashedRatiosAreComparedWithTheirSign) {
  const RatioArray unlashedRatios[] = {&SQmOutputInfo::arrRackingRatio, &SQmOutputInfo::arrShearRatio,
                                       &SQmOutputInfo::arrCornerLoadBottomRatio,
                                       &SQmOutputInfo::arrCornerLoadTopRatio,
                                       &SQmOutputInfo::arrLiftingRatio};
  const int bay = LoadedRow();
  for (const RatioArray array : unlashedRatios) {
    (Output(bay, 0, 3).*array)[6] = 1.0;
    EXPECT_TRUE(Unlashed(bay));
    (Output(bay, 0, 3).*array)[6] = 1.0000001;
    // No tolerance is added to the limit: an excess of 1e-7 already fails.
    EXPECT_FALSE(Unlashed(bay));
    (Output(bay, 0, 3).*array)[6] = kNaN;
    EXPECT_FALSE(Unlashed(bay));
    (Output(bay, 0, 3).*array)[6] = -5.0;  // its absolute value exceeds 1.0, yet it passes
    EXPECT_TRUE(Unlashed(bay));
  }
}

TEST_F(PassFailTest, LashedTestReadsTheTiersHighestLashedRatio) {
  const int bay = LoadedRow();
  // A single number per tier, not an array over the load cases, so no slot is chosen here.
  Output(bay, 0, 1).dMaxRatioLashed = 1.0;
  EXPECT_TRUE(Lashed(bay));
  Output(bay, 0, 1).dMaxRatioLashed = 1.0000001;
  EXPECT_FALSE(Lashed(bay));
  Output(bay, 0, 1).dMaxRatioLashed = kNaN;
  EXPECT_FALSE(Lashed(bay));
}

TEST_F(PassFailTest, LashingRatiosAgainstOne) {
  const RatioArray lashRatios[] = {
      &SQmOutputInfo::arrUpperLashRatioEnd1, &SQmOutputInfo::arrLowerLashRatioEnd1,
      &SQmOutputInfo::arrUpperLashRatioEnd2, &SQmOutputInfo::arrLowerLashRatioEnd2};
  const int bay = LoadedRow();
  // The slot goes back to 0.0 at the end of each pass, because the NaN left in it would fail the
  // next array's first check.
  for (const RatioArray array : lashRatios) {
    (Output(bay, 0, 1).*array)[6] = 1.0;
    EXPECT_TRUE(TavoCalc::IsLashRatioWithin(TavoCalc::SearchRow(bay, 0)));
    (Output(bay, 0, 1).*array)[6] = 1.01;
    EXPECT_FALSE(TavoCalc::IsLashRatioWithin(TavoCalc::SearchRow(bay, 0)));
    (Output(bay, 0, 1).*array)[6] = kNaN;
    EXPECT_FALSE(TavoCalc::IsLashRatioWithin(TavoCalc::SearchRow(bay, 0)));
    (Output(bay, 0, 1).*array)[6] = 0.0;
  }
}

TEST_F(PassFailTest, OnlyTheLoadedTiersAtTheEditionsTotalSlotCount) {
  const int bay = LoadedRow(3);
  // Unloaded tiers 0 and 4 and slots other than 6 are not read.
  for (const int t : {0, 4}) {
    Output(bay, 0, t).arrRackingRatio[6] = 9.0;
    Output(bay, 0, t).arrLiftingRatioEnd1[6] = 9.0;
    Output(bay, 0, t).arrUpperLashRatioEnd2[6] = 9.0;
    Output(bay, 0, t).dMaxRatioLashed = 9.0;
  }
  // Tier 2 is loaded, but in edition 3 the TOTAL stands in slot 6, behind the six cases 0 to 5.
  // The 9.0 in slot 24 stays unread until the edition changes below.
  Output(bay, 0, 2).arrRackingRatio[24] = 9.0;
  Output(bay, 0, 2).arrLiftingRatioEnd1[5] = 9.0;
  EXPECT_TRUE(Unlashed(bay));
  EXPECT_TRUE(Lashed(bay));
  EXPECT_TRUE(TavoCalc::IsEndRatioWithin(TavoCalc::SearchRow(bay, 0), 1.0));
  EXPECT_TRUE(TavoCalc::IsLashRatioWithin(TavoCalc::SearchRow(bay, 0)));

  // A 24-case edition reads slot 24.
  theShip().Info().nRuleEdition = 1;
  // Nothing is recalculated: the edition alone moves the reading from slot 6 to slot 24, where the
  // 9.0 planted above now fails.
  EXPECT_FALSE(Unlashed(bay));
}

TEST_F(PassFailTest, RowWithoutLoadedTiersPasses) {
  // Every position weighs 0 t, so the row has no loaded tier and the 9.0 values written below are
  // never compared.
  const int bay = MakeBay(1, 2);
  TavoCalc::PrepareRow(theShip().Bay(bay), theShip().Bay(bay).Row(0));
  Output(bay, 0, 0).arrRackingRatio[6] = 9.0;
  Output(bay, 0, 0).dMaxRatioLashed = 9.0;
  EXPECT_TRUE(Unlashed(bay));
  EXPECT_TRUE(Lashed(bay));
}

}  // namespace
}  // namespace optimise_test
