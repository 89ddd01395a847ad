// Stack creation: numbering, ids and labels, the block of rows and tiers,
// failures, and the container data of a tier.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "geometry/GeometryTestSupport.h"
#include "geometry/Stack.h"

namespace {

using namespace geometry_test;

// A new ship with one bay, on deck or in the hold, of the bay number and
// without stacks yet; returns its index.
int NumberedBay(int bayNo, bool onDeck) {
  ResetShip();
  SQmBayInfo in = DeckBay();
  in.bOnDeck = onDeck ? 1 : 0;
  const int bay = AddBay(in);
  // The number has to be set before CreateStack runs, because the ids and labels of rows, tiers
  // and corners are derived from it at that moment.
  GetBayDataW(bay)->nBayNo = bayNo;
  return bay;
}

// A row id is the bay number times 100 plus the stowage row number, so bay 7 with row number 3
// gives 703. The label has the row number alone, in two digits and with a closing dot.
struct NumberingCase {
  const char* name;
  int bayNo;
  bool onDeck;
  unsigned int rows;
  std::vector<int> rowIds;
  std::vector<std::wstring> rowLabels;
};

class StackNumbering : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(StackNumbering, GivesRowsTheirIdsAndLabels) {
  const NumberingCase& c = GetParam();
  const int bay = NumberedBay(c.bayNo, c.onDeck);
  ASSERT_EQ(CreateStack(c.rows, 2, &bay), 1);

