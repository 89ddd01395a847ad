// Streams that end early or hold negative and huge counts: no error, no node
// after the end, bounded work.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <chrono>
#include <climits>

#include "persist/CurrentStreams.h"
#include "persist/ModelCheck.h"

namespace TavoPersistTest {
namespace {

// The fixture adds a count of the tiers in the global ship model, by which the truncation test
// sees whether a read lost or invented nodes.
class DamagedStream : public PersistTest {
 protected:
  static std::size_t TierTotal() {
    std::size_t tiers = 0;
    for (std::size_t b = 0; b < theShip().BayCount(); ++b) {
      const CTavoEntBay& bay = theShip().Bay(static_cast<std::int64_t>(b));
      for (std::size_t r = 0; r < bay.RowCount(); ++r)
        tiers += bay.Row(static_cast<std::int64_t>(r)).TierCount();
    }
    return tiers;
  }
};

// The bytes come in by value, so the full stream stays whole for the next cut. size must not
// exceed their number, because resize would then append zero bytes that read as data.
std::vector<unsigned char> Cut(std::vector<unsigned char> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

TEST_F(DamagedStream, EveryTruncationReadsWithoutErrorAndNeverGrowsTheModel) {
  for (int v : {8, 10, 14}) {
    const std::vector<unsigned char> full = ShipStream(v, SampleShip());
    std::size_t previousTiers = 0;
    // The step is 1 below 2000 bytes and near the end, and 5 between. From full - 8 or less a step
    // of 5 lands at full - 3 at most and single steps follow, so the loop does reach the whole
    // stream, on which the check after it relies.
    for (std::size_t size = 0; size <= full.size(); size += (size < 2000 || size + 8 > full.size() ? 1 : 5)) {
      // The model is emptied before the read, so the counts below belong to this length alone.
      theShip().Init();
      ASSERT_NO_THROW(ReadStream(Cut(full, size), v)) << "version " << v << ", " << size << " bytes";
      ASSERT_LE(theShip().BayCount(), 2u);
      const std::size_t tiers = TierTotal();
      ASSERT_LE(tiers, 5u);
      // A tier counts from the moment its reading begins, even if the cut falls inside it, so the
      // total may rise with the length but not fall. previousTiers starts at 0 again for each
      // version.
      ASSERT_GE(tiers, previousTiers) << "a longer stream never yields fewer tiers";
      previousTiers = tiers;
    }
    EXPECT_EQ(previousTiers, 5u);
  }
}

TEST_F(DamagedStream, NumberWithOnlyPartOfItsBytesKeepsItsWholeValue) {
  SQmShipInfo before;
  before.dLength = 111.0;
  before.dBreadth = 22.0;
  before.nBayCount = 4;
  // Values unlike those in the stream are set first, so that a number left alone can be told from
  // one that was read.
  TavoInterface::Ship::SetInfo(before);
  StreamBuilder s;
  s.Line(u"Name").F64(300.0).F64(48.25);
  std::vector<unsigned char> bytes = s.Bytes();
  bytes.resize(bytes.size() - 3);  // dBreadth with 5 of its 8 bytes
  ReadStream(bytes, 14);
  EXPECT_EQ(theShip().GetInfo().szShipName, "Name");
  EXPECT_EQ(theShip().GetInfo().dLength, 300.0);
  // Five bytes of 48.25 had arrived, yet the old 22.0 stands: a number is taken whole or not at
  // all. nBayCount, which the stream does not reach, keeps its 4 although no bay exists.
  EXPECT_EQ(theShip().GetInfo().dBreadth, 22.0);
  EXPECT_EQ(theShip().GetInfo().nBayCount, 4);
  EXPECT_EQ(theShip().BayCount(), 0u);
}

TEST_F(DamagedStream, LastOddByteOfALineIsDropped) {
  StreamBuilder s;
  // Two whole UTF-16 units, low byte first, and half of a third. No line end follows, so the end
  // of the stream has to close the line.
  s.U8('A').U8(0).U8('B').U8(0).U8('C');
  ReadStream(s.Bytes(), 14);
  EXPECT_EQ(theShip().GetInfo().szShipName, "AB");
}

// A row that declares two tiers, of which the stream ends in the first after
// its wind ratio (or, before version 11, its wind flag).
std::vector<unsigned char> StreamEndingInATier(int v, const ShipLayout& layout) {
  StreamBuilder s;
  PutShipRecord(s, v, layout.info);
  // Two bays are declared and one is written, and the rows and tiers below are cut short in the
  // same way, so a reader that followed the counts alone would create nodes past the end.
  s.I32(2);
  // From version 9 a byte of 1 goes before a bay or row record; a tier has no such byte.
  if (v >= 9) s.U8(1);
  PutBayRecord(s, v, layout.bays[0].info);
  s.I32(2);
  if (v >= 9) s.U8(1);
  PutRowRecord(s, v, layout.bays[0].rows[0].info);
  s.I32(2);
  const SQmTierInfo& tier = layout.bays[0].rows[0].tiers[0].info;
  s.I32(tier.nContainerType).F64(tier.dWeight).I32(v >= 11 ? tier.nWindRatio : 9);
  return s.Bytes();
}

TEST_F(DamagedStream, NodeBeingReadAtTheEndIsKeptAndNoFurtherNodeIsCreated) {
  const ShipLayout layout = SampleShip();
  ReadStream(StreamEndingInATier(14, layout), 14);
  ASSERT_EQ(theShip().BayCount(), 1u);
  ASSERT_EQ(theShip().Bay(0).RowCount(), 1u);
  ASSERT_EQ(theShip().Bay(0).Row(0).TierCount(), 1u);
  const SQmTierInfo& tier = TavoInterface::Row::GetTierInfo(0, 0, 0);
  const SQmTierInfo& written = layout.bays[0].rows[0].tiers[0].info;
  EXPECT_EQ(tier.nContainerType, written.nContainerType);
  EXPECT_EQ(tier.dWeight, written.dWeight);
  EXPECT_EQ(tier.nWindRatio, written.nWindRatio);
  // Every later read still happens: the line is empty, the numbers keep the
  // values of a new tier.
  EXPECT_EQ(tier.strContainerName, L"");
  EXPECT_EQ(tier.dConWidth, 2.438);
  EXPECT_EQ(tier.dRackStiffness2, 15.4);
  EXPECT_EQ(tier.strTierLabel, L"");
  // Corner 3 lies far beyond the end of the stream, so 700.0 is what the lashing of a new tier
  // holds.
  EXPECT_EQ(TavoInterface::Lash::GetLashInfo(0, 0, 0, 3).dLashValue1, 700.0);
}

TEST_F(DamagedStream, WindFlagBeyondTheEndGivesFullWindBeforeVersion11) {
  for (int v : {8, 9, 10}) {
    theShip().Init();
    std::vector<unsigned char> bytes = StreamEndingInATier(v, SampleShip());
    // Two of the four bytes are left, so the number counts as missing: the flag is expected at 0
    // and the ratio at 1, and the 9 must show up in neither.
    bytes.resize(bytes.size() - 2);  // the flag 9 only half there
    ReadStream(bytes, v);
    ASSERT_EQ(theShip().Bay(0).Row(0).TierCount(), 1u) << "version " << v;
    EXPECT_EQ(TavoInterface::Row::GetTierInfo(0, 0, 0).nWindRatio, 1);
    EXPECT_EQ(TavoInterface::Row::GetTierInfo(0, 0, 0).nLegacyWindFlag, 0);
  }
}

TEST_F(DamagedStream, NegativeCountsCountAsZeroAndTheStreamGoesOn) {
  ShipLayout layout = SampleShip();
  StreamBuilder s;
  PutShipRecord(s, 14, layout.info);
  s.I32(2).U8(1);
  // Bay 0: a negative item count, one row with a negative tier count, then a
  // second row as written.
  SQmBayInfo bay0 = layout.bays[0].info;
  bay0.nItemCount = -3;
  bay0.arrItemName.clear();
  bay0.arrItemValue1.clear();
  bay0.arrItemValue2.clear();
  PutBayRecord(s, 14, bay0);
  s.I32(2).U8(1);
  PutRowRecord(s, 14, layout.bays[0].rows[0].info);
  // The byte 1 already belongs to the next row. A reader that took a tier here would eat into that
  // row, and the comparison of rows[1] would fail.
  s.I32(-1).U8(1);
  PutRowNode(s, 14, layout.bays[0].rows[1]);
  // Bay 1: a negative row count, then nothing.
  s.U8(1);
  PutBayRecord(s, 14, layout.bays[1].info);
  // INT_MIN has no positive counterpart in an int, so it also covers code that would negate the
  // count.
  s.I32(INT_MIN);
  ReadStream(s.Bytes(), 14);

  ShipLayout expected = layout;
  // The stored count becomes 0 and does not keep the -3, so it agrees with the empty lists.
  expected.bays[0].info.nItemCount = 0;
  expected.bays[0].info.arrItemName.clear();
  expected.bays[0].info.arrItemValue1.clear();
  expected.bays[0].info.arrItemValue2.clear();
  expected.bays[0].rows[0].tiers.clear();
  expected.bays[1].rows.clear();
  ExpectModel(AsReadAtVersion(expected, 14, 3));

  // A negative bay count: no bay, no error.
  StreamBuilder t;
  PutShipRecord(t, 14, layout.info);
  t.I32(-2);
  // The test does not call Init in between, so the bays of the first stream must be gone after
  // this read as well.
  ReadStream(t.Bytes(), 14);
  EXPECT_EQ(theShip().BayCount(), 0u);
}

TEST_F(DamagedStream, ItemListsEndWithTheStream) {
  struct Case {
    const char* where;
    int names;       // whole names in the stream
    int values1;     // whole first values
    bool halfValue;  // half a value after them
    std::vector<std::wstring> expectNames;
    std::vector<double> expectValues1;
  };
  // The end is noticed by the read that fails, so two names of five give three entries and three
  // give four. With five names the count is met first and no extra entry appears.
  const Case cases[] = {
      // The end came while reading the third name: it is kept, empty.
      {"after two names", 2, 0, false, {L"n0", L"n1", L""}, {0.0, 0.0, 0.0}},
      {"after three names", 3, 0, false, {L"n0", L"n1", L"n2", L""}, {0.0, 0.0, 0.0, 0.0}},
      {"in the first values", 5, 1, true, {L"n0", L"n1", L"n2", L"n3", L"n4"}, {10.0, 0.0, 0.0, 0.0, 0.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    SQmBayInfo bay;
    StreamBuilder s;
    SQmBayInfo written;
    written.nItemCount = 0;
    PutBayRecord(s, 14, written);
    std::vector<unsigned char> bytes = s.Bytes();
    // With no items the count is the last four bytes of the record; they are cut off and replaced
    // by a count of 5.
    bytes.resize(bytes.size() - 4);
    StreamBuilder t;
    t.Raw(bytes).I32(5);
    for (int k = 0; k < c.names; ++k) t.Line(L"n" + std::to_wstring(k));
    for (int k = 0; k < c.values1; ++k) t.F64(10.0 + k);
    if (c.halfValue) t.U8(1).U8(2).U8(3);
    CMemoryArchive ar(t.Bytes());
    // An entry from before the read shows that the list is replaced, not extended.
    bay.arrItemName = {L"old"};
    bay.Read(&ar);
    EXPECT_EQ(bay.arrItemName, c.expectNames);
    // The count follows the names kept, for instance 3 instead of the declared 5, and both value
    // lists are filled with zeros to that length.
    EXPECT_EQ(bay.nItemCount, static_cast<int>(c.expectNames.size()));
    EXPECT_EQ(bay.arrItemValue1, c.expectValues1);
    EXPECT_EQ(bay.arrItemValue2, std::vector<double>(c.expectNames.size(), 0.0));
  }
}

TEST_F(DamagedStream, HugeCountsNearTheEndReadInMillisecondsWithSmallMemory) {
  const ShipLayout layout = SampleShip();
  struct Case {
    const char* where;
    std::vector<unsigned char> bytes;
  };
  std::vector<Case> cases;
  {
    StreamBuilder s;
    PutShipRecord(s, 14, layout.info);
    s.I32(1).U8(1);
    PutBayRecord(s, 14, layout.bays[1].info);
    // Three bytes follow a count of 2147483647. Reserving memory for the count, or looping over it
    // after the end, would break the limits checked below.
    s.I32(INT_MAX).U8(1).U8(2).U8(3);
    cases.push_back({"rows", s.Bytes()});
  }
  {
    StreamBuilder s;
    PutShipRecord(s, 14, layout.info);
    s.I32(1).U8(1);
    PutBayRecord(s, 14, layout.bays[1].info);
    s.I32(1).U8(1);
    PutRowRecord(s, 14, layout.bays[1].rows[0].info);
    s.I32(INT_MAX).U8(1).U8(2).U8(3);
    cases.push_back({"tiers", s.Bytes()});
  }
  {
    StreamBuilder s;
    PutShipRecord(s, 14, layout.info);
    s.I32(INT_MAX).U8(1).U8(2);
    cases.push_back({"bays", s.Bytes()});
  }
  {
    SQmBayInfo bay;
    bay.nItemCount = 0;
    StreamBuilder s;
    PutShipRecord(s, 14, layout.info);
    s.I32(1).U8(1);
    PutBayRecord(s, 14, bay);
    std::vector<unsigned char> bytes = s.Bytes();
    bytes.resize(bytes.size() - 4);
    StreamBuilder t;
    t.Raw(bytes).I32(INT_MAX).Line(u"x").U8(0x41);
    cases.push_back({"items", t.Bytes()});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    theShip().Init();
    const auto start = std::chrono::steady_clock::now();
    ReadStream(c.bytes, 14);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The limit is wide for a slow machine, yet far below what two thousand million rounds of
    // reading would take.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 200);
    EXPECT_LE(theShip().BayCount(), 1u);
    if (theShip().BayCount() == 1) {
      const CTavoEntBay& bay = theShip().Bay(0);
      EXPECT_LE(bay.RowCount(), 1u);
      // One whole name, "x", and the empty one that was being read when the end came.
      EXPECT_LE(bay.GetInfo().arrItemName.size(), 2u);
      EXPECT_EQ(bay.GetInfo().arrItemValue1.size(), bay.GetInfo().arrItemName.size());
      if (bay.RowCount() == 1) {
        EXPECT_LE(bay.Row(0).TierCount(), 1u);
      }
    }
  }
}

}  // namespace
}  // namespace TavoPersistTest
