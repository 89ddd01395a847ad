// LastReadComplete and LastReadPosition after reads of whole, cut and
// inconsistent streams of both archive families.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "persist/CurrentStreams.h"
#include "persist/LegacyStreams.h"
#include "persist/ModelCheck.h"

namespace TavoPersistTest {
namespace {

using TavoInterface::Ship::LastReadComplete;
using TavoInterface::Ship::LastReadPosition;
using TavoInterface::Ship::ReadPosition;

// Checks what LastReadComplete and LastReadPosition report after whole, cut, inconsistent and
// refused reads. Streams of versions 8 to 14 go through Ship::Read, those of versions 0 to 7
// through Ship::ReadLowVersionData. One group of tests cuts a stream at many sizes and follows the
// reported position as it moves forward; another builds streams up to a chosen node and compares
// the whole position. The result of the last read is global, so each check has to follow its read
// directly, before another read or ResetAll replaces it.
std::vector<unsigned char> Cut(const std::vector<unsigned char>& bytes, std::size_t size) {
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)};
}

// The node and corner of a position, for the order in which a read meets them.
using Part = std::pair<std::string, int>;

// Tuples compare from left to right and -1 marks a level not reached, so (0,-1,-1) < (0,0,-1) <
// (0,0,0) < (0,1,-1) is the order of reading. The corner is left out because it does not grow
// steadily: the centre, which follows corner 3 in a current stream, reports -1.
std::tuple<int, int, int> Level(const ReadPosition& p) { return {p.bay, p.row, p.tier}; }

// Adds to the fixture the legacy read and the prefix loop that the tests for both archive families
// share.
class ReadCompleteness : public PersistTest {
 protected:
  // The number of bays is an argument of the legacy read, so a test can ask for more bays than the
  // stream holds, or for none.
  static void ReadLegacy(const std::vector<unsigned char>& bytes, int v, int bays) {
    SetVersion(v);
    CMemoryArchive ar(bytes);
    TavoInterface::Ship::ReadLowVersionData(bays, &ar);
  }

  // Reads the strict prefixes of full (every step-th size) with read: none
  // may count as complete; each says it was cut, and the places where the
  // prefixes end never go back. Returns the parts met in tier 0 of row 0 of
  // bay 0, in order, and fills kinds with every node kind met.
  template <typename ReadFn>
  static std::vector<Part> ReadPrefixes(const std::vector<unsigned char>& full, std::size_t step, ReadFn read,
                                        std::vector<std::string>& kinds) {
    std::vector<Part> parts;
    // The lowest possible level, equal to that of a cut inside the ship record, so the first
    // prefix passes the comparison below.
    std::tuple<int, int, int> last{-1, -1, -1};
    // Starts with the empty stream and stops short of the full size. With 10 bytes and step 3 the
    // sizes are 0, 3, 6 and 9.
    for (std::size_t size = 0; size < full.size(); size += step) {
      // Each prefix is read into an empty ship, so bays left by the previous one cannot affect the
      // result.
      theShip().Init();
      read(Cut(full, size));
      const ReadPosition p = LastReadPosition();
      EXPECT_FALSE(LastReadComplete()) << size << " of " << full.size() << " bytes";
      EXPECT_FALSE(p.complete);
      EXPECT_TRUE(p.truncated) << size << " bytes";
      EXPECT_FALSE(p.where.empty());
      // Equal levels are allowed, since many neighbouring cuts fall into the same record; only a
      // step back is an error.
      EXPECT_GE(Level(p), last) << size << " bytes: " << p.where;
      last = Level(p);
      // A linear search keeps the kinds in the order of their first appearance, which the tests
      // compare.
      bool known = false;
      for (const std::string& k : kinds) known = known || k == p.node;
      if (!known) kinds.push_back(p.node);
      // Only a repeat of the last part is dropped. A part that came up again after a different one
      // would be listed twice and fail the caller's comparison.
      if (p.bay == 0 && p.row == 0 && p.tier == 0 &&
          (parts.empty() || parts.back() != Part{p.node, p.corner}))
        parts.emplace_back(p.node, p.corner);
      // One wrong prefix usually means many, so the loop ends at the first. HasFailure covers the
      // whole test, so after a failure in an earlier version this loop ends after one prefix.
      if (::testing::Test::HasFailure()) break;
    }
    return parts;
  }
};

