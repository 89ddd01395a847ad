// A ship for the weight-optimisation tests, built through the flat
// interface, with the message boxes captured and the search clock replaced.
#pragma once

#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimise/SearchClock.h"
#include "support/ShipFixture.h"

namespace optimise_test {

constexpr int kType20 = 1;   // "20'x8'x8'6", 6.058 m long
constexpr int kType40 = 15;  // "40'x8'x8'6", 12.192 m long

using TavoTestSupport::SetContainer;

// The clock the tests give the searches: it reads `now`, and each reading
// adds `step` (so a search can be made to run out of time after a number of
// time checks).
struct TestClock {
  static double now;
  static double step;
  static double Read() {
    const double value = now;
    now += step;
    return value;
  }
};

class OptimiseTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetAll();
    TavoSetMessageHandler(&TavoTestSupport::MessageCapture::Collect, &messages);
    TestClock::now = 0.0;
    TestClock::step = 0.0;
    TavoCalc::SetSearchClock(&TestClock::Read);
  }
  void TearDown() override {
    TavoCalc::SetSearchClock(nullptr);
    TavoSetMessageHandler(nullptr, nullptr);
    ResetAll();
  }

  // Ship of 200 m x 32 m with the given rule edition and one bay of rows x
  // tiers, every position empty with container type `type`. Returns the bay.
  int MakeBay(unsigned int rows, unsigned int tiers, bool onDeck = true, int edition = 3,
              int type = kType40) {
    TavoTestSupport::SetParticulars({edition, 200.0, 32.0, 16.0, 10.0, 0.7});
    const int bay = TavoTestSupport::AddStackedBay(
        TavoTestSupport::BayInput({1.5, 120.0, 0, onDeck, 18.0, 2.0}), rows, tiers);
    for (unsigned int r = 0; r < rows; ++r)
      TavoTestSupport::LoadRow(bay, static_cast<int>(r), type, std::vector<double>(tiers, 0.0));
    return bay;
  }

  // Gives tiers 0, 1, ... of the row the weights, keeping their types.
  static void SetWeights(int bay, int row, const std::vector<double>& weights) {
    for (std::size_t t = 0; t < weights.size(); ++t) {
      SQmTierInfo in = TavoInterface::Row::GetTierInfo(bay, row, static_cast<int>(t));
      in.dWeight = weights[t];
      SetStackData(bay, row, static_cast<int>(t), &in);
    }
  }

  static std::vector<double> Weights(int bay, int row) {
    std::vector<double> weights;
    const int tiers = TavoInterface::Row::GetCntOfTier(bay, row);
    for (int t = 0; t < tiers; ++t) weights.push_back(TavoInterface::Row::GetTierInfo(bay, row, t).dWeight);
    return weights;
  }

  // Route 13 carries no motion factors: no roll, no pitch, no heave, so every
  // container sees a_x = a_y = 0 and a_z = -9.81 in every load case (rule
  // editions 1 and above). A stack then passes or fails on its corner loads
  // alone: the bottom corner of tier d carries 0.25 * 9.81 * (weight of the
  // tiers d and above) against nAllowCornerLoadHigh on the lowest loaded
  // tier and nAllowCornerLoad elsewhere.
  static void UseStillWater(int bay, int allowLow, int allowHigh) {
    SQmBayInfo& info = theShip().Bay(bay).Info();
    info.nServiceRoute = 13;
    info.nAllowCornerLoad = allowLow;
    info.nAllowCornerLoadHigh = allowHigh;
  }

  // A short lashing (kind 0, the steel rod of lashing-equipment entry 0)
  // on corners 0 and 1 of the tier, in the container geometry; ApplyLashing
  // then marks the tier above.
  static void LashTier(int bay, int row, int tier, int kind = 0, int lowerLashing = 0) {
    for (int corner = 0; corner < 2; ++corner)
      TavoTestSupport::LashCorner(bay, row, tier, corner, {kind, 0, 1, 0, lowerLashing});
  }

  static SQmRowInfo& RowInfo(int bay, int row) { return theShip().Bay(bay).Row(row).Info(); }
  static SQmOutputInfo& Output(int bay, int row, int tier) {
    return theShip().Bay(bay).Row(row).Tier(tier).Output();
  }

  std::vector<std::wstring> messages;
};

inline double TestClock::now = 0.0;
inline double TestClock::step = 0.0;

}  // namespace optimise_test
