// The optimum weight searches of lashed and unlashed deck stacks.
//
// The stacks stand in still water (route 13): they pass when the bottom
// corner load of their lowest loaded tier, 0.25 x 9.81 x S0 (S0 the stack
// weight), is at most the high allowable and that of every tier above,
// 0.25 x 9.81 x Sd (the weight from tier d up), at most the low allowable.
// With 147 / 98 kN: S0 <= 59.94 t and S1 <= 39.96 t. The expected weights
// follow from stepping through the search by hand under this rule.
#include <TavoCalcAPI/OptStack.h>

#include "optimise/OptimiseTestSupport.h"
#include "optimise/PassFail.h"
#include "optimise/RowAccess.h"

namespace optimise_test {
namespace {

using TavoOptStack::FindOptimumWeightForLashedCondtion;
using TavoOptStack::FindOptimumWeightForUnLashedCondtion;
using W = std::vector<double>;

const std::wstring kTimeLimitMessage =
    L"Calculation time is over 60 seconds \n: Please ReAdjust Given Input for optimum weight logic";

class WeightSearchTest : public OptimiseTest {
 protected:
  // A deck stack of `tiers` 40-foot containers of 10 t in still water.
  int Stack(int tiers, int allowLow = 98, int allowHigh = 147, bool lashed = false) {
    const int bay = MakeBay(1, static_cast<unsigned int>(tiers));
    UseStillWater(bay, allowLow, allowHigh);
    SetWeights(bay, 0, W(static_cast<std::size_t>(tiers), 10.0));
    if (lashed) {
      LashTier(bay, 0, 0);
      ApplyLashing(bay);
    }
    return bay;
  }
  int LashedStack(int tiers, int allowLow = 98, int allowHigh = 147) {
    return Stack(tiers, allowLow, allowHigh, true);
  }

  // A lashed deck stack of five 40-foot containers of 10 t under the rule
  // motions of route 0, with the given lashing allowable.
  int RuleMotionLashedStack(int allowLashForce) {
    const int bay = MakeBay(1, 5);
    SetWeights(bay, 0, W(5, 10.0));
    LashTier(bay, 0, 0);
    ApplyLashing(bay);
    theShip().Bay(bay).Info().nAllowLashForce = allowLashForce;
    return bay;
  }

  // The report box lists the weights from the top, the verdict and the total.
  void ExpectReport(const W& weights, const wchar_t* verdict, const wchar_t* total) {
    std::wstring head;
    for (auto w = weights.rbegin(); w != weights.rend(); ++w) head += TavoText::Format(L"%f\n", *w);
    head += std::wstring(L"\n\n") + verdict + L"\nTotal weight - " + total + L"\nCoZ - ";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].substr(0, head.size()), head);
  }
};

enum class Search { Unlashed, Lashed };

// One search on a still-water stack of 10 t containers.
struct SearchCase {
  const char* what;
  Search search;
  int tiers;
  int allowLow;
  int allowHigh;
  double W0;
  double maxWeight;
  double minWeight;
  W weights;  // expected, bottom first
};

int RunSearch(Search search, int bay, const SearchCase& c) {
  return search == Search::Lashed
             ? FindOptimumWeightForLashedCondtion(bay, 0, c.W0, c.maxWeight, c.minWeight)
             : FindOptimumWeightForUnLashedCondtion(bay, 0, c.W0, c.maxWeight, c.minWeight);
}

TEST_F(WeightSearchTest, CompletedSearchesLeaveTheirArrangementAndReportIt) {
  const SearchCase cases[] = {
      // 40 t: 10 each passes; one shift gives 11.5 / 9.5 / 9.5 / 9.5, which
      // passes, so the top tier is fixed and the search ends.
      {"unlashed, passes at once", Search::Unlashed, 4, 98, 147, 40.0, 20.0, 5.0, {11.5, 9.5, 9.5, 9.5}},
      // 56 t: 14 each fails (S1 = 42). Shifting to 17 / 13 / 13 / 13 passes
      // and fixes 13 on top; 43 t over three tiers (14.5 / 14.5 / 14) is
      // shifted to 16.5 / 13.5 / 13 and fixes 13; 30 t over two (15 / 15) to
      // 16.5 / 13.5 fixes 13.5; tier 0 alone gets 16.5 and the stack passes.
      {"unlashed, needs shifting", Search::Unlashed, 4, 98, 147, 56.0, 20.0, 5.0, {16.5, 13.5, 13.0, 13.0}},
      // Two tiers, both allowables 98 kN: S0 <= 39.96 t. 42 t is capped at
      // 2 x 20 = 40; 20 / 20 fails with ratio 98.1 / 98 and cannot be
      // shifted; the target becomes 40 x (2 - 98.1 / 98) = 39.959 t:
      // 20 / 19.5 passes.
      {"unlashed, target scaled", Search::Unlashed, 2, 98, 98, 42.0, 20.0, 5.0, {20.0, 19.5}},
      {"lashed, passes at once", Search::Lashed, 4, 98, 147, 40.0, 20.0, 5.0, {10.0, 10.0, 10.0, 10.0}},
      // 56 t: 14 each fails; two shifts give 17 / 13 / 13 / 13 (S1 = 39).
      {"lashed, needs shifting", Search::Lashed, 4, 98, 147, 56.0, 20.0, 5.0, {17.0, 13.0, 13.0, 13.0}},
      // High allowable 196 kN (S0 <= 79.92 t). 72 t as 18 each fails by
      // more than 15 % (S1 = 54); shifting moves weight down to the maximum
      // of 25 t without passing, so each following cycle spreads the stack's
      // weight less 5 % anew (17 / 17 / 16.5 / 16.5, 16.5 each, 16.5 / 16.5 /
      // 16 / 16) until a shift reaches 25 / 13.5 / 13 / 13, which passes.
      {"lashed, target reduced", Search::Lashed, 4, 98, 196, 72.0, 25.0, 5.0, {25.0, 13.5, 13.0, 13.0}},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.what);
    messages.clear();
    const int bay = Stack(c.tiers, c.allowLow, c.allowHigh, c.search == Search::Lashed);
    EXPECT_EQ(RunSearch(c.search, bay, c), 1);
    EXPECT_EQ(theShip().Bay(bay).GetInfo().bUnlashed, c.search == Search::Lashed ? 0 : 1);
    EXPECT_EQ(Weights(bay, 0), c.weights);
    double total = 0.0;
    for (const double w : c.weights) total += w;
    ExpectReport(c.weights, L"PASS", TavoText::Format(L"%f", total).c_str());
    ResetAll();
  }
}

