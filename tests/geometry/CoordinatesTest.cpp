// Coordinates: bay references, row spacing, container centres and corner
// points, the bay's centre of gravity, moving one stack's base and placing
// the whole ship anew.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/Coordinates.h"
#include "geometry/GeometryTestSupport.h"

namespace {

using namespace geometry_test;

// Container types by width: 14 is 2.438 m wide, 5 is 2.591 m, 11 is 2.5 m.
struct RowSpacingCase {
  // One block of rows: types gives the container type in tier 0 of each row, stackGap is in mm,
  // and ys holds the expected row centres in m, negative for the rows before the middle.
  const char* name;
  std::vector<int> types;
  double stackGap;
  std::vector<double> ys;
};

class RowSpacing : public ::testing::TestWithParam<RowSpacingCase> {};

TEST_P(RowSpacing, PlacesRowsByTheWidthsOfTheirLowestContainers) {
  const RowSpacingCase& c = GetParam();
  ResetShip();
  SQmBayInfo in = DeckBay();
  in.dStackGap = c.stackGap;
  const int rows = static_cast<int>(c.types.size());
  const int bay = AddStackedBay(in, rows, 2);
  // Tier 1 keeps the type the bay was stacked with, so a row centre that matches c.ys for tier 1
  // as well shows that the whole row follows the width of its tier 0.
  for (int r = 0; r < rows; ++r) SetContainer(bay, r, 0, c.types[r]);

  for (int r = 0; r < rows; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    const CTavoEntRow& row = theShip().Bay(bay).Row(r);
    EXPECT_NEAR(row.Tier(1).GetInfo().dCenterY, c.ys[r], kTol);
    const CTavoEntTier& tier = row.Tier(0);
    // Tier records are in m and points in mm, hence the factor 1000. Corners stand 0.45 of the
    // width from the centre line of the row: 2.438 m gives 1097.1 mm. Corners 0 and 3 are on the
    // low y side, 1 and 2 on the high side.
    const double halfSpread = tier.GetInfo().dConWidth * 450.0;
    EXPECT_NEAR(tier.Center().GetPointInfo().dY, c.ys[r] * 1000.0, 1e-6);
    EXPECT_NEAR(tier.Corner(0).GetPointInfo().dY, c.ys[r] * 1000.0 - halfSpread, 1e-6);
    EXPECT_NEAR(tier.Corner(3).GetPointInfo().dY, c.ys[r] * 1000.0 - halfSpread, 1e-6);
    EXPECT_NEAR(tier.Corner(1).GetPointInfo().dY, c.ys[r] * 1000.0 + halfSpread, 1e-6);
    EXPECT_NEAR(tier.Corner(2).GetPointInfo().dY, c.ys[r] * 1000.0 + halfSpread, 1e-6);
  }
}

// An odd count puts the middle row at 0 and builds outwards, even if the widths differ per side:
// with 30 mm gaps row 1 is at -(1.219 + 0.03 + 1.2955) = -2.5445 m and row 3 at 1.219 + 0.03 +
// 1.25 = 2.499 m. An even count centres the full block instead: the four widths and three 20 mm
// gaps add up to 10.027 m, so row 0 stands at -5.0135 + 1.219 = -3.7945 m.
INSTANTIATE_TEST_SUITE_P(
    Blocks, RowSpacing,
    ::testing::Values(
        RowSpacingCase{"OneRow", {14}, 0.0, {0.0}},
        RowSpacingCase{"TwoRowsWithGap", {14, 14}, 25.0, {-1.2315, 1.2315}},
        RowSpacingCase{"FiveMixedWidths", {14, 5, 14, 11, 14}, 30.0, {-5.089, -2.5445, 0.0, 2.499, 4.998}},
        RowSpacingCase{"FourMixedWidths", {14, 5, 11, 14}, 20.0, {-3.7945, -1.26, 1.3055, 3.7945}}),
    [](const ::testing::TestParamInfo<RowSpacingCase>& info) { return std::string(info.param.name); });

TEST(RowSpacing, PlacesASingleRowOnPlusZero) {
  ResetShip();
  const int bay = AddStackedBay(DeckBay(), 1, 1);
  const CTavoEntTier& tier = theShip().Bay(bay).Row(0).Tier(0);
  // 0.0 and -0.0 compare equal, so a check by value would accept either one; the sign bit tells
  // them apart.
  EXPECT_FALSE(std::signbit(tier.GetInfo().dCenterY));
  EXPECT_FALSE(std::signbit(tier.Center().GetPointInfo().dY));
}

// x is the expected tier centre in m and cornerX the expected x of its points in mm, both measured
// from dRefX.
struct LongitudinalCase {
  int type;
  double x;
  double cornerX;
};

class Longitudinal : public ::testing::TestWithParam<LongitudinalCase> {};

// Below 7 m of length the tier centre moves back by half the length: 100 - 3.029 - 90 = 6.971 m.
// Longer containers keep the bay position, 100 - 90 = 10 m.
TEST_P(Longitudinal, CentresShortContainersHalfTheirLengthAft) {
  const LongitudinalCase& c = GetParam();
  ResetShip();  // L = 200 m: dRefX = 90 m; the bay lies at 100 m
  const int bay = AddStackedBay(DeckBay(), 1, 1);
  SetContainer(bay, 0, 0, c.type);
  const CTavoEntTier& tier = theShip().Bay(bay).Row(0).Tier(0);
  EXPECT_NEAR(tier.GetInfo().dCenterX, c.x, kTol);
  // The four corners and the centre point share one x, half a container length behind the tier
  // centre. For 40 ft that is 10000 - 6096 = 3904 mm, for 20 ft 6971 - 3029 = 3942 mm.
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(tier.Corner(k).GetPointInfo().dX, c.cornerX, 1e-6);
  EXPECT_NEAR(tier.Center().GetPointInfo().dX, c.cornerX, 1e-6);
}

// 20 ft (6.058 m), 24 ft (7.43 m, at or above 7 m) and 40 ft containers.
INSTANTIATE_TEST_SUITE_P(Lengths, Longitudinal,
                         ::testing::Values(LongitudinalCase{0, 6.971, 3942.0},
                                           LongitudinalCase{5, 10.0, 6285.0},
                                           LongitudinalCase{14, 10.0, 3904.0}));

TEST(Vertical, PlacesTheLowestTierOfEditionZero) {
  ResetShip({0, 200.0, 32.0, 16.0, 8.0});  // roll axis min(16/4 + 8/2, 16/2) = 8 m
  const int bay = AddStackedBay(DeckBay(), 1, 1);
  SetContainer(bay, 0, 0, 0);  // height 2.438 m
  const CTavoEntTier& tier = theShip().Bay(bay).Row(0).Tier(0);
  // Edition 0 puts the centre of mass at 0.33 of the height: 0.33 * 2.438 + 10 - 8 = 2.80454 m
  // above the roll axis.
  EXPECT_NEAR(tier.GetInfo().dCenterZ, 2.80454, kTol);
  // Corners 0 and 1 are the lower pair, 2 and 3 the upper. Each pair lies at 0.9 of the distance
  // from the mass centre to the container's edge: 2804.54 - 0.9 * 0.33 * 2438 = 2080.454 mm and
  // 2804.54 + 0.9 * 0.67 * 2438 = 4274.654 mm.
  EXPECT_NEAR(tier.Corner(0).GetPointInfo().dZ, 2080.454, 1e-6);
  EXPECT_NEAR(tier.Corner(1).GetPointInfo().dZ, 2080.454, 1e-6);
  EXPECT_NEAR(tier.Corner(2).GetPointInfo().dZ, 4274.654, 1e-6);
  EXPECT_NEAR(tier.Corner(3).GetPointInfo().dZ, 4274.654, 1e-6);
  // The centre point is the middle of the box, not its mass centre: the bottom is 2000 mm above
  // the roll axis, plus half of 2438 mm.
  EXPECT_NEAR(tier.Center().GetPointInfo().dZ, 3219.0, 1e-6);
}

TEST(Vertical, StacksTiersWithTheirGapsInLaterEditions) {
  ResetShip({1, 200.0, 32.0, 16.0, 12.0});  // roll axis (0.35 * 32 + 1.4 * 12) / 2 = 14 m
  SQmBayInfo in = DeckBay();
  in.dDeckBaseZ = 12.0;
  in.dBottomGap = 50.0;
  in.dTierGap = 20.0;
  const int bay = AddStackedBay(in, 1, 3);
  const std::vector<int> types = {15, 17, 14};  // heights 2.591, 2.896, 2.438 m
  // The three heights differ, so a step that took the height of the wrong neighbour would show up
  // in the z values below.
  for (int t = 0; t < 3; ++t) SetContainer(bay, 0, t, types[t]);

  struct Expected {
    double z, bottom, top, centre;
  };
  // Tier 0 has both gaps beneath it: 0.45 * 2.591 + 12 + 0.05 + 0.02 - 14 = -0.76405 m. Every
  // further tier adds 0.55 of the height below, one tier gap and 0.45 of its own height: -0.76405
  // + 1.42505 + 0.02 + 1.3032 = 1.9842 m.
  const std::vector<Expected> expected = {{-0.76405, -1813.405, 518.495, -634.5},
                                          {1.9842, 811.32, 3417.72, 2129.0},
                                          {4.6941, 3706.71, 5900.91, 4816.0}};
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE("tier " + std::to_string(t));
    const CTavoEntTier& tier = theShip().Bay(bay).Row(0).Tier(t);
    EXPECT_NEAR(tier.GetInfo().dCenterZ, expected[t].z, kTol);
    EXPECT_NEAR(tier.Corner(0).GetPointInfo().dZ, expected[t].bottom, 1e-6);
    EXPECT_NEAR(tier.Corner(2).GetPointInfo().dZ, expected[t].top, 1e-6);
    EXPECT_NEAR(tier.Center().GetPointInfo().dZ, expected[t].centre, 1e-6);
    // The bay's gaps are entered in mm and stored on each tier in m.
    EXPECT_DOUBLE_EQ(tier.GetInfo().dGapBelowTier, 0.02);
    EXPECT_DOUBLE_EQ(tier.GetInfo().dGapBelowStack, 0.05);
  }
}

