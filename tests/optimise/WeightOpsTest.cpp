// The tier-weight operations of the weight searches and their time limit.
#include <ctime>
#include <thread>

#include "optimise/OptimiseTestSupport.h"
#include "optimise/RowAccess.h"
#include "optimise/SearchClock.h"
#include "optimise/WeightOps.h"
#include "rules/StackLoads.h"

namespace optimise_test {
namespace {

using TavoCalc::AreAllTiersAtBounds;
using TavoCalc::CapTargetWeight;
using TavoCalc::CheckMinimumWeight;
using TavoCalc::DistributeFreeWeight;
using TavoCalc::DistributeStackWeight;
using TavoCalc::FindShiftRange;
using TavoCalc::GetRowTotalWeight;
using TavoCalc::IsWeightDescending;
using TavoCalc::LowerTierWeight;
using TavoCalc::ScaleTargetWeight;
using TavoCalc::ShiftWeightDown;

using W = std::vector<double>;

class WeightOpsTest : public OptimiseTest {
 protected:
  // One row of `tiers` 40-foot positions with the given weights, prepared
  // (nFirstTier and nEndTier follow the weights).
  int Row(int tiers, const W& weights) {
    const int bay = MakeBay(1, static_cast<unsigned int>(tiers));
    SetWeights(bay, 0, weights);
    TavoCalc::PrepareRow(theShip().Bay(bay), theShip().Bay(bay).Row(0));
    return bay;
  }
};

TEST_F(WeightOpsTest, DistributeStackWeightSpreadsWholeTonnesAndHalfTonnesFromTheBottom) {
  // 61 t over four tiers, max 20: 15 each, then two half tonnes at the bottom.
  const int bay = Row(4, {1.0, 1.0, 1.0, 1.0});
  EXPECT_TRUE(DistributeStackWeight(TavoCalc::SearchRow(bay, 0), 3, 61.0, 20.0));
  EXPECT_EQ(Weights(bay, 0), (W{15.5, 15.5, 15.0, 15.0}));
  EXPECT_EQ(GetRowTotalWeight(TavoCalc::SearchRow(bay, 0)), 61.0);
}

TEST_F(WeightOpsTest, DistributeStackWeightKeepsTheTiersAboveTheSplit) {
  // R = 40 - (7 + 5) = 28 over tiers 1 and 2 (tier 0 empty): 14 each.
  const int bay = Row(5, {0.0, 1.0, 1.0, 7.0, 5.0});
  EXPECT_TRUE(DistributeStackWeight(TavoCalc::SearchRow(bay, 0), 2, 40.0, 20.0));
  EXPECT_EQ(Weights(bay, 0), (W{0.0, 14.0, 14.0, 7.0, 5.0}));
}

TEST_F(WeightOpsTest, DistributeStackWeightRefusesAShareAboveMaxAndAnEmptyRange) {
  const int bay = Row(4, {2.0, 3.0, 4.0, 5.0});
  EXPECT_FALSE(DistributeStackWeight(TavoCalc::SearchRow(bay, 0), 3, 90.0, 20.0));   // q = 22 > 20
  EXPECT_FALSE(DistributeStackWeight(TavoCalc::SearchRow(bay, 0), -1, 50.0, 20.0));  // no tier to fill
  EXPECT_EQ(Weights(bay, 0), (W{2.0, 3.0, 4.0, 5.0}));
}

TEST_F(WeightOpsTest, HalfTonneAboveMaxStaysOnTheTierAndEndsTheDistribution) {
  // 41 t over two tiers, max 20: q = 20, the first half tonne makes 20.5.
  const int bay = Row(2, {1.0, 1.0});
  EXPECT_TRUE(DistributeStackWeight(TavoCalc::SearchRow(bay, 0), 1, 41.0, 20.0));
  EXPECT_EQ(Weights(bay, 0), (W{20.5, 20.0}));
}

TEST_F(WeightOpsTest, DistributeFreeWeightFillsTheTiersBelowTheFixedOnes) {
  // Fixed top weights 12 (tier 4) and 10 (tier 3): R = 50 - 22 = 28 over
  // three tiers, q = 9, two half tonnes.
  const int bay = Row(5, {1.0, 1.0, 1.0, 10.0, 12.0});
  EXPECT_TRUE(DistributeFreeWeight(TavoCalc::SearchRow(bay, 0), {12.0, 10.0}, 50.0, 20.0));
  EXPECT_EQ(Weights(bay, 0), (W{9.5, 9.5, 9.0, 10.0, 12.0}));
}

TEST_F(WeightOpsTest, DistributeFreeWeightWithEveryTierFixedChangesNothing) {
  const int bay = Row(2, {3.0, 4.0});
  EXPECT_FALSE(DistributeFreeWeight(TavoCalc::SearchRow(bay, 0), {4.0, 3.0}, 30.0, 20.0));
  EXPECT_FALSE(DistributeFreeWeight(TavoCalc::SearchRow(bay, 0), {4.0, 3.0, 1.0}, 30.0, 20.0));
  EXPECT_EQ(Weights(bay, 0), (W{3.0, 4.0}));
}

TEST_F(WeightOpsTest, CapTargetWeightLimitsToEndTierTimesMax) {
  const int bay = Row(6, {1.0, 1.0, 1.0, 1.0, 1.0, 1.0});
  double w = 170.0;
  CapTargetWeight(TavoCalc::SearchRow(bay, 0), 25.0, w);
  EXPECT_EQ(w, 150.0);
  w = 100.0;
  CapTargetWeight(TavoCalc::SearchRow(bay, 0), 25.0, w);
  EXPECT_EQ(w, 100.0);
}

TEST_F(WeightOpsTest, AllTiersAtBoundsOnlyWhenMinEqualsMaxEqualsEveryWeight) {
  const int bay = Row(3, {10.0, 10.0, 10.0});
  EXPECT_TRUE(AreAllTiersAtBounds(TavoCalc::SearchRow(bay, 0), 10.0, 10.0));
  EXPECT_FALSE(AreAllTiersAtBounds(TavoCalc::SearchRow(bay, 0), 10.0, 12.0));
  SetWeights(bay, 0, {10.0, 10.5, 10.0});
  EXPECT_FALSE(AreAllTiersAtBounds(TavoCalc::SearchRow(bay, 0), 10.0, 10.0));
  const int empty = Row(2, {0.0, 0.0});
  EXPECT_TRUE(AreAllTiersAtBounds(TavoCalc::SearchRow(empty, 0), 10.0, 12.0));
}

TEST_F(WeightOpsTest, FindShiftRange) {
  struct Case {
    W weights;
    int top;
    std::pair<int, int> expected;
  };
  const Case cases[] = {
      {{15.0, 12.0, 8.0, 8.0}, 3, {0, 1}},    // b: tier 1 is the highest above min
      {{20.0, 20.0, 12.0, 8.0}, 3, {2, 2}},   // a: tiers 0 and 1 at max
      {{20.0, 20.0, 20.0, 20.0}, 3, {0, 3}},  // every tier at max: a = 0
      {{8.0, 8.0, 8.0, 8.0}, 3, {0, 0}},      // every tier at min: b = 0
      {{15.0, 12.0, 10.0, 10.0}, 0, {0, 0}},  // top <= first: b = 0
      {{0.0, 20.0, 15.0, 8.0}, 3, {2, 2}},    // first is the row's nFirstTier (1)
  };
  for (const Case& c : cases) {
    const int bay = Row(4, c.weights);
    EXPECT_EQ(FindShiftRange(TavoCalc::SearchRow(bay, 0), c.top, 8.0, 20.0), c.expected)
        << c.weights[0] << " " << c.weights[1];
  }
}

TEST_F(WeightOpsTest, ShiftWeightDownMovesHalfTonnesUntilTheTakerIsFull) {
  // j = 3: 10.5 -> 10, tier 0 15 -> 15.5; j = 2: 11 -> 10.5, tier 0 full:
  // stop, tier 2 keeps its lowered weight.
  const int bay = Row(4, {15.0, 12.0, 11.0, 10.5});
  ShiftWeightDown(TavoCalc::SearchRow(bay, 0), 0, 3, 10.0, 15.5);
  EXPECT_EQ(Weights(bay, 0), (W{15.5, 12.0, 10.5, 10.0}));
}

TEST_F(WeightOpsTest, ShiftWeightDownStopsAtAGiverAtTheMinimum) {
  const int bay = Row(4, {14.0, 12.0, 10.0, 10.5});
  ShiftWeightDown(TavoCalc::SearchRow(bay, 0), 0, 3, 10.0, 20.0);
  EXPECT_EQ(Weights(bay, 0), (W{14.5, 12.0, 10.0, 10.0}));
}

TEST_F(WeightOpsTest, WeightDescending) {
  EXPECT_TRUE(IsWeightDescending(TavoCalc::SearchRow(Row(4, {15.0, 12.0, 12.0, 10.0}), 0)));
  EXPECT_FALSE(IsWeightDescending(TavoCalc::SearchRow(Row(4, {15.0, 12.0, 13.0, 10.0}), 0)));
  EXPECT_FALSE(
      IsWeightDescending(TavoCalc::SearchRow(Row(2, {5.0, -0.5}), 0)));  // the top tier is compared with 0
}

TEST_F(WeightOpsTest, LowerTierWeightOnlyAboveTheMinimum) {
  const int bay = Row(2, {12.0, 10.0});
  EXPECT_TRUE(LowerTierWeight(TavoCalc::SearchRow(bay, 0), 0, 10.0));
  EXPECT_FALSE(LowerTierWeight(TavoCalc::SearchRow(bay, 0), 1, 10.0));
  EXPECT_EQ(Weights(bay, 0), (W{11.5, 10.0}));
}

TEST_F(WeightOpsTest, CheckMinimumWeightRestoresTheSavedWeights) {
  const int bay = Row(4, {8.0, 8.0, 8.0, 8.0});
  const W saved{20.0, 18.0, 0.0, 5.0};
  EXPECT_TRUE(CheckMinimumWeight(TavoCalc::SearchRow(bay, 0), saved, 8.0));
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(CheckMinimumWeight(TavoCalc::SearchRow(bay, 0), saved, 8.5));  // 4 x 8.5 > 32
  EXPECT_EQ(messages,
            std::vector<std::wstring>{L"Please adjust Max/Min Container Weight or Lowering tier height."});
  EXPECT_EQ(Weights(bay, 0), saved);
  EXPECT_EQ(TavoCalc::SaveRowWeights(TavoCalc::SearchRow(bay, 0)), saved);
}

TEST_F(WeightOpsTest, ScaleTargetWeightShrinksByTheSmallestExcess) {
  const int bay = Row(3, {10.0, 10.0, 10.0});
  const auto ratios = [&](double r0, double r1, double r2) {
    Output(bay, 0, 0).dMaxRatioUnlashed = r0;
    Output(bay, 0, 1).dMaxRatioUnlashed = r1;
    Output(bay, 0, 2).dMaxRatioUnlashed = r2;
  };
  ratios(0.9, 1.5, 1.2);
  EXPECT_DOUBLE_EQ(ScaleTargetWeight(TavoCalc::SearchRow(bay, 0), 100.0), 80.0);
  ratios(0.9, 1.0, 0.3);
  EXPECT_EQ(ScaleTargetWeight(TavoCalc::SearchRow(bay, 0), 100.0), 100.0);
  ratios(2.5, 3.0, 0.3);  // |1 - |1 - 2.5|| = 0.5
  EXPECT_DOUBLE_EQ(ScaleTargetWeight(TavoCalc::SearchRow(bay, 0), 100.0), 50.0);
}

TEST_F(WeightOpsTest, TimeLimitIsSixtySecondsOfTheSearchClock) {
  TestClock::now = 70.0;
  // The first argument is the clock reading at the start of the search: 70 - 10 = 60. The clock
  // step is 0 here, so the number of readings does not matter.
  EXPECT_TRUE(TavoCalc::CheckTimeLimit(10.0, 60.0));  // exactly 60 s: still in time
  EXPECT_TRUE(messages.empty());
  TestClock::now = 70.5;
  EXPECT_FALSE(TavoCalc::CheckTimeLimit(10.0, 60.0));
  EXPECT_EQ(
      messages,
      std::vector<std::wstring>{
          L"Calculation time is over 60 seconds \n: Please ReAdjust Given Input for optimum weight logic"});
}

double ThreadSeconds() {
  timespec now{};
  EXPECT_EQ(clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now), 0);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Searches of different bays may run at once: each is bounded by the CPU
// time of its own thread, which the work of other threads does not advance.
TEST(SearchClockTest, DefaultClockIsTheCallingThreadsCpuTimeInSeconds) {
  TavoCalc::SetSearchClock(nullptr);
  const double before = ThreadSeconds();
  const double now = TavoCalc::SearchClockNow();
  const double after = ThreadSeconds();
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);

  // Another thread spends 50 ms of its own CPU time while this one waits.
  std::thread busy([] {
    const double start = ThreadSeconds();
    volatile double sink = 0.0;
    while (ThreadSeconds() - start < 0.05) sink = sink + 1.0;
  });
  busy.join();
  EXPECT_LT(TavoCalc::SearchClockNow() - now, 0.025);
}

}  // namespace
}  // namespace optimise_test
