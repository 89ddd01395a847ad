// Streams of the layouts before version 8, written item by item from their
// tables by the tests' own byte writer, and a sample of them in which every
// item, kept or not, holds a value of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "persist/StreamBuilder.h"

namespace TavoPersistTest {

// Stands seven times in a tier: as the centre, the four corners and two further points. Its flags
// count from 0 here, so flags[1] is flag 2.
struct LegacyPoint {
  std::int32_t id = 0;
  double x = 0, y = 0, z = 0, w = 0;
  std::array<unsigned, 5> flags{};  // flags 1 to 5
};

constexpr int kLegacyArrayCount = 44;  // arrays 31 and 32 only from version 2

// The members stand close to stream order, so PutLegacyTier can be followed beside them. All
// versions share this struct; the writer leaves out what a version lacks, and the values left out
// remain here for the tests to know.
struct LegacyTier {
  std::int32_t tierId = 0;
  std::u16string label, containerName;
  unsigned tierFlag = 0;
  std::int32_t containerType = 0;
  std::array<double, 3> centre{}, dims{};
  double tierGap = 0;
  std::array<double, 2> rack{};
  unsigned windFlag = 0;
  std::array<unsigned, 2> twoBytes{};
  std::int32_t lashState = 0;
  unsigned highCornerLoad = 0;
  double weight = 0;
  unsigned outFlag2 = 0, outFlag1 = 0;
  std::array<std::int32_t, 3> worst{};
  std::array<std::int32_t, 4> casesUnlashed{}, casesEnd2{}, casesEnd1{};
  std::array<double, 4> ratios{};
  LegacyPoint centrePoint;
  std::array<LegacyPoint, 4> corners;
  // The tier lashing block.
  std::array<unsigned, 2> lashFlags{};
  std::int32_t lashKind = 0, lashOther = 0;
  double upperLength = 0, upperAngle = 0, rodArea = 0, rodE = 0;
  std::array<double, 3> lashThree{};
  std::array<double, 2> lashTwo{};
  double lashOne = 0;
  std::array<LegacyPoint, 2> further;
  double rodDiameter = 0, bottomGap = 0;
  // results[a][s]: array a (0-based, stream order of the 44), slot s.
  std::array<std::array<double, 25>, kLegacyArrayCount> results{};
};

struct LegacyRow {
  std::int32_t rowId = 0;
  std::u16string label;
  std::int32_t bridgeTier = 0, firstTier = 0, endTier = 0;
  unsigned mixed = 0;
  double stackWeight = 0, lashedMax = 0, unlashedMax = 0;
  std::array<double, 4> bridge{};
  // Kept apart from the vector so that a test can write a negative count or one that promises more
  // tiers than follow.
  std::int32_t tierCount = 0;  // as written; normally tiers.size()
  std::vector<LegacyTier> tiers;
};

// Members named by a type and a number, and groups such as five, eleven and four, have no
// counterpart in the expected bay; they are there to give the stream its right length.
struct LegacyBay {
  std::array<double, 5> five{};
  double gm = 0;
  std::int32_t bayNo = 0;
  unsigned byte4 = 0;
  std::u16string name, text;
  std::int32_t rowCount = 0;  // as written; normally rows.size()
  std::int32_t int8 = 0, tiersPerRow = 0, int10 = 0;
  std::array<unsigned, 2> bytes11{};
  unsigned unlashed = 0, forward = 0, byte14 = 0;
  std::int32_t route = 0, int16 = 0;
  std::array<double, 3> position{};
  std::array<double, 11> eleven{};
  std::array<double, 4> motions{};
  std::array<double, 5> gaps{};
  unsigned deck = 0;
  std::array<double, 2> bayResults{};
  std::array<double, 4> four{};
  std::vector<LegacyRow> rows;
};

// A point takes 36 bytes in versions 0 and 1, 40 with the four flags of version 2 and 41 from
// version 3 on.
inline void PutLegacyPoint(StreamBuilder& s, int v, const LegacyPoint& p) {
  s.I32(p.id).F64(p.x).F64(p.y).F64(p.z).F64(p.w);
  if (v >= 2) {
    for (int f = 0; f < 4; ++f) s.U8(p.flags[static_cast<std::size_t>(f)]);
  }
  if (v >= 3) s.U8(p.flags[4]);
}

// Writes one tier in stream order. The sequence of these calls is the layout itself, so a swapped
// pair or a wrong version limit makes the tests demand a different format.
inline void PutLegacyTier(StreamBuilder& s, int v, const LegacyTier& t) {
  s.I32(t.tierId).Line(t.label).Line(t.containerName).U8(t.tierFlag).I32(t.containerType);
  for (double x : t.centre) s.F64(x);
  for (double x : t.dims) s.F64(x);
  s.F64(t.tierGap).F64(t.rack[0]).F64(t.rack[1]).U8(t.windFlag).U8(t.twoBytes[0]).U8(t.twoBytes[1]);
  s.I32(t.lashState).U8(t.highCornerLoad).F64(t.weight).U8(t.outFlag2).U8(t.outFlag1);
  for (auto x : t.worst) s.I32(x);
  for (auto x : t.casesUnlashed) s.I32(x);
  for (auto x : t.casesEnd2) s.I32(x);
  for (auto x : t.casesEnd1) s.I32(x);
  for (double x : t.ratios) s.F64(x);
  PutLegacyPoint(s, v, t.centrePoint);
  for (const auto& p : t.corners) PutLegacyPoint(s, v, p);
  s.U8(t.lashFlags[0]).U8(t.lashFlags[1]).I32(t.lashKind).I32(t.lashOther);
  s.F64(t.upperLength).F64(t.upperAngle).F64(t.rodArea).F64(t.rodE);
  for (double x : t.lashThree) s.F64(x);
  // Two numbers join here in version 2 and one more in version 3, all before the two further
  // points.
  if (v >= 2) s.F64(t.lashTwo[0]).F64(t.lashTwo[1]);
  if (v >= 3) s.F64(t.lashOne);
  for (const auto& p : t.further) PutLegacyPoint(s, v, p);
  // The item of version 4 comes before the one of version 3, so the order of these lines does not
  // follow the versions.
  if (v >= 4) s.F64(t.rodDiameter);
  if (v >= 3) s.F64(t.bottomGap);
  const int slots = v >= 3 ? 25 : 13;
  for (int a = 0; a < kLegacyArrayCount; ++a) {
    // Versions 0 and 1 thus hold 42 arrays of 13 slots, 4368 bytes; version 2 has 44 * 13 * 8 =
    // 4576 and later versions have 8800.
    if ((a == 30 || a == 31) && v < 2) continue;
    for (int k = 0; k < slots; ++k)
      s.F64(t.results[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)]);
  }
}