TEST_F(WeightSearchTest, SearchesThatRunOutOfTimeOrComeBackToAStateStopWithTheTimeMessage) {
  struct StopCase {
    SearchCase search;
    double clockStep;  // seconds added by every clock reading
  };
  const StopCase cases[] = {
      // 62 t on three tiers always fails (S0 > 59.94). Shifting reaches
      // 40 / 17 / 5: the top tier is below the minimum 5.2, so it is the tier
      // to shift from but gives nothing; the next time check sees the same
      // state.
      {{"unlashed, back to a state", Search::Unlashed, 3, 98, 147, 62.0, 40.0, 5.2, {40.0, 17.0, 5.0}}, 0.0},
      // Two tiers, both allowables 98 kN: 42 t always fails, by less than
      // 15 %. Shifting cannot help (S0 stays 42) and ends at 25 / 17; the
      // next cycle spreads the same 42 t again and its first shift,
      // 21.5 / 20.5, is a state the first time check has seen.
      {{"lashed, back to a state", Search::Lashed, 2, 98, 98, 42.0, 25.0, 5.0, {21.5, 20.5}}, 0.0},
      // Every clock reading advances 61 s: the first time check, after the
      // first shift of the 56 t case, is past the limit.
      {{"unlashed, out of time", Search::Unlashed, 4, 98, 147, 56.0, 20.0, 5.0, {15.5, 13.5, 13.5, 13.5}},
       61.0},
      {{"lashed, out of time", Search::Lashed, 4, 98, 147, 56.0, 20.0, 5.0, {15.5, 13.5, 13.5, 13.5}}, 61.0},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.search.what);
    messages.clear();
    TestClock::now = 0.0;
    TestClock::step = c.clockStep;
    const int bay =
        Stack(c.search.tiers, c.search.allowLow, c.search.allowHigh, c.search.search == Search::Lashed);
    EXPECT_EQ(RunSearch(c.search.search, bay, c.search), 0);
    EXPECT_EQ(messages, std::vector<std::wstring>{kTimeLimitMessage});
    EXPECT_EQ(Weights(bay, 0), c.search.weights);
    ResetAll();
  }
}

TEST_F(WeightSearchTest, UnlashedTargetTooLightForTheMinimumRestoresTheHostWeights) {
  // 15 t over four tiers gives 4 / 4 / 3.5 / 3.5, less than 4 x 5 t.
  const int bay = Stack(4);
  SetWeights(bay, 0, {12.0, 11.0, 10.0, 9.0});
  EXPECT_EQ(FindOptimumWeightForUnLashedCondtion(bay, 0, 15.0, 20.0, 5.0), 0);
  EXPECT_EQ(messages,
            std::vector<std::wstring>{L"Please adjust Max/Min Container Weight or Lowering tier height."});
  EXPECT_EQ(Weights(bay, 0), (W{12.0, 11.0, 10.0, 9.0}));
}

TEST_F(WeightSearchTest, LashedStackTooHighAtTheMinimumWeight) {
  const int bay = LashedStack(5);
  EXPECT_EQ(FindOptimumWeightForLashedCondtion(bay, 0, 60.0, 20.0, 10.0), 0);
  EXPECT_EQ(messages, std::vector<std::wstring>{
                          L"The height of stack is too high(Recommendation : Lowering stack height)"});
  EXPECT_EQ(Weights(bay, 0), (W{10.0, 10.0, 10.0, 10.0, 10.0}));
}

