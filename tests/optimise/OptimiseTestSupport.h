// A ship for the weight-optimisation tests, built through the flat
// interface, with the message boxes captured and the search clock replaced.
#pragma once

#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimise/SearchClock.h"

namespace optimise_test {

constexpr int kType20 = 1;   // "20'x8'x8'6", 6.058 m long
constexpr int kType40 = 15;  // "40'x8'x8'6", 12.192 m long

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
    TavoSetMessageHandler(&Record, &messages);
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
    SQmShipInfo ship;
    ship.nRuleEdition = edition;
    ship.dLength = 200.0;
    ship.dBreadth = 32.0;
    ship.dDepth = 16.0;
    ship.dDraught = 10.0;
    ship.dBlockCoef = 0.7;
    SetShipData(&ship);
    SQmBayInfo in;
    in.dGM = 1.5;
    in.dBayPosX = 120.0;
    in.bOnDeck = onDeck ? 1 : 0;
    in.dDeckBaseZ = 18.0;
    in.dHoldBaseZ = 2.0;
    int count = 0;
    AddBayData(&in, &count);
    const int bay = count - 1;
    EXPECT_EQ(CreateStack(rows, tiers, &bay), 1);
    for (unsigned int r = 0; r < rows; ++r)
      for (unsigned int t = 0; t < tiers; ++t)
        SetContainer(bay, static_cast<int>(r), static_cast<int>(t), type, 0.0);
    return bay;
  }

  static void SetContainer(int bay, int row, int tier, int type, double weight) {
    SQmTierInfo in;
    in.nContainerType = type;
    in.dWeight = weight;
    SetStackData(bay, row, tier, &in);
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

  // A short lashing (kind 0, steel rod) on corners 0 and 1 of the tier, in
  // the container geometry; ApplyLashing then marks the tier above.
  static void LashTier(int bay, int row, int tier, int kind = 0, int lowerLashing = 0) {
    for (unsigned int corner = 0; corner < 2; ++corner) {
      SQmLashInfo lash;
      lash.nLashKind = kind;
      lash.bLashA = 1;
      lash.bLashC = lowerLashing;
      lash.dRodE = TavoInterface::Lash::Get_Er(0);
      lash.dRodArea = TavoInterface::Lash::Get_Area(0);
      lash.dRodDiameter = TavoInterface::Lash::Get_OldDia(0);
      // The geometry reads the corner's lashing flags: store them first.
      SetLashData(bay, row, tier, static_cast<int>(corner), &lash);
      const auto b = static_cast<unsigned int>(bay);
      const auto r = static_cast<unsigned int>(row);
      const auto t = static_cast<unsigned int>(tier);
      TavoInterface::Lash::CalcLengthUsingConGeometry(b, r, t, corner, lash.dUpperLength, lash.dLowerLength);
      TavoInterface::Lash::CalcAngleUsingConGeometry(b, r, t, corner, lash.dUpperAngle, lash.dLowerAngle);
      SetLashData(bay, row, tier, static_cast<int>(corner), &lash);
    }
  }

  static SQmRowInfo& RowInfo(int bay, int row) { return theShip().Bay(bay).Row(row).Info(); }
  static SQmOutputInfo& Output(int bay, int row, int tier) {
    return theShip().Bay(bay).Row(row).Tier(tier).Output();
  }

  std::vector<std::wstring> messages;

 private:
  static void Record(const wchar_t* text, unsigned int /*type*/, void* user) {
    static_cast<std::vector<std::wstring>*>(user)->push_back(text);
  }
};

inline double TestClock::now = 0.0;
inline double TestClock::step = 0.0;

}  // namespace optimise_test