// refX is 0.45 of the ship's length, so 200 m gives 90 m and a length of 0 gives 0 without
// raising.
struct ReferenceCase {
  int edition;
  double length;
  double refX;
  double rollAxisZ;
  double cogRatio;
};

class BayReference : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(BayReference, FollowsTheRuleEdition) {
  const ReferenceCase& c = GetParam();
  ResetShip({c.edition, c.length, 32.0, 16.0, 8.0});
  const int bay = AddStackedBay(DeckBay(), 1, 1);
  const SQmBayInfo& info = theShip().Bay(bay).GetInfo();
  EXPECT_NEAR(info.dRefX, c.refX, kTol);
  EXPECT_NEAR(info.dRollAxisZ, c.rollAxisZ, kTol);
  EXPECT_EQ(TavoCalc::GetCogHeightRatio(), c.cogRatio);
}

// Edition 0: min(D/4 + T/2, D/2); later: (0.35 B + 1.4 T) / 2.
INSTANTIATE_TEST_SUITE_P(Editions, BayReference,
                         ::testing::Values(ReferenceCase{0, 200.0, 90.0, 8.0, 0.33},
                                           ReferenceCase{1, 200.0, 90.0, 11.2, 0.45},
                                           ReferenceCase{2, 200.0, 90.0, 11.2, 0.45},
                                           ReferenceCase{3, 0.0, 0.0, 11.2, 0.45}));