TEST_F(ReadCompleteness, WholeStreamsOfEveryVersionAreComplete) {
  for (int v = 8; v <= 14; ++v) {
    theShip().Init();
    ReadStream(ShipStream(v, SampleShip()), v);
    EXPECT_TRUE(LastReadComplete()) << "version " << v << ": " << LastReadPosition().where;
    const ReadPosition p = LastReadPosition();
    EXPECT_TRUE(p.complete);
    EXPECT_FALSE(p.truncated);
    // A complete read names no place: node and where are both empty.
    EXPECT_EQ(p.node, "");
    EXPECT_EQ(p.where, "");
  }
  for (int v = 0; v <= 7; ++v) {
    theShip().Init();
    LegacyDistinct d;
    // Two bays are written and two are asked for; the first has rows of one and two tiers, the
    // second a single row of one tier.
    ReadLegacy(LegacyStream(v, {SampleLegacyBay(d, {1, 2}), SampleLegacyBay(d, {1})}), v, 2);
    EXPECT_TRUE(LastReadComplete()) << "legacy version " << v << ": " << LastReadPosition().where;
  }
}

TEST_F(ReadCompleteness, NoStrictPrefixOfACurrentStreamIsComplete) {
  // The oldest and the newest version that Ship::Read accepts.
  for (int v : {8, 14}) {
    SCOPED_TRACE("version " + std::to_string(v));
    std::vector<std::string> kinds;
    const std::vector<Part> parts = ReadPrefixes(
        ShipStream(v, SampleShip()), 1, [v](const auto& bytes) { ReadStream(bytes, v); }, kinds);
    // Reading starts with the ship record and goes down the tree; within a tier the corners come
    // before the centre.
    EXPECT_EQ(kinds, (std::vector<std::string>{"ship", "bay", "row", "tier", "corner", "centre"}));
    EXPECT_EQ(parts,
              (std::vector<Part>{
                  {"tier", -1}, {"corner", 0}, {"corner", 1}, {"corner", 2}, {"corner", 3}, {"centre", -1}}));
  }
}

TEST_F(ReadCompleteness, NoStrictPrefixOfALegacyStreamIsComplete) {
  // Every prefix of the smallest layout; every third of the largest, whose
  // tiers carry 25 slots of every result array.
  for (const auto& [v, step] : {std::pair<int, std::size_t>{0, 1}, {7, 3}}) {
    SCOPED_TRACE("legacy version " + std::to_string(v));
    LegacyDistinct d;
    const std::vector<unsigned char> full =
        LegacyStream(v, {SampleLegacyBay(d, {1}), SampleLegacyBay(d, {1})});
    std::vector<std::string> kinds;
    // The init capture v = v is needed because a structured binding cannot be captured by plain
    // name before C++20.
    const std::vector<Part> parts = ReadPrefixes(
        full, step, [v = v](const auto& bytes) { ReadLegacy(bytes, v, 2); }, kinds);
    // There is no ship kind in this family: the stream begins with a bay. The centre comes before
    // the corners here, and lashing and results follow them.
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"bay", "row", "tier", "centre", "corner", "lashing", "results"}));
    // Lashing and results are reported for the tier as a whole, so their corner is -1.
    EXPECT_EQ(parts, (std::vector<Part>{{"tier", -1},
                                        {"centre", -1},
                                        {"corner", 0},
                                        {"corner", 1},
                                        {"corner", 2},
                                        {"corner", 3},
                                        {"lashing", -1},
                                        {"results", -1}}));
  }
}

// A stream of the sample ship (two bays: 2 rows of 2 tiers, then 1 row of 1
// tier) cut at a few places, built with the tests' own writer up to there.
struct CutCase {
  const char* what;
  // A plain function pointer, so the lambdas in the table must not capture; version and ship reach
  // them as arguments.
  std::vector<unsigned char> (*bytes)(int v, const ShipLayout& ship);
  ReadPosition expected;
};

// Ends after the number of bay entries and the presence byte of the first, so the next byte is the
// start of bay 0's record.
StreamBuilder UpToFirstBay(int v, const ShipLayout& ship) {
  StreamBuilder s;
  PutShipRecord(s, v, ship.info);
  s.I32(2).U8(1);
  return s;
}

