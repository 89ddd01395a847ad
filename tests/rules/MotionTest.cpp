// Motion parameters of the rule editions: route factors, acceleration
// parameter, roll and pitch periods and angles, position factors.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "rules/Motion.h"
#include "rules/RulesTestSupport.h"

namespace {

using namespace rules_test;
using namespace TavoCalc;

// Absolute tolerance for factors and parameters; computed angles and periods of larger size use
// 1e-11 where they are compared with long decimals.
constexpr double kTol = 1e-12;

// The roll factor falls linearly with breadth up to a cap, so it takes the breadth, while the
// pitch and heave factors depend on the route alone. Routes outside the table, such as 14 and -1,
// give 0 and do not raise.
TEST(RouteFactors, CapTheRollFactorAndZeroUnknownRoutes) {
  struct Case {
    int route;
    double breadth;
    double roll, pitch, heave;
  };
  const Case cases[] = {
      {0, 40.0, 0.875, 0.894, 0.927},  // 1.015 - 0.0035 B below the cap
      {0, 20.0, 0.928, 0.894, 0.927},  // linear value 0.945 capped
      {4, 32.0, 1.0, 1.0, 1.0},        // North Atlantic
      {4, 200.0, 1.0, 1.0, 1.0},      {12, 30.0, 0.894, 0.729, 0.891},
      {13, 32.0, 0.0, 0.0, 0.0},  // User-Defined
      {14, 32.0, 0.0, 0.0, 0.0},      {-1, 32.0, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("route " + std::to_string(c.route));
    // The roll factor is the result of a subtraction and needs a tolerance; the other two are
    // compared to within a few units in the last place.
    EXPECT_NEAR(RouteRollFactor(c.route, c.breadth), c.roll, kTol);
    EXPECT_DOUBLE_EQ(RoutePitchFactor(c.route), c.pitch);
    EXPECT_DOUBLE_EQ(RouteHeaveFactor(c.route), c.heave);
  }
}

TEST(AccelerationParameter, FollowsLengthAndBlockCoefficient) {
  EXPECT_DOUBLE_EQ(LengthFactor2015(240.0), 1.0);
  EXPECT_NEAR(LengthFactor2015(300.0), 1.0464, kTol);
  ResetShip();
  // Both parameters take no arguments and read the current ship, so ResetShip must come first.
  EXPECT_NEAR(AccParam2015(), 0.3270487277154859, kTol);
  EXPECT_NEAR(AccParam2018(), 0.5929365670063894, kTol);
  Particulars noLength;
  // Almost zero but not zero: the guard has to work with a threshold, because a test for exactly 0
  // would let this length through to the division.
  noLength.length = 5e-8;
  ResetShip(noLength);
  EXPECT_EQ(AccParam2015(), 0.0);
  EXPECT_EQ(AccParam2018(), 0.0);
}

// With B 40 m, GM 2 m and roll factor 0.875: T_R = 0.78 * 40 / sqrt(2) = 22.06 s, and the angle is
// 0.875 * (4000 - 65 * 22.06) / 115 = 19.52 deg, just above the floor of 22 * 0.875 = 19.25.
TEST(Motion2015, ComputesAndStoresTheBayValuesOnEveryCall) {
  Particulars particulars;
  particulars.edition = 0;
  ResetShip(particulars);
  const int bay = AddStackedBay(StandardBay(), 1, 1);
  SQmBayInfo& info = BayInfo(bay);
  // Angles and periods are never negative here, so a remaining -1 would reveal a value that was
  // returned but not stored.
  info.dRollAngle = info.dRollPeriod = info.dPitchAngle = info.dPitchPeriod = -1.0;

  EXPECT_NEAR(RollAngle2015(theShip().Bay(bay).Info(), 0), 19.52381753725627, 1e-11);
  EXPECT_NEAR(info.dRollAngle, 19.52381753725627, 1e-11);
  // No separate call sets the roll period; RollAngle2015 computes and stores it on the way to the
  // angle.
  EXPECT_NEAR(info.dRollPeriod, 22.061731573020282, 1e-11);
  EXPECT_NEAR(PitchAngle2015(theShip().Bay(bay).Info(), 0), 6.475911810126468, 1e-11);
  EXPECT_NEAR(info.dPitchAngle, 6.475911810126468, 1e-11);
  // The pitch period depends on the ship's length and not on the route, hence no route argument:
  // sqrt(2.6 * pi * 300 / 9.81) = 15.80 s.
  EXPECT_NEAR(PitchPeriod2015(theShip().Bay(bay).Info()), 15.804753764922458, 1e-11);
  EXPECT_NEAR(info.dPitchPeriod, 15.804753764922458, 1e-11);

  // A later call with another route overwrites the stored values.
  EXPECT_DOUBLE_EQ(RollAngle2015(theShip().Bay(bay).Info(), 13), 0.0);
  // The floor is a multiple of the route factor too, so it cannot lift the angle above zero.
  EXPECT_DOUBLE_EQ(info.dRollAngle, 0.0);
  EXPECT_DOUBLE_EQ(PitchAngle2015(theShip().Bay(bay).Info(), 13), 0.0);
}

TEST(Motion2015, RollAngleIsCappedAtThirtyAndFlooredAtTwentyTwoTimesTheFactor) {
  Particulars particulars;
  particulars.edition = 0;
  particulars.breadth = 32.0;
  ResetShip(particulars);
  SQmBayInfo in = StandardBay();
  in.nServiceRoute = 4;  // roll factor 1
  const int bay = AddStackedBay(in, 1, 1);
  // T_R = 0.78 B / sqrt(GM): GM 6.230016 gives 10 s, 0.389376 gives 40 s.
  BayInfo(bay).dGM = 6.230016;
  // (4000 - 65 * 10) / (32 + 75) gives the 31.31, which the cap brings down to 30.
  EXPECT_DOUBLE_EQ(RollAngle2015(theShip().Bay(bay).Info(), 4), 30.0);  // v = 31.31
  EXPECT_NEAR(BayInfo(bay).dRollPeriod, 10.0, 1e-12);
  // Changing GM on the same bay also shows that the period is worked out anew and the stored 10 s
  // is not reused.
  BayInfo(bay).dGM = 0.389376;
  EXPECT_DOUBLE_EQ(RollAngle2015(theShip().Bay(bay).Info(), 4), 22.0);  // v = 13.08
}

TEST(Motion2015, PitchAngleNeverExceedsEight) {
  Particulars particulars;
  particulars.edition = 0;
  particulars.length = 100.0;  // 6800 / 100^1.2 = 27.1
  ResetShip(particulars);
  const int bay = AddStackedBay(StandardBay(), 1, 1);
  // Route 4 has a pitch factor of 1, so the full 27.1 deg meets the limit.
  EXPECT_DOUBLE_EQ(PitchAngle2015(theShip().Bay(bay).Info(), 4), 8.0);
}

// The floor is f times 22 up to B = 40, 30 - 0.2 B between 40 and 60, and 18 from 60 on. The cap
// of 30 acts on the formula value before the floor does: f = 1.5 at B = 30 gives 10.2 from the
// formula, but 1.5 * 22 = 33 as the result.
TEST(Motion2018, RollAngleCapAndFloor) {
  struct Case {
    double f, period, breadth, angle;
  };
  const Case cases[] = {
      {0.9, 13.154160235675265, 50.0, 19.0},  // v = 19.0 above the floor 0.9 x 20
      {0.9, 16.063042322332482, 50.0, 18.0},  // v = 17.5: floor
      {0.9, 40.0, 70.0, 16.2},                // B >= 60: floor 0.9 x 18
      {1.0, 0.0, 20.0, 30.0},                 // v = 37.7 capped
      {1.5, 40.0, 30.0, 33.0},                // a floor above 30 is not capped
      {1.0, 40.0, 40.0, 22.0},                // B = 40: floor 30 - 0.2 B
  };
  for (const Case& c : cases)
    EXPECT_NEAR(RollAngle2018(c.f, c.period, c.breadth), c.angle, 1e-12) << c.breadth;
}

TEST(Motion2018, StoresTheFourBayValues) {
  ResetShip();
  const int bay = AddStackedBay(StandardBay(), 1, 1);
  // One call fills all four values and takes the route from the bay record, unlike the 2015
  // functions, which are called one by one.
  CalcMotionParameters2018(theShip().Bay(bay).Info());
  const SQmBayInfo& info = BayInfo(bay);
  // The formula alone gives about 14.8 deg, so this is the floor: 0.875 * 22 = 19.25.
  EXPECT_NEAR(info.dRollAngle, 19.25, 1e-12);
  EXPECT_NEAR(info.dRollPeriod, 22.837903990430483, 1e-11);
  EXPECT_NEAR(info.dPitchAngle, 6.388959477794221, 1e-11);
  EXPECT_NEAR(info.dPitchPeriod, 13.861686032698204, 1e-11);
}

TEST(Motion2018, GuardedFunctionsReturnZero) {
  EXPECT_EQ(RollPeriod2018(0.0, 2.0), 0.0);
  // A tiny metacentric height is treated like zero, since the period divides by its square root.
  EXPECT_EQ(RollPeriod2018(40.0, 5e-8), 0.0);
  EXPECT_EQ(PitchPeriod2018(0.0), 0.0);
  EXPECT_EQ(PitchAngle2018(0.0, 300.0), 0.0);
  EXPECT_EQ(PitchAngle2018(0.9, 0.0), 0.0);
  EXPECT_EQ(AngularAcc(0.0, 10.0), 0.0);
  EXPECT_EQ(AngularAcc(10.0, 0.0), 0.0);
  EXPECT_EQ(PitchAngularAcc2018(0.0, 6.0, 10.0), 0.0);
  EXPECT_EQ(PitchAngularAcc2018(300.0, 6.0, 0.0), 0.0);
  // The angle is converted to radians and multiplied by (2 pi / T)^2: 0.33598 * 0.07569 = 0.02543.
  EXPECT_NEAR(AngularAcc(19.25, 22.837903990430483), 0.025430526543708917, 1e-15);
  // The same product would give 0.02291; the length-dependent factor, about 1.457 at 300 m, makes
  // up the rest.
  EXPECT_NEAR(PitchAngularAcc2018(300.0, 6.388959477794221, 13.861686032698204), 0.03338392798170504, 1e-15);
}

struct PositionCase {
  const char* name;
  // Selects the entry of the lookups array in the test body, so the two orders must be kept in
  // step.
  int table;  // 0 Trans2015, 1 Vert2015, 2 Trans2018, 3 Vert2018
  double xi;
  double factor;
};

class PositionFactors : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionFactors, InterpolateBetweenKnotsAndHoldTheEndValuesOutside) {
  const PositionCase& c = GetParam();
  ResetShip();
  const int bay = AddStackedBay(StandardBay(), 1, 1);
  // The conversion below relies on this reference position, 0.45 of the 300 m length, to reach the
  // wanted xi.
  ASSERT_DOUBLE_EQ(BayInfo(bay).dRefX, 135.0);
  const double L = 300.0;
  // For xi = 0.3 this gives x = 90 - 135 = -45; the 2015 lookup adds dRefX back and arrives at 90
  // / 300.
  const double x = c.xi * L - 135.0;  // 2015: xi = (x + dRefX) / L
  const double xPrime = c.xi * L;     // 2018: xi = x' / L
  const std::function<double()> lookups[] = {
      [&] { return TransPosFactor2015(theShip().Bay(bay).Info(), x); },
      [&] { return VertPosFactor2015(theShip().Bay(bay).Info(), x); },
      [&] { return TransPosFactor2018(xPrime); },
      [&] { return VertPosFactor2018(xPrime); },
  };
  // Only the selected lookup runs, so each case exercises one table with the coordinate that
  // belongs to it.
  EXPECT_NEAR(lookups[c.table](), c.factor, 1e-12);
}

// Cases beyond a table's ends repeat the end value: xi = -0.25 gives the same 2.61 as the first
// knot at -0.1, and 1.2 gives 2.43, which 2.4277 at 0.999 is approaching. The names become test
// names and must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Tables, PositionFactors,
    ::testing::Values(PositionCase{"Trans2015Flat", 0, 0.45, 1.74},
                      PositionCase{"Vert2018Mid", 3, 0.15, 1.08}, PositionCase{"Vert2015Mid", 1, 0.95, 1.425},
                      PositionCase{"Trans2015OnKnot", 0, 0.3, 1.80},
                      PositionCase{"Trans2015NearEnd", 0, 0.999, 2.4277},
                      PositionCase{"Trans2018AsPrinted", 2, 0.25, 1.2793103448275862},
                      PositionCase{"Trans2015AtFirstKnot", 0, -0.1, 2.61},
                      // Outside the tables: the end knots, never dRefX and never 0.
                      PositionCase{"Trans2015Aft", 0, -0.25, 2.61},
                      PositionCase{"Trans2015Fore", 0, 1.2, 2.43},
                      PositionCase{"Vert2015AtOne", 1, 1.0, 1.43}, PositionCase{"Vert2015Aft", 1, -3.0, 1.14},
                      PositionCase{"Trans2018AtOne", 2, 1.0, 1.6758620689655173},
                      PositionCase{"Trans2018Aft", 2, -0.5, 1.8}, PositionCase{"Vert2018Fore", 3, 1.7, 1.40},
                      PositionCase{"Vert2018Aft", 3, -0.2, 1.11}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

}  // namespace