TEST(BayReference, NegativeEditionRaisesInEveryPass) {
  ResetShip();
  const int bay = AddStackedBay(DeckBay(), 2, 2);
  // The bay was placed while the edition was still valid. The new length would move dRefX to 135
  // m, so a reference written before the edition check would be noticed below.
  GetShipDataW()->dLength = 300.0;
  GetShipDataW()->nRuleEdition = -1;
  const CTavoEntTier& tier = theShip().Bay(bay).Row(1).Tier(1);
  const double z = tier.GetInfo().dCenterZ;

  EXPECT_THROW(TavoCalc::GetCogHeightRatio(), CInvalidArgException);
  EXPECT_THROW(TavoCalc::SetBayReference(theShip().Bay(bay)), CInvalidArgException);
  EXPECT_THROW(TavoCalc::CalcStackCoordinate(theShip().Bay(bay), 2, 2), CInvalidArgException);
  EXPECT_THROW(TavoInterface::Ship::ReSetCoordinate(), CInvalidArgException);
  EXPECT_THROW(AdjustZposOfStack(bay, 1, 20.0), CInvalidArgException);

  // None of the refused calls may leave a partial result: dRefX is still 90 m, and the base of row
  // 1 has not become the 20 m passed to AdjustZposOfStack.
  EXPECT_DOUBLE_EQ(theShip().Bay(bay).GetInfo().dRefX, 90.0);
  EXPECT_DOUBLE_EQ(theShip().Bay(bay).Row(1).GetInfo().dBaseZ, 10.0);
  EXPECT_EQ(tier.GetInfo().dCenterZ, z);
}

