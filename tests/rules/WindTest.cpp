// Wind exposure of the positions of a bay and the wind force on them.
#include <TavoCalcAPI/Wind.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/RulesTestSupport.h"
#include "rules/StackLoads.h"
#include "rules/Wind.h"
#include "support/RowViewOf.h"

namespace {

using TavoTestSupport::RowViewOf;

using namespace rules_test;
using namespace TavoCalc;

using Types = std::vector<std::vector<int>>;

// A deck bay of heights.size() rows of `tiers` positions on one base level,
// loaded from tier 0 up to heights[r] with 40-foot containers (or types[r]).
int ProfileBay(int edition, const std::vector<int>& heights, unsigned int tiers,
               const std::vector<int>& types = {}) {
  Particulars particulars;
  particulars.edition = edition;
  ResetShip(particulars);
  const int bay = AddStackedBay(StandardBay(), static_cast<unsigned int>(heights.size()), tiers);
  LoadProfile(bay, heights, k40ft, types);
  return bay;
}

Types WindRatios(int bay) {
  Types out;
  const CTavoEntBay& node = theShip().Bay(bay);
  for (std::size_t r = 0; r < node.RowCount(); ++r) {
    out.emplace_back();
    const CTavoEntRow& row = node.Row(static_cast<std::int64_t>(r));
    for (std::size_t t = 0; t < row.TierCount(); ++t)
      out.back().push_back(row.Tier(static_cast<std::int64_t>(t)).GetInfo().nWindRatio);
  }
  return out;
}

struct ExposureCase {
  const char* name;
  int edition;
  std::vector<int> heights;
  std::vector<int> types;
  Types expected;
};

class WindExposure : public ::testing::TestWithParam<ExposureCase> {};

TEST_P(WindExposure, FollowsTheStackProfile) {
  const ExposureCase& c = GetParam();
  const int bay = ProfileBay(c.edition, c.heights, static_cast<unsigned int>(c.expected[0].size()), c.types);
  ApplyWindEffect(bay);
  EXPECT_EQ(WindRatios(bay), c.expected);
}

const std::vector<int> kSide = {1, 1, 1, 0, 0, 0, 0};
const std::vector<int> kInner = {0, 0, 0, 0, 1, 1, 2};

INSTANTIATE_TEST_SUITE_P(
    Bays, WindExposure,
    ::testing::Values(
        // The fourth container's mid-height lies 1.2955 m above the side
        // stacks (not more than 1.9 m); the top container gets 80 %.
        ExposureCase{"ThreeSevenSevenThree", 1, {3, 7, 7, 3}, {}, {kSide, kInner, kInner, kSide}},
        ExposureCase{"ThreeSevenSevenThreeLatest", 3, {3, 7, 7, 3}, {}, {kSide, kInner, kInner, kSide}},
        // Short containers in one side row: the fourth containers of both
        // inner rows lie below the side stack's top plus 1.9 m and get 50 %.
        ExposureCase{"ShortSideRow",
                     1,
                     {3, 7, 7, 3},
                     {k20ft, k40ft, k40ft, k40ft},
                     {kSide, {0, 0, 0, 3, 1, 1, 2}, {0, 0, 0, 3, 1, 1, 2}, kSide}},
        // Edition 0: every position of a loaded row, above its top too.
        ExposureCase{
            "Edition0", 0, {3, 0, 4, 3}, {}, {{1, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}}},
        ExposureCase{"TwoLoadedRows", 1, {3, 5}, {}, {{1, 1, 1, 0, 0, 0}, {1, 1, 1, 1, 1, 0}}},
        // Empty rows between a stack and the side: the shelter search passes
        // them at their base level; an inner row whose outward neighbour is
        // empty stays without wind.
        ExposureCase{"EmptyRowsInTheProfile",
                     3,
                     {3, 0, 2, 5, 5, 2, 0, 3},
                     {},
                     {{1, 1, 1, 0, 0},
                      {0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 2},
                      {0, 0, 0, 0, 2},
                      {0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0},
                      {1, 1, 1, 0, 0}}}),
    [](const ::testing::TestParamInfo<ExposureCase>& info) { return std::string(info.param.name); });

TEST(ApplyWindEffect, StoresEveryPositionThroughTheStackData) {
  const int bay = ProfileBay(3, {3, 7, 7, 3}, 7);
  TierAt(bay, 1, 2).Info().dConHeight = 5.0;  // restored from the catalogue
  TierAt(bay, 0, 5).Info().nWindRatio = 3;    // above the top: rewritten
  ApplyWindEffect(bay);
  EXPECT_DOUBLE_EQ(TierAt(bay, 1, 2).GetInfo().dConHeight, 2.591);
  EXPECT_EQ(TierAt(bay, 0, 5).GetInfo().nWindRatio, 0);
}

TEST(ApplyWindEffect, PlacesTheBayAnewAsItStoresThePositions) {
  // A tier gap given to the bay record directly reaches every position: the
  // first position stored places the whole bay.
  const int bay = ProfileBay(3, {3, 7, 7, 3}, 7);
  theShip().Bay(bay).Info().dTierGap = 100.0;
  const double z0 = TierAt(bay, 3, 6).GetInfo().dCenterZ;
  ApplyWindEffect(bay);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(TierAt(bay, r, 6).GetInfo().dGapBelowTier, 0.1) << r;
  // Seven gaps of 0.1 m below the top position of row 3.
  EXPECT_NEAR(TierAt(bay, 3, 6).GetInfo().dCenterZ, z0 + 0.7, 1e-9);
}

TEST(ApplyWindEffect, ChecksEverythingBeforeTheFirstChange) {
  const int bay = ProfileBay(3, {3, 7, 7, 3}, 7);
  TierAt(bay, 0, 0).Info().nWindRatio = 2;
  theShip().Bay(bay).Row(1).Info().nEndTier = 5;  // stale preparation result

  theShip().Info().nRuleEdition = -1;
  EXPECT_THROW(ApplyWindEffect(bay), CInvalidArgException);
  theShip().Info().nRuleEdition = 3;

  TierAt(bay, 3, 6).Info().nContainerType = 25;
  EXPECT_THROW(ApplyWindEffect(bay), CInvalidArgException);
  TierAt(bay, 3, 6).Info().nContainerType = k40ft;

  BayInfo(bay).nTotalRows = 5;
  EXPECT_THROW(ApplyWindEffect(bay), CInvalidArgException);
  EXPECT_THROW(ApplyWindEffect(bay + 1), CInvalidArgException);

  EXPECT_EQ(TierAt(bay, 0, 0).GetInfo().nWindRatio, 2);
  EXPECT_EQ(theShip().Bay(bay).Row(1).GetInfo().nEndTier, 5);
}

TEST(GetWindType, LeavesTheTypeOfAnEmptyRowAlone) {
  const int bay = ProfileBay(3, {3, 0, 7, 3}, 7);
  WindType::Enum type = WindType::Percent50;
  TavoInterface::Tier::GetWindType(bay, 1, 2, type);
  EXPECT_EQ(type, WindType::Percent50);
  TavoInterface::Tier::GetWindType(bay, 3, 1, type);
  EXPECT_EQ(type, WindType::Percent100);
  EXPECT_THROW(TavoInterface::Tier::GetWindType(bay, 3, 7, type), CInvalidArgException);
  theShip().Info().nRuleEdition = -1;
  theShip().Bay(bay).Row(2).Info().nEndTier = 1;
  EXPECT_THROW(TavoInterface::Tier::GetWindType(bay, 3, 1, type), CInvalidArgException);
  EXPECT_EQ(theShip().Bay(bay).Row(2).GetInfo().nEndTier, 1);
}

TEST(GetWindType, AgainstAGivenShelterRow) {
  const int bay = ProfileBay(1, {3, 7, 0, 3}, 7);
  struct Case {
    int row, tier, shelterIn;
    WindType::Enum type;
    int shelterOut;
  };
  const Case cases[] = {
      {1, 6, 0, WindType::Percent80, 1},  // exposed top: the row shelters itself
      {1, 4, 0, WindType::Percent100, 0}, {1, 3, 0, WindType::NoWind, 0},  // 1.2955 m above the shelter
      {1, 0, 2, WindType::NoWind, 2},  // an empty shelter row stands at its base level
      {1, 1, 2, WindType::Percent100, 2}, {0, 1, 1, WindType::Percent100, 1},  // side rows are exposed
      {3, 5, 1, WindType::NoWind, 1},                                          // above the top of its stack
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " tier " + std::to_string(c.tier));
    int shelter = c.shelterIn;
    WindType::Enum type = WindType::Percent50;
    TavoInterface::Tier::GetWindType(bay, c.row, c.tier, shelter, type);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(shelter, c.shelterOut);
  }
  int shelter = 4;
  WindType::Enum type = WindType::NoWind;
  EXPECT_THROW(TavoInterface::Tier::GetWindType(bay, 1, 4, shelter, type), CInvalidArgException);
}

