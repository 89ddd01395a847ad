// Reading streams of the versions 8 to 14, built item by item by the tests'
// own writer.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include "persist/CurrentStreams.h"
#include "persist/ModelCheck.h"

namespace TavoPersistTest {
namespace {

class ArchiveRead : public PersistTest {};

// The sample with wind flags of both kinds for the versions before 11.
ShipLayout SampleWithWindFlags() {
  ShipLayout layout = SampleShip();
  layout.bays[0].rows[0].tiers[0].info.nLegacyWindFlag = 0;
  layout.bays[0].rows[0].tiers[1].info.nLegacyWindFlag = 5;
  layout.bays[0].rows[1].tiers[0].info.nLegacyWindFlag = 1;
  layout.bays[0].rows[1].tiers[1].info.nLegacyWindFlag = 0;
  layout.bays[1].rows[0].tiers[0].info.nLegacyWindFlag = -3;
  return layout;
}

class EveryVersion : public ArchiveRead, public ::testing::WithParamInterface<int> {};

TEST_P(EveryVersion, ReadsTheItemsOfItsVersion) {
  const int v = GetParam();
  const ShipLayout layout = SampleWithWindFlags();
  SQmShipInfo before;
  before.nRuleEdition = 0;
  TavoInterface::Ship::SetInfo(before);
  theShip().AppendBay();  // replaced by the read

  const std::vector<unsigned char> bytes = ShipStream(v, layout);
  SetVersion(v);
  CMemoryArchive ar(bytes);
  TavoInterface::Ship::Read(&ar);
  ExpectModel(AsReadAtVersion(layout, v, 0));
  // The whole stream was consumed, not a byte more.
  unsigned char extra;
  EXPECT_EQ(ar.Read(&extra, 1), 0u);
}

// Writing after reading an old stream gives the current format.
TEST_P(EveryVersion, WritingAfterReadingGivesVersion14) {
  const int v = GetParam();
  const ShipLayout layout = SampleWithWindFlags();
  ReadStream(ShipStream(v, layout), v);
  SetVersion(v);  // the writer does not look at it
  EXPECT_EQ(WriteStream(), ShipStream(14, AsReadAtVersion(layout, v, 3)));
}

INSTANTIATE_TEST_SUITE_P(Versions8To14, EveryVersion, ::testing::Range(8, 15));

TEST_F(ArchiveRead, WindFlagBeforeVersion11) {
  struct Case {
    int flag;
    int windRatio;
  };
  for (const Case c : {Case{0, 1}, Case{5, 0}, Case{1, 0}}) {
    SQmTierInfo written;
    written.nLegacyWindFlag = c.flag;
    written.nWindRatio = 3;
    StreamBuilder s;
    PutTierRecord(s, 10, written);
    SetVersion(10);
    CMemoryArchive ar(s.Bytes());
    SQmTierInfo tier;
    tier.Read(&ar);
    EXPECT_EQ(tier.nWindRatio, c.windRatio) << "flag " << c.flag;
    EXPECT_EQ(tier.nLegacyWindFlag, c.flag);
  }
}

TEST_F(ArchiveRead, LashingValuesBeforeVersion13KeepTheirValues) {
  const ShipLayout layout = SampleShip();
  const SQmLashInfo& written = layout.bays[0].rows[0].tiers[0].lash[0];
  StreamBuilder s;
  PutLashRecord(s, 12, written);
  EXPECT_EQ(s.Size(), 5 * 4 + 7 * 8 + 4 + 6 * 8u);
  SetVersion(12);
  CMemoryArchive ar(s.Bytes());
  SQmLashInfo lash;
  lash.Read(&ar);
  EXPECT_EQ(lash.dLashValue1, 700.0);
  EXPECT_EQ(lash.dLashValue2, 0.0);
  EXPECT_EQ(lash.dLashValue3, 0.0);
  EXPECT_EQ(lash.dLashValue4, 700.0);
  EXPECT_EQ(lash.dLashValue5, 0.0);
  EXPECT_EQ(lash.dLashValue6, 0.0);
  EXPECT_EQ(lash.nCornerId, written.nCornerId);
  EXPECT_EQ(lash.dLowerForceEnd1, written.dLowerForceEnd1);
}

TEST_F(ArchiveRead, AbsentEntriesFromVersion9AreSkipped) {
  const ShipLayout layout = SampleShip();
  const BayLayout& bay = layout.bays[0];
  StreamBuilder s;
  PutShipRecord(s, 9, layout.info);
  s.I32(3).U8(0).U8(7);  // absent, then present (any byte but 0)
  PutBayRecord(s, 9, bay.info);
  s.I32(3).U8(1);
  PutRowNode(s, 9, bay.rows[0]);
  s.U8(0).U8(1);
  PutRowNode(s, 9, bay.rows[1]);
  s.U8(0);  // the third bay entry: absent
  ReadStream(s.Bytes(), 9);

  ShipLayout expected = AsReadAtVersion(layout, 9, 3);
  expected.bays.pop_back();
  ExpectModel(expected);
}

TEST_F(ArchiveRead, Version8HasNoPresenceBytes) {
  const ShipLayout layout = SampleShip();
  const std::vector<unsigned char> v8 = ShipStream(8, layout);
  const std::vector<unsigned char> v9 = ShipStream(9, layout);
  // One presence byte per bay and per row.
  EXPECT_EQ(v9.size() - v8.size(), 2u + 3u);
  ReadStream(v8, 8);
  ExpectModel(AsReadAtVersion(layout, 8, 3));
}

TEST_F(ArchiveRead, Version7ReadsNothing) {
  const ShipLayout layout = SampleShip();
  BuildModel(layout);
  StreamBuilder s;
  PutShip(s, 14, SampleWithWindFlags());
  s.U8(42);
  SetVersion(7);
  CMemoryArchive ar(s.Bytes());
  TavoInterface::Ship::Read(&ar);
  ExpectModel(AsReadAtVersion(layout, 14, 3));
  // Not a byte was taken from the archive.
  unsigned char first;
  ASSERT_EQ(ar.Read(&first, 1), 1u);
  EXPECT_EQ(first, s.Bytes()[0]);
}

TEST_F(ArchiveRead, NodesReadOnTheirOwn) {
  const ShipLayout layout = SampleShip();
  const RowLayout& rowLayout = layout.bays[0].rows[1];
  StreamBuilder s;
  PutRowNode(s, 14, rowLayout);
  CMemoryArchive ar(s.Bytes());
  CTavoEntRow row;
  row.AppendTier();
  row.AppendTier();
  row.AppendTier();
  row.Read(&ar);  // the three tiers are replaced by the stream's two
  ExpectRowEq(rowLayout.info, row.GetInfo());
  ASSERT_EQ(row.TierCount(), 2u);
  ExpectTierEq(rowLayout.tiers[1].info, row.Tier(1).GetInfo());
  ExpectLashEq(rowLayout.tiers[1].lash[4], row.Tier(1).Center().GetLashInfo());

  // The lashing node reads one lashing record.
  StreamBuilder l;
  PutLashRecord(l, 13, rowLayout.tiers[0].lash[2]);
  SetVersion(13);
  CMemoryArchive lashAr(l.Bytes());
  CTavoEntLash lash;
  lash.Read(&lashAr);
  ExpectLashEq(rowLayout.tiers[0].lash[2], lash.GetInfo());
}

}  // namespace
}  // namespace TavoPersistTest
