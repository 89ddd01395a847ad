// Lashing equipment properties, rod stiffness and ApplyLashing.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include "geometry/GeometryTestSupport.h"

namespace {

using namespace geometry_test;
namespace Lash = TavoInterface::Lash;

// type is the index into the equipment catalogue, diameter is in mm and area in mm².
struct EquipCase {
  int type;
  double diameter, area, er;
};

class EquipProperties : public ::testing::TestWithParam<EquipCase> {};

// The area is that of a full circle of the listed diameter: pi / 4 x 24² = 452.389 for types 0 to
// 2, which differ in er alone. Diameter and er are plain table values and compared exactly, while
// the computed area needs a tolerance.
TEST_P(EquipProperties, ComeFromTheCatalogue) {
  const EquipCase& c = GetParam();
  EXPECT_EQ(Lash::Get_OldDia(c.type), c.diameter);
  EXPECT_NEAR(Lash::Get_Area(c.type), c.area, 1e-9);
  EXPECT_EQ(Lash::Get_Er(c.type), c.er);
}

// Type 6 is a valid entry whose values are all zero. It must return zeros and not raise, unlike
// type 7 below.
INSTANTIATE_TEST_SUITE_P(Catalogue, EquipProperties,
                         ::testing::Values(EquipCase{0, 24.0, 452.3893421169302, 98.0},
                                           EquipCase{1, 24.0, 452.3893421169302, 140.0},
                                           EquipCase{2, 24.0, 452.3893421169302, 175.0},
                                           EquipCase{3, 17.1, 229.65827695904787, 90.0},
                                           EquipCase{4, 18.4, 265.90440219984004, 80.0},
                                           EquipCase{6, 0.0, 0.0, 0.0}));

TEST(EquipPropertiesFailure, RaiseOutsideTheCatalogue) {
  // One past the last entry and one below the first, so both ends of the range check are covered
  // in all three functions.
  for (const int bad : {7, -1}) {
    EXPECT_THROW(Lash::Get_OldDia(bad), CInvalidArgException);
    EXPECT_THROW(Lash::Get_Area(bad), CInvalidArgException);
    EXPECT_THROW(Lash::Get_Er(bad), CInvalidArgException);
  }
}

struct AngleCase {
  double E, A, angle, L, kh, kv;
};

class RodStiffnessByAngle : public ::testing::TestWithParam<AngleCase> {};

// With k = E A / L, the horizontal part is k cos² and the vertical part k sin² of the angle in
// degrees, so the two add up to k. For E 98, A 200, L 3000 and 30 degrees, k = 6.5333 splits into
// 4.9 and 1.6333. A length of zero gives zero stiffness instead of a division by zero.
TEST_P(RodStiffnessByAngle, SplitsTheAxialStiffness) {
  const AngleCase& c = GetParam();
  EXPECT_NEAR(Lash::Calc_Kh_LashRod(c.E, c.A, c.angle, c.L), c.kh, 1e-12);
  EXPECT_NEAR(Lash::Calc_Kv_LashRod(c.E, c.A, c.angle, c.L), c.kv, 1e-12);
}

// The short knob rod (E 140, diameter 24 mm) over 2500 mm: E A / L = 25.3338.
INSTANTIATE_TEST_SUITE_P(Angles, RodStiffnessByAngle,
                         ::testing::Values(AngleCase{140.0, 452.3893421169302, 45.0, 2500.0,
                                                     12.66690157927405, 12.666901579274043},
                                           AngleCase{140.0, 452.3893421169302, 0.0, 2500.0,
                                                     25.333803158548093, 0.0},
                                           AngleCase{98.0, 200.0, 30.0, 3000.0, 4.9, 1.633333333333333},
                                           AngleCase{140.0, 452.3893421169302, 45.0, 0.0, 0.0, 0.0}));

// The cosine of 90 degrees in floating point is about 6.1e-17 and not zero, so its square times
// 25.33 leaves about 9.5e-32. Code that tests Kh against exactly zero would therefore treat an
// upright rod as stiff.
TEST(RodStiffnessByAngle, UprightRodKeepsATinyHorizontalStiffness) {
  const double kh = Lash::Calc_Kh_LashRod(140.0, 452.3893421169302, 90.0, 2500.0);
  EXPECT_GT(kh, 0.0);
  // The tolerance has to be far below the value itself; the 1e-12 used elsewhere would accept a
  // plain zero.
  EXPECT_NEAR(kh, 9.498654779765592e-32, 1e-45);
  EXPECT_NEAR(Lash::Calc_Kv_LashRod(140.0, 452.3893421169302, 90.0, 2500.0), 25.333803158548093, 1e-12);
}

// p, q and r are the rod's extents along three perpendicular axes; the rod length follows from
// them as L = sqrt(p² + q² + r²).
struct ComponentCase {
  double p, q, r, kh, kv;
};

class RodStiffnessByComponents : public ::testing::TestWithParam<ComponentCase> {};

// The overload with five arguments takes extents in place of an angle and a length. For 3, 4, 12
// the length is 13, so Kh = 20000 x 16 / 2197 = 145.65 and Kv = 20000 x 9 x 144 / (2197 x 160) =
// 73.74. The other two cases make a denominator zero, q² + r² in one and also L in the other, and
// must give 0 and not NaN.
TEST_P(RodStiffnessByComponents, FollowsTheRodsExtents) {
  const ComponentCase& c = GetParam();
  EXPECT_NEAR(Lash::Calc_Kh_LashRod(100.0, 200.0, c.p, c.q, c.r), c.kh, 1e-12);
  EXPECT_NEAR(Lash::Calc_Kv_LashRod(100.0, 200.0, c.p, c.q, c.r), c.kv, 1e-12);
}

// E A = 20000: Kh = E A q² / L³, Kv = E A p² r² / (L³ (q² + r²)).
INSTANTIATE_TEST_SUITE_P(
    Extents, RodStiffnessByComponents,
    ::testing::Values(ComponentCase{3.0, 4.0, 12.0, 145.6531634046427, 73.73691397360035},
                      ComponentCase{5.0, 0.0, 0.0, 0.0, 0.0}, ComponentCase{0.0, 0.0, 0.0, 0.0, 0.0}));

class ApplyLashingTest : public ::testing::Test {
 protected:
  // One row of three tiers.
  void SetUp() override {
    ResetShip();
    bay_ = AddStackedBay(DeckBay(), 1, 3);
  }
  SQmLashInfo& LashAt(int tier, int corner) { return *GetLashDataW(bay_, 0, tier, corner); }
  // A mark is the dW value of a corner point: 1 once a lashing has been applied from the tier
  // below, 0 before that.
  double MarkAt(int tier, int corner) {
    return TavoInterface::Geom::GetCornerPointInfo(bay_, 0, tier, corner).dW;
  }
  int bay_ = 0;
};

// A lashing on tier t marks the same corner of tier t + 1. Here corner 0 of tier 0 marks (1, 0),
// corner 1 of tier 0 marks (1, 1) and corner 1 of tier 1 marks (2, 1). Kh uses the record's own
// rod data: 175 x 452.389 / 3000 x cos² 60 = 6.597 for the upper and 175 x 452.389 / 2800 x cos²
// 50 = 11.682 for the lower lashing.
TEST_F(ApplyLashingTest, MarksTheCornersAboveAndDerivesTheStiffness) {
  SQmLashInfo rod;
  rod.nLashKind = 2;
  rod.bLashA = 1;
  rod.dRodE = 175.0;
  rod.dRodArea = 452.3893421169302;
  rod.dUpperAngle = 60.0;
  rod.dUpperLength = 3000.0;
  rod.dLowerAngle = 50.0;
  rod.dLowerLength = 2800.0;
  SetLashData(bay_, 0, 0, 0, &rod);
  SQmLashInfo onlyD;
  onlyD.bLashD = 1;
  SetLashData(bay_, 0, 0, 1, &onlyD);
  SQmLashInfo lower;
  lower.bLashC = 1;
  SetLashData(bay_, 0, 1, 1, &lower);
  // The top tier has no tier above it to mark, yet its stiffness must still be derived, which the
  // loop over tiers 0 and 2 checks.
  SetLashData(bay_, 0, 2, 0, &rod);

  ApplyLashing(bay_);
  EXPECT_EQ(MarkAt(1, 0), 1.0);
  EXPECT_EQ(MarkAt(1, 1), 1.0);  // bLashD alone marks too
  EXPECT_EQ(MarkAt(2, 0), 0.0);
  EXPECT_EQ(MarkAt(2, 1), 1.0);
  EXPECT_EQ(MarkAt(0, 0), 0.0);
  EXPECT_EQ(MarkAt(1, 2), 0.0);
  EXPECT_EQ(TavoInterface::Geom::GetCenterPointInfo(bay_, 0, 1).dW, 0.0);

  for (const int tier : {0, 2}) {
    EXPECT_NEAR(LashAt(tier, 0).dKhUpper, 6.597344572538568, 1e-12);
    EXPECT_NEAR(LashAt(tier, 0).dKhLower, 11.682273664449495, 1e-12);
  }
  // No length: no stiffness.
  EXPECT_EQ(LashAt(0, 1).dKhUpper, 0.0);
  EXPECT_EQ(LashAt(1, 1).dKhLower, 0.0);
  // Everything else of the record stays.
  EXPECT_EQ(LashAt(0, 0).nLashKind, 2);
  EXPECT_EQ(LashAt(0, 0).dUpperLength, 3000.0);
  // The rod passed in was never given a corner id, yet the stored record carries the one derived
  // from its tier, so storing a lashing must not lose the numbering.
  EXPECT_EQ(LashAt(0, 0).nCornerId, theShip().Bay(bay_).Row(0).Tier(0).GetInfo().nTierId * 10);
}

// ApplyLashing sets marks but does not clear them, so a mark outlives its lashing when the
// function runs again on the same stack. Code that removes lashings cannot rely on a second run to
// reset dW.
TEST_F(ApplyLashingTest, KeepsAMarkWhoseLashingWasRemoved) {
  SQmLashInfo rod;
  rod.bLashA = 1;
  SetLashData(bay_, 0, 0, 0, &rod);
  ApplyLashing(bay_);
  SQmLashInfo none;
  SetLashData(bay_, 0, 0, 0, &none);
  ApplyLashing(bay_);
  EXPECT_EQ(MarkAt(1, 0), 1.0);
}

TEST_F(ApplyLashingTest, RaisesForABadBayIndex) {
  EXPECT_THROW(ApplyLashing(bay_ + 1), CInvalidArgException);
  EXPECT_THROW(ApplyLashing(-1), CInvalidArgException);
}

}  // namespace