// Ends just before the given tier of the given row in bay 0. Both counts are written as 2, which
// fits only the first sample bay with its two rows of two tiers. For row 1, tier 0 it writes row 0
// whole, then the presence byte, record and tier count of row 1. Rows carry a presence byte, tiers
// do not.
StreamBuilder UpToTier(int v, const ShipLayout& ship, int row, int tier) {
  StreamBuilder s = UpToFirstBay(v, ship);
  const BayLayout& bay = ship.bays[0];
  PutBayRecord(s, v, bay.info);
  s.I32(2);
  for (int r = 0; r < row; ++r) {
    s.U8(1);
    PutRowNode(s, v, bay.rows[static_cast<std::size_t>(r)]);
  }
  const RowLayout& target = bay.rows[static_cast<std::size_t>(row)];
  s.U8(1);
  PutRowRecord(s, v, target.info);
  s.I32(2);
  for (int t = 0; t < tier; ++t) PutTierNode(s, v, target.tiers[static_cast<std::size_t>(t)]);
  return s;
}

// Builds the expected position of a cut stream. Indexes count from 0, with -1 for a level not
// reached and 0 for a count not yet known, while the text in where counts from 1.
ReadPosition Place(const char* node, int bay, int bays, int row, int rows, int tier, int tiers, int corner,
                   const char* where) {
  ReadPosition p;
  p.complete = false;
  p.truncated = true;
  p.node = node;
  p.bay = bay;
  p.bayCount = bays;
  p.row = row;
  p.rowCount = rows;
  p.tier = tier;
  p.tierCount = tiers;
  p.corner = corner;
  p.where = where;
  return p;
}

TEST_F(ReadCompleteness, PositionNamesTheNodeWhereTheStreamEnds) {
  const CutCase cases[] = {
      {"inside the ship record", [](int, const ShipLayout&) { return std::vector<unsigned char>(9, 'A'); },
       Place("ship", -1, 0, -1, 0, -1, 0, -1, "the ship record")},
      {"inside the first bay record",
       [](int v, const ShipLayout& ship) {
         StreamBuilder s = UpToFirstBay(v, ship);
         // The name and one double are only the beginning of the record, so the read stops inside
         // it.
         s.Line(ship.bays[0].info.szBayName).F64(1.0);
         return s.Bytes();
       },
       Place("bay", 0, 2, -1, 0, -1, 0, -1, "bay 1 of 2")},
      {"inside the item names of the first bay",
       [](int v, const ShipLayout& ship) {
         StreamBuilder s = UpToFirstBay(v, ship);
         PutBayRecord(s, v, ship.bays[0].info);
         std::vector<unsigned char> bytes = s.Bytes();
         // Takes off 2 * 8 * 3 + 4 = 52 bytes: two arrays of three doubles, and four bytes of the
         // last name. Version 9 has no item arrays, so there the cut falls among other fields of
         // the same record and the expected place is the same.
         bytes.resize(bytes.size() - 2 * 8 * 3 - 4);  // the values and most of the last name missing
         return bytes;
       },
       Place("bay", 0, 2, -1, 0, -1, 0, -1, "bay 1 of 2")},
      {"before the presence byte of the second bay",
       [](int v, const ShipLayout& ship) {
         StreamBuilder s = UpToFirstBay(v, ship);
         // The presence byte of the first bay is already written, so the stream ends exactly
         // between two bays. The position must already name the second one.
         PutBayNode(s, v, ship.bays[0]);
         return s.Bytes();
       },
       Place("bay", 1, 2, -1, 0, -1, 0, -1, "bay 2 of 2")},
      {"inside the record of the second row",
       [](int v, const ShipLayout& ship) {
         StreamBuilder s = UpToTier(v, ship, 1, 0);
         std::vector<unsigned char> bytes = s.Bytes();
         // The stream ends with the four-byte tier count of row 1. Removing 20 bytes takes that
         // and 16 bytes of the row record, so the tier count is still 0 in the expected position.
         bytes.resize(bytes.size() - 20);
         return bytes;
       },
       Place("row", 0, 2, 1, 2, -1, 0, -1, "bay 1 of 2, row 2 of 2")},
      {"inside the record of the second tier",
       [](int v, const ShipLayout& ship) {
         StreamBuilder s = UpToTier(v, ship, 0, 1);
         s.I32(1).F64(2.0);
         return s.Bytes();
       },
       Place("tier", 0, 2, 0, 2, 1, 2, -1, "bay 1 of 2, row 1 of 2, tier 2 of 2")},
      {"inside corner 2 of the first tier",
       [](int v, const ShipLayout& ship) {
         StreamBuilder s = UpToTier(v, ship, 0, 0);
         const TierLayout& tier = ship.bays[0].rows[0].tiers[0];
         PutTierRecord(s, v, tier.info);
         // Corners 0 and 1 are written whole, corner 2 only with its point and the first int of
         // its lashing. The reported corner is 2, which the text calls corner 3 of 4.
         for (std::size_t k = 0; k < 2; ++k) {
           PutPointRecord(s, tier.points[k]);
           PutLashRecord(s, v, tier.lash[k]);
         }
         PutPointRecord(s, tier.points[2]);
         s.I32(5);
         return s.Bytes();
       },
       Place("corner", 0, 2, 0, 2, 0, 2, 2, "bay 1 of 2, row 1 of 2, tier 1 of 2, corner 3 of 4")},
      {"inside the centre of the first tier",
       [](int v, const ShipLayout& ship) {
         StreamBuilder s = UpToTier(v, ship, 0, 1);
         std::vector<unsigned char> bytes = s.Bytes();
         // The centre is the last part of a tier, so cutting eight bytes after the whole first
         // tier ends inside it.
         bytes.resize(bytes.size() - 8);
         return bytes;
       },
       Place("centre", 0, 2, 0, 2, 0, 2, -1, "bay 1 of 2, row 1 of 2, tier 1 of 2, centre point")},
  };
  const ShipLayout ship = SampleShip();
  for (int v : {9, 14}) {
    for (const CutCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", version " + std::to_string(v));
      // Starts every case from an empty ship; the cases share one test and so only one SetUp.
      theShip().Init();
      ReadStream(c.bytes(v, ship), v);
      const ReadPosition p = LastReadPosition();
      EXPECT_FALSE(LastReadComplete());
      EXPECT_EQ(p.complete, c.expected.complete);
      EXPECT_EQ(p.truncated, c.expected.truncated);
      EXPECT_EQ(p.node, c.expected.node);
      EXPECT_EQ(std::make_tuple(p.bay, p.bayCount, p.row, p.rowCount, p.tier, p.tierCount, p.corner),
                std::make_tuple(c.expected.bay, c.expected.bayCount, c.expected.row, c.expected.rowCount,
                                c.expected.tier, c.expected.tierCount, c.expected.corner));
      EXPECT_EQ(p.where, c.expected.where);
    }
  }
}

