// Lashing geometry: lengths and angles from the container geometry and from a
// lashing bridge, the row's bridge position, and the tier's lashing angles
// and stiffnesses.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <string>

#include "geometry/GeometryTestSupport.h"

namespace {

using namespace geometry_test;

constexpr int kHighCube = 15;  // 40'x8'x8'6: 2.438 m wide, 2.591 m high

// Leaves bLashD, the lengths, the angles and the stiffnesses at their defaults, so a case depends
// just on the kind and three flags. In the cases below, flag a spans the container width, flag b
// spans the width plus the stack gap, and flag c asks for the lower lashing.
SQmLashInfo Lashing(int kind, int a, int b, int c) {
  SQmLashInfo lash;
  lash.nLashKind = kind;
  lash.bLashA = a;
  lash.bLashB = b;
  lash.bLashC = c;
  return lash;
}

// One deck row of two high-cube tiers on the 10 m deck base, roll axis
// 11.2 m; corner 0 of the given tier carries the lashing.
int LashedRow(double tierGap, double stackGap, int tier, const SQmLashInfo& lash) {
  // The reset has to come first: bays live in the one ship that the flat interface shares between
  // tests, and the index returned here is valid in that new ship. Anything a test changes on the
  // row must therefore follow this call.
  ResetShip();
  SQmBayInfo in = DeckBay();
  in.dTierGap = tierGap;
  in.dStackGap = stackGap;
  const int bay = AddStackedBay(in, 1, 2);
  // Both tiers need the container type set, because a new tier starts as a 40'x8'x8' box. The tier
  // 1 bridge cases count two heights of 2591 mm, so a missed tier would shift their rise.
  SetContainer(bay, 0, 0, kHighCube);
  SetContainer(bay, 0, 1, kHighCube);
  SetLashData(bay, 0, tier, 0, &lash);
  return bay;
}

// Flags and gaps are inputs, with the gaps in mm; lengths are expected in mm and angles in
// degrees. A zero length or angle means that the lashing is not computed. Where a lower lashing is
// computed, it ends one tier gap below the upper one.
struct ConCase {
  const char* name;
  int kind, a, b, c;
  double tierGap, stackGap;
  double upperLength, lowerLength, upperAngle, lowerAngle;
};

class ConGeometry : public ::testing::TestWithParam<ConCase> {};

// Runs the length and the angle function on the same stored lashing, so both must pick the same
// width and rise. The lengths have a looser tolerance than the angles because they are in the
// thousands of mm.
TEST_P(ConGeometry, SpansTheContainerEnd) {
  const ConCase& c = GetParam();
  const int bay = LashedRow(c.tierGap, c.stackGap, 0, Lashing(c.kind, c.a, c.b, c.c));
  // Starting at -1 shows that a zero result was really written by the function and is not just a
  // variable left as it was.
  double upper = -1.0;
  double lower = -1.0;
  TavoInterface::Lash::CalcLengthUsingConGeometry(bay, 0, 0, 0, upper, lower);
  EXPECT_NEAR(upper, c.upperLength, 1e-6);
  EXPECT_NEAR(lower, c.lowerLength, 1e-6);
  // The same two variables now receive angles and lose their lengths, so the length checks have to
  // stand before this call.
  TavoInterface::Lash::CalcAngleUsingConGeometry(bay, 0, 0, 0, upper, lower);
  EXPECT_NEAR(upper, c.upperAngle, kTol);
  EXPECT_NEAR(lower, c.lowerAngle, kTol);
  // Only returned, never stored.
  EXPECT_EQ(GetLashDataW(bay, 0, 0, 0)->dUpperLength, 0.0);
}

// ShortRod: width 2438 and rise 2591 give sqrt(2438² + 2591²) = 3557.7 mm and atan(2591 / 2438) =
// 46.74 degrees. A stack gap of 400 widens the base to 2838. Kind 2 doubles the rise including the
// tier gap: LongRodLowerLashing has 2 x (2591 + 20) = 5222 for the upper and 2 x 2591 = 5182 for
// the lower lashing. That case also shows that flag c alone yields an upper length, while kind -1
// suppresses the upper one and keeps the lower.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConGeometry,
    ::testing::Values(ConCase{"ShortRod", 1, 1, 0, 0, 0.0, 0.0, 3557.6853430285264, 0.0, 46.742603123542345,
                              0.0},
                      ConCase{"LongRodDoublesTheRise", 2, 1, 0, 0, 0.0, 0.0, 5726.863714110893, 0.0,
                              64.80420134005888, 0.0},
                      ConCase{"AcrossTheStackGap", 1, 0, 1, 0, 0.0, 400.0, 3842.8537573006865, 0.0,
                              42.395044190135884, 0.0},
                      ConCase{"LowerLashingBelowTheTierGap", 1, 1, 0, 1, 20.0, 0.0, 3572.2772848702552,
                              3557.6853430285264, 46.96242691703573, 46.742603123542345},
                      ConCase{"NoFlag", 2, 0, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                      ConCase{"NoEquipmentKeepsTheLower", -1, 0, 0, 1, 0.0, 0.0, 0.0, 3557.6853430285264, 0.0,
                              46.742603123542345},
                      ConCase{"LongRodLowerLashing", 2, 0, 0, 1, 20.0, 0.0, 5763.083202592169,
                              5726.863714110893, 64.97349676401062, 64.80420134005888}),
    [](const ::testing::TestParamInfo<ConCase>& info) { return std::string(info.param.name); });

// bridgeHeight is in mm above the base of the stack, and bridgeTier is the number of steps that
// height is divided into. With 3782 mm and 2 tiers one step is 1891 mm, which lifts a rise of 1400
// to 3291. A bridgeTier of zero or less turns stepping off, so the division is never needed there.
struct BridgeCase {
  const char* name;
  int tier, kind, a, b, c;
  double tierGap, stackGap, bridgeHeight;
  int bridgeTier;
  double rise, upperLength, lowerLength, upperAngle, lowerAngle;
};

class BridgeGeometry : public ::testing::TestWithParam<BridgeCase> {};

TEST_P(BridgeGeometry, StartsOnTheBridge) {
  const BridgeCase& c = GetParam();
  const int bay = LashedRow(c.tierGap, c.stackGap, c.tier, Lashing(c.kind, c.a, c.b, c.c));
  // The bridge fields belong to the row and not to the lashing, so they are written straight into
  // the stored row that both functions read.
  SQmRowInfo& row = theShip().Bay(bay).Row(0).Info();
  row.nBridgeTier = c.bridgeTier;
  row.dBridgeHeight = c.bridgeHeight;

  double upper = -1.0;
  double lower = -1.0;
  TavoInterface::Lash::CalcLengthUsingLashingBridge(bay, 0, c.tier, 0, upper, lower);
  EXPECT_NEAR(upper, c.upperLength, 1e-6);
  EXPECT_NEAR(lower, c.lowerLength, 1e-6);
  TavoInterface::Lash::CalcAngleUsingLashingBridge(bay, 0, c.tier, 0, upper, lower);
  EXPECT_NEAR(upper, c.upperAngle, kTol);
  EXPECT_NEAR(lower, c.lowerAngle, kTol);
}

// The rise before stepping (top of the container plus the tier gap, less the
// bridge level) is noted per case.
INSTANTIATE_TEST_SUITE_P(
    Cases, BridgeGeometry,
    ::testing::Values(
        // 2582 mm at 46.6 degrees: unchanged.
        BridgeCase{"SteepRiseUnchanged", 1, 1, 1, 0, 0, 0.0, 0.0, 2600.0, 1, 2582.0, 3551.136156218177, 0.0,
                   46.643093701754815, 0.0},
        // 1400 mm at 29.87 degrees: one step of 3782 / 2 up.
        BridgeCase{"FlatRiseOneStep", 1, 1, 1, 0, 0, 0.0, 0.0, 3782.0, 2, 3291.0, 4095.67149561583, 0.0,
                   53.4686465791635, 0.0},
        // -1409 mm: steps of 1000 up to 1591 mm at 33.1 degrees, then stops.
        BridgeCase{"BelowTheBridgeClimbs", 0, 1, 1, 0, 0, 0.0, 0.0, 4000.0, 4, 1591.0, 2911.2067944410965,
                   0.0, 33.12782706642088, 0.0},
        // 1591 mm at 29.3 degrees over the stack gap, no bridge steps.
        BridgeCase{"NoBridgeNeverSteps", 0, 1, 0, 1, 0, 0.0, 400.0, 1000.0, 0, 1591.0, 3253.540379340635, 0.0,
                   29.275254277252593, 0.0},
        BridgeCase{"NegativeStepCountNeverSteps", 0, 1, 0, 1, 0, 0.0, 400.0, 1000.0, -2, 1591.0,
                   3253.540379340635, 0.0, 29.275254277252593, 0.0},
        // -409 mm without bridge steps: unchanged.
        BridgeCase{"NoBridgeBelowUnchanged", 0, 1, 1, 0, 0, 0.0, 0.0, 3000.0, 0, -409.0, 2472.068971529718,
                   0.0, 9.52328730254173, 0.0},
        // 31 mm: one step of 2600 up; the lower lashing ends below the gap.
        BridgeCase{"LowerLashingBelowTheTierGap", 0, 1, 1, 0, 1, 20.0, 0.0, 2600.0, 1, 2631.0,
                   3586.921381909562, 3572.2772848702552, 47.18045897677231, 46.96242691703574},
        BridgeCase{"NoEquipment", 0, -1, 1, 0, 1, 0.0, 0.0, 2600.0, 1, 2591.0, 0.0, 0.0, 0.0, 0.0},
        BridgeCase{"NoFlag", 0, 1, 0, 0, 0, 0.0, 0.0, 2600.0, 1, 2591.0, 0.0, 0.0, 0.0, 0.0}),
    [](const ::testing::TestParamInfo<BridgeCase>& info) { return std::string(info.param.name); });

// The bay has one row of two tiers with four corners each, so tier 2, row 1, corner 4 and bay + 1
// are each the first index past the end. Each call breaks a different index and leaves the others
// valid, so one missing range check cannot hide behind another.
TEST(LashGeometry, RaisesForABadIndex) {
  const int bay = LashedRow(0.0, 0.0, 0, Lashing(1, 1, 0, 0));
  double upper = 0.0;
  double lower = 0.0;
  EXPECT_THROW(TavoInterface::Lash::CalcLengthUsingConGeometry(bay, 0, 2, 0, upper, lower),
               CInvalidArgException);
  EXPECT_THROW(TavoInterface::Lash::CalcAngleUsingConGeometry(bay, 1, 0, 0, upper, lower),
               CInvalidArgException);
  EXPECT_THROW(TavoInterface::Lash::CalcLengthUsingLashingBridge(bay, 0, 0, 4, upper, lower),
               CInvalidArgException);
  EXPECT_THROW(TavoInterface::Lash::CalcAngleUsingLashingBridge(bay + 1, 0, 0, 0, upper, lower),
               CInvalidArgException);
}

class LashingBridgeData : public ::testing::Test {
 protected:
  // Two deck rows of three 40 ft tiers, at y = -1.219 m and +1.219 m.
  void SetUp() override {
    ResetShip();
    bay_ = AddStackedBay(DeckBay(), 2, 3);
  }
  // Returns a reference into the shared ship, so a test can set the bridge input through it and
  // read the results back from the same record.
  SQmRowInfo& Row(int r) { return theShip().Bay(bay_).Row(r).Info(); }
  int bay_ = 0;
};

// Row 0 keeps bridge tier 0 and must stay untouched. For row 1 the expected height follows from
// the base at 10 m, 1.2 m below the roll axis at 11.2 m: -1200 + 1500 = 300 mm. The expected x is
// the bay's 10 m distance from dRefX less half a container length: 10000 - 6096 = 3904 mm.
TEST_F(LashingBridgeData, PlacesTheBridgeOfEveryRowThatHasOne) {
  Row(1).nBridgeTier = 2;
  Row(1).dBridgeHeight = 1500.0;
  TavoInterface::Bay::SetLashingBridgeData(bay_);
  EXPECT_NEAR(Row(1).dBridgeInnerY, 121.9, 1e-6);
  EXPECT_NEAR(Row(1).dBridgeOuterY, 2338.2636363636357, 1e-6);
  EXPECT_NEAR(Row(1).dBridgeZ, 300.0, 1e-6);
  EXPECT_NEAR(Row(1).dBridgeX, 3904.0, 1e-6);
  EXPECT_EQ(Row(0).dBridgeInnerY, 0.0);
  EXPECT_EQ(Row(0).dBridgeX, 0.0);
}

TEST_F(LashingBridgeData, DoesNothingWithoutStoredTiers) {
  Row(1).nBridgeTier = 2;
  // Bridge tier 2 would otherwise place a bridge, as in the test above, so the zero below is due
  // to this count.
  TavoInterface::Ship::SetCntOfTotalTier(bay_, 0);
  TavoInterface::Bay::SetLashingBridgeData(bay_);
  EXPECT_EQ(Row(1).dBridgeX, 0.0);
}

TEST_F(LashingBridgeData, RaisesAtABridgeTierBeyondTheStackWithEarlierRowsWritten) {
  Row(0).nBridgeTier = 1;
  // The stack has three tiers, so 4 is the first bridge tier out of range. Rows are handled in
  // order without a rollback: row 0 is complete when row 1 raises, and row 1 has nothing written,
  // not even its y values. A caller that catches the exception is left with partly updated rows.
  Row(1).nBridgeTier = 4;
  EXPECT_THROW(TavoInterface::Bay::SetLashingBridgeData(bay_), CInvalidArgException);
  EXPECT_NEAR(Row(0).dBridgeX, 3904.0, 1e-6);
  EXPECT_EQ(Row(1).dBridgeInnerY, 0.0);
  EXPECT_EQ(Row(1).dBridgeX, 0.0);
}

// first and second are the values at corners 0 and 1; angle and stiffness are what the accessors
// must return for the tier.
struct TierLashCase {
  double first, second, angle, stiffness;
};

class TierLashAccessors : public ::testing::TestWithParam<TierLashCase> {};

// The two kinds of accessor combine the corners differently. The angle is corner 0's value unless
// that is zero, and then corner 1's; the stiffness is the larger of the two. So 30 and 40 give
// angle 30 but stiffness 40, and -1 and 0 give angle -1 but stiffness 0.
TEST_P(TierLashAccessors, ReadCornersZeroAndOne) {
  const TierLashCase& c = GetParam();
  ResetShip();
  const int bay = AddStackedBay(DeckBay(), 1, 1);
  SQmLashInfo& c0 = *GetLashDataW(bay, 0, 0, 0);
  SQmLashInfo& c1 = *GetLashDataW(bay, 0, 0, 1);
  // One number goes into the upper and lower angle and stiffness alike, so the four accessors can
  // share one expectation per rule. Exact comparison works because a stored value is picked and
  // not recalculated.
  c0.dUpperAngle = c0.dLowerAngle = c0.dKhUpper = c0.dKhLower = c.first;
  c1.dUpperAngle = c1.dLowerAngle = c1.dKhUpper = c1.dKhLower = c.second;
  // Corner 1 carries no lashing flags: its values are read all the same.
  EXPECT_EQ(TavoInterface::Lash::GetUppLashingAngle(bay, 0, 0), c.angle);
  EXPECT_EQ(TavoInterface::Lash::GetLowLashingAngle(bay, 0, 0), c.angle);
  EXPECT_EQ(TavoInterface::Lash::GetKLforUppLashing(bay, 0, 0), c.stiffness);
  EXPECT_EQ(TavoInterface::Lash::GetKLforLowLashing(bay, 0, 0), c.stiffness);
}

INSTANTIATE_TEST_SUITE_P(Pairs, TierLashAccessors,
                         ::testing::Values(TierLashCase{0.0, 40.0, 40.0, 40.0},
                                           TierLashCase{30.0, 40.0, 30.0, 40.0},
                                           TierLashCase{45.0, 20.0, 45.0, 45.0},
                                           TierLashCase{0.0, 0.0, 0.0, 0.0},
                                           TierLashCase{-1.0, 0.0, -1.0, 0.0}));

}  // namespace
