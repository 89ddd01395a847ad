// The check of the model data that Solve, SolveForEachRow, the pass/fail
// tests and the searches take as given: a number that is not finite (or a
// negative weight) in what the evaluation reads raises before any change;
// fields it does not read are not looked at, and the results stay the same.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "support/ShipFixture.h"

namespace {

// NaN slips through a check such as x < 0, since comparisons with it are false, and infinity
// passes x >= 0. A range check alone would therefore miss one or the other.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A lashed deck bay of two rows of five 40-foot positions, edition 3. Row 0
// holds containers in tiers 0, 2 and 3 (tier 1 is an empty slot inside the
// stack, tier 4 is empty above it), lashed at tier 0; row 1 holds tiers 0
// and 1.
void LashedDeckBay() {
  TavoTestSupport::NewShip({3, 250.0, 40.0, 22.0, 11.0, 0.6});
  // The helpers below use the literal 0 for the bay, so this has to be the first bay of the new
  // ship.
  const int bay =
      TavoTestSupport::AddStackedBay(TavoTestSupport::BayInput({3.0, 150.0, 0, true, 23.0}), 2, 5);
  TavoTestSupport::LoadRow(bay, 0, 15, {24.0, 0.0, 18.0, 12.0, 0.0});
  TavoTestSupport::LoadRow(bay, 1, 15, {20.0, 16.0, 0.0, 0.0, 0.0});
  const TavoTestSupport::RodLashing rod{1, 1, 1, 0, 1};
  // Corners 0 and 1 alone get a lashing, so corners 2 and 3 can be spoiled later without effect.
  // ApplyLashing follows once both are set.
  for (int k = 0; k < 2; ++k) TavoTestSupport::LashCorner(bay, 0, 0, k, rod);
  ApplyLashing(bay);
}

// These accessors write straight into the model, past the setters, and look it up at each call, so
// no reference is held across LashedDeckBay, which builds a new ship.
SQmTierInfo& Tier(int row, int tier) { return *GetStackDataW(0, row, tier); }
SQmLashInfo& Lash(int row, int tier, int corner) { return *GetLashDataW(0, row, tier, corner); }
SQmPointInfo& Corner(int row, int tier, int corner) {
  return theShip().Bay(0).Row(row).Tier(tier).Corner(corner).Point();
}
SQmPointInfo& Centre(int row, int tier) { return theShip().Bay(0).Row(row).Tier(tier).Center().Point(); }

// Every number the evaluation leaves in the bay, for a comparison bit by bit.
std::vector<double> Results() {
  // The comparison covers the arrays listed here and the single numbers pushed below; a further
  // result has to be added to take part.
  const TavoCaseArray SQmOutputInfo::*arrays[] = {&SQmOutputInfo::arrAccX,
                                                  &SQmOutputInfo::arrAccY,
                                                  &SQmOutputInfo::arrAccZ,
                                                  &SQmOutputInfo::arrRackingRatio,
                                                  &SQmOutputInfo::arrShearRatio,
                                                  &SQmOutputInfo::arrCornerLoadBottomRatio,
                                                  &SQmOutputInfo::arrLiftingRatio,
                                                  &SQmOutputInfo::arrRackingRatioEnd1,
                                                  &SQmOutputInfo::arrShearRatioEnd2,
                                                  &SQmOutputInfo::arrCornerLoadBottomRatioEnd2,
                                                  &SQmOutputInfo::arrLiftingRatioEnd1,
                                                  &SQmOutputInfo::arrUpperLashRatioEnd1,
                                                  &SQmOutputInfo::arrUpperLashRatioEnd2,
                                                  &SQmOutputInfo::arrWindForce};
  std::vector<double> values;
  const CTavoEntBay& bay = theShip().Bay(0);
  values.push_back(bay.GetInfo().dTotalWeight);
  values.push_back(bay.GetInfo().dMeanUtilPercent);
  for (std::size_t r = 0; r < bay.RowCount(); ++r) {
    const CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(r));
    values.push_back(row.GetInfo().dMaxRatioLashed);
    values.push_back(row.GetInfo().dMaxRatioUnlashed);
    for (std::size_t t = 0; t < row.TierCount(); ++t) {
      const SQmOutputInfo& out = row.Tier(static_cast<std::int64_t>(t)).GetOutput();
      values.push_back(out.dMaxRatioLashed);
      values.push_back(out.dMaxRatioUnlashed);
      // Whole arrays are copied, with the TOTAL and the slots past the edition's cases, so a stray
      // write there shows too.
      for (const auto array : arrays) values.insert(values.end(), (out.*array).begin(), (out.*array).end());
      values.push_back(row.Tier(static_cast<std::int64_t>(t)).Corner(0).GetLashInfo().dUpperForceEnd1);
    }
  }
  return values;
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  // Comparing bytes tells -0.0 from 0.0 and lets identical NaNs match, which == on doubles does
  // not. The size test comes first, or memcmp could read past the shorter vector.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// spoil runs on a bay built anew for each case, so it has to look up its target when called and
// not hold a reference. message is the full expected text.
struct BadInput {
  std::function<void()> spoil;
  const char* message;
};

// Each entry spoils one field, so exactly one message can be expected. Tier 1 of row 0 is empty
// but inside the stack, and its stiffness and gap are still checked; so is the lashing length at
// tier 3, which has no lashing.
const BadInput kBadInputs[] = {
    {[] { Tier(0, 2).dWeight = kNaN; },
     "bay 0 row 0 tier 2: dWeight must be a finite number of at least 0 t (is nan)"},
    {[] { Tier(0, 3).dWeight = -26.0; },
     "bay 0 row 0 tier 3: dWeight must be a finite number of at least 0 t (is -26)"},
    {[] { Tier(1, 1).dWeight = kInf; },
     "bay 0 row 1 tier 1: dWeight must be a finite number of at least 0 t (is inf)"},
    {[] { Tier(0, 0).dCenterX = kNaN; }, "bay 0 row 0 tier 0: dCenterX must be a finite number (is nan)"},
    {[] { Tier(1, 0).dCenterY = kInf; }, "bay 0 row 1 tier 0: dCenterY must be a finite number (is inf)"},
    {[] { Tier(0, 3).dCenterZ = -kInf; }, "bay 0 row 0 tier 3: dCenterZ must be a finite number (is -inf)"},
    {[] { Tier(0, 2).dConHeight = kNaN; }, "bay 0 row 0 tier 2: dConHeight must be a finite number (is nan)"},
    {[] { Tier(0, 0).dRackStiffness1 = kInf; },
     "bay 0 row 0 tier 0: dRackStiffness1 must be a finite number (is inf)"},
    {[] { Tier(0, 1).dRackStiffness2 = kNaN; },
     "bay 0 row 0 tier 1: dRackStiffness2 must be a finite number (is nan)"},
    {[] { Tier(0, 1).dGapBelowTier = kNaN; },
     "bay 0 row 0 tier 1: dGapBelowTier must be a finite number (is nan)"},
    {[] { Corner(0, 2, 3).dX = kNaN; }, "bay 0 row 0 tier 2 corner 3: dX must be a finite number (is nan)"},
    {[] { Centre(1, 1).dZ = kInf; }, "bay 0 row 1 tier 1: centre point dZ must be a finite number (is inf)"},
    {[] { Lash(0, 0, 1).dKhUpper = kInf; },
     "bay 0 row 0 tier 0 corner 1: dKhUpper must be a finite number (is inf)"},
    {[] { Lash(0, 0, 0).dRodE = kNaN; },
     "bay 0 row 0 tier 0 corner 0: dRodE must be a finite number (is nan)"},
    {[] { Lash(0, 0, 0).dLowerAngle = kNaN; },
     "bay 0 row 0 tier 0 corner 0: dLowerAngle must be a finite number (is nan)"},
    {[] { Lash(0, 3, 1).dUpperLength = kNaN; },
     "bay 0 row 0 tier 3 corner 1: dUpperLength must be a finite number (is nan)"},
    {[] { theShip().Bay(0).Row(1).Info().dBaseZ = kNaN; },
     "bay 0 row 1: dBaseZ must be a finite number (is nan)"},
    {[] { GetBayDataW(0)->dDeckBaseZ = kInf; }, "bay 0: dDeckBaseZ must be a finite number (is inf)"},
    {[] { GetBayDataW(0)->dLashSupportStiffness = kNaN; },
     "bay 0: dLashSupportStiffness must be a finite number (is nan)"},
    {[] { GetBayDataW(0)->dRollAxisZ = kNaN; }, "bay 0: dRollAxisZ must be a finite number (is nan)"},
    {[] { GetShipDataW()->dBlockCoef = kNaN; }, "ship dBlockCoef must be a finite number (is nan)"},
};

// Runs entry on the lashed deck bay spoiled by each bad input: it must raise
// with the message, leave the sentinels in the results and keep the weights.
void ExpectEveryBadInputRaises(const char* what, const std::function<void()>& entry) {
  for (const BadInput& c : kBadInputs) {
    SCOPED_TRACE(std::string(what) + ": " + c.message);
    // A new bay for each case keeps the last spoiled value from carrying over. Solve has to run
    // before the spoiling, since it would raise after it.
    LashedDeckBay();
    Solve(0);
    c.spoil();
    // A calculation would overwrite these sentinels, so finding 7.0 and 99.0 at the end shows that
    // the entry raised before writing them. They are set after Solve, which would replace them.
    GetOutputW(0, 0, 2)->arrAccY[3] = 7.0;
    GetBayDataW(0)->dTotalWeight = 99.0;
    // No entry of the table spoils the weight of this tier; a NaN here would not equal itself in
    // the comparison below.
    const double weight = Tier(1, 0).dWeight;
    try {
      entry();
      // Reached when entry returns normally. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << "no error";
    } catch (const CInvalidArgException& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(GetOutputW(0, 0, 2)->arrAccY[3], 7.0);
    EXPECT_EQ(GetBayDataW(0)->dTotalWeight, 99.0);
    EXPECT_EQ(Tier(1, 0).dWeight, weight);
  }
}

TEST(InputCheck, SolveRaisesBeforeAnyChange) {
  ExpectEveryBadInputRaises("Solve", [] { Solve(0); });
}

TEST(InputCheck, PerRowEntriesRaiseBeforeAnyChange) {
  // The same table serves a call for row 1 here and one for row 0 below, so bad data in either
  // loaded row must raise, not just in the row asked for.
  ExpectEveryBadInputRaises("SolveForEachRow", [] { TavoOptStack::SolveForEachRow(0, 1); });
  ExpectEveryBadInputRaises("IsSucess_LashedCondition", [] { TavoOptStack::IsSucess_LashedCondition(0, 0); });
  ExpectEveryBadInputRaises("IsSucess_UnLashedCondition",
                            [] { TavoOptStack::IsSucess_UnLashedCondition(0, 1); });
}

TEST(InputCheck, SearchesRaiseBeforeAnyChange) {
  // Declared before the runs so that it collects from all four searches. The list must stay empty:
  // bad model data is reported by the exception, not by a message.
  TavoTestSupport::MessageCapture messages;
  ExpectEveryBadInputRaises("lashed search",
                            [] { TavoOptStack::FindOptimumWeightForLashedCondtion(0, 0, 60.0, 20.0, 5.0); });
  ExpectEveryBadInputRaises(
      "unlashed search", [] { TavoOptStack::FindOptimumWeightForUnLashedCondtion(0, 1, 40.0, 20.0, 5.0); });
  ExpectEveryBadInputRaises("in-hold search",
                            [] { TavoOptStack::FindOptimumWeightForInHoldCondtion(0, 1, 10.0, 20.0); });
  ExpectEveryBadInputRaises("hold capacity", [] {
    double table[5][TavoOptStack::kHoldCapacityColumns] = {};
    double avg = 0.0;
    TavoOptStack::FindMaxStackArrangementInHold(0, 1, 2, 0, table, avg);
  });
  EXPECT_TRUE(messages.Texts().empty());
}

TEST(InputCheck, NaNWeightSetThroughTheFlatInterfaceRaises) {
  // The host's path: the weight goes in with SetStackData.
  LashedDeckBay();
  // The setter is expected to take the NaN without an error, and Solve to raise. This call stands
  // outside EXPECT_THROW, so a throw from the setter would fail the test.
  TavoTestSupport::SetContainer(0, 1, 1, 15, kNaN);
  EXPECT_THROW(Solve(0), CInvalidArgException);
}

struct BadArgument {
  std::function<int()> search;
  const char* message;
};

TEST(InputCheck, SearchWeightArgumentsMustBeFiniteAndNotNegative) {
  TavoTestSupport::MessageCapture messages;
  using namespace TavoOptStack;
  // One argument is wrong in each case and the bay is valid, so the message must name that
  // argument. The -2 is finite but negative; the NaN and the infinities fail as not finite.
  const BadArgument cases[] = {
      {[] { return FindOptimumWeightForLashedCondtion(0, 0, kNaN, 20.0, 5.0); },
       "W0 must be a finite number of at least 0 t (is nan)"},
      {[] { return FindOptimumWeightForLashedCondtion(0, 0, 60.0, kInf, 5.0); },
       "maxWeight must be a finite number of at least 0 t (is inf)"},
      {[] { return FindOptimumWeightForUnLashedCondtion(0, 1, 40.0, 20.0, -2.0); },
       "minWeight must be a finite number of at least 0 t (is -2)"},
      {[] { return FindOptimumWeightForInHoldCondtion(0, 1, kNaN, 20.0); },
       "shortWeight must be a finite number of at least 0 t (is nan)"},
      {[] { return FindOptimumWeightForInHoldCondtion(0, 1, 10.0, -kInf); },
       "longWeight must be a finite number of at least 0 t (is -inf)"},
  };
  for (const BadArgument& c : cases) {
    SCOPED_TRACE(c.message);
    LashedDeckBay();
    const double weight = Tier(0, 2).dWeight;
    try {
      c.search();
      ADD_FAILURE() << "no error";
    } catch (const CInvalidArgException& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(Tier(0, 2).dWeight, weight);
  }
  EXPECT_TRUE(messages.Texts().empty());
}

TEST(InputCheck, RowMinusOneKeepsTheSearchesOwnMessage) {
  TavoTestSupport::MessageCapture messages;
  LashedDeckBay();
  Tier(0, 2).dWeight = kNaN;
  // The row number is tested before anything else: W0 is NaN and so is a weight in the bay, yet
  // the call returns 0 with a message and does not raise. The in-hold search below does the same
  // with the spoiled bay.
  EXPECT_EQ(TavoOptStack::FindOptimumWeightForLashedCondtion(0, -1, kNaN, 20.0, 5.0), 0);
  EXPECT_EQ(TavoOptStack::FindOptimumWeightForInHoldCondtion(0, -1, 10.0, 20.0), 0);
  // ASSERT, because the next lines index the list and must not run if it is shorter.
  ASSERT_EQ(messages.Texts().size(), 2u);
  EXPECT_EQ(messages.Texts()[0], L"Please Check Input(Row number, Maximum, Minimum");
  EXPECT_EQ(messages.Texts()[1], L"Please Check Input Value");
}

TEST(InputCheck, FieldsTheEvaluationDoesNotReadAreNotLookedAt) {
  LashedDeckBay();
  ASSERT_EQ(Solve(0), 1);
  const std::vector<double> reference = Results();

  // The empty tier above row 0's stack, the empty row 1 tiers above its
  // stack, the lashing of corners 2 and 3, the corner points' weights, the
  // lashing and coordinates of the empty slot inside row 0's stack (the
  // preparation resets that lashing), the base level of the other bay kind
  // and the results of an earlier run.
  Tier(0, 4).dConHeight = kNaN;
  Tier(0, 4).dCenterZ = kInf;
  Tier(0, 4).dRackStiffness1 = kNaN;
  Tier(1, 3).dCenterX = kNaN;
  Lash(0, 2, 2).dKhUpper = kInf;
  Lash(0, 3, 3).dRodE = kNaN;
  Corner(0, 4, 0).dX = kNaN;
  // The position of this empty slot goes unread, though its rack stiffness and gap are among the
  // checked fields in kBadInputs.
  Tier(0, 1).dCenterX = kNaN;
  Corner(0, 1, 2).dY = kInf;
  Lash(0, 1, 0).dKhLower = kNaN;
  GetBayDataW(0)->dHoldBaseZ = kNaN;
  // This NaN and the next sit in values that Results compares, so the match below also shows that
  // Solve writes over old results and does not build on them.
  theShip().Bay(0).Row(0).Tier(2).Output().arrRackingRatio[5] = kNaN;
  Lash(0, 0, 0).dUpperForceEnd1 = kNaN;

  // The spoiled inputs are still in place. A field that is read after all would either raise or
  // change the bits compared below.
  ASSERT_EQ(Solve(0), 1);
  EXPECT_TRUE(SameBits(Results(), reference));
  EXPECT_EQ(TavoOptStack::SolveForEachRow(0, 0), 1);
}

TEST(InputCheck, AnEmptyBayAndARowWithoutLoadAreNotChecked) {
  LashedDeckBay();
  // Zero weights in the five tiers make row 1 a row without load. kBadInputs expects a NaN in
  // dBaseZ of the same row to raise while it is loaded, so it is the missing load that spares it
  // here.
  for (int t = 0; t < 5; ++t) {
    Tier(1, t).dWeight = 0.0;
    Tier(1, t).dCenterY = kNaN;
    Tier(1, t).dRackStiffness2 = kNaN;
  }
  theShip().Bay(0).Row(1).Info().dBaseZ = kNaN;
  // Row 0 is still loaded, so the bay is solved and the unloaded row passed over. Asking for that
  // row itself also returns 1.
  EXPECT_EQ(Solve(0), 1);
  EXPECT_EQ(TavoOptStack::SolveForEachRow(0, 1), 1);
}

}  // namespace
