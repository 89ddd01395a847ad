// Ownership, addressing and copying in the entity tree.
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Platform.h>
#include <gtest/gtest.h>

namespace {

// A second ship for the assignment tests; hosts reach only theShip().
class OtherShip : public CTavoEntShip {};

// Appends one bay whose values depend on the row and tier index, so a test can tell from a number
// which node it came from. For example, row 1, tier 2 gets weight 12 and arrAccY[2] = 3.
void BuildBay(CTavoEntShip& ship, int rows, int tiers) {
  CTavoEntBay& bay = ship.AppendBay();
  // Read after the append, so numbering starts at 1: the first bay gets 1, the second 2.
  bay.Info().nBayNo = static_cast<int>(ship.BayCount());
  for (int r = 0; r < rows; ++r) {
    CTavoEntRow& row = bay.AppendRow();
    row.Info().nRowId = r;
    // Differs from the default 0, so the assignment test can see whether the value is carried
    // over.
    row.Info().dRowExtra = 5;
    for (int t = 0; t < tiers; ++t) {
      CTavoEntTier& tier = row.AppendTier();
      tier.Info().dWeight = 10 + t;
      tier.Output().arrAccY[2] = r + t;
      tier.Corner(1).Lash().dRodE = 140;
      tier.Center().Point().dZ = 99;
    }
  }
}

}  // namespace

TEST(Entities, TypesOfTheNodes) {
  CTavoEntTier tier;
  CTavoEntRow row;
  CTavoEntBay bay;
  CTavoEntLash lash;
  EXPECT_EQ(theShip().GetType(), TavoEntityType::Ship);
  EXPECT_EQ(bay.GetType(), TavoEntityType::Bay);
  EXPECT_EQ(row.GetType(), TavoEntityType::Row);
  EXPECT_EQ(tier.GetType(), TavoEntityType::Tier);
  EXPECT_EQ(lash.GetType(), TavoEntityType::Lash);
}

TEST(Entities, NewTierHasDefaultRecordsAndTrueFlags) {
  const CTavoEntTier tier;
  EXPECT_EQ(tier.GetInfo().nContainerType, 14);
  EXPECT_TRUE(tier.GetOutput().bOutFlag1);
  EXPECT_TRUE(tier.GetOutput().bOutFlag2);
  // Points 0 to 3 are the corners and 4 is the centre; all five carry a lashing record with its
  // defaults.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(tier.Point(k).GetPointInfo().dZ, 0.0);
    EXPECT_EQ(tier.Point(k).GetLashInfo().dLashValue4, 700.0);
  }
}

TEST(Entities, IndexChecksRejectMinusOneAndSize) {
  OtherShip ship;
  BuildBay(ship, 2, 3);
  // The ship has one bay, so 0 is the sole valid index and 1 equals the size.
  EXPECT_THROW(ship.Bay(1), CInvalidArgException);
  EXPECT_THROW(ship.Bay(-1), CInvalidArgException);
  EXPECT_THROW(ship.Bay(0).Row(2), CInvalidArgException);
  EXPECT_THROW(ship.Bay(0).Row(0).Tier(3), CInvalidArgException);
  // Corner() stops at index 3 while Point() also accepts 4, the centre.
  EXPECT_THROW(ship.Bay(0).Row(0).Tier(0).Corner(4), CInvalidArgException);
  EXPECT_THROW(ship.Bay(0).Row(0).Tier(0).Point(5), CInvalidArgException);
  EXPECT_NO_THROW(ship.Bay(0).Row(1).Tier(2).Point(4));
  try {
    ship.Bay(0).Row(0).Tier(3);
    FAIL();
  } catch (const CInvalidArgException& e) {
    // The full text is compared, so a change of wording or of the inclusive range format breaks
    // this test.
    EXPECT_STREQ(e.what(), "tier index 3 out of range 0..2");
  }
  OtherShip empty;
  try {
    empty.Bay(0);
    FAIL();
  } catch (const CInvalidArgException& e) {
    // An empty parent has no valid range to print, hence the separate wording.
    EXPECT_STREQ(e.what(), "bay index 0 out of range: there is none");
  }
}

TEST(Entities, CenterPointIsPointFour) {
  CTavoEntTier tier;
  tier.Point(4).Point().dX = 12;
  EXPECT_EQ(tier.Center().GetPointInfo().dX, 12.0);
}

