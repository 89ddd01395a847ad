// The motion query: the roll and pitch values that the load cases of a bay
// use in its rule edition, computed without a change to the model.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <string>

#include "support/ShipFixture.h"

namespace {

using TavoInterface::Rule::GetLoadCaseMotion;
using TavoInterface::Rule::Motion;

constexpr double kTol = 1e-9;

// L 294.5 m, B 32.25 m, D 21.5 m, T 12 m, Cb 0.65; one deck bay, GM 4.0 m,
// route 2 ("Pacific-Atlantic service"), two rows of three 40-foot
// containers, exposed to the wind. Roll factor min(0.983, 1.036 - 0.0022 B)
// = 0.96505, pitch factor 0.973.
int MotionBay(int edition, int route = 2) {
  TavoTestSupport::NewShip({edition, 294.5, 32.25, 21.5, 12.0, 0.65});
  const int bay =
      TavoTestSupport::AddStackedBay(TavoTestSupport::BayInput({4.0, 150.0, route, true, 23.0}), 2, 3);
  for (int r = 0; r < 2; ++r)
    for (int t = 0; t < 3; ++t) TavoTestSupport::SetContainer(bay, r, t, 15, 20.0, 1);
  return bay;
}

// Hand calculation of the formulas for the bay above.
// 2015: T_R = 0.78 B / sqrt(GM) = 12.5775 s; roll angle f (4000 - 65 T_R) /
// (B + 75) = 28.6362278380 deg (below 30, above 22 f); T_P = sqrt(2.6 pi L /
// 9.81) = 15.6592066787 s; pitch angle min(8, 6800 / L^1.2 * 0.973) =
// 7.20641708333 deg.
constexpr Motion k2015{28.63622783799534, 12.5775, 7.206417083331726, 15.659206678747077};
// 2018: T_R = 2.3 pi 0.35 B / sqrt(9.81 GM) = 13.0199996536 s; roll angle
// f 9000 (1.25 - 0.025 T_R) / (pi (B + 75)) = 23.8315379722 deg (floor 22 f =
// 21.2311); T_P = sqrt(2 pi L / 9.81) = 13.7340327936 s; pitch angle 1350 f_p
// L^-0.94 (1 + (15 / sqrt(9.81 L))^1.6) = 7.08749590080 deg.
constexpr Motion k2018{23.83153797222801, 13.019999653649819, 7.087495900801116, 13.734032793581315};

void ExpectMotion(const Motion& expected, const Motion& actual) {
  EXPECT_NEAR(actual.rollAngle, expected.rollAngle, kTol);
  EXPECT_NEAR(actual.rollPeriod, expected.rollPeriod, kTol);
  EXPECT_NEAR(actual.pitchAngle, expected.pitchAngle, kTol);
  EXPECT_NEAR(actual.pitchPeriod, expected.pitchPeriod, kTol);
}

TEST(LoadCaseMotion, FollowsTheFormulasOfTheEditionAndChangesNothing) {
  for (int edition = 0; edition <= 3; ++edition) {
    SCOPED_TRACE("edition " + std::to_string(edition));
    const int bay = MotionBay(edition);
    SQmBayInfo& info = *GetBayDataW(bay);
    info.dRollAngle = info.dRollPeriod = info.dPitchAngle = info.dPitchPeriod = -1.0;
    ExpectMotion(edition == 0 ? k2015 : k2018, GetLoadCaseMotion(bay));
    EXPECT_EQ(info.dRollAngle, -1.0);
    EXPECT_EQ(info.dRollPeriod, -1.0);
    EXPECT_EQ(info.dPitchAngle, -1.0);
    EXPECT_EQ(info.dPitchPeriod, -1.0);
  }
}

TEST(LoadCaseMotion, GivesTheLoadCaseValuesWhereTheWindStepLeavesItsOwnInTheBay) {
  // From edition 1 on the wind step takes the 2015 roll period (12.5775 s)
  // with the 2018 angle formula: 0.96505 * 9000 * (1.25 - 0.025 * 12.5775) /
  // (pi * 107.25) = 24.1167042026 deg, and leaves these in the bay record.
  const int bay = MotionBay(3);
  ASSERT_EQ(Solve(bay), 1);
  const SQmBayInfo& info = *GetBayDataW(bay);
  EXPECT_NEAR(info.dRollAngle, 24.116704202619736, kTol);
  EXPECT_NEAR(info.dRollPeriod, 12.5775, kTol);
  const Motion motion = GetLoadCaseMotion(bay);
  ExpectMotion(k2018, motion);
  EXPECT_NEAR(info.dRollAngle, 24.116704202619736, kTol) << "the query leaves the record alone";

  // In edition 0 the wind step and the load cases agree.
  const int bay2015 = MotionBay(0);
  ASSERT_EQ(Solve(bay2015), 1);
  ExpectMotion(k2015, GetLoadCaseMotion(bay2015));
  EXPECT_NEAR(GetBayDataW(bay2015)->dRollAngle, k2015.rollAngle, kTol);
  EXPECT_NEAR(GetBayDataW(bay2015)->dRollPeriod, k2015.rollPeriod, kTol);
}

TEST(LoadCaseMotion, UserDefinedRouteHasNoAngles) {
  for (int edition : {0, 3}) {
    SCOPED_TRACE("edition " + std::to_string(edition));
    const Motion motion = GetLoadCaseMotion(MotionBay(edition, 13));
    const Motion& expected = edition == 0 ? k2015 : k2018;
    EXPECT_EQ(motion.rollAngle, 0.0);
    EXPECT_EQ(motion.pitchAngle, 0.0);
    EXPECT_NEAR(motion.rollPeriod, expected.rollPeriod, kTol);
    EXPECT_NEAR(motion.pitchPeriod, expected.pitchPeriod, kTol);
  }
}

TEST(LoadCaseMotion, BadBayIndexAndNegativeEditionRaise) {
  const int bay = MotionBay(3);
  EXPECT_THROW(GetLoadCaseMotion(bay + 1), CInvalidArgException);
  EXPECT_THROW(GetLoadCaseMotion(-1), CInvalidArgException);
  GetShipDataW()->nRuleEdition = -1;
  EXPECT_THROW(GetLoadCaseMotion(bay), CInvalidArgException);
}

}  // namespace
