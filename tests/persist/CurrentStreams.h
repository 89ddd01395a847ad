// Streams of the archive versions 8 to 14, written item by item from the
// format's tables by the tests' own byte writer, and a sample model in which
// every stored field holds a value of its own.
#pragma once

#include <TavoCalcAPI/Records.h>

#include <array>
#include <string>
#include <vector>

#include "persist/StreamBuilder.h"

namespace TavoPersistTest {

// Holds a ship as plain nested data, turns it into the bytes of a chosen version and supplies a
// filled sample. The Put functions follow the nesting: each node function writes its own record,
// then the child nodes, and passes the version down to the records that depend on it. The Sample
// functions build the same tree from one shared Distinct counter. A new stored field needs a place
// both in its Put function, behind the right version check, and in its Sample function; otherwise
// comparisons miss it or fail.
struct TierLayout {
  SQmTierInfo info;
  std::array<SQmPointInfo, 5> points;  // corners 0..3, then the centre
  // Same order as points: PutTierNode writes entry k of both arrays as a pair.
  std::array<SQmLashInfo, 5> lash;
};

struct RowLayout {
  SQmRowInfo info;
  std::vector<TierLayout> tiers;
};

struct BayLayout {
  SQmBayInfo info;
  std::vector<RowLayout> rows;
};

// The number of bays exists twice, as info.nBayCount and as bays.size(). Both are written, and
// nothing here keeps them equal, which lets a test make them disagree.
struct ShipLayout {
  SQmShipInfo info;
  std::vector<BayLayout> bays;
};

// ---------------------------------------------------------------------------
// The items of each record, in stream order, for version v.
// ---------------------------------------------------------------------------

inline void PutShipRecord(StreamBuilder& s, int v, const SQmShipInfo& ship) {
  s.Line(ship.szShipName).F64(ship.dLength).F64(ship.dBreadth).F64(ship.dDepth).F64(ship.dDraught);
  s.F64(ship.dBlockCoef).I32(ship.nBayCount);
  // Versions 8 and 9 end the record at nBayCount, so it is four bytes shorter there.
  if (v >= 10) s.I32(ship.nRuleEdition);
}

inline void PutBayRecord(StreamBuilder& s, int v, const SQmBayInfo& b) {
  s.Line(b.szBayName).F64(b.dGM).F64(b.dBayPosX).F64(b.dRefX).F64(b.dRollAxisZ);
  // Flags of the bay record take four bytes, while those of the row and tier records take one.
  s.I32(b.nServiceRoute).I32(b.bOnDeck).F64(b.dBottomGap).F64(b.dTierGap);
  // These 12 bytes lie in the middle of the record, so a wrong version check would shift
  // everything from dStackGap on.
  if (v >= 10) s.F64(b.dMaxLiftDisplacement).I32(b.bSecondStage);
  s.F64(b.dStackGap).F64(b.dDeckBaseZ).F64(b.dHoldBaseZ).F64(b.dLashSupportStiffness);
  s.I32(b.nExtraInt).F64(b.dExtra6).I32(b.nBayNo).Line(b.strBayText);
  s.I32(b.nTotalRows).I32(b.nTotalTiers).I32(b.bUnlashed).I32(b.bForward);
  s.F64(b.dCogX).F64(b.dCogY).F64(b.dCogZ).F64(b.dRollAngle).F64(b.dPitchAngle);
  s.F64(b.dRollPeriod).F64(b.dPitchPeriod).F64(b.dTotalWeight).F64(b.dMeanUtilPercent);
  s.I32(b.nAllowLashForce).I32(b.nAllowCornerLoad).I32(b.nAllowCornerLoadHigh).I32(b.nAllowShearForce);
  if (v >= 14) {
    // The count comes from the field but the loops run over the lists themselves, so a valid
    // stream needs all three lists to hold nItemCount elements. They are written one whole list
    // after another, not item by item.
    s.F64(b.dExtra4).F64(b.dExtra5).I32(b.nItemCount);
    for (const auto& name : b.arrItemName) s.Line(name);
    for (double value : b.arrItemValue1) s.F64(value);
    for (double value : b.arrItemValue2) s.F64(value);
  }
}

inline void PutRowRecord(StreamBuilder& s, int v, const SQmRowInfo& r) {
  s.I32(r.nBridgeTier);
  // Added between two older items, whereas dBaseZ of version 14 was added at the end.
  if (v >= 10) s.F64(r.dBridgeHeight);
  s.I32(r.nRowId).Line(r.strRowLabel).I32(r.nFirstTier).I32(r.nEndTier).U8(r.bMixedLength ? 1 : 0);
  s.F64(r.dStackWeight).F64(r.dMaxRatioLashed).F64(r.dMaxRatioUnlashed);
  s.F64(r.dBridgeInnerY).F64(r.dBridgeOuterY).F64(r.dBridgeZ).F64(r.dBridgeX).F64(r.dRowExtra);
  if (v >= 14) s.F64(r.dBaseZ);
}

// Item 3 is nWindRatio from version 11, the wind flag (nLegacyWindFlag) before.
inline void PutTierRecord(StreamBuilder& s, int v, const SQmTierInfo& t) {
  // Either choice is a four-byte integer, so the tier record has the same layout in every version
  // and only the meaning of this item changes.
  s.I32(t.nContainerType).F64(t.dWeight).I32(v >= 11 ? t.nWindRatio : t.nLegacyWindFlag);
  s.Line(t.strContainerName).F64(t.dConWidth).F64(t.dConLength).F64(t.dConHeight);
  s.F64(t.dGapBelowTier).F64(t.dGapBelowStack).F64(t.dRackStiffness1).F64(t.dRackStiffness2);
  s.I32(t.nLashState).I32(t.nTierId).Line(t.strTierLabel).U8(t.bTierFlag ? 1 : 0);
  s.F64(t.dCenterX).F64(t.dCenterY).F64(t.dCenterZ).U8(t.bHighCornerLoad ? 1 : 0);
  s.I32(t.nTierExtra1).I32(t.nTierExtra2);
}

inline void PutPointRecord(StreamBuilder& s, const SQmPointInfo& p) {
  s.F64(p.dX).F64(p.dY).F64(p.dZ).F64(p.dW);
}

inline void PutLashRecord(StreamBuilder& s, int v, const SQmLashInfo& l) {
  s.I32(l.nLashKind).I32(l.bLashA).I32(l.bLashB).I32(l.bLashC).I32(l.bLashD);
  s.F64(l.dRodE).F64(l.dRodArea).F64(l.dRodDiameter).F64(l.dUpperLength).F64(l.dLowerLength);
  s.F64(l.dUpperAngle).F64(l.dLowerAngle);
  // Adds 48 bytes ahead of nCornerId: the record has 20 + 56 + 4 + 48 = 128 bytes up to version 12
  // and 176 from version 13.
  if (v >= 13) {
    s.F64(l.dLashValue1).F64(l.dLashValue2).F64(l.dLashValue3);
    s.F64(l.dLashValue4).F64(l.dLashValue5).F64(l.dLashValue6);
  }
  s.I32(l.nCornerId).F64(l.dKhUpper).F64(l.dKhLower);
  s.F64(l.dUpperForceEnd2).F64(l.dUpperForceEnd1).F64(l.dLowerForceEnd2).F64(l.dLowerForceEnd1);
}

inline void PutTierNode(StreamBuilder& s, int v, const TierLayout& t) {
  PutTierRecord(s, v, t.info);
  // No count is written, because a tier has exactly five points and lashings.
  for (std::size_t k = 0; k < 5; ++k) {
    PutPointRecord(s, t.points[k]);
    PutLashRecord(s, v, t.lash[k]);
  }
}

inline void PutRowNode(StreamBuilder& s, int v, const RowLayout& r) {
  PutRowRecord(s, v, r.info);
  // The count comes from the vector, not from nFirstTier and nEndTier. Tiers have no presence byte
  // in any version, unlike rows and bays.
  s.I32(static_cast<std::int32_t>(r.tiers.size()));
  for (const auto& t : r.tiers) PutTierNode(s, v, t);
}

inline void PutBayNode(StreamBuilder& s, int v, const BayLayout& b) {
  PutBayRecord(s, v, b.info);
  s.I32(static_cast<std::int32_t>(b.rows.size()));
  for (const auto& r : b.rows) {
    // A byte other than 0 announces a row that is present. This function writes only present rows;
    // a test that needs absent ones composes the stream itself.
    if (v >= 9) s.U8(1);
    PutRowNode(s, v, r);
  }
}

inline void PutShip(StreamBuilder& s, int v, const ShipLayout& ship) {
  PutShipRecord(s, v, ship.info);
  s.I32(static_cast<std::int32_t>(ship.bays.size()));
  for (const auto& b : ship.bays) {
    if (v >= 9) s.U8(1);
    PutBayNode(s, v, b);
  }
}

// The result holds no version number, so a reader must be told v separately.
inline std::vector<unsigned char> ShipStream(int v, const ShipLayout& ship) {
  StreamBuilder s;
  PutShip(s, v, ship);
  return s.Bytes();
}

// ---------------------------------------------------------------------------
// The sample model: every stored field with a value of its own, none equal to
// its default, so that a field read into the wrong place shows.
// ---------------------------------------------------------------------------

class Distinct {
 public:
  // The first call gives 1.25. A quarter is exact in binary, so values can be compared with ==,
  // and the fraction keeps doubles apart from the integers of I().
  double D() { return ++m_next + 0.25; }
  int I() { return static_cast<int>(++m_next) + 1000; }
  bool B() { return (++m_next % 2) == 0; }
  std::wstring W(const wchar_t* prefix) { return prefix + std::to_wstring(++m_next); }
  std::string S(const char* prefix) { return prefix + std::to_string(++m_next); }