  const CTavoEntBay& entity = theShip().Bay(bay);
  ASSERT_EQ(entity.RowCount(), c.rows);
  for (unsigned int r = 0; r < c.rows; ++r) {
    SCOPED_TRACE("row " + std::to_string(r));
    const SQmRowInfo& row = entity.Row(r).GetInfo();
    EXPECT_EQ(row.nRowId, c.rowIds[r]);
    EXPECT_EQ(row.strRowLabel, c.rowLabels[r]);
    // The two bases come from the bay's input: rows on deck start at 10 m, rows in the hold at 1.5
    // m.
    EXPECT_DOUBLE_EQ(row.dBaseZ, c.onDeck ? 10.0 : 1.5);
    EXPECT_EQ(entity.Row(r).TierCount(), 2u);
  }
  EXPECT_EQ(entity.GetInfo().nTotalRows, static_cast<int>(c.rows));
  EXPECT_EQ(entity.GetInfo().nTotalTiers, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, StackNumbering,
    ::testing::Values(
        NumberingCase{
            "FiveRowsHold", 7, false, 5, {703, 701, 700, 702, 704}, {L"03.", L"01.", L"00.", L"02.", L"04."}},
        NumberingCase{"SixRowsDeck",
                      3,
                      true,
                      6,
                      {305, 303, 301, 302, 304, 306},
                      {L"05.", L"03.", L"01.", L"02.", L"04.", L"06."}},
        NumberingCase{
            "TwelveRowsDeck",
            12,
            true,
            12,
            {1211, 1209, 1207, 1205, 1203, 1201, 1202, 1204, 1206, 1208, 1210, 1212},
            {L"11.", L"09.", L"07.", L"05.", L"03.", L"01.", L"02.", L"04.", L"06.", L"08.", L"10.", L"12."}},
        NumberingCase{"OneRow", 0, false, 1, {0}, {L"00."}},
        NumberingCase{"TwoRows", 1, true, 2, {101, 102}, {L"01.", L"02."}}),
    [](const ::testing::TestParamInfo<NumberingCase>& info) { return std::string(info.param.name); });

// A tier id is the row id times 1000 plus the tier number. Tier numbers rise in steps of two, from
// 2 in the hold and from 82 on deck: the fourth tier in the hold is 8, the tenth on deck 80 + 20 =
// 100, which gives 1211100 and a label with three digits after the dot.
struct TierCase {
  int bayNo;
  bool onDeck;
  unsigned int rows;
  unsigned int tiers;
  int row;
  int tier;
  int tierId;
  std::wstring label;
};

class TierNumbering : public ::testing::TestWithParam<TierCase> {};

TEST_P(TierNumbering, GivesTiersAndCornersTheirIds) {
  const TierCase& c = GetParam();
  const int bay = NumberedBay(c.bayNo, c.onDeck);
  ASSERT_EQ(CreateStack(c.rows, c.tiers, &bay), 1);

  const CTavoEntTier& tier = theShip().Bay(bay).Row(c.row).Tier(c.tier);
  EXPECT_EQ(tier.GetInfo().nTierId, c.tierId);
  EXPECT_EQ(tier.GetInfo().strTierLabel, c.label);
  // Corner ids add one more digit to the tier id: tier 703002 has corners 7030020 to 7030023. The
  // centre point is not a corner and keeps 0.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(tier.Corner(k).GetLashInfo().nCornerId, c.tierId * 10 + k);
  EXPECT_EQ(tier.Center().GetLashInfo().nCornerId, 0);
}

INSTANTIATE_TEST_SUITE_P(Blocks, TierNumbering,
                         ::testing::Values(TierCase{7, false, 5, 5, 0, 0, 703002, L"03.02"},
                                           TierCase{7, false, 5, 5, 2, 3, 700008, L"00.08"},
                                           TierCase{7, false, 5, 5, 4, 4, 704010, L"04.10"},
                                           TierCase{12, true, 12, 6, 0, 0, 1211082, L"11.82"},
                                           TierCase{12, true, 12, 6, 6, 5, 1202092, L"02.92"},
                                           TierCase{12, true, 12, 10, 0, 9, 1211100, L"11.100"},
                                           TierCase{3, true, 2, 1, 1, 0, 302082, L"02.82"}));

// Odd numbers run outwards on the low side and even numbers on the high side. An odd count has a
// middle row, numbered 0; an even count has none and starts with 1 and 2 at the centre.
TEST(StackNumber, FollowsTheStowageRowNumbers) {
  const std::vector<int> six = {5, 3, 1, 2, 4, 6};
  const std::vector<int> seven = {5, 3, 1, 0, 2, 4, 6};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(TavoCalc::StackNumber(6, r), six[r]);
  for (int r = 0; r < 7; ++r) EXPECT_EQ(TavoCalc::StackNumber(7, r), seven[r]);
}

// Having no bays at all is reported by the return value, even though index 0 would be out of
// range. Once a bay exists, a bad index raises instead, so callers must handle both.
TEST(CreateStack, ReturnsZeroOnAShipWithoutBays) {
  ResetShip();
  const int bay = 0;
  EXPECT_EQ(CreateStack(3, 2, &bay), 0);
  EXPECT_EQ(theShip().BayCount(), 0u);
}

TEST(CreateStack, RaisesForABadBayIndexBeforeCreatingAnything) {
  ResetShip();
  const int bay = AddBay(DeckBay());
  for (const int bad : {1, -1}) {
    EXPECT_THROW(CreateStack(3, 2, &bad), CInvalidArgException);
  }
  EXPECT_THROW(CreateStack(3, 2, nullptr), CInvalidArgException);
  // The row list and the stored count are separate records, so both are checked to be unchanged.
  EXPECT_EQ(theShip().Bay(bay).RowCount(), 0u);
  EXPECT_EQ(theShip().Bay(bay).GetInfo().nTotalRows, 0);
}

TEST(CreateStack, RaisesForCountsBeyondTheLargestBlock) {
  ResetShip();
  const int bay = AddBay(DeckBay());
  // One more than an int can hold, while nTotalRows and nTotalTiers are int. Either count is
  // refused before a row is created or a total is written.
  const unsigned int huge = static_cast<unsigned int>(INT_MAX) + 1u;
  EXPECT_THROW(CreateStack(huge, 2, &bay), CInvalidArgException);
  EXPECT_THROW(CreateStack(2, huge, &bay), CInvalidArgException);
  EXPECT_EQ(theShip().Bay(bay).RowCount(), 0u);
  EXPECT_EQ(theShip().Bay(bay).GetInfo().nTotalRows, 0);
  EXPECT_EQ(theShip().Bay(bay).GetInfo().nTotalTiers, 0);
}

TEST(CreateStack, RaisesForANegativeRuleEditionBeforeCreatingAnything) {
  ResetShip();
  const int bay = AddBay(DeckBay());
  GetShipDataW()->nRuleEdition = -1;
  EXPECT_THROW(CreateStack(3, 2, &bay), CInvalidArgException);
  EXPECT_EQ(theShip().Bay(bay).RowCount(), 0u);
  EXPECT_EQ(theShip().Bay(bay).GetInfo().nTotalRows, 0);
  // The references are still at their initial 0, not at the 90 m that a 200 m ship gives, so the
  // edition is checked ahead of the first write to the bay.
  EXPECT_DOUBLE_EQ(theShip().Bay(bay).GetInfo().dRefX, 0.0);
}

TEST(CreateStack, WithoutRowsLeavesTheCentreOfGravityAtZero) {
  ResetShip();
  const int bay = AddBay(DeckBay());
  // Planted values show that the call itself resets the centre of gravity. Here x becomes 0 too,
  // unlike CalcBayCenterOfGravity on a bay whose rows have tiers without weight, where x is kept.
  GetBayDataW(bay)->dCogX = 5.0;
  GetBayDataW(bay)->dCogZ = 5.0;
  EXPECT_EQ(CreateStack(0, 4, &bay), 1);
  const SQmBayInfo& info = theShip().Bay(bay).GetInfo();
  EXPECT_EQ(theShip().Bay(bay).RowCount(), 0u);
  EXPECT_EQ(info.nTotalRows, 0);
  // The tier count is stored as given, although there is no row that could hold a tier.
  EXPECT_EQ(info.nTotalTiers, 4);
  EXPECT_EQ(info.dCogX, 0.0);
  EXPECT_EQ(info.dCogZ, 0.0);
  // The references are set even so.
  EXPECT_DOUBLE_EQ(info.dRefX, 90.0);
}

// Zero tiers is a valid request: the rows are created with ids and labels, and the placement that
// follows has nothing to place and does not raise.
TEST(CreateStack, WithoutTiersNumbersTheRows) {
  const int bay = NumberedBay(4, true);
  EXPECT_EQ(CreateStack(3, 0, &bay), 1);
  const CTavoEntBay& entity = theShip().Bay(bay);
  ASSERT_EQ(entity.RowCount(), 3u);
  EXPECT_EQ(entity.Row(0).GetInfo().nRowId, 401);
  EXPECT_EQ(entity.Row(1).GetInfo().strRowLabel, L"00.");
  for (int r = 0; r < 3; ++r) EXPECT_EQ(entity.Row(r).TierCount(), 0u);
  EXPECT_EQ(entity.GetInfo().nTotalTiers, 0);
}

TEST(CreateStack, OnABayWithRowsReplacesThem) {
  ResetShip();
  const int bay = AddStackedBay(DeckBay(), 4, 3);
  SetContainer(bay, 0, 0, 14, 20.0);
  // Changing the number after the first stacking shows that the second call numbers afresh: the
  // new rows are 201, 200 and 202.
  GetBayDataW(bay)->nBayNo = 2;

  ASSERT_EQ(CreateStack(3, 2, &bay), 1);
  const CTavoEntBay& entity = theShip().Bay(bay);
  ASSERT_EQ(entity.RowCount(), 3u);
  EXPECT_EQ(entity.GetInfo().nTotalRows, 3);
  EXPECT_EQ(entity.GetInfo().nTotalTiers, 2);
  const std::vector<int> ids = {201, 200, 202};
  // Three rows of 2.438 m without gaps, with the middle one on the centre line. Positions left
  // over from the former four rows would be odd multiples of 1.219 m.
  const std::vector<double> ys = {-2.438, 0.0, 2.438};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(entity.Row(r).TierCount(), 2u);
    EXPECT_EQ(entity.Row(r).GetInfo().nRowId, ids[r]);
    EXPECT_NEAR(entity.Row(r).Tier(1).GetInfo().dCenterY, ys[r], kTol);
    // Fresh tiers: the weight set before is gone.
    EXPECT_EQ(entity.Row(r).Tier(0).GetInfo().dWeight, 0.0);
  }
  // The 20.0 loaded in the outermost row had its centre off the middle; with the weights gone,
  // that value must not survive the replacement.
  EXPECT_EQ(entity.GetInfo().dCogY, 0.0);
}

// The dimensions are in m. rack1 and rack2 are the two stiffness values expected in the tier
// record after the copy.
struct ContainerCase {
  int type;
  double width, length, height, rack1, rack2;
  std::wstring name;
};

class SetContainerProp : public ::testing::TestWithParam<ContainerCase> {};

TEST_P(SetContainerProp, CopiesTheCatalogueEntryWithoutMovingTheTier) {
  const ContainerCase& c = GetParam();
  ResetShip();
  const int bay = AddStackedBay(DeckBay(), 1, 2);
  // This refers to the live tier record, so the checks below see what SetContainerProp writes
  // without fetching the record again.
  SQmTierInfo& info = *GetStackDataW(bay, 0, 1);
  const double z = info.dCenterZ;
  // Writing the type changes no other field; the dimensions follow when SetContainerProp is
  // called.
  info.nContainerType = c.type;

  TavoInterface::Row::SetContainerProp(bay, 0, 1);
  EXPECT_DOUBLE_EQ(info.dConWidth, c.width);
  EXPECT_DOUBLE_EQ(info.dConLength, c.length);
  EXPECT_DOUBLE_EQ(info.dConHeight, c.height);
  EXPECT_DOUBLE_EQ(info.dRackStiffness1, c.rack1);
  EXPECT_DOUBLE_EQ(info.dRackStiffness2, c.rack2);
  EXPECT_EQ(info.strContainerName, c.name);
  // The call copies data and does not place. For type 21, at 2.903 m high instead of 2.438 m, a
  // placement would raise this tier by 0.45 * 0.465 = 0.20925 m.
  EXPECT_EQ(info.dCenterZ, z);
}

// Types 0 and 24 are the two ends of the catalogue, next to the refused values -1 and 25 tested
// below.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, SetContainerProp,
    ::testing::Values(ContainerCase{0, 2.438, 6.058, 2.438, 3.7, 16.7, L"20'x8'x8'"},
                      ContainerCase{21, 2.591, 14.63, 2.903, 3.2, 13.3, L"48'x8'6x9'6.5"},
                      ContainerCase{24, 2.591, 16.15, 2.903, 3.2, 13.3, L"53'x8'6x9'6.5"}));