struct ForwardCase {
  double bayPosX;
  int forward;
};

class Forward : public ::testing::TestWithParam<ForwardCase> {};

// The limit itself does not count as forward: 150.0 m gives 0, and the flag turns to 1 only beyond
// it.
TEST_P(Forward, MarksBaysBeyondThreeQuartersOfTheLength) {
  ResetShip();  // 0.75 L = 150 m
  SQmBayInfo in = DeckBay();
  in.dBayPosX = GetParam().bayPosX;
  const int bay = AddStackedBay(in, 1, 1);
  EXPECT_EQ(theShip().Bay(bay).GetInfo().bForward, GetParam().forward);
}

INSTANTIATE_TEST_SUITE_P(Positions, Forward,
                         ::testing::Values(ForwardCase{149.0, 0}, ForwardCase{150.0, 0},
                                           ForwardCase{150.5, 1}));

TEST(CentreOfGravity, WeighsTheLoadedTiers) {
  ResetShip();  // roll axis 11.2 m
  const int bay = AddStackedBay(DeckBay(), 2, 2);
  SetContainer(bay, 0, 0, 14, 20.0);
  SetContainer(bay, 0, 1, 14, 10.0);
  SetContainer(bay, 1, 0, 14, 15.0);
  SetContainer(bay, 1, 1, 14, -5.0);  // not counted
  TavoCalc::CalcBayCenterOfGravity(theShip().Bay(bay));

  const SQmBayInfo& info = theShip().Bay(bay).GetInfo();
  // The longitudinal value is the x shared by the tiers' points, in mm, and the weights do not
  // enter into it.
  EXPECT_NEAR(info.dCogX, 3904.0, 1e-6);
  // Row 0 carries 30 and row 1 carries 15, at -1219 and +1219 mm: 1219 * (15 - 30) / 45 = -406.33
  // mm. The negative weight is left out of both the sum and the divisor.
  EXPECT_NEAR(info.dCogY, -406.3333333333333, 1e-6);
  // The tiers stand at -102.9 and 2335.1 mm with weights of 35 and 10: (35 * -102.9 + 10 * 2335.1)
  // / 45 = 438.88 mm.
  EXPECT_NEAR(info.dCogZ, 438.8777777777778, 1e-6);
}