inline void PutLegacyRow(StreamBuilder& s, int v, const LegacyRow& r) {
  if (v >= 3) {
    s.I32(r.rowId);
  } else if (v >= 1) {
    // One byte in versions 1 and 2, so the id must lie between 0 and 255; version 0 writes none.
    s.U8(static_cast<unsigned>(r.rowId));
  }
  s.Line(r.label).I32(r.bridgeTier).I32(r.firstTier).I32(r.endTier).U8(r.mixed);
  s.F64(r.stackWeight).F64(r.lashedMax).F64(r.unlashedMax);
  for (double x : r.bridge) s.F64(x);
  // Writes the stored count, while the loop below goes by the vector, so the two may differ.
  s.I32(r.tierCount);
  for (const auto& t : r.tiers) PutLegacyTier(s, v, t);
}

inline void PutLegacyBay(StreamBuilder& s, int v, const LegacyBay& b) {
  for (double x : b.five) s.F64(x);
  s.F64(b.gm).I32(b.bayNo).U8(b.byte4).Line(b.name).Line(b.text);
  // The row count stands early in the bay, yet the rows follow after the whole bay record.
  s.I32(b.rowCount).I32(b.int8).I32(b.tiersPerRow).I32(b.int10).U8(b.bytes11[0]).U8(b.bytes11[1]);
  s.U8(b.unlashed).U8(b.forward).U8(b.byte14).I32(b.route).I32(b.int16);
  for (double x : b.position) s.F64(x);
  for (double x : b.eleven) s.F64(x);
  for (double x : b.motions) s.F64(x);
  for (double x : b.gaps) s.F64(x);
  s.U8(b.deck).F64(b.bayResults[0]).F64(b.bayResults[1]);
  if (v >= 2) {
    for (double x : b.four) s.F64(x);
  }
  for (const auto& r : b.rows) PutLegacyRow(s, v, r);
}

// Strings the bays together with no ship record and no count in front, so whoever reads the stream
// has to be told the number of bays.
inline std::vector<unsigned char> LegacyStream(int v, const std::vector<LegacyBay>& bays) {
  StreamBuilder s;
  for (const auto& b : bays) PutLegacyBay(s, v, b);
  return s.Bytes();
}

// ---------------------------------------------------------------------------
// The sample: distinct values everywhere; container data of a real box so
// that the derivation pass has a geometry to work on.
// ---------------------------------------------------------------------------

class LegacyDistinct {
 public:
  // The half is exact in binary, so values can be compared with ==, and it keeps a double from
  // equalling an integer of the same counter. The first call gives 1.5.
  double D() { return ++m_next + 0.5; }
  std::int32_t I() { return static_cast<std::int32_t>(++m_next) + 2000; }
  // Gives 3 to 202, which fits a byte and is neither 0 nor 1, so a flag kept as a number can be
  // told from one reduced to true or false. The values repeat after 200 steps of the counter.
  unsigned U() { return static_cast<unsigned>(++m_next % 200) + 3; }

 private:
  long m_next = 0;
};

inline LegacyPoint SampleLegacyPoint(LegacyDistinct& d) {
  LegacyPoint p;
  p.id = d.I();
  p.x = d.D();
  p.y = d.D();
  p.z = d.D();
  // Left at 0 so that no point carries a mark unless a derivation test sets one.
  p.w = 0.0;
  for (auto& f : p.flags) f = d.U();
  return p;
}

