// Accelerations of the load cases in every rule edition, the mirroring of
// vertical accelerations across the bay, and the guarded error paths.
#include <gtest/gtest.h>

#include <string>

#include "rules/LoadCases.h"
#include "rules/Motion.h"
#include "rules/RulesTestSupport.h"
#include "rules/StackLoads.h"

namespace {

using namespace rules_test;
using namespace TavoCalc;

// Three rows of two tiers of 40-foot containers on the standard deck bay:
// rows at y = -2.438, 0, +2.438 m, all centres at x = 65 m. Loaded: both
// tiers of row 0, tier 0 of row 1, tier 1 of row 2.
int BuildAccelerationBay(int edition) {
  // Every test gets its ship from here, so weights and positions stay tied to the expected numbers
  // in the table below; changing a weight to or from zero changes which positions are computed.
  Particulars particulars;
  particulars.edition = edition;
  ResetShip(particulars);
  const int bay = AddStackedBay(StandardBay(), 3, 2);
  SetContainer(bay, 0, 0, k40ft, 20.0);
  SetContainer(bay, 0, 1, k40ft, 15.0);
  // The centre row carries one container, which leaves its upper tier empty for the checks on
  // untouched positions.
  SetContainer(bay, 1, 0, k40ft, 18.0);
  // Row 2 is loaded only above an empty slot. Its tier 0 can therefore get a vertical value from
  // the mirror row 0, while its own case calculation is skipped.
  SetContainer(bay, 2, 1, k40ft, 12.0);
  // Must follow the loading, because the tests read tier centres from the prepared bay and
  // CalcLoadCase works on it.
  PrepareBay(theShip().Bay(bay));
  return bay;
}

// One expected result: c is both the load case and the slot of the output arrays that is read
// back. In the table, tiers of one row share az, because only the height differs between them,
// while ax and ay grow in magnitude with height wherever they are not zero.
struct AccCase {
  int edition;
  int c;
  int row;
  int tier;
  double ax, ay, az;
};

// Hand calculation of the formulas (python3, double precision), with the
// centres z = 14.85503 / 17.44603 m (edition 0, axis 11 m) and 12.16595 /
// 14.75695 m (later editions, axis 14 m).
const AccCase kAccCases[] = {
    {0, 0, 0, 0, -1.6946736699324774, 0, -7.0500781055454445},
    {0, 0, 0, 1, -1.7409575729739986, 0, -7.0500781055454445},
    {0, 0, 1, 0, -1.6946736699324774, 0, -7.0500781055454445},
    {0, 8, 0, 0, 0, 3.9147019946082828, -10.216540517783324},
    {0, 8, 0, 1, 0, 3.9676953946829441, -10.216540517783324},
    {0, 8, 1, 0, 0, 3.9147019946082828, -10.18275870622659},
    {0, 13, 0, 0, 1.1466850093887699, -1.074942597036912, -10.324924204205834},
    {0, 13, 0, 1, 1.1929689124302911, -1.0881909470555773, -10.324924204205834},
    {0, 13, 1, 0, 1.1466850093887699, -1.074942597036912, -10.333369657095018},
    {0, 16, 0, 0, -0.11316143542157497, -2.4424605257089742, -5.9242181161341758},
    {0, 16, 0, 1, -0.1177898257257271, -2.4623330507369721, -5.9242181161341758},
    {0, 16, 1, 0, -0.11316143542157497, -2.4424605257089742, -5.9368862954679518},
    {0, 20, 0, 0, -1.8915384060509828, 1.7397123065506954, -6.8721442053213329},
    {0, 20, 0, 1, -1.937822309092504, 1.7529606565693607, -6.8721442053213329},
    {0, 20, 1, 0, -1.8915384060509828, 1.7397123065506954, -6.8636987524321489},
    {1, 0, 0, 0, -1.7572994949349532, 0, -6.0766101120731797},
    {1, 0, 0, 1, -1.843797252335551, 0, -6.0766101120731797},
    {1, 0, 1, 0, -1.7572994949349532, 0, -6.0766101120731797},
    {1, 8, 0, 0, 0, 3.8442179341323244, -10.225610380060083},
    {1, 8, 0, 1, 0, 3.9282851164828672, -10.225610380060083},
    {1, 8, 1, 0, 0, 3.8442179341323244, -10.14790418500575},
    {1, 13, 0, 0, 0.79937434857666267, 0.18595675212543861, -13.558931126937688},
    {1, 13, 0, 1, 0.88587210597726052, 0.20277018859554718, -13.558931126937688},
    {1, 13, 1, 0, 0.79937434857666267, 0.18595675212543861, -13.543389887926821},
    {1, 16, 0, 0, -0.14531545886489067, -1.6739458151173601, -6.1473344873933931},
    {1, 16, 0, 1, -0.15396523460495046, -1.6865558924699415, -6.1473344873933931},
    {1, 16, 1, 0, -0.14531545886489067, -1.6739458151173601, -6.1589904166515428},
    {1, 20, 0, 0, -0.86957442703810994, 1.2237727177458382, -5.746476546572862},
    {1, 20, 0, 1, -0.95607218443870767, 1.2321794359808924, -5.746476546572862},
    {1, 20, 1, 0, -0.86957442703810994, 1.2237727177458382, -5.7387059270674294},
    {3, 0, 0, 0, 0, 3.8442179341323244, -10.225610380060083},
    {3, 0, 0, 1, 0, 3.9282851164828672, -10.225610380060083},
    {3, 0, 1, 0, 0, 3.8442179341323244, -10.14790418500575},
    {3, 2, 0, 0, -0.14531545886489067, -1.6739458151173601, -12.905418187508396},
    {3, 2, 0, 1, -0.15396523460495046, -1.6865558924699415, -12.905418187508396},
    {3, 2, 1, 0, -0.14531545886489067, -1.6739458151173601, -12.917074116766544},
    {3, 4, 0, 0, -2.1259832950619684, 1.2237727177458382, -8.4497100266188632},
    {3, 4, 0, 1, -2.2124810524625662, 1.2321794359808924, -8.4497100266188632},
    {3, 4, 1, 0, -2.1259832950619684, 1.2237727177458382, -8.4419394071134306},
    {3, 5, 0, 0, 2.1259832950619684, -1.2237727177458382, -13.87352345342714},
    {3, 5, 0, 1, 2.2124810524625662, -1.2321794359808924, -13.87352345342714},
    {3, 5, 1, 0, 2.1259832950619684, -1.2237727177458382, -13.881294072932572},
};

// Holds no state of its own; each table entry runs as a separate test on a freshly built ship.
class Accelerations : public ::testing::TestWithParam<AccCase> {};

// Only the case under test is calculated, so a wrong value cannot come from an earlier case.
TEST_P(Accelerations, MatchTheHandCalculation) {
  const AccCase& e = GetParam();
  const int bay = BuildAccelerationBay(e.edition);
  const SQmTierInfo& tier = TierAt(bay, e.row, e.tier).GetInfo();
  // The expected accelerations depend on the container centres. A fatal check here stops the test
  // at a geometry change instead of reporting three misleading acceleration errors.
  ASSERT_NEAR(tier.dCenterX, 65.0, 1e-12);
  // Both editions step 2.591 m from tier 0 to tier 1, but edition 0 starts 2.68908 m higher, so
  // the expected height needs the edition as well as the tier.
  ASSERT_NEAR(tier.dCenterZ,
              e.edition == 0 ? (e.tier == 0 ? 14.85503 : 17.44603) : (e.tier == 0 ? 12.16595 : 14.75695),
              1e-12);
  // The route is passed separately; taking it from the bay record keeps the two the same.
  CalcLoadCase(theShip().Bay(bay), e.c, BayInfo(bay).nServiceRoute);
  const SQmOutputInfo& out = OutputAt(bay, e.row, e.tier);
  EXPECT_NEAR(out.arrAccX[e.c], e.ax, 1e-12);
  EXPECT_NEAR(out.arrAccY[e.c], e.ay, 1e-12);
  EXPECT_NEAR(out.arrAccZ[e.c], e.az, 1e-12);
  // Among three rows the mirror of row r is row 2 - r, so row 0 pairs with row 2 and row 1 has no
  // partner.
  if (e.row == 0) {
    // The mirrored position of row 2: tier 1 is loaded alike, tier 0 is
    // empty and receives only the vertical acceleration.
    const SQmOutputInfo& mirror = OutputAt(bay, 2, e.tier);
    EXPECT_NEAR(mirror.arrAccZ[e.c], e.az, 1e-12);
    // Tier 1 of row 2 carries a container and gets its own X and Y values, so exact zeros can be
    // expected at tier 0 only.
    if (e.tier == 0) {
      EXPECT_EQ(mirror.arrAccX[e.c], 0.0);
      EXPECT_EQ(mirror.arrAccY[e.c], 0.0);
    }
  }
}

// The name generator must give a different name for each entry, or GoogleTest rejects the suite.
// Edition, case, row and tier together do so: edition 1, case 8, row 0, tier 1 becomes E1C8R0T1.
INSTANTIATE_TEST_SUITE_P(Editions, Accelerations, ::testing::ValuesIn(kAccCases),
                         [](const ::testing::TestParamInfo<AccCase>& info) {
                           const AccCase& e = info.param;
                           return "E" + std::to_string(e.edition) + "C" + std::to_string(e.c) + "R" +
                                  std::to_string(e.row) + "T" + std::to_string(e.tier);
                         });

// Slot 4 is a real case of the six-case edition 3, and row 0 tier 0 is loaded, so zeros in its
// other slots show that nothing spilled over.
TEST(LoadCase, WritesOnlyItsOwnSlotAndLeavesEmptyRowsAlone) {
  const int bay = BuildAccelerationBay(3);
  CalcLoadCase(theShip().Bay(bay), 4, 0);
  const SQmOutputInfo& out = OutputAt(bay, 0, 0);
  for (int s = 0; s < kTavoCaseSlots; ++s) {
    if (s == 4) continue;
    EXPECT_EQ(out.arrAccX[s], 0.0) << s;
    EXPECT_EQ(out.arrAccZ[s], 0.0) << s;
  }
  // Row 1 tier 1 is empty and the centre row has no mirror.
  EXPECT_EQ(OutputAt(bay, 1, 1).arrAccZ[4], 0.0);
}

TEST(LoadCase, UserDefinedRouteLeavesOnlyGravityInThe2018Formulas) {
  const int bay = BuildAccelerationBay(1);
  // The record is set to the same route as the argument passed below, so both sources agree
  // whichever one a step reads.
  BayInfo(bay).nServiceRoute = 13;
  for (int c = 0; c < 24; ++c) {
    CalcLoadCase(theShip().Bay(bay), c, 13);
    // The upper tier of an outer row has both a height and an offset from the centre line, so a
    // leftover roll or pitch term would show here.
    const SQmOutputInfo& out = OutputAt(bay, 0, 1);
    EXPECT_EQ(out.arrAccX[c], 0.0) << c;
    EXPECT_EQ(out.arrAccY[c], 0.0) << c;
    EXPECT_DOUBLE_EQ(out.arrAccZ[c], -9.81) << c;
  }
  // These are the values stored by the last case of the loop; a zero route factor also brings the
  // lower limit of the roll angle to zero.
  EXPECT_EQ(BayInfo(bay).dRollAngle, 0.0);
  EXPECT_EQ(BayInfo(bay).dPitchAngle, 0.0);
}

TEST(LoadCase, SixCaseEditionsLeaveOnlyGravityBeyondTheirCases) {
  const int bay = BuildAccelerationBay(2);
  // The valid cases are 0 to 5, so 6 is the first index beyond them. Such a slot is still accepted
  // and filled, and does not raise.
  for (int c : {6, 12, 23}) {
    // Route 0 has nonzero factors, so the missing motion terms come from the case index and not
    // from the route.
    CalcLoadCase(theShip().Bay(bay), c, 0);
    const SQmOutputInfo& out = OutputAt(bay, 1, 0);
    EXPECT_EQ(out.arrAccX[c], 0.0) << c;
    EXPECT_EQ(out.arrAccY[c], 0.0) << c;
    EXPECT_DOUBLE_EQ(out.arrAccZ[c], -9.81) << c;
  }
}

TEST(LoadCase, The2015BeamSeaRollCasesHaveNoLongitudinalAcceleration) {
  const int bay = BuildAccelerationBay(0);
  for (int c = 8; c < 12; ++c) {
    CalcLoadCase(theShip().Bay(bay), c, 0);
    EXPECT_EQ(OutputAt(bay, 0, 1).arrAccX[c], 0.0) << c;
    // Guards against a false pass: a case that was never computed would also leave X at zero. For
    // case 8 the table gives 3.9677 here.
    EXPECT_NE(OutputAt(bay, 0, 1).arrAccY[c], 0.0) << c;
  }
}

TEST(LoadCase, RejectsANegativeEditionAndForeignSlotsBeforeWriting) {
  const int bay = BuildAccelerationBay(1);
  // A marker value: a calculation that got as far as the motion parameters would replace 7.0.
  BayInfo(bay).dRollAngle = 7.0;
  theShip().Info().nRuleEdition = -1;
  EXPECT_THROW(CalcLoadCase(theShip().Bay(bay), 0, 0), CInvalidArgException);
  EXPECT_EQ(BayInfo(bay).dRollAngle, 7.0);
  // Even a case without motion writes gravity, so an exact zero proves that the slot was not
  // reached.
  EXPECT_EQ(OutputAt(bay, 0, 0).arrAccZ[0], 0.0);
  // A valid edition is needed again, otherwise the next two calls would raise because of the
  // edition and not the slot.
  theShip().Info().nRuleEdition = 1;
  EXPECT_THROW(CalcLoadCase(theShip().Bay(bay), 25, 0), CInvalidArgException);
  EXPECT_THROW(CalcLoadCase(theShip().Bay(bay), -1, 0), CInvalidArgException);
  EXPECT_EQ(BayInfo(bay).dRollAngle, 7.0);
}

// Traced through the numbers below: rows 0 and 4 hold -12 and -11, so both become -12. Rows 1 and
// 3 hold -11 and 11, equal in magnitude, and both take 11 from row 3, the higher index. Row 2 is
// its own mirror and keeps 5.
TEST(MirrorVerticalAcc, OuterRowsTakeTheLargerMagnitudeAndRowJWinsTies) {
  ResetShip();
  const int bay = AddStackedBay(StandardBay(), 5, 1);
  for (int r = 0; r < 5; ++r) SetContainer(bay, r, 0, k40ft, 10.0);
  PrepareBay(theShip().Bay(bay));
  const double given[] = {-12.0, -11.0, 5.0, 11.0, -11.0};
  // The values are written straight into the output after PrepareBay, so the mirroring is tested
  // without any acceleration formula.
  for (int r = 0; r < 5; ++r) OutputAt(bay, r, 0).arrAccZ[3] = given[r];
  MirrorVerticalAcc(theShip().Bay(bay), 3);
  const double expected[] = {-12.0, 11.0, 5.0, 11.0, -12.0};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(OutputAt(bay, r, 0).arrAccZ[3], expected[r]) << r;
}

TEST(MirrorVerticalAcc, RowsOfUnequalTierCountRaiseBeforeAnythingIsWritten) {
  ResetShip();
  const int bay = AddStackedBay(StandardBay(), 3, 2);
  for (int r = 0; r < 3; ++r) SetContainer(bay, r, 0, k40ft, 10.0);
  // Row 0 holds a third tier, loaded, that its mirror row 2 does not have.
  SQmTierInfo& extra = theShip().Bay(bay).Row(0).AppendTier().Info();
  // Copying tier 0 brings its weight of 10 along, which makes the new tier count as loaded.
  extra = TierAt(bay, 0, 0).GetInfo();
  PrepareBay(theShip().Bay(bay));
  // nEndTier is one past the last tier in range. Without the third tier in range the rows would
  // not conflict, and the exceptions below would have no cause.
  ASSERT_EQ(theShip().Bay(bay).Row(0).GetInfo().nEndTier, 3);
  BayInfo(bay).dRollAngle = 7.0;
  // Larger in magnitude than the 0 in row 0, so a mirror pass that began with tier 0 before
  // noticing the mismatch would copy it across.
  OutputAt(bay, 2, 0).arrAccZ[1] = -12.0;

  // The mismatch must be found before the motion values and accelerations are stored, not only
  // when the mirroring starts.
  EXPECT_THROW(CalcLoadCase(theShip().Bay(bay), 1, 0), CInvalidArgException);
  EXPECT_EQ(BayInfo(bay).dRollAngle, 7.0);
  EXPECT_EQ(OutputAt(bay, 0, 0).arrAccZ[1], 0.0);
  EXPECT_EQ(OutputAt(bay, 1, 0).arrAccY[1], 0.0);

  // Called directly, the mirroring has to make the same check itself, ahead of its first copy.
  EXPECT_THROW(MirrorVerticalAcc(theShip().Bay(bay), 1), CInvalidArgException);
  EXPECT_EQ(OutputAt(bay, 0, 0).arrAccZ[1], 0.0);
  EXPECT_EQ(OutputAt(bay, 2, 0).arrAccZ[1], -12.0);
}

}  // namespace