TEST(GetWindType, Edition0IsExposedWithoutPreparingTheBay) {
  const int bay = ProfileBay(0, {3, 7, 7, 3}, 7);
  theShip().Bay(bay).Row(1).Info().nEndTier = 2;
  int shelter = 0;
  WindType::Enum type = WindType::NoWind;
  TavoInterface::Tier::GetWindType(bay, 1, 6, shelter, type);
  EXPECT_EQ(type, WindType::Percent100);
  EXPECT_EQ(theShip().Bay(bay).Row(1).GetInfo().nEndTier, 2);
}

// One exposed 40'x8'x8'6 container (2.591 m high, 12.192 m long) on deck.
int WindForceBay(int edition, int windRatio, bool onDeck = true, double breadth = 40.0, int route = 0) {
  Particulars particulars;
  particulars.edition = edition;
  particulars.breadth = breadth;
  ResetShip(particulars);
  SQmBayInfo in = StandardBay(onDeck);
  in.nServiceRoute = route;
  const int bay = AddStackedBay(in, 1, 2);
  SetContainer(bay, 0, 0, k40ft, 20.0, windRatio);
  PrepareBay(theShip().Bay(bay));
  BayInfo(bay).dRollAngle = BayInfo(bay).dRollPeriod = -1.0;
  return bay;
}