inline LegacyTier SampleLegacyTier(LegacyDistinct& d) {
  LegacyTier t;
  t.tierId = d.I();
  t.label = u"T" + std::u16string(1, static_cast<char16_t>(u'a' + d.U() % 26));
  // Fixed, because ExpectTier compares the container name with this same text.
  t.containerName = u"40'x8'6\"";
  t.tierFlag = 1;
  t.containerType = 15;
  for (auto& x : t.centre) x = d.D();
  // Width, length and height in metres; the hand values of the derivation tests rest on them and
  // on the gap of 0.02.
  t.dims = {2.438, 12.192, 2.591};
  t.tierGap = 0.02;
  t.rack = {3.5, 15.4};
  t.windFlag = d.U();
  t.twoBytes = {d.U(), d.U()};
  t.lashState = d.I();
  t.highCornerLoad = 1;
  t.weight = d.D();
  // The two output flags differ, so a swap of them would show.
  t.outFlag2 = 0;
  t.outFlag1 = 1;
  for (auto& x : t.worst) x = d.I();
  for (auto& x : t.casesUnlashed) x = d.I();
  for (auto& x : t.casesEnd2) x = d.I();
  for (auto& x : t.casesEnd1) x = d.I();
  for (auto& x : t.ratios) x = d.D();
  t.centrePoint = SampleLegacyPoint(d);
  for (auto& p : t.corners) p = SampleLegacyPoint(d);
  // Corners 0 and 1: flag 2 bLashC, flag 3 bLashD, flag 4 bLashA, flag 5 bLashB.
  for (std::size_t c = 0; c < 2; ++c) t.corners[c].flags = {7, 0, 0, 1, 0};
  t.lashFlags = {d.U(), d.U()};
  t.lashKind = 1;
  t.lashOther = d.I();
  t.upperLength = d.D();
  t.upperAngle = d.D();
  t.rodArea = 452.0;
  t.rodE = 140.0;
  for (auto& x : t.lashThree) x = d.D();
  for (auto& x : t.lashTwo) x = d.D();
  t.lashOne = d.D();
  for (auto& p : t.further) p = SampleLegacyPoint(d);
  t.rodDiameter = 24.0;
  t.bottomGap = d.D();
  // Fills the slots and arrays that older versions leave out as well, so a stray value in the
  // model could not pass for a zero.
  for (auto& array : t.results) {
    for (auto& x : array) x = d.D();
  }
  return t;
}

inline LegacyRow SampleLegacyRow(LegacyDistinct& d, int tiers) {
  LegacyRow r;
  r.rowId = 7;  // fits the one-byte id of versions 1 and 2
  // Gives labels from "01." to "09.", as the remainder runs from 0 to 8.
  r.label = u"0" + std::u16string(1, static_cast<char16_t>(u'1' + d.U() % 9)) + u".";
  r.bridgeTier = d.I();
  r.firstTier = d.I();
  r.endTier = d.I();
  r.mixed = 1;
  r.stackWeight = d.D();
  r.lashedMax = d.D();
  r.unlashedMax = d.D();
  for (auto& x : r.bridge) x = d.D();
  for (int k = 0; k < tiers; ++k) r.tiers.push_back(SampleLegacyTier(d));
  r.tierCount = tiers;
  return r;
}

// A bay of rows with the given numbers of tiers.
inline LegacyBay SampleLegacyBay(LegacyDistinct& d, const std::vector<int>& tiersPerRow) {
  LegacyBay b;
  for (auto& x : b.five) x = d.D();
  b.gm = d.D();
  b.bayNo = d.I();
  b.byte4 = d.U();
  b.name = u"Bay \u00C4";
  b.text = u"Legacy text";
  b.int8 = d.I();
  b.tiersPerRow = d.I();
  b.int10 = d.I();
  b.bytes11 = {d.U(), d.U()};
  b.unlashed = 0;
  b.forward = 1;
  b.byte14 = d.U();
  b.route = 2;
  b.int16 = d.I();
  for (auto& x : b.position) x = d.D();
  for (auto& x : b.eleven) x = d.D();
  for (auto& x : b.motions) x = d.D();
  // Bottom, tier and stack gap in millimetres, then two heights. The derivation takes the 400 as
  // its stack gap of 0.4 m, while its tier gap is the 0.02 of the tier and not the 30 here.
  b.gaps = {120.0, 30.0, 400.0, d.D(), d.D()};
  b.deck = 1;
  for (auto& x : b.bayResults) x = d.D();
  for (auto& x : b.four) x = d.D();
  for (int tiers : tiersPerRow) b.rows.push_back(SampleLegacyRow(d, tiers));
  // Matches the rows at first; a test that needs a wrong count changes it afterwards.
  b.rowCount = static_cast<std::int32_t>(b.rows.size());
  return b;
}

}  // namespace TavoPersistTest
