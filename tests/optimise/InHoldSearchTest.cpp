// The weight search of a hold stack.
#include <TavoCalcAPI/OptStack.h>

#include <algorithm>

#include "optimise/OptimiseTestSupport.h"

namespace optimise_test {
namespace {

using TavoOptStack::FindOptimumWeightForInHoldCondtion;
using W = std::vector<double>;

constexpr int kType30 = 8;  // "30'x8'x8'6", 9.125 m long

class InHoldSearchTest : public OptimiseTest {
 protected:
  // A hold stack of the given container types (bottom first), 1 t each.
  int HoldStack(const std::vector<int>& types, int edition = 3) {
    const int bay = MakeBay(1, static_cast<unsigned int>(types.size()), false, edition);
    for (std::size_t t = 0; t < types.size(); ++t) SetContainer(bay, 0, static_cast<int>(t), types[t], 1.0);
    return bay;
  }
};

TEST_F(InHoldSearchTest, LongContainersAreLoweredUntilTheCornerLoadsPassOrWeighNothing) {
  // Still water, allowables 147 / 98 kN: S0 <= 59.94 t, S1 <= 39.96 t; two
  // 20-foot containers under two 40-foot ones.
  struct Case {
    double shortWeight;
    double longWeight;
    int result;
    const wchar_t* report;
  };
  const Case cases[] = {
      // The 40-foot containers come down to 9.5 t (S0 = 59, S1 = 39).
      {20.0, 15.0, 1,
       L"9.500000\n9.500000\n20.000000\n20.000000\n\n\nPASS\nTotal weight - 59.000000\nCoZ - "},
      // S0 = 60 t fails even when the 40-foot containers weigh nothing: they
      // stop at 0 t and the search reports the failure.
      {30.0, 15.0, 0,
       L"0.000000\n0.000000\n30.000000\n30.000000\n\n\nFAIL\nTotal weight - 60.000000\nCoZ - "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortWeight);
    messages.clear();
    const int bay = HoldStack({kType20, kType20, kType40, kType40});
    UseStillWater(bay, 98, 147);
    EXPECT_EQ(FindOptimumWeightForInHoldCondtion(bay, 0, c.shortWeight, c.longWeight), c.result);
    ASSERT_EQ(messages.size(), 1u);
    const std::wstring report = c.report;
    EXPECT_EQ(messages[0].substr(0, report.size()), report);
    ResetAll();
  }
}

TEST_F(InHoldSearchTest, ContainersFromSevenToTenMetresKeepTheirWeight) {
  const int bay = HoldStack({kType20, kType30, kType30, kType40});
  UseStillWater(bay, 848, 1100);
  SetWeights(bay, 0, {1.0, 7.0, 3.0, 1.0});
  theShip().Bay(bay).Row(0).Tier(2).Info().dConLength = 7.0;
  EXPECT_EQ(FindOptimumWeightForInHoldCondtion(bay, 0, 10.0, 12.0), 1);
  EXPECT_EQ(Weights(bay, 0), (W{10.0, 7.0, 3.0, 12.0}));
}

TEST_F(InHoldSearchTest, ShortContainersAreLoweredUntilRackingPassesAtTheEditionsTotalSlot) {
  // Rule motions; five 20-foot containers of 30 t rack beyond the allowable.
  // The search lowers all of them together in half tonnes: at the weight it
  // stops at, racking passes, and half a tonne more would fail.
  for (const int edition : {1, 3}) {
    SCOPED_TRACE(edition);
    const int bay = HoldStack(std::vector<int>(5, kType20), edition);
    const int total = TavoCatalog::CaseCount(edition);
    EXPECT_EQ(FindOptimumWeightForInHoldCondtion(bay, 0, 30.0, 30.0), 1);
    const W weights = Weights(bay, 0);
    const double w = weights[0];
    EXPECT_LT(w, 30.0) << "no lowering";
    EXPECT_EQ(weights, W(5, w));
    const auto maxRacking = [&] {
      double highest = 0.0;
      for (int t = 0; t < 5; ++t) highest = std::max(highest, Output(bay, 0, t).arrRackingRatio[total]);
      return highest;
    };
    EXPECT_LE(maxRacking(), 1.0);
    SetWeights(bay, 0, W(5, w + 0.5));
    ASSERT_EQ(TavoOptStack::SolveForEachRow(bay, 0), 1);
    EXPECT_GT(maxRacking(), 1.0);
    ResetAll();
  }
}

TEST_F(InHoldSearchTest, RowMinusOneIsReported) {
  const int bay = HoldStack({kType20, kType40});
  EXPECT_EQ(FindOptimumWeightForInHoldCondtion(bay, -1, 20.0, 15.0), 0);
  EXPECT_EQ(messages, std::vector<std::wstring>{L"Please Check Input Value"});
  EXPECT_EQ(Weights(bay, 0), (W{1.0, 1.0}));
  EXPECT_THROW(FindOptimumWeightForInHoldCondtion(bay, 1, 20.0, 15.0), CInvalidArgException);
}

}  // namespace
}  // namespace optimise_test