TEST_F(ReadCompleteness, Version14BayCountMustMatchTheBaysRead) {
  ShipLayout ship = SampleShip();
  // The stream still holds two bay entries, so only the ship record's own count is wrong.
  ship.info.nBayCount = 3;  // two bay entries follow
  ReadStream(ShipStream(14, ship), 14);
  EXPECT_FALSE(LastReadComplete());
  ReadPosition p = LastReadPosition();
  // Nothing is missing at the end of the stream: the read is incomplete because of the mismatch
  // alone, and the place named is the ship record.
  EXPECT_FALSE(p.truncated);
  EXPECT_EQ(p.node, "ship");
  EXPECT_EQ(p.where, "the ship record declares 3 bays, the stream holds 2");

  // Older versions do not tie the record's count to the entries.
  theShip().Init();
  ReadStream(ShipStream(13, ship), 13);
  EXPECT_TRUE(LastReadComplete()) << LastReadPosition().where;

  // An entry marked absent leaves a declared bay unread.
  ship.info.nBayCount = 2;
  StreamBuilder s;
  PutShipRecord(s, 14, ship.info);
  // Two entries are announced and the first is present. The 0 written after its node marks the
  // second as absent, and no record follows it.
  s.I32(2).U8(1);
  PutBayNode(s, 14, ship.bays[0]);
  s.U8(0);
  theShip().Init();
  ReadStream(s.Bytes(), 14);
  // An absent entry adds no bay to the model, which leaves one bay against the two declared.
  EXPECT_EQ(theShip().BayCount(), 1u);
  EXPECT_FALSE(LastReadComplete());
  EXPECT_EQ(LastReadPosition().where, "the ship record declares 2 bays, the stream holds 1");
  EXPECT_EQ(LastReadPosition().absentBays, 1);

  // Before version 14 an absent entry is no fault of the stream, but it is
  // counted; so is an absent row entry.
  ship.bays[0].rows.pop_back();
  StreamBuilder older;
  PutShipRecord(older, 12, ship.info);
  older.I32(2).U8(1);
  PutBayRecord(older, 12, ship.bays[0].info);
  // Two row entries: the first absent, the second present. The last byte, written after the row
  // node, marks the second bay as absent.
  older.I32(2).U8(0).U8(1);
  PutRowNode(older, 12, ship.bays[0].rows[0]);
  older.U8(0);
  theShip().Init();
  ReadStream(older.Bytes(), 12);
  EXPECT_TRUE(LastReadComplete()) << LastReadPosition().where;
  EXPECT_EQ(LastReadPosition().absentBays, 1);
  EXPECT_EQ(LastReadPosition().absentRows, 1);
  // The absent entry leaves no gap, so the bay holds just the row that was present.
  EXPECT_EQ(theShip().Bay(0).RowCount(), 1u);
}

