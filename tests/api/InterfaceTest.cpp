// The structured accessors.
#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Interface.h>
#include <TavoCalcAPI/Platform.h>
#include <gtest/gtest.h>

#include "support/ShipFixture.h"

using namespace TavoInterface;

namespace {

// Writes records into the ship by index and reads them back, to pin what the setters store and
// which indices throw CInvalidArgException. Set-up makes a ship without bays in the state that the
// static accessors share, the tests stack bays onto it, and tear-down resets it, so no test may
// rely on the bays of another. Indices count from 0 in the order bay, row, tier, corner.
class StructuredInterface : public ::testing::Test {
 protected:
  void SetUp() override { TavoTestSupport::NewShip({3, 200.0, 32.0, 20.0, 12.0}); }
  void TearDown() override { ResetAll(); }

  static void AddBayWithStacks(unsigned rows, unsigned tiers) {
    TavoTestSupport::AddStackedBay(TavoTestSupport::BayInput({2.0}), rows, tiers);
  }
};

}  // namespace

// The ids grow outward from the middle, even on the side of the higher r and odd on the other.
// With n = 7, r = 3 gives 0, r = 4 gives 2 and r = 0 gives 5. With n = 6 there is no middle and no
// id 0, so r = 2 and r = 3 give 1 and 2.
TEST_F(StructuredInterface, ConStackIdNumbering) {
  struct Case {
    int n, r, id;
  };
  const Case cases[] = {{7, 4, 2}, {7, 6, 6}, {7, 3, 0}, {7, 0, 5}, {6, 3, 2}, {6, 0, 5},
                        {6, 2, 1}, {6, 5, 6}, {5, 0, 3}, {5, 1, 1}, {5, 4, 4}, {1, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(Bay::GetConStackID(c.n, c.r), c.id) << c.n << " " << c.r;
}

TEST_F(StructuredInterface, TotalCountsAreWhatWasStored) {
  AddBayWithStacks(2, 3);
  // The total is stored beside the real stack: the bay holds 2 rows but reads back 9, and row 1
  // still reports its 3 tiers.
  Ship::SetCntOfTotalRow(0, 9);
  EXPECT_EQ(Ship::GetCntOfTotalRow(0), 9u);
  Ship::SetCntOfTotalTier(0, 4);
  EXPECT_EQ(Ship::GetCntOfTotalTier(0), 4u);
  EXPECT_EQ(Row::GetCntOfTier(0, 1), 3);
  EXPECT_THROW(Ship::GetCntOfTotalRow(1), CInvalidArgException);
  // As a 32-bit signed int this index would be negative; it has to be refused like the index past
  // the last bay.
  EXPECT_THROW(Ship::GetCntOfTotalRow(0x80000000u), CInvalidArgException);
}

TEST_F(StructuredInterface, SetInfoSetsTheBayCountToo) {
  SQmShipInfo ship = Ship::GetInfo();
  // The ship has no bay here, so 17 shows that the count is stored as a plain field and not
  // checked against the bays.
  ship.nBayCount = 17;
  Ship::SetInfo(ship);
  EXPECT_EQ(Ship::GetInfo().nBayCount, 17);
}

TEST_F(StructuredInterface, CopyAndAddBayCopiesEverything) {
  AddBayWithStacks(2, 3);
  // The marks sit at or near the end of the 2 by 3 stack, so a copy that stops early would miss
  // them.
  SQmOutputInfo out;
  out.arrRackingRatio[5] = 0.7;
  Output::SetOutputInfo(0, 1, 2, out);
  SQmLashInfo lash = Lash::GetLashInfo(0, 1, 2, 1);
  lash.dRodE = 175;
  Lash::SetLashInfo(0, 1, 2, 1, lash);
  SQmRowInfo row = Bay::GetRowInfo(0, 1);
  row.dRowExtra = 3;
  Bay::SetRowInfo(0, 1, row);

  Ship::CopyAndAddBay(0);
  ASSERT_EQ(Ship::GetCntOfBay(), 2u);
  EXPECT_EQ(Ship::GetInfo().nBayCount, 2);
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(Bay::GetRowInfo(1, r).nRowId, Bay::GetRowInfo(0, r).nRowId);
    for (int t = 0; t < 3; ++t) {
      EXPECT_EQ(Row::GetTierInfo(1, r, t).nTierId, Row::GetTierInfo(0, r, t).nTierId);
      EXPECT_EQ(Row::GetTierInfo(1, r, t).dCenterZ, Row::GetTierInfo(0, r, t).dCenterZ);
      for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Geom::GetCornerPointInfo(1, r, t, k).dZ, Geom::GetCornerPointInfo(0, r, t, k).dZ);
        EXPECT_EQ(Lash::GetLashInfo(1, r, t, k).nCornerId, Lash::GetLashInfo(0, r, t, k).nCornerId);
      }
    }
  }
  EXPECT_EQ(Output::GetOutputInfo(1, 1, 2).arrRackingRatio[5], 0.7);
  EXPECT_EQ(Lash::GetLashInfo(1, 1, 2, 1).dRodE, 175.0);
  // dRowExtra is the exception: 3 was passed for row 1 of the source, yet the copy reads 0.
  EXPECT_EQ(Bay::GetRowInfo(1, 1).dRowExtra, 0.0);

  // Index 2 is one past the last bay; the throw must leave the count as it was.
  EXPECT_THROW(Ship::CopyAndAddBay(2), CInvalidArgException);
  EXPECT_EQ(Ship::GetInfo().nBayCount, 2);
}