TEST(CalcWindForce, ReproducesTheWorkedForces) {
  struct Case {
    const char* name;
    int edition, windRatio, c;
    double breadth;
    int route;
    double force, rollAngle, rollPeriod;
  };
  const Case cases[] = {
      // theta_w = 19.5238 deg (B 40 m, GM 2 m, route 0).
      {"Edition0BSRL1", 0, 1, 8, 40.0, 0, 15.916731875268917, 19.52381753725627, 22.061731573020282},
      {"Edition0OSPA2", 0, 3, 13, 40.0, 0, -8.438964088909188, 19.52381753725627, 22.061731573020282},
      // theta_w = 20 deg (B 50 m, route 4); the roll period of the 2015
      // formulas.
      {"Edition1BSRL1", 1, 2, 8, 50.0, 4, 11.279689658270991, 20.0, 27.577164466275352},
      {"Edition1OSPA2", 1, 1, 13, 40.0, 0, 7.498013022148678, 19.25, 22.061731573020282},
      {"Edition3BSRL2", 3, 3, 1, 40.0, 0, -7.082788911671857, 19.25, 22.061731573020282},
  };
  for (const Case& e : cases) {
    SCOPED_TRACE(e.name);
    const int bay = WindForceBay(e.edition, e.windRatio, true, e.breadth, e.route);
    CalcWindForce(RowViewOf(bay, 0), e.c);
    const SQmOutputInfo& o = OutputAt(bay, 0, 0);
    EXPECT_NEAR(o.arrWindForceSigned[e.c], e.force, 1e-12);
    EXPECT_NEAR(o.arrWindForce[e.c], std::fabs(e.force), 1e-12);
    EXPECT_NEAR(BayInfo(bay).dRollAngle, e.rollAngle, 1e-12);
    EXPECT_NEAR(BayInfo(bay).dRollPeriod, e.rollPeriod, 1e-12);
  }
}

TEST(CalcWindForce, NoForceInHeadSeaInTheHoldOrWithoutWind) {
  {
    const int bay = WindForceBay(1, 1);
    OutputAt(bay, 0, 0).arrWindForceSigned[2] = 9.0;
    CalcWindForce(RowViewOf(bay, 0), 2);  // HSVA3: direction 0
    EXPECT_EQ(OutputAt(bay, 0, 0).arrWindForceSigned[2], 0.0);
    EXPECT_EQ(OutputAt(bay, 0, 0).arrWindForce[2], 0.0);
  }
  for (bool onDeck : {false, true}) {
    SCOPED_TRACE(onDeck ? "no wind" : "hold");
    const int bay = WindForceBay(1, onDeck ? 0 : 1, onDeck);
    SQmOutputInfo& o = OutputAt(bay, 0, 0);
    o.arrWindForceSigned[8] = 9.0;
    o.arrWindForce[8] = 9.0;
    CalcWindForce(RowViewOf(bay, 0), 8);
    EXPECT_EQ(o.arrWindForceSigned[8], 9.0);
    EXPECT_EQ(o.arrWindForce[8], 0.0);
    EXPECT_EQ(BayInfo(bay).dRollAngle, -1.0);  // no force computed, no roll step
  }
}

}  // namespace