TEST(CentreOfGravity, OfAnEmptyBayKeepsOnlyTheLongitudinalPosition) {
  ResetShip();
  const int bay = AddStackedBay(DeckBay(), 2, 2);
  // Values other than zero are planted first, so the zeros expected afterwards must have been
  // written by the call. With no weight there is nothing to divide by, and y and z become 0.
  GetBayDataW(bay)->dCogY = 7.0;
  GetBayDataW(bay)->dCogZ = 7.0;
  TavoCalc::CalcBayCenterOfGravity(theShip().Bay(bay));
  const SQmBayInfo& info = theShip().Bay(bay).GetInfo();
  EXPECT_NEAR(info.dCogX, 3904.0, 1e-6);
  EXPECT_EQ(info.dCogY, 0.0);
  EXPECT_EQ(info.dCogZ, 0.0);
}

TEST(AdjustZposOfStack, MovesOneStackAndKeepsTheBayReferences) {
  ResetShip();  // roll axis 11.2 m, dRefX 90 m
  const int bay = AddStackedBay(DeckBay(), 2, 2);
  SetContainer(bay, 1, 0, 14, 10.0);
  // Particulars changed without a new pass: the stack moves on the old
  // references.
  GetShipDataW()->dDraught = 10.0;
  // A new pass would give a roll axis of 12.6 m and a dRefX of 135 m; the checks below still
  // expect 11.2 m and 90 m.
  GetShipDataW()->dLength = 300.0;

  AdjustZposOfStack(bay, 1, 12.0);
  const CTavoEntBay& entity = theShip().Bay(bay);
  EXPECT_DOUBLE_EQ(entity.Row(1).GetInfo().dBaseZ, 12.0);
  // 0.45 * 2.438 + 12 - 11.2 = 1.8971 m; tier 1 follows one container height above. Row 0 stays on
  // its 10 m base, at -0.1029 m.
  EXPECT_NEAR(entity.Row(1).Tier(0).GetInfo().dCenterZ, 1.8971, kTol);
  EXPECT_NEAR(entity.Row(1).Tier(1).GetInfo().dCenterZ, 4.3351, kTol);
  EXPECT_NEAR(entity.Row(1).Tier(0).Corner(0).GetPointInfo().dZ, 1897.1 - 0.45 * 900.0 * 2.438, 1e-6);
  EXPECT_NEAR(entity.Row(1).Tier(0).Center().GetPointInfo().dZ, 1897.1 + 0.05 * 1000.0 * 2.438, 1e-6);
  EXPECT_NEAR(entity.Row(0).Tier(0).GetInfo().dCenterZ, -0.1029, kTol);
  EXPECT_NEAR(entity.Row(1).Tier(0).GetInfo().dCenterX, 10.0, kTol);
  EXPECT_NEAR(entity.Row(1).Tier(0).GetInfo().dCenterY, 1.219, kTol);
  EXPECT_DOUBLE_EQ(entity.GetInfo().dRollAxisZ, 11.2);
  // The move also renews the centre of gravity. The one loaded tier is tier 0 of row 1, so the
  // result is that tier's own y and z.
  EXPECT_NEAR(entity.GetInfo().dCogZ, 1897.1, 1e-6);
  EXPECT_NEAR(entity.GetInfo().dCogY, 1219.0, 1e-6);
}

TEST(AdjustZposOfStack, RaisesForABadIndexWithoutMovingAnything) {
  ResetShip();
  // With no bays on the ship, index 0 is already out of range and raises, whereas CreateStack
  // returns 0 in that state.
  EXPECT_THROW(AdjustZposOfStack(0, 0, 12.0), CInvalidArgException);
  const int bay = AddStackedBay(DeckBay(), 2, 2);
  EXPECT_THROW(AdjustZposOfStack(bay, 2, 12.0), CInvalidArgException);
  EXPECT_THROW(AdjustZposOfStack(bay + 1, 0, 12.0), CInvalidArgException);
  EXPECT_DOUBLE_EQ(theShip().Bay(bay).Row(1).GetInfo().dBaseZ, 10.0);
}