TEST_F(WeightSearchTest, LashedStackWithEveryTierAtBothBoundsEndsSilently) {
  const int bay = LashedStack(4);
  EXPECT_EQ(FindOptimumWeightForLashedCondtion(bay, 0, 40.0, 10.0, 10.0), 0);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Weights(bay, 0), (W{10.0, 10.0, 10.0, 10.0}));
}

TEST_F(WeightSearchTest, OverloadedLashingsAreRelievedFromTheTopHalfATonneAtATime) {
  // Rule motions, a lashing allowable of 100 kN: the arrangement the search
  // finds passes its end ratios but overloads the lashings. The top tiers
  // are lowered, each down to the minimum before the next one, until the
  // lashings pass; half a tonne more on the last tier lowered would fail.
  const int bay = RuleMotionLashedStack(100);
  EXPECT_EQ(FindOptimumWeightForLashedCondtion(bay, 0, 100.0, 25.0, 5.0), 1);
  EXPECT_TRUE(TavoCalc::IsLashRatioWithin(TavoCalc::SearchRow(bay, 0)));
  W weights = Weights(bay, 0);
  int lowered = 4;
  while (lowered > 0 && weights[static_cast<std::size_t>(lowered)] == 5.0) --lowered;
  ASSERT_LT(lowered, 4) << "no tier was lowered to the minimum";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(L"\n\n\nPASS\n"), std::wstring::npos);
  weights[static_cast<std::size_t>(lowered)] += 0.5;
  SetWeights(bay, 0, weights);
  ASSERT_EQ(TavoOptStack::SolveForEachRow(bay, 0), 1);
  EXPECT_FALSE(TavoCalc::IsLashRatioWithin(TavoCalc::SearchRow(bay, 0)));
}

TEST_F(WeightSearchTest, LashingsOverloadedAtTheMinimumWeightEndWithAFailReport) {
  // With a lashing allowable of 30 kN the lashings are overloaded even with
  // every container at the minimum: every tier is lowered to it.
  const int bay = RuleMotionLashedStack(30);
  EXPECT_EQ(FindOptimumWeightForLashedCondtion(bay, 0, 100.0, 25.0, 5.0), 1);
  EXPECT_EQ(Weights(bay, 0), W(5, 5.0));
  ExpectReport(W(5, 5.0), L"FAIL", L"25.000000");
}

// ---------------------------------------------------------------------------
// Input and failed row calculations
// ---------------------------------------------------------------------------

TEST_F(WeightSearchTest, BadInputIsReportedAndChangesNothing) {
  struct Case {
    int row;
    double max;
    double min;
  };
  const Case cases[] = {{-1, 20.0, 5.0}, {0, 0.0, 5.0}, {0, 20.0, 0.0}, {0, 5.0, 20.0}};
  const int bay = Stack(3);
  for (const Case& c : cases) {
    messages.clear();
    EXPECT_EQ(FindOptimumWeightForLashedCondtion(bay, c.row, 30.0, c.max, c.min), 0);
    EXPECT_EQ(FindOptimumWeightForUnLashedCondtion(bay, c.row, 30.0, c.max, c.min), 0);
    EXPECT_EQ(messages, std::vector<std::wstring>(2, L"Please Check Input(Row number, Maximum, Minimum"));
    EXPECT_EQ(Weights(bay, 0), (W{10.0, 10.0, 10.0}));
  }
  messages.clear();
  EXPECT_THROW(FindOptimumWeightForLashedCondtion(bay, 1, 30.0, 20.0, 5.0), CInvalidArgException);
  EXPECT_THROW(FindOptimumWeightForUnLashedCondtion(bay, -2, 30.0, 20.0, 5.0), CInvalidArgException);
  EXPECT_TRUE(messages.empty());
}

TEST_F(WeightSearchTest, FailedLashingPreCheckEndsEverySearchAtOnce) {
  // Tiers 1 and 2 long-lashed, tier 0 empty: the row calculation fails.
  const int bay = MakeBay(1, 3);
  UseStillWater(bay, 98, 147);
  SetWeights(bay, 0, {0.0, 10.0, 10.0});
  LashTier(bay, 0, 1, 2);
  LashTier(bay, 0, 2, 2);
  ApplyLashing(bay);
  const std::vector<std::wstring> preCheck{
      L" Short(1 tier) lashing is need at the row with long(2 tier) lashing. "};
  EXPECT_EQ(FindOptimumWeightForLashedCondtion(bay, 0, 30.0, 20.0, 5.0), 0);
  EXPECT_EQ(messages, preCheck);
  messages.clear();
  EXPECT_EQ(FindOptimumWeightForUnLashedCondtion(bay, 0, 30.0, 20.0, 5.0), 0);
  EXPECT_EQ(messages, preCheck);
  messages.clear();
  EXPECT_EQ(TavoOptStack::FindOptimumWeightForInHoldCondtion(bay, 0, 20.0, 15.0), 0);
  EXPECT_EQ(messages, preCheck);
  EXPECT_EQ(Weights(bay, 0), (W{0.0, 10.0, 10.0}));
}

}  // namespace
}  // namespace optimise_test