TEST(SetContainerPropFailure, RaisesForATypeOutsideTheCatalogueWithoutChangingTheTier) {
  ResetShip();
  const int bay = AddStackedBay(DeckBay(), 1, 1);
  SQmTierInfo& info = *GetStackDataW(bay, 0, 0);
  for (const int bad : {25, -1}) {
    info.nContainerType = bad;
    EXPECT_THROW(TavoInterface::Row::SetContainerProp(bay, 0, 0), CInvalidArgException);
    // These are the values the tier was created with. They must survive both bad types, so the
    // range is checked before the first field is copied.
    EXPECT_DOUBLE_EQ(info.dConLength, 12.192);
    EXPECT_DOUBLE_EQ(info.dRackStiffness1, 3.5);
    EXPECT_EQ(info.strContainerName, L"40'x8'x8'");
  }
}

// Bay, row and tier index are each put out of range in turn while the other two are valid, so
// every index needs its own check.
TEST(SetContainerPropFailure, RaisesForABadIndex) {
  ResetShip();
  const int bay = AddStackedBay(DeckBay(), 2, 2);
  EXPECT_THROW(TavoInterface::Row::SetContainerProp(bay + 1, 0, 0), CInvalidArgException);
  EXPECT_THROW(TavoInterface::Row::SetContainerProp(bay, 2, 0), CInvalidArgException);
  EXPECT_THROW(TavoInterface::Row::SetContainerProp(bay, 0, -1), CInvalidArgException);
}

}  // namespace