TEST(ReSetCoordinate, PlacesEveryBayOnTheNewParticulars) {
  ResetShip();
  const int first = AddStackedBay(DeckBay(), 1, 2);
  const int second = AddStackedBay(DeckBay(), 2, 1);
  SetContainer(first, 0, 0, 14, 10.0);
  TavoCalc::CalcBayCenterOfGravity(theShip().Bay(first));
  GetShipDataW()->dLength = 220.0;  // dRefX 99 m
  GetShipDataW()->dDraught = 10.0;  // roll axis (11.2 + 14) / 2 = 12.6 m

  TavoInterface::Ship::ReSetCoordinate();
  for (const int bay : {first, second}) {
    const CTavoEntBay& entity = theShip().Bay(bay);
    EXPECT_NEAR(entity.GetInfo().dRefX, 99.0, kTol);
    EXPECT_NEAR(entity.GetInfo().dRollAxisZ, 12.6, kTol);
    // The bay now lies 1 m ahead of the reference, and the points half a container length behind
    // that: 1000 - 6096 = -5096 mm.
    EXPECT_NEAR(entity.Row(0).Tier(0).Corner(0).GetPointInfo().dX, -5096.0, 1e-6);
    EXPECT_NEAR(entity.Row(0).Tier(0).GetInfo().dCenterZ, 0.45 * 2.438 + 10.0 - 12.6, kTol);
  }
  // The centres of gravity are left as they were.
  EXPECT_NEAR(theShip().Bay(first).GetInfo().dCogX, 3904.0, 1e-6);
}

TEST(ReSetCoordinate, UsesTheStoredRowAndTierCounts) {
  ResetShip();
  const int bay = AddStackedBay(DeckBay(), 2, 2);
  // The entities keep their two tiers, while the stored count now says none. The pass still renews
  // dRefX but places no tier, so dCenterX stays at 100 - 90 = 10 m instead of 1 m.
  TavoInterface::Ship::SetCntOfTotalTier(bay, 0);
  GetShipDataW()->dLength = 220.0;
  TavoInterface::Ship::ReSetCoordinate();
  EXPECT_NEAR(theShip().Bay(bay).GetInfo().dRefX, 99.0, kTol);
  EXPECT_NEAR(theShip().Bay(bay).Row(0).Tier(0).GetInfo().dCenterX, 10.0, kTol);
}

TEST(ReSetCoordinate, RaisesAtTheFirstMissingBay) {
  ResetShip();
  const int bay = AddStackedBay(DeckBay(), 1, 1);
  GetShipDataW()->nBayCount = 2;
  GetShipDataW()->dLength = 220.0;
  EXPECT_THROW(TavoInterface::Ship::ReSetCoordinate(), CInvalidArgException);
  // Bays are handled in order and not rolled back: the existing bay already has its new reference
  // when the second index raises.
  EXPECT_NEAR(theShip().Bay(bay).GetInfo().dRefX, 99.0, kTol);
}

TEST(CalcStackCoordinate, RaisesForARowWithoutTiersBeforeMovingAnything) {
  ResetShip();
  const int bay = AddStackedBay(DeckBay(), 2, 0);
  // Row 0 now has a tier and row 1 has none. Row 0 would be placed first, so its untouched zeros
  // show that the tier counts of the rows are checked before anything is written.
  CTavoEntTier& tier = theShip().Bay(bay).Row(0).AppendTier();
  EXPECT_THROW(TavoCalc::CalcStackCoordinate(theShip().Bay(bay), 2, 1), CInvalidArgException);
  EXPECT_EQ(tier.GetInfo().dCenterZ, 0.0);
  EXPECT_EQ(tier.Corner(0).GetPointInfo().dZ, 0.0);
  // Nothing is placed for a count of 0.
  TavoCalc::CalcStackCoordinate(theShip().Bay(bay), 2, 0);
  EXPECT_EQ(tier.GetInfo().dCenterZ, 0.0);
}

}  // namespace
