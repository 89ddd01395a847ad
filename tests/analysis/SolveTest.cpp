// The Solve pipeline: checks of the particulars, empty bays, a failed lashing
// pre-check and a singular lashing system.
#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Geometry.h>
#include <TavoCalcAPI/Interface.h>
#include <TavoCalcAPI/Platform.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "support/ShipFixture.h"

namespace {

// Runs Solve on a small two-row deck bay and checks its return value, its exceptions and what it
// leaves in the model. Each test rebuilds the ship with SmallDeckBay, changes the shared model
// through the flat interface and then solves. Solve returns 1 when the bay was computed and 0 when
// it has no weight or fails the lashing pre-check; bad input and a singular system raise instead.
// Tests that set lashings call ApplyLashing before Solve.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A deck bay of two rows of four 40-foot positions, edition 3.
void SmallDeckBay(const std::vector<double>& row0, const std::vector<double>& row1) {
  TavoTestSupport::NewShip({3, 250.0, 40.0, 22.0, 11.0, 0.6});
  const int bay =
      TavoTestSupport::AddStackedBay(TavoTestSupport::BayInput({3.0, 150.0, 0, true, 23.0}), 2, 4);
  // Both lists are indexed 0 to 3 from the lowest tier up, so each needs four weights; 0 stands
  // for an empty position.
  for (int t = 0; t < 4; ++t) {
    TavoTestSupport::SetContainer(bay, 0, t, 15, row0[t]);
    TavoTestSupport::SetContainer(bay, 1, t, 15, row1[t]);
  }
}

// field is the text the exception message must contain. spoil runs only after the ship has been
// rebuilt, since it writes into the current model.
struct BadParticular {
  const char* field;
  std::function<void()> spoil;
};

TEST(Solve, MeaninglessParticularsRaiseBeforeAnythingChanges) {
  // NaN is listed beside zero and negative values because it compares false with everything, so a
  // test for "<= 0" alone would let it pass.
  const BadParticular cases[] = {
      {"dLength", [] { GetShipDataW()->dLength = 0.0; }},
      {"dLength", [] { GetShipDataW()->dLength = kNaN; }},
      {"dLength", [] { GetShipDataW()->dLength = -250.0; }},
      {"dBreadth", [] { GetShipDataW()->dBreadth = std::numeric_limits<double>::infinity(); }},
      {"dGM", [] { GetBayDataW(0)->dGM = 0.0; }},
      {"dGM", [] { GetBayDataW(0)->dGM = kNaN; }},
      {"nAllowLashForce", [] { GetBayDataW(0)->nAllowLashForce = 0; }},
      {"nAllowCornerLoad", [] { GetBayDataW(0)->nAllowCornerLoad = -848; }},
      {"nAllowCornerLoadHigh", [] { GetBayDataW(0)->nAllowCornerLoadHigh = 0; }},
      {"nAllowShearForce", [] { GetBayDataW(0)->nAllowShearForce = 0; }},
      {"rule edition", [] { GetShipDataW()->nRuleEdition = -1; }},
  };
  for (const BadParticular& c : cases) {
    SmallDeckBay({20, 18, 16, 0}, {20, 18, 0, 0});
    c.spoil();
    // Marker values: a Solve that reset the results or summed the weights before checking its
    // input would overwrite them.
    GetOutputW(0, 0, 1)->arrAccY[3] = 7.0;
    GetBayDataW(0)->dTotalWeight = 99.0;
    try {
      Solve(0);
      ADD_FAILURE() << c.field << ": no error";
    } catch (const CInvalidArgException& e) {
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
    EXPECT_EQ(GetOutputW(0, 0, 1)->arrAccY[3], 7.0) << c.field;
    EXPECT_EQ(GetBayDataW(0)->dTotalWeight, 99.0) << c.field;
  }
}

TEST(Solve, BadBayIndexRaises) {
  SmallDeckBay({20, 0, 0, 0}, {0, 0, 0, 0});
  EXPECT_THROW(Solve(1), CInvalidArgException);
  EXPECT_THROW(Solve(-1), CInvalidArgException);
}

TEST(Solve, BayWithoutWeightReturns0AndKeepsTheMean) {
  SmallDeckBay({0, 0, 0, 0}, {0, 0, 0, 0});
  // The two markers fare differently: the old ratio is cleared, while the old mean of 55 stays.
  GetBayDataW(0)->dMeanUtilPercent = 55.0;
  GetOutputW(0, 1, 3)->arrRackingRatio[0] = 3.0;
  EXPECT_EQ(Solve(0), 0);
  EXPECT_EQ(GetOutputW(0, 1, 3)->arrRackingRatio[0], 0.0);
  EXPECT_EQ(GetBayDataW(0)->dTotalWeight, 0.0);
  EXPECT_EQ(GetBayDataW(0)->dMeanUtilPercent, 55.0);
}

TEST(Solve, UnlashedBayComputesAndReturns1) {
  SmallDeckBay({20, 18, 16, 0}, {20, 18, 0, 0});
  EXPECT_EQ(Solve(0), 1);
  EXPECT_EQ(GetBayDataW(0)->bUnlashed, 1);
  // 20 + 18 + 16 in row 0 plus 20 + 18 in row 1.
  EXPECT_EQ(GetBayDataW(0)->dTotalWeight, 92.0);
  // Slot 6 is the total slot of edition 3, which has six load cases.
  EXPECT_GT(GetOutputW(0, 0, 0)->arrRackingRatio[6], 0.0);
  EXPECT_EQ(GetOutputW(0, 0, 0)->arrRackingForceEnd1[0], 0.0);
}

TEST(Solve, FailedLashingPreCheckEvaluatesTheResetResultsButReturns0) {
  // Row 0 is loaded from tier 1 and carries long lashings only.
  SmallDeckBay({0, 20, 18, 0}, {20, 18, 0, 0});
  for (int t = 1; t <= 2; ++t) {
    for (int k = 0; k < 2; ++k) {
      SQmLashInfo lash;
      lash.nLashKind = 2;
      lash.bLashA = 1;
      SetLashData(0, 0, t, k, &lash);
    }
  }
  ApplyLashing(0);
  // Results of an earlier evaluation; a host that reads the results while
  // the message is shown finds them reset already.
  GetOutputW(0, 1, 0)->arrAccY[3] = 2.5;
  struct Seen {
    std::vector<std::wstring> texts;
    std::vector<double> accY;
  } seen;
  TavoSetMessageHandler(
      [](const wchar_t* text, unsigned int, void* user) {
        auto* s = static_cast<Seen*>(user);
        s->texts.push_back(text);
        s->accY.push_back(GetOutputW(0, 1, 0)->arrAccY[3]);
      },
      &seen);
  const int result = Solve(0);
  TavoSetMessageHandler(nullptr, nullptr);
  EXPECT_EQ(result, 0);
  ASSERT_EQ(seen.texts.size(), 1u);
  EXPECT_EQ(seen.texts[0], L" Short(1 tier) lashing is need at the row with long(2 tier) lashing. ");
  EXPECT_EQ(seen.accY[0], 0.0);
  const SQmBayInfo* bay = GetBayDataW(0);
  EXPECT_EQ(bay->dTotalWeight, 76.0);
  EXPECT_EQ(bay->dMeanUtilPercent, 0.0);
  const SQmOutputInfo* out = GetOutputW(0, 1, 0);
  for (int c = 0; c < 25; ++c) {
    EXPECT_EQ(out->arrAccY[c], 0.0);
    EXPECT_EQ(out->arrRackingRatio[c], 0.0);
  }
}

TEST(Solve, SingularLashingSystemRaisesAndTheModelSurvives) {
  SmallDeckBay({20, 18, 16, 0}, {20, 18, 0, 0});
  // Short steel rods (kind 1, lashing-equipment entry 1) with bLashA at
  // corners 0 and 1 of the lowest tier of row 0.
  const TavoTestSupport::RodLashing shortRod{1, 1, 1, 0, 0};
  for (int k = 0; k < 2; ++k) TavoTestSupport::LashCorner(0, 0, 0, k, shortRod);
  ApplyLashing(0);
  // A racking stiffness of minus the lashing stiffness makes the End1 system
  // of the lowest tier exactly singular.
  SQmTierInfo tier = TavoInterface::Row::GetTierInfo(0, 0, 0);
  // The lashing stiffnesses are read after ApplyLashing, so the sum cancels against the values the
  // analysis will use. tier is a copy and takes effect only through SetTierInfo.
  tier.dRackStiffness1 = -(GetLashDataW(0, 0, 0, 0)->dKhUpper + GetLashDataW(0, 0, 0, 0)->dKhLower);
  TavoInterface::Row::SetTierInfo(0, 0, 0, tier);
  testing::internal::CaptureStderr();
  EXPECT_THROW(Solve(0), CNumericException);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("gaussj: Singular Matrix"), std::string::npos);
  // The loads computed before the analysis stay; the model answers as before.
  EXPECT_NE(GetOutputW(0, 0, 0)->arrAccY[0], 0.0);
  // Only the stiffness is put back; the ship is not rebuilt, so the second Solve shows that the
  // exception left the model usable.
  tier.dRackStiffness1 = 3.5;
  TavoInterface::Row::SetTierInfo(0, 0, 0, tier);
  EXPECT_EQ(Solve(0), 1);
}

TEST(Solve, SingularSystemOfALaterRowLeavesEveryRowLoadedAndNoRowEvaluated) {
  // Five deck rows, each lashed at corners 0 and 1 of its lowest tier; the
  // End1 system of row 1 is singular. Rows 0 and 4, 1 and 3 are mirror rows;
  // row 2 is its own.
  TavoTestSupport::NewShip({3, 250.0, 40.0, 22.0, 11.0, 0.6});
  const int bay =
      TavoTestSupport::AddStackedBay(TavoTestSupport::BayInput({3.0, 150.0, 0, true, 23.0}), 5, 4);
  for (int r = 0; r < 5; ++r) {
    for (int t = 0; t < 3; ++t) TavoTestSupport::SetContainer(bay, r, t, 15, 20.0 - 2.0 * t);
  }
  const TavoTestSupport::RodLashing shortRod{1, 1, 1, 0, 0};
  for (int r = 0; r < 5; ++r) {
    for (int k = 0; k < 2; ++k) TavoTestSupport::LashCorner(bay, r, 0, k, shortRod);
  }
  ApplyLashing(bay);
  SQmTierInfo tier = TavoInterface::Row::GetTierInfo(0, 1, 0);
  tier.dRackStiffness1 = -(GetLashDataW(0, 1, 0, 0)->dKhUpper + GetLashDataW(0, 1, 0, 0)->dKhLower);
  TavoInterface::Row::SetTierInfo(0, 1, 0, tier);
  // Marks in the summaries that an evaluation would overwrite.
  for (unsigned int r = 0; r < 5; ++r) {
    SQmRowInfo row = TavoInterface::Bay::GetRowInfo(0, r);
    row.dStackWeight = 99.0;
    row.dMaxRatioLashed = 7.0;
    TavoInterface::Bay::SetRowInfo(0, r, row);
  }
  GetBayDataW(0)->dTotalWeight = 99.0;

  testing::internal::CaptureStderr();
  EXPECT_THROW(Solve(0), CNumericException);
  testing::internal::GetCapturedStderr();

  constexpr int kTotal = 6;  // the TOTAL slot of the 6 cases of edition 3
  for (unsigned int r = 0; r < 5; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    // Every row's accelerations and stack loads are computed.
    const SQmOutputInfo* out = GetOutputW(0, static_cast<int>(r), 0);
    EXPECT_NE(out->arrAccY[0], 0.0);
    EXPECT_NE(out->arrRackingForce[0], 0.0);
    // No row is evaluated.
    EXPECT_EQ(TavoInterface::Bay::GetRowInfo(0, r).dStackWeight, 99.0);
    EXPECT_EQ(TavoInterface::Bay::GetRowInfo(0, r).dMaxRatioLashed, 7.0);
    EXPECT_EQ(out->arrRackingRatio[kTotal], 0.0);
    EXPECT_EQ(out->arrAccY[kTotal], 0.0);
    EXPECT_EQ(out->nCaseRacking, 0);
    EXPECT_EQ(out->dMaxRatioLashed, 0.0);
  }
  // The row before the singular one is analysed, the rows after it are not.
  EXPECT_NE(GetOutputW(0, 0, 0)->arrRackingForceEnd2[0], 0.0);
  for (int r = 2; r < 5; ++r) EXPECT_EQ(GetOutputW(0, r, 0)->arrRackingForceEnd2[0], 0.0) << "row " << r;
  EXPECT_EQ(GetBayDataW(0)->dTotalWeight, 99.0);
}

}  // namespace