 private:
  // Shared by all the value functions, so one object must be passed by reference through the whole
  // sample; a second one would repeat values.
  long m_next = 0;
};

inline SQmLashInfo SampleLash(Distinct& d) {
  SQmLashInfo l;
  // The flags are ints and get values such as 1005, so a reader that reduced them to 0 or 1 would
  // be noticed.
  for (int* f : {&l.nLashKind, &l.bLashA, &l.bLashB, &l.bLashC, &l.bLashD, &l.nCornerId}) *f = d.I();
  for (double* f : {&l.dRodE, &l.dRodArea, &l.dRodDiameter, &l.dUpperLength, &l.dLowerLength, &l.dUpperAngle,
                    &l.dLowerAngle, &l.dLashValue1, &l.dLashValue2, &l.dLashValue3, &l.dLashValue4,
                    &l.dLashValue5, &l.dLashValue6, &l.dKhUpper, &l.dKhLower, &l.dUpperForceEnd2,
                    &l.dUpperForceEnd1, &l.dLowerForceEnd2, &l.dLowerForceEnd1}) {
    *f = d.D();
  }
  return l;
}

inline TierLayout SampleTier(Distinct& d) {
  TierLayout t;
  SQmTierInfo& i = t.info;
  for (int* f :
       {&i.nContainerType, &i.nWindRatio, &i.nLashState, &i.nTierId, &i.nTierExtra1, &i.nTierExtra2}) {
    *f = d.I();
  }
  for (double* f :
       {&i.dWeight, &i.dConWidth, &i.dConLength, &i.dConHeight, &i.dGapBelowTier, &i.dGapBelowStack,
        &i.dRackStiffness1, &i.dRackStiffness2, &i.dCenterX, &i.dCenterY, &i.dCenterZ}) {
    *f = d.D();
  }
  i.strContainerName = d.W(L"Container ");
  i.strTierLabel = d.W(L"Tier ");
  // A bool cannot have a value of its own, so both flags just take true.
  i.bTierFlag = true;
  i.bHighCornerLoad = true;
  for (std::size_t k = 0; k < 5; ++k) {
    for (double* f : {&t.points[k].dX, &t.points[k].dY, &t.points[k].dZ, &t.points[k].dW}) *f = d.D();
    t.lash[k] = SampleLash(d);
  }
  return t;
}

inline RowLayout SampleRow(Distinct& d, int tiers) {
  RowLayout r;
  SQmRowInfo& i = r.info;
  // The tier numbers are arbitrary and do not match the tiers added below, so a reader that sized
  // the row by them would fail.
  for (int* f : {&i.nBridgeTier, &i.nRowId, &i.nFirstTier, &i.nEndTier}) *f = d.I();
  for (double* f : {&i.dBaseZ, &i.dBridgeHeight, &i.dStackWeight, &i.dMaxRatioUnlashed, &i.dMaxRatioLashed,
                    &i.dBridgeInnerY, &i.dBridgeOuterY, &i.dBridgeZ, &i.dBridgeX, &i.dRowExtra}) {
    *f = d.D();
  }
  i.strRowLabel = d.W(L"Row ");
  i.bMixedLength = true;
  for (int t = 0; t < tiers; ++t) r.tiers.push_back(SampleTier(d));
  return r;
}

inline BayLayout SampleBay(Distinct& d, int rows, int tiers, int items) {
  BayLayout b;
  SQmBayInfo& i = b.info;
  i.szBayName = d.S("Bay ");
  i.strBayText = d.W(L"Text ");
  for (int* f : {&i.nServiceRoute, &i.bOnDeck, &i.bSecondStage, &i.nBayNo, &i.nTotalRows, &i.nTotalTiers,
                 &i.bUnlashed, &i.bForward, &i.nAllowLashForce, &i.nAllowCornerLoad, &i.nAllowCornerLoadHigh,
                 &i.nAllowShearForce, &i.nExtraInt}) {
    *f = d.I();
  }
  for (double* f : {&i.dGM,
                    &i.dBayPosX,
                    &i.dBottomGap,
                    &i.dTierGap,
                    &i.dMaxLiftDisplacement,
                    &i.dStackGap,
                    &i.dDeckBaseZ,
                    &i.dHoldBaseZ,
                    &i.dLashSupportStiffness,
                    &i.dRefX,
                    &i.dRollAxisZ,
                    &i.dCogX,
                    &i.dCogY,
                    &i.dCogZ,
                    &i.dRollAngle,
                    &i.dPitchAngle,
                    &i.dRollPeriod,
                    &i.dPitchPeriod,
                    &i.dTotalWeight,
                    &i.dMeanUtilPercent,
                    &i.dExtra4,
                    &i.dExtra5,
                    &i.dExtra6}) {
    *f = d.D();
  }
  // Unlike nTotalRows and nTotalTiers, this must be the true number, since it tells the reader how
  // many list elements follow.
  i.nItemCount = items;
  for (int k = 0; k < items; ++k) {
    i.arrItemName.push_back(d.W(L"Item "));
    i.arrItemValue1.push_back(d.D());
    i.arrItemValue2.push_back(d.D());
  }
  for (int r = 0; r < rows; ++r) b.rows.push_back(SampleRow(d, tiers));
  return b;
}

// Two bays: 2 rows of 2 tiers with 3 items, and 1 row of 1 tier without items.
inline ShipLayout SampleShip() {
  // Starts afresh on every call, so each call returns the same sample and a test can build its
  // expectation from a second one.
  Distinct d;
  ShipLayout s;
  s.info.szShipName = d.S("Ship ");
  for (double* f :
       {&s.info.dLength, &s.info.dBreadth, &s.info.dDepth, &s.info.dDraught, &s.info.dBlockCoef}) {
    *f = d.D();
  }
  s.info.nRuleEdition = 1;
  s.bays.push_back(SampleBay(d, 2, 2, 3));
  s.bays.push_back(SampleBay(d, 1, 1, 0));
  // Has to follow the push_back calls, or the record would hold a count of 0 instead of 2.
  s.info.nBayCount = static_cast<int>(s.bays.size());
  return s;
}

}  // namespace TavoPersistTest