TEST_F(StructuredInterface, RemoveBayAtShiftsAndCounts) {
  // On a ship without bays index 0 returns 0 and does not throw, unlike index 2 on two bays below.
  EXPECT_EQ(Ship::RemoveBayAt(0), 0u);
  EXPECT_EQ(Ship::GetInfo().nBayCount, 0);
  for (int i = 0; i < 3; ++i) AddBayWithStacks(1, 1);
  // The GM of 4.5 marks bay 1. Once bay 0 is gone it has to appear at index 0, and the return
  // value is the number of bays left.
  SQmBayInfo bay = Ship::GetBayInfo(1);
  bay.dGM = 4.5;
  EXPECT_EQ(Ship::SetBayInfo(1, bay), 1);
  EXPECT_EQ(Ship::RemoveBayAt(0), 2u);
  EXPECT_EQ(Ship::GetInfo().nBayCount, 2);
  EXPECT_EQ(Ship::GetBayInfo(0).dGM, 4.5);
  EXPECT_THROW(Ship::RemoveBayAt(2), CInvalidArgException);
  EXPECT_EQ(Ship::GetInfo().nBayCount, 2);
}

TEST_F(StructuredInterface, RowOutCopyKeepsTheCallersExtra) {
  AddBayWithStacks(1, 1);
  SQmRowInfo out;
  out.dRowExtra = 8;
  // The overload with an out parameter fills nRowId but leaves dRowExtra as the caller had it.
  Bay::GetRowInfo(0, 0, out);
  EXPECT_EQ(out.dRowExtra, 8.0);
  EXPECT_EQ(out.nRowId, Bay::GetRowInfo(0, 0).nRowId);
}

TEST_F(StructuredInterface, SetTierInfoStoresTheRecordUnchanged) {
  AddBayWithStacks(1, 1);
  SQmTierInfo tier = Row::GetTierInfo(0, 0, 0);
  // An arbitrary name and height next to type 0 show that the setter derives neither from
  // nContainerType.
  tier.nContainerType = 0;
  tier.strContainerName = L"odd";
  tier.dConHeight = 3;
  EXPECT_EQ(Row::SetTierInfo(0, 0, 0, tier), 1);
  EXPECT_EQ(Row::GetTierInfo(0, 0, 0).strContainerName, L"odd");
  EXPECT_EQ(Row::GetTierInfo(0, 0, 0).dConHeight, 3.0);
}

TEST_F(StructuredInterface, PointAccessorsAndCornerRange) {
  AddBayWithStacks(1, 1);
  SQmPointInfo p;
  p.dX = 1;
  p.dY = 2;
  p.dZ = 3;
  p.dW = 1;
  // Corners run from 0 to 3, so 3 is the last one accepted and 4 throws below.
  Geom::SetCornerPointInfo(0, 0, 0, 3, p);
  SQmPointInfo out;
  Geom::GetCornerPointInfo(0, 0, 0, 3, out);
  EXPECT_EQ(out.dW, 1.0);
  Geom::SetCenterPointInfo(0, 0, 0, p);
  EXPECT_EQ(Geom::GetCenterPointInfo(0, 0, 0).dZ, 3.0);
  EXPECT_EQ(Geom::GetCornerEntity(0, 0, 0, 3).GetPointInfo().dY, 2.0);
  EXPECT_THROW(Geom::GetCornerPointInfo(0, 0, 0, 4), CInvalidArgException);
  EXPECT_THROW(Lash::GetLashInfo(0, 0, 0, 4), CInvalidArgException);
  EXPECT_THROW(Output::GetOutputInfo(0, 0, 1), CInvalidArgException);
}