TEST(Entities, RowInitDestroysTiersAndBayInitKeepsRows) {
  OtherShip ship;
  BuildBay(ship, 2, 3);
  CTavoEntBay& bay = ship.Bay(0);
  bay.Info().dGM = 2;
  // On a bay, Init() resets the record and leaves the child rows alone. On a row, the same call
  // also removes its tiers, without touching the neighbouring row.
  bay.Init();
  EXPECT_EQ(bay.RowCount(), 2u);
  EXPECT_EQ(bay.GetInfo().dGM, 0.0);
  bay.Row(0).Init();
  EXPECT_EQ(bay.Row(0).TierCount(), 0u);
  EXPECT_EQ(bay.Row(1).TierCount(), 3u);
}

TEST(Entities, InitResetsShipWhileRemoveBayAllKeepsTheCount) {
  OtherShip ship;
  BuildBay(ship, 1, 1);
  BuildBay(ship, 1, 1);
  // The count in the record is a field of its own, apart from the number of bays held.
  // RemoveBayAll() empties the ship and leaves this field at 2; Init() clears both.
  ship.Info().nBayCount = 2;
  ship.Info().nRuleEdition = 0;
  ship.RemoveBayAll();
  EXPECT_EQ(ship.BayCount(), 0u);
  EXPECT_EQ(ship.GetInfo().nBayCount, 2);
  BuildBay(ship, 1, 1);
  ship.Init();
  EXPECT_EQ(ship.BayCount(), 0u);
  EXPECT_EQ(ship.GetInfo().nBayCount, 0);
  EXPECT_EQ(ship.GetInfo().nRuleEdition, 3);
}

TEST(Entities, ShipAssignmentCopiesDeeplyWithoutRowExtra) {
  OtherShip source;
  BuildBay(source, 2, 3);
  BuildBay(source, 1, 2);
  source.Info().nBayCount = 2;
  source.Info().dLength = 300;
  source.Bay(0).Row(1).Tier(2).Corner(1).Lash().bLashExtra = true;

  OtherShip target;
  // The target starts with a larger tree than the source, so rows or tiers left over from before
  // the assignment would show up in the counts below.
  BuildBay(target, 4, 4);
  target = source;
  ASSERT_EQ(target.BayCount(), 2u);
  EXPECT_EQ(target.GetInfo().nBayCount, 2);
  EXPECT_EQ(target.GetInfo().dLength, 300.0);
  ASSERT_EQ(target.Bay(0).RowCount(), 2u);
  ASSERT_EQ(target.Bay(0).Row(1).TierCount(), 3u);
  const CTavoEntTier& tier = target.Bay(0).Row(1).Tier(2);
  EXPECT_EQ(tier.GetInfo().dWeight, 12.0);
  EXPECT_EQ(tier.GetOutput().arrAccY[2], 3.0);
  EXPECT_EQ(tier.Corner(1).GetLashInfo().dRodE, 140.0);
  EXPECT_FALSE(tier.Corner(1).GetLashInfo().bLashExtra);
  EXPECT_EQ(tier.Center().GetPointInfo().dZ, 99.0);
  EXPECT_EQ(target.Bay(0).Row(1).GetInfo().nRowId, 1);
  // Source and old target rows both held 5 here. The result 0 shows that the assigned row neither
  // takes the source's value nor keeps the old one, but has the default of a new row.
  EXPECT_EQ(target.Bay(0).Row(1).GetInfo().dRowExtra, 0.0);

  // The copy is independent of its source.
  source.Bay(0).Row(1).Tier(2).Info().dWeight = 1;
  // The reference still points into the target, so this reads 10 + 2 = 12 from the copy after the
  // source tier was set to 1.
  EXPECT_EQ(tier.GetInfo().dWeight, 12.0);

  CTavoEntShip& alias = target;
  // Assigns the ship to itself through the base class operator. Clearing the bays before copying
  // them would leave the ship empty here.
  static_cast<CTavoEntShip&>(target) = alias;
  EXPECT_EQ(target.BayCount(), 2u);
  EXPECT_EQ(target.Bay(1).Row(0).TierCount(), 2u);
}

TEST(Entities, RemoveBayAtShiftsLaterBays) {
  OtherShip ship;
  BuildBay(ship, 1, 1);
  BuildBay(ship, 1, 1);
  BuildBay(ship, 1, 1);
  ship.RemoveBayAt(0);
  ASSERT_EQ(ship.BayCount(), 2u);
  // The remaining bays keep their records, so index 0 now holds the bay numbered 2; nBayNo is not
  // renumbered.
  EXPECT_EQ(ship.Bay(0).GetInfo().nBayNo, 2);
  // Two bays are left, so index 2 is out of range, and the rejected call must not remove anything.
  EXPECT_THROW(ship.RemoveBayAt(2), CInvalidArgException);
  EXPECT_EQ(ship.BayCount(), 2u);
}