TEST_F(ReadCompleteness, LegacyPositionNamesTheBayRowAndTier) {
  LegacyDistinct d;
  const LegacyBay bay = SampleLegacyBay(d, {1, 2});
  const std::vector<unsigned char> full = LegacyStream(3, {bay});
  // Asking for more bays than the stream holds: the stream ends at the start
  // of the second.
  ReadLegacy(full, 3, 2);
  EXPECT_FALSE(LastReadComplete());
  ReadPosition p = LastReadPosition();
  EXPECT_TRUE(p.truncated);
  EXPECT_EQ(p.node, "bay");
  // bayCount is the number asked for, not the number in the stream, and index 1 is the second bay.
  EXPECT_EQ(std::make_pair(p.bay, p.bayCount), std::make_pair(1, 2));
  EXPECT_EQ(p.where, "bay 2 of 2");

  // Cut inside the results of the second tier of the second row.
  theShip().Init();
  // The results of the last tier end a legacy stream, so taking 100 bytes off the end cuts into
  // them.
  ReadLegacy(Cut(full, full.size() - 100), 3, 1);
  p = LastReadPosition();
  EXPECT_EQ(p.node, "results");
  EXPECT_EQ(std::make_tuple(p.bay, p.bayCount, p.row, p.rowCount, p.tier, p.tierCount),
            std::make_tuple(0, 1, 1, 2, 1, 2));
  EXPECT_EQ(p.where, "bay 1 of 1, row 2 of 2, tier 2 of 2, results");
}

TEST_F(ReadCompleteness, ReadsThatReadNothingAndResetAllAreNotComplete) {
  ReadStream(ShipStream(14, SampleShip()), 14);
  // Makes sure the flag is true first; otherwise the check after ResetAll would pass without any
  // reset.
  ASSERT_TRUE(LastReadComplete());
  ResetAll();
  EXPECT_FALSE(LastReadComplete());
  EXPECT_EQ(LastReadPosition().where, "no archive has been read");
  EXPECT_FALSE(LastReadPosition().truncated);

  // A refused read must say why in where and must not count as cut, since no stream ended early.
  const auto expectNothingRead = [](const char* where) {
    EXPECT_FALSE(LastReadComplete());
    EXPECT_FALSE(LastReadPosition().truncated);
    EXPECT_EQ(LastReadPosition().where, where);
  };
  // A good read comes first, so the refused call has to replace a complete result and cannot
  // simply leave the old one.
  ReadStream(ShipStream(14, SampleShip()), 14);
  TavoInterface::Ship::Read(nullptr);
  expectNothingRead("no archive");
  // The bytes are a valid version 14 stream; the loading version alone makes Read refuse them. The
  // same holds for version 15 below.
  ReadStream(ShipStream(14, SampleShip()), 7);
  expectNothingRead("file version 7 is not read by Ship::Read (it reads versions 8 to 14)");
  ReadStream(ShipStream(14, SampleShip()), 15);
  expectNothingRead("file version 15 is newer than this library reads (14)");

  LegacyDistinct d;
  const std::vector<unsigned char> legacy = LegacyStream(5, {SampleLegacyBay(d, {1})});
  ReadLegacy(legacy, 5, 0);
  expectNothingRead("no bays asked for (nBays 0)");
  theShip().Init();
  // Version 8 is the first that ReadLowVersionData refuses, and the first that Ship::Read accepts.
  ReadLegacy(legacy, 8, 1);
  expectNothingRead("file version 8 is not an old layout (Ship::ReadLowVersionData reads versions 0 to 7)");
}

}  // namespace
}  // namespace TavoPersistTest
