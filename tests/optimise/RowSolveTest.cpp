// The per-row calculation of the weight searches: SolveForEachRow, the
// calculation under an imposed transverse acceleration and the per-row
// lashing pre-check.
#include <cmath>
#include <limits>

#include "analysis/SolveChecks.h"
#include "optimise/OptimiseTestSupport.h"
#include "optimise/PassFail.h"
#include "optimise/RowAccess.h"
#include "optimise/RowSolve.h"

namespace optimise_test {
namespace {

using TavoOptStack::IsSucess_LashedCondition;
using TavoOptStack::IsSucess_UnLashedCondition;
using TavoOptStack::SolveForEachRow;

class RowSolveTest : public OptimiseTest {
 protected:
  // Joins the four stack-level tests with the strictest end threshold used here, 1.0. The first
  // two return an int, with 1 for a pass.
  bool AllTestsPass(int bay, int row) {
    return IsSucess_UnLashedCondition(bay, row) == 1 && IsSucess_LashedCondition(bay, row) == 1 &&
           TavoCalc::IsEndRatioWithin(TavoCalc::SearchRow(bay, row), 1.0) &&
           TavoCalc::IsLashRatioWithin(TavoCalc::SearchRow(bay, row));
  }
};

TEST_F(RowSolveTest, StillWaterRowIsCalculatedOnItsOwnWithItsBaySummary) {
  const int bay = MakeBay(2, 4);
  UseStillWater(bay, 848, 1100);
  SetWeights(bay, 0, {10.0, 10.0, 10.0, 10.0});
  // These 10 t make the bay weigh 50 t in all, so the total checked below shows whether row 1 was
  // counted.
  SetWeights(bay, 1, {5.0, 5.0});
  Output(bay, 1, 0).arrCornerLoadBottomRatio[6] = 0.77;  // a result of row 1 from an earlier run

  EXPECT_EQ(SolveForEachRow(bay, 0), 1);
  // Bottom corner of tier 0: 4 x 0.25 x 9.81 x 10 = 98.1 kN against 1100.
  EXPECT_NEAR(Output(bay, 0, 0).arrCornerLoadBottomRatio[6], 98.1 / 1100.0, 1e-12);
  // Tier 1 carries three containers, 3 x 0.25 x 9.81 x 10 = 73.575 kN. It is not the lowest loaded
  // tier, so the lower allowable of 848 applies.
  EXPECT_NEAR(Output(bay, 0, 1).arrCornerLoadBottomRatio[6], 73.575 / 848.0, 1e-12);
  // The row's maximum comes from tier 0: 98.1 / 1100 = 0.0892 against 73.575 / 848 = 0.0868 at
  // tier 1.
  EXPECT_NEAR(RowInfo(bay, 0).dMaxRatioUnlashed, 98.1 / 1100.0, 1e-12);
  const SQmBayInfo& info = theShip().Bay(bay).GetInfo();
  EXPECT_EQ(info.bUnlashed, 1);
  // The bay summary covers only the row just calculated: 4 x 10 t, without the 10 t of row 1.
  EXPECT_EQ(info.dTotalWeight, 40.0);
  EXPECT_NEAR(info.dMeanUtilPercent, 98.1 / 1100.0 * 100.0, 1e-10);
  // Row 1 keeps its results; only the accelerations of the whole bay are new.
  EXPECT_EQ(Output(bay, 1, 0).arrCornerLoadBottomRatio[6], 0.77);
  EXPECT_EQ(Output(bay, 1, 0).arrAccZ[0], -9.81);
}

TEST_F(RowSolveTest, MatchesTheBayCalculationForALashedSingleRowBay) {
  for (const int edition : {1, 3}) {
    SCOPED_TRACE(edition);
    const int bay = MakeBay(1, 4, true, edition);
    SetWeights(bay, 0, {22.0, 18.0, 14.0, 10.0});
    LashTier(bay, 0, 0);
    // Must run before the calculation: it turns the corner lashings into the marks on the tier
    // above.
    ApplyLashing(bay);
    ASSERT_EQ(Solve(bay), 1);
    std::vector<SQmOutputInfo> expected;
    // Copies, not references: the row calculation below writes into the same output records.
    for (int t = 0; t < 4; ++t) expected.push_back(Output(bay, 0, t));
    const double meanUtil = theShip().Bay(bay).GetInfo().dMeanUtilPercent;

    EXPECT_EQ(SolveForEachRow(bay, 0), 1);
    // The load cases plus the TOTAL slot behind them: 25 slots in edition 1, 7 in edition 3.
    const int slots = TavoCatalog::CaseCount(edition) + 1;
    for (int t = 0; t < 4; ++t) {
      const SQmOutputInfo& out = Output(bay, 0, t);
      for (int c = 0; c < slots; ++c) {
        // Compared exactly, without a tolerance: the row calculation has to repeat the bay
        // calculation to the last bit.
        EXPECT_EQ(out.arrRackingRatioEnd1[c], expected[t].arrRackingRatioEnd1[c]) << t << " " << c;
        EXPECT_EQ(out.arrCornerLoadBottomRatioEnd2[c], expected[t].arrCornerLoadBottomRatioEnd2[c]);
        EXPECT_EQ(out.arrUpperLashRatioEnd2[c], expected[t].arrUpperLashRatioEnd2[c]);
        EXPECT_EQ(out.arrShearRatio[c], expected[t].arrShearRatio[c]);
      }
      EXPECT_EQ(out.dMaxRatioLashed, expected[t].dMaxRatioLashed);
    }
    EXPECT_EQ(theShip().Bay(bay).GetInfo().bUnlashed, 0);
    // Holds because the bay has a single row; with more rows the bay's mean would take in rows
    // that the row calculation leaves out.
    EXPECT_EQ(theShip().Bay(bay).GetInfo().dMeanUtilPercent, meanUtil);
    if (edition == 3) {
      // All 24 cases are asked for: cases 6..23 have no factors, and slot 6
      // holds the TOTAL of the six cases.
      EXPECT_EQ(Output(bay, 0, 0).arrAccZ[6], expected[0].arrAccZ[6]);
      // Starts at 7 because slot 6 holds the TOTAL. A case without motion factors leaves gravity
      // alone, so a_z is -9.81 and a_y is 0.
      for (int c = 7; c < 24; ++c) {
        EXPECT_EQ(Output(bay, 0, 0).arrAccZ[c], -9.81) << c;
        EXPECT_EQ(Output(bay, 0, 0).arrAccY[c], 0.0) << c;
      }
    }
    ResetAll();
  }
}

TEST_F(RowSolveTest, RowWithoutWeightIsCalculatedAndKeepsTheMeanUtilisation) {
  const int bay = MakeBay(1, 3);
  // A marker value: without weight there is no utilisation to average, so the old mean has to
  // survive while the total weight is still written as 0.
  theShip().Bay(bay).Info().dMeanUtilPercent = 42.0;
  EXPECT_EQ(SolveForEachRow(bay, 0), 1);
  EXPECT_EQ(theShip().Bay(bay).GetInfo().dTotalWeight, 0.0);
  EXPECT_EQ(theShip().Bay(bay).GetInfo().dMeanUtilPercent, 42.0);
  EXPECT_TRUE(AllTestsPass(bay, 0));
}

TEST_F(RowSolveTest, LongLashedRowAboveTierZeroFailsThePreCheckAndCountsAsNotCalculated) {
  const int bay = MakeBay(1, 4);
  // Tier 0 stays empty, so the stack starts at tier 1, which is what makes the long lashings fail
  // here.
  SetWeights(bay, 0, {0.0, 20.0, 20.0, 20.0});
  LashTier(bay, 0, 1, 2);
  LashTier(bay, 0, 2, 2, 1);
  LashTier(bay, 0, 3, 2);
  ApplyLashing(bay);

  // The failed pre-check is reported through the message handler and the return value 0, not by an
  // exception.
  EXPECT_EQ(SolveForEachRow(bay, 0), 0);
  EXPECT_EQ(messages, std::vector<std::wstring>{
                          L" Short(1 tier) lashing is need at the row with long(2 tier) lashing. "});
  EXPECT_EQ(theShip().Bay(bay).GetInfo().bUnlashed, 0);
  // The lashing ending at tier t + 1 belongs to tier t; a lower lashing gives 22.
  EXPECT_EQ(TavoInterface::Row::GetTierInfo(bay, 0, 1).nLashState, 21);
  EXPECT_EQ(TavoInterface::Row::GetTierInfo(bay, 0, 2).nLashState, 22);
  // Tier 3 is the top position, so its lashing has no tier above to mark and no state results.
  EXPECT_EQ(TavoInterface::Row::GetTierInfo(bay, 0, 3).nLashState, 0);
  // Evaluated on the reset results: every ratio 0.
  EXPECT_EQ(Output(bay, 0, 1).arrCornerLoadBottomRatio[6], 0.0);
  // Zero ratios pass every test, so the return value, not these tests, tells that the row was not
  // calculated.
  EXPECT_TRUE(AllTestsPass(bay, 0));
  // The bay summary is written even though the pre-check failed: 3 x 20 t.
  EXPECT_EQ(theShip().Bay(bay).GetInfo().dTotalWeight, 60.0);

  // Loaded from tier 0, the same long lashings pass.
  messages.clear();
  // Only tier 0 is changed; tiers 1 to 3 keep their 20 t and their lashings.
  SetWeights(bay, 0, {20.0});
  LashTier(bay, 0, 0, 2);
  ApplyLashing(bay);
  EXPECT_EQ(SolveForEachRow(bay, 0), 1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(RowSolveTest, RejectsMeaninglessParticularsBeforeChangingAnything) {
  const int bay = MakeBay(1, 3);
  SetWeights(bay, 0, {10.0, 10.0});
  // Plants a ratio and an end tier before the calls, so that a reset or preparation of the row
  // ahead of the input check would show. All three entry points have to reject the input.
  const auto expectRejected = [&](const char* what) {
    SCOPED_TRACE(what);
    Output(bay, 0, 0).arrRackingRatio[6] = 0.5;
    RowInfo(bay, 0).nEndTier = 3;
    EXPECT_THROW(SolveForEachRow(bay, 0), CInvalidArgException);
    EXPECT_THROW(TavoCalc::SolveRowAtTransAcc(TavoCalc::SearchRow(bay, 0), 3.0), CInvalidArgException);
    EXPECT_THROW(TavoOptStack::FindOptimumWeightForUnLashedCondtion(bay, 0, 30.0, 20.0, 5.0),
                 CInvalidArgException);
    EXPECT_EQ(Output(bay, 0, 0).arrRackingRatio[6], 0.5);
    EXPECT_EQ(RowInfo(bay, 0).nEndTier, 3);
    // The search was asked for 30 t and 20 t; the old weights show that no trial weight reached
    // the row.
    EXPECT_EQ(Weights(bay, 0), (std::vector<double>{10.0, 10.0, 0.0}));
  };
  theShip().Info().dLength = 0.0;
  expectRejected("length 0");
  // Each bad value is put right before the next one is set, so every rejection has a single cause.
  theShip().Info().dLength = 200.0;
  theShip().Bay(bay).Info().dGM = std::numeric_limits<double>::quiet_NaN();
  expectRejected("GM not a number");
  theShip().Bay(bay).Info().dGM = 1.5;
  theShip().Bay(bay).Info().nAllowShearForce = 0;
  expectRejected("shear allowable 0");
  theShip().Bay(bay).Info().nAllowShearForce = 150;
  theShip().Info().nRuleEdition = -1;
  expectRejected("negative rule edition");
  theShip().Info().nRuleEdition = 3;
  // A lashing mark on the lowest tier names a tier below the stack.
  theShip().Bay(bay).Row(0).Tier(0).Corner(2).Point().dW = 1.0;
  // A value that no calculation writes, since the flag comes out as 0 or 1; finding 7 afterwards
  // shows the bay summary was left alone.
  theShip().Bay(bay).Info().bUnlashed = 7;
  expectRejected("lashing mark on the lowest tier");
  EXPECT_EQ(theShip().Bay(bay).GetInfo().bUnlashed, 7);
  // Bad input is raised as an exception only, with no message box besides.
  EXPECT_TRUE(messages.empty());
}

TEST_F(RowSolveTest, BadRowIndexRaises) {
  const int bay = MakeBay(2, 3);
  // Rows 0 and 1 exist, so 2 is the first index past the end.
  EXPECT_THROW(SolveForEachRow(bay, 2), CInvalidArgException);
  EXPECT_THROW(SolveForEachRow(bay, -1), CInvalidArgException);
  EXPECT_THROW(SolveForEachRow(bay + 1, 0), CInvalidArgException);
}

TEST_F(RowSolveTest, ImposedTransverseAccelerationDrivesTheHoldRacking) {
  // Three 20-foot containers of 20 t in a hold at a_y = 3: F = 0.35 x 3 x 20
  // = 21 kN per tier, carried down with k = 0.45: racking 51.45, 30.45 and
  // 9.45 kN against 150.
  for (const int edition : {1, 3}) {
    SCOPED_TRACE(edition);
    const int bay = MakeBay(2, 4, false, edition, kType20);
    SetWeights(bay, 0, {20.0, 20.0, 20.0});
    SetWeights(bay, 1, {12.0});
    EXPECT_EQ(SolveForEachRow(bay, 1), 1);  // row 1 prepared: its tier 0 is loaded
    // A marker in place of the row's real 60 t: unlike SolveForEachRow, the calculation at an
    // imposed acceleration must not rewrite the bay summary.
    theShip().Bay(bay).Info().dTotalWeight = 123.0;
    EXPECT_EQ(TavoCalc::SolveRowAtTransAcc(TavoCalc::SearchRow(bay, 0), 3.0), 1);
    const int total = TavoCatalog::CaseCount(edition);
    // Tier 0 takes the two containers above in full and its own with k: 21 x (2 + 0.45) = 51.45
    // kN, and 51.45 / 150 = 0.343.
    EXPECT_NEAR(Output(bay, 0, 0).arrRackingRatio[total], 0.343, 1e-12);
    EXPECT_NEAR(Output(bay, 0, 1).arrRackingRatio[total], 0.203, 1e-12);
    EXPECT_NEAR(Output(bay, 0, 2).arrRackingRatio[total], 0.063, 1e-12);
    // The imposed value fills all 24 case slots in both editions, also in edition 3, where only
    // six cases have factors.
    for (int c = 0; c < 24; ++c) {
      EXPECT_EQ(Output(bay, 0, 0).arrAccY[c], 3.0) << c;
      EXPECT_EQ(Output(bay, 1, 0).arrAccY[c], 3.0) << c;  // every loaded tier of the bay
    }
    // Tier 3 is empty and gets no acceleration, imposed or not.
    EXPECT_EQ(Output(bay, 0, 3).arrAccY[0], 0.0);
    EXPECT_EQ(theShip().Bay(bay).GetInfo().dTotalWeight, 123.0);
    ResetAll();
  }
}

TEST_F(RowSolveTest, ZeroImposedAccelerationKeepsTheRuleAccelerations) {
  const int bay = MakeBay(1, 3, false, 3, kType20);
  SetWeights(bay, 0, {20.0, 20.0, 20.0});
  ASSERT_EQ(SolveForEachRow(bay, 0), 1);
  const SQmOutputInfo expected = Output(bay, 0, 0);
  // Guards the comparison below: if the rules gave 0 here, keeping their value could not be told
  // apart from imposing 0.
  ASSERT_NE(expected.arrAccY[0], 0.0);
  // An imposed value of 0 means "nothing imposed", so the row is calculated with the accelerations
  // of the rules.
  EXPECT_EQ(TavoCalc::SolveRowAtTransAcc(TavoCalc::SearchRow(bay, 0), 0.0), 1);
  // Covers the six cases of edition 3 and their TOTAL in slot 6.
  for (int c = 0; c <= 6; ++c) {
    EXPECT_EQ(Output(bay, 0, 0).arrAccY[c], expected.arrAccY[c]) << c;
    EXPECT_EQ(Output(bay, 0, 0).arrRackingRatio[c], expected.arrRackingRatio[c]) << c;
  }
}

}  // namespace
}  // namespace optimise_test
