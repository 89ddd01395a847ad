// Reading the layouts before version 8, built item by item by the tests' own
// writer, and the derivation of the lashing data after the read.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <climits>

#include "persist/LegacyStreams.h"
#include "persist/ModelCheck.h"

namespace TavoPersistTest {
namespace {

// The result arrays in the order of the old layouts.
const TavoCaseArray SQmOutputInfo::*const kArrays[kLegacyArrayCount] = {
    &SQmOutputInfo::arrAccX,
    &SQmOutputInfo::arrAccY,
    &SQmOutputInfo::arrAccZ,
    &SQmOutputInfo::arrTransverseInertiaForce,
    &SQmOutputInfo::arrVerticalForce,
    &SQmOutputInfo::arrLongitudinalInertiaForce,
    &SQmOutputInfo::arrWindForce,
    &SQmOutputInfo::arrTransverseForce,
    &SQmOutputInfo::arrLongitudinalTopForce,
    &SQmOutputInfo::arrRackingForce,
    &SQmOutputInfo::arrReserved,
    &SQmOutputInfo::arrTransverseShear,
    &SQmOutputInfo::arrLongitudinalForce,
    &SQmOutputInfo::arrShearForce,
    &SQmOutputInfo::arrCornerLoadBottom,
    &SQmOutputInfo::arrLiftingForce,
    &SQmOutputInfo::arrRackingForceEnd2,
    &SQmOutputInfo::arrTransverseShearEnd2,
    &SQmOutputInfo::arrCornerLoadBottomEnd2,
    &SQmOutputInfo::arrLiftingForceEnd2,
    &SQmOutputInfo::arrRackingForceEnd1,
    &SQmOutputInfo::arrTransverseShearEnd1,
    &SQmOutputInfo::arrCornerLoadBottomEnd1,
    &SQmOutputInfo::arrLiftingForceEnd1,
    &SQmOutputInfo::arrShearForceEnd2,
    &SQmOutputInfo::arrShearForceEnd1,
    &SQmOutputInfo::arrUpperLashHorizontalEnd2,
    &SQmOutputInfo::arrUpperLashHorizontalEnd1,
    &SQmOutputInfo::arrUpperLashVerticalEnd1,
    &SQmOutputInfo::arrUpperLashVerticalEnd2,
    &SQmOutputInfo::arrLiftingReliefEnd2,
    &SQmOutputInfo::arrLiftingReliefEnd1,
    &SQmOutputInfo::arrRackingRatio,
    &SQmOutputInfo::arrShearRatio,
    &SQmOutputInfo::arrCornerLoadBottomRatio,
    &SQmOutputInfo::arrLiftingRatio,
    &SQmOutputInfo::arrRackingRatioEnd2,
    &SQmOutputInfo::arrShearRatioEnd2,
    &SQmOutputInfo::arrCornerLoadBottomRatioEnd2,
    &SQmOutputInfo::arrLiftingRatioEnd2,
    &SQmOutputInfo::arrRackingRatioEnd1,
    &SQmOutputInfo::arrShearRatioEnd1,
    &SQmOutputInfo::arrCornerLoadBottomRatioEnd1,
    &SQmOutputInfo::arrLiftingRatioEnd1,
};

class LegacyRead : public PersistTest {
 protected:
  // The version is set before the read because ReadLowVersionData does not take it as an argument.
  // The number of bays is passed in, since the old layouts carry no bay count of their own.
  static void ReadLegacy(const std::vector<unsigned char>& bytes, int v, int bays) {
    SetVersion(v);
    CMemoryArchive ar(bytes);
    TavoInterface::Ship::ReadLowVersionData(bays, &ar);
  }
};

// Copies the coordinates alone; the id and the flags of a point end up in the lashing data and are
// compared there.
SQmPointInfo Point(const LegacyPoint& p) {
  SQmPointInfo point;
  point.dX = p.x;
  point.dY = p.y;
  point.dZ = p.z;
  point.dW = p.w;
  return point;
}

// Lists the bay items that the model keeps. Those without a counterpart here, such as five, int8
// or eleven, are in the stream to be stepped over, and a wrong step would shift the later values.
SQmBayInfo ExpectedBay(const LegacyBay& b) {
  SQmBayInfo e;
  e.dGM = b.gm;
  e.nBayNo = b.bayNo;
  // The UTF-16 unit 00C4 of the sample name must arrive as the two UTF-8 bytes C3 84. Name and
  // text are fixed here, so the bay has to come from SampleLegacyBay.
  e.szBayName = "Bay \xC3\x84";
  e.strBayText = L"Legacy text";
  // The number as written, even where it is negative or differs from the rows read.
  e.nTotalRows = b.rowCount;
  e.nTotalTiers = b.tiersPerRow;
  e.bUnlashed = static_cast<int>(b.unlashed);
  e.bForward = static_cast<int>(b.forward);
  e.nServiceRoute = b.route;
  e.dBayPosX = b.position[0];
  e.dRefX = b.position[1];
  e.dRollAxisZ = b.position[2];
  e.dRollAngle = b.motions[0];
  e.dPitchAngle = b.motions[1];
  e.dRollPeriod = b.motions[2];
  e.dPitchPeriod = b.motions[3];
  e.dBottomGap = b.gaps[0];
  e.dTierGap = b.gaps[1];
  e.dStackGap = b.gaps[2];
  e.dDeckBaseZ = b.gaps[3];
  e.dHoldBaseZ = b.gaps[4];
  e.bOnDeck = static_cast<int>(b.deck);
  e.dTotalWeight = b.bayResults[0];
  e.dMeanUtilPercent = b.bayResults[1];
  return e;
}

void ExpectRow(const LegacyRow& r, int v, const SQmRowInfo& a) {
  SQmRowInfo e;
  // Version 0 has no row id in the stream, so the model's value stays 0.
  e.nRowId = v >= 1 ? r.rowId : 0;
  // Copies unit by unit, which is right for the plain letters and digits of the samples but would
  // not join surrogate pairs.
  e.strRowLabel = std::wstring(r.label.begin(), r.label.end());
  e.nBridgeTier = r.bridgeTier;
  e.nFirstTier = r.firstTier;
  e.nEndTier = r.endTier;
  e.bMixedLength = r.mixed != 0;
  e.dStackWeight = r.stackWeight;
  e.dMaxRatioLashed = r.lashedMax;
  e.dMaxRatioUnlashed = r.unlashedMax;
  // The stream gives the bridge as inner Y, outer Y, Z and then X, not in the order of the axes.
  e.dBridgeInnerY = r.bridge[0];
  e.dBridgeOuterY = r.bridge[1];
  e.dBridgeZ = r.bridge[2];
  e.dBridgeX = r.bridge[3];
  ExpectRowEq(e, a);
}

// Everything of the tier that the stream gives; the lashing lengths, angles,
// stiffnesses and areas of the corners below a tier are the derivation's.
void ExpectTier(const LegacyTier& t, int v, int b, int r, int k, bool top) {
  SCOPED_TRACE("tier " + std::to_string(k));
  SQmTierInfo e;
  e.nTierId = t.tierId;
  e.strTierLabel = std::wstring(t.label.begin(), t.label.end());
  e.strContainerName = L"40'x8'6\"";
  e.bTierFlag = t.tierFlag != 0;
  e.nContainerType = t.containerType;
  e.dCenterX = t.centre[0];
  e.dCenterY = t.centre[1];
  e.dCenterZ = t.centre[2];
  e.dConWidth = t.dims[0];
  e.dConLength = t.dims[1];
  e.dConHeight = t.dims[2];
  e.dGapBelowTier = t.tierGap;
  e.dRackStiffness1 = t.rack[0];
  e.dRackStiffness2 = t.rack[1];
  e.nLegacyWindFlag = static_cast<int>(t.windFlag);
  // The old flag is kept as it was read and not turned into a ratio, so the ratio stays 0 whatever
  // the flag holds.
  e.nWindRatio = 0;
  e.nLashState = t.lashState;
  e.bHighCornerLoad = t.highCornerLoad != 0;
  e.dWeight = t.weight;
  e.dGapBelowStack = v >= 3 ? t.bottomGap : 0.0;
  // A copy, because the next line overwrites a field that the stream does not give.
  SQmTierInfo a = TavoInterface::Row::GetTierInfo(b, r, k);
  a.nTierExtra1 = 0;  // the derivation's
  ExpectTierEq(e, a);

  const SQmOutputInfo& out = TavoInterface::Output::GetOutputInfo(b, r, k);
  EXPECT_EQ(out.bOutFlag2, t.outFlag2 != 0);
  EXPECT_EQ(out.bOutFlag1, t.outFlag1 != 0);
  EXPECT_EQ(out.nWorstUnlashed, t.worst[0]);
  EXPECT_EQ(out.nWorstEnd2, t.worst[1]);
  EXPECT_EQ(out.nWorstEnd1, t.worst[2]);
  // One case from each position, spread over the three groups, is enough to show a shifted or
  // swapped group, since the sample gives each of them a number of its own.
  EXPECT_EQ(out.nCaseRacking, t.casesUnlashed[0]);
  EXPECT_EQ(out.nCaseCornerLoadTop, t.casesUnlashed[3]);
  EXPECT_EQ(out.nCaseShearEnd2, t.casesEnd2[1]);
  EXPECT_EQ(out.nCaseCornerLoadBottomEnd1, t.casesEnd1[2]);
  // The old layouts have no item for this case or for dLeastExcessRatio below, so both keep their
  // zero.
  EXPECT_EQ(out.nCaseLifting, 0);
  EXPECT_EQ(out.dMaxRatioUnlashed, t.ratios[0]);
  EXPECT_EQ(out.dMaxRatioEnd2, t.ratios[1]);
  EXPECT_EQ(out.dMaxRatioEnd1, t.ratios[2]);
  EXPECT_EQ(out.dMaxRatioLashed, t.ratios[3]);
  EXPECT_EQ(out.dLeastExcessRatio, 0.0);
  // Before version 3 an array has 13 slots in the stream. Slots 13 to 24 must then be 0, although
  // the sample holds values for them that were not written.
  const std::size_t slots = v >= 3 ? 25 : 13;
  for (int i = 0; i < kLegacyArrayCount; ++i) {
    // Indices 30 and 31 are the two lifting relief arrays, which versions 0 and 1 leave out.
    // Reading them there would shift the twelve arrays that follow.
    const bool present = v >= 2 || (i != 30 && i != 31);
    const TavoCaseArray& array = out.*kArrays[i];
    for (std::size_t s = 0; s < 25; ++s) {
      const double expected = present && s < slots ? t.results[static_cast<std::size_t>(i)][s] : 0.0;
      ASSERT_EQ(array[s], expected) << "array " << i + 1 << " slot " << s;
    }
  }
  // This array is not among the 44 of the old layouts, so it must stay untouched.
  EXPECT_EQ(out.arrCornerLoadTop[0], 0.0);

  const CTavoEntTier& tier = theShip().Bay(b).Row(r).Tier(k);
  const SQmLashInfo& centreLash = tier.Center().GetLashInfo();
  EXPECT_EQ(centreLash.nCornerId, t.centrePoint.id);
  // The first flag of the centre point is the one that is kept, and like the other flags of a
  // point it exists from version 2 on.
  EXPECT_EQ(centreLash.bLashExtra, v >= 2 && t.centrePoint.flags[0] != 0);
  EXPECT_EQ(centreLash.nLashKind, 0);
  ExpectPointEq(Point(t.centrePoint), tier.Center().GetPointInfo());
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE("corner " + std::to_string(c));
    const LegacyPoint& p = t.corners[static_cast<std::size_t>(c)];
    ExpectPointEq(Point(p), tier.Corner(c).GetPointInfo());
    SQmLashInfo e;
    e.nCornerId = p.id;
    // The lashing block of the tier goes to corners 0 and 1 alike; corners 2 and 3 take their id
    // from the stream and otherwise keep the defaults.
    if (c < 2) {
      // The flags lie in the order C, D, A, B from index 1 on. The number itself is kept, not just
      // whether it is set, because the derivation treats a bLashC of 1 unlike other values.
      e.bLashC = v >= 2 ? static_cast<int>(p.flags[1]) : 0;
      e.bLashD = v >= 2 ? static_cast<int>(p.flags[2]) : 0;
      e.bLashA = v >= 2 ? static_cast<int>(p.flags[3]) : 0;
      e.bLashB = v >= 3 ? static_cast<int>(p.flags[4]) : 0;
      e.nLashKind = t.lashKind;
      e.dUpperLength = t.upperLength;
      e.dUpperAngle = t.upperAngle;
      e.dRodArea = t.rodArea;
      e.dRodE = t.rodE;
      e.dRodDiameter = v >= 4 ? t.rodDiameter : 0.0;
    }
    SQmLashInfo a;
    a = tier.Corner(c).GetLashInfo();
    // Below the top tier the derivation has replaced these seven fields, so they are levelled here
    // and checked by the derivation tests instead. In the top tier they are compared as well,
    // which shows that the pass left it alone.
    if (!top) {
      a.dUpperLength = e.dUpperLength;
      a.dLowerLength = e.dLowerLength;
      a.dUpperAngle = e.dUpperAngle;
      a.dLowerAngle = e.dLowerAngle;
      a.dKhUpper = e.dKhUpper;
      a.dKhLower = e.dKhLower;
      a.dRodArea = e.dRodArea;
    }
    ExpectLashEq(e, a);
  }
}

// Runs the test below once for each version, with the helpers of LegacyRead at hand.
class LegacyVersion : public LegacyRead, public ::testing::WithParamInterface<int> {};

TEST_P(LegacyVersion, ReadsTheItemsOfItsVersion) {
  const int v = GetParam();
  LegacyDistinct d;
  // Both bays draw from one LegacyDistinct, so a value that lands in the wrong bay, row or tier
  // differs from the expected one. The rows hold 1 and 2 tiers in the first bay and 2 in the
  // second.
  const std::vector<LegacyBay> bays = {SampleLegacyBay(d, {1, 2}), SampleLegacyBay(d, {2})};
  SQmShipInfo ship;
  // A count that matches neither the old nor the new number of bays, so that the 2 expected below
  // can come from the read alone.
  ship.nBayCount = 9;
  TavoInterface::Ship::SetInfo(ship);
  const std::vector<unsigned char> bytes = LegacyStream(v, bays);
  SetVersion(v);
  // The archive is kept here and not hidden in ReadLegacy, because its position is checked after
  // the read.
  CMemoryArchive ar(bytes);
  TavoInterface::Ship::ReadLowVersionData(2, &ar);
  unsigned char extra;
  // One byte left over would mean that an item of this version was missed or read too narrow.
  EXPECT_EQ(ar.Read(&extra, 1), 0u) << "the whole stream is consumed";

  EXPECT_EQ(theShip().GetInfo().nBayCount, 2) << "the bay count follows the bays read";
  ASSERT_EQ(theShip().BayCount(), 2u);
  for (int b = 0; b < 2; ++b) {
    SCOPED_TRACE("bay " + std::to_string(b));
    const LegacyBay& bay = bays[static_cast<std::size_t>(b)];
    ExpectBayEq(ExpectedBay(bay), TavoInterface::Ship::GetBayInfo(static_cast<unsigned>(b)));
    ASSERT_EQ(theShip().Bay(b).RowCount(), bay.rows.size());
    for (std::size_t r = 0; r < bay.rows.size(); ++r) {
      SCOPED_TRACE("row " + std::to_string(r));
      const LegacyRow& row = bay.rows[r];
      const int ri = static_cast<int>(r);
      ExpectRow(row, v, theShip().Bay(b).Row(ri).GetInfo());
      ASSERT_EQ(theShip().Bay(b).Row(ri).TierCount(), row.tiers.size());
      for (std::size_t t = 0; t < row.tiers.size(); ++t) {
        // The last tier of a row has none above it and is checked as the top tier, with the
        // lashing from the stream.
        ExpectTier(row.tiers[t], v, b, ri, static_cast<int>(t), t + 1 == row.tiers.size());
      }
    }
  }
}

// The upper bound of Range is exclusive, so the versions are 0 to 7.
INSTANTIATE_TEST_SUITE_P(Versions0To7, LegacyVersion, ::testing::Range(0, 8));

// Three tiers; tier 1 has dW 1.0 at corners 0 and 2; tier 0 has bLashC (of
// the given value) and bLashA at corner 0, bLashA and bLashB at corner 1.
std::vector<LegacyBay> DerivationBay(unsigned lashC) {
  // The counter starts afresh here, so two calls with the same argument give the same bay.
  LegacyDistinct d;
  LegacyBay bay = SampleLegacyBay(d, {3});
  LegacyRow& row = bay.rows[0];
  row.tiers[0].corners[0].flags = {0, lashC, 0, 1, 0};
  row.tiers[0].corners[1].flags = {0, 0, 0, 1, 1};
  // The marks sit on tier 1 but act on tier 0, since the lashing of a tier is derived from the
  // points of the tier above it.
  row.tiers[1].corners[0].w = 1.0;
  row.tiers[1].corners[2].w = 1.0;
  return {bay};
}

struct Derived {
  double upperLength, lowerLength, upperAngle, lowerAngle, khUpper, khLower, area;
};

// The tolerances follow the size of the numbers: 1e-5 for lengths in the thousands, 1e-7 for
// angles and 1e-8 for Kh.
void ExpectDerived(const SQmLashInfo& lash, const Derived& e) {
  const double tol = 1e-9;
  EXPECT_NEAR(lash.dUpperLength, e.upperLength, tol * 1e4);
  EXPECT_NEAR(lash.dLowerLength, e.lowerLength, tol * 1e4);
  EXPECT_NEAR(lash.dUpperAngle, e.upperAngle, tol * 1e2);
  EXPECT_NEAR(lash.dLowerAngle, e.lowerAngle, tol * 1e2);
  EXPECT_NEAR(lash.dKhUpper, e.khUpper, tol * 10);
  EXPECT_NEAR(lash.dKhLower, e.khLower, tol * 10);
  EXPECT_DOUBLE_EQ(lash.dRodArea, e.area);
}

// Hand values: w 2.438 m, h 2.591 m, tier gap 0.02 m, stack gap 0.4 m, E 140,
// area 452 (or 452 / 1.5): length = sqrt((h + g)^2 + span^2) * 1000, angle =
// atan(rise / span) in degrees, Kh = cos^2(angle) * E * A / length.
TEST_F(LegacyRead, DerivationDividesTheAreaForBLashCOneAndMarksTheTierBelow) {
  ReadLegacy(LegacyStream(4, DerivationBay(1)), 4, 1);
  // The upper lashing rises 2.591 + 0.02 = 2.611 over a span of 2.438, which gives 3572.28. The
  // lower one rises 2.591 without the gap and gives 3557.69. Kh uses the divided area: 0.46578 *
  // 140 * 301.33 / 3572.28 = 5.5006.
  ExpectDerived(TavoInterface::Lash::GetLashInfo(0, 0, 0, 0),
                {3572.2772848702552, 3557.6853430285264, 46.96242691703573, 46.742603123542345,
                 5.500562806376314, 5.568522903505369, 452.0 / 1.5});
  // Corner 1 spans the stack gap too, has no lower lashing, and no mark above.
  ExpectDerived(TavoInterface::Lash::GetLashInfo(0, 0, 0, 1),
                {3856.3668134657523, 0.0, 42.614493331957945, 0.0, 8.88702173395425, 0.0, 452.0});
  // Corners 2 and 3 have no lashing data: all zero after the pass.
  ExpectDerived(TavoInterface::Lash::GetLashInfo(0, 0, 0, 2), {0, 0, 0, 0, 0, 0, 0});
  ExpectDerived(TavoInterface::Lash::GetLashInfo(0, 0, 0, 3), {0, 0, 0, 0, 0, 0, 0});
  // The mark of tier 1 shows up here, on the tier below it, and not on tier 1 itself, for which 0
  // is expected further down.
  EXPECT_EQ(TavoInterface::Row::GetTierInfo(0, 0, 0).nTierExtra1, 1);

  // Tier 1 is derived too, from tier 2's points, which carry no mark.
  ExpectDerived(TavoInterface::Lash::GetLashInfo(0, 0, 1, 0),
                {3572.2772848702552, 0.0, 46.96242691703573, 0.0, 8.25084420956447, 0.0, 452.0});
  EXPECT_EQ(TavoInterface::Row::GetTierInfo(0, 0, 1).nTierExtra1, 0);

  // The top tier keeps the stream's lashing.
  const std::vector<LegacyBay> written = DerivationBay(1);
  // Built a second time from a fresh counter, this bay equals the one that was read, so its top
  // tier gives the expected values.
  const LegacyTier& top = written[0].rows[0].tiers[2];
  ExpectDerived(TavoInterface::Lash::GetLashInfo(0, 0, 2, 0),
                {top.upperLength, 0.0, top.upperAngle, 0.0, 0.0, 0.0, 452.0});
  EXPECT_EQ(TavoInterface::Row::GetTierInfo(0, 0, 2).nTierExtra1, 0);
}

TEST_F(LegacyRead, DerivationKeepsTheAreaForOtherBLashCValues) {
  ReadLegacy(LegacyStream(4, DerivationBay(2)), 4, 1);
  // The geometry is that of bLashC 1, so lengths and angles agree with it, while Kh is 1.5 times
  // as large: 5.5006 * 1.5 = 8.2508.
  ExpectDerived(TavoInterface::Lash::GetLashInfo(0, 0, 0, 0),
                {3572.2772848702552, 3557.6853430285264, 46.96242691703573, 46.742603123542345,
                 8.25084420956447, 8.352784355258056, 452.0});
  EXPECT_EQ(TavoInterface::Row::GetTierInfo(0, 0, 0).nTierExtra1, 1);
}

TEST_F(LegacyRead, NegativeRowAndTierCountsCountAsZeroAndTheStreamGoesOn) {
  LegacyDistinct d;
  std::vector<LegacyBay> bays = {SampleLegacyBay(d, {}), SampleLegacyBay(d, {1, 1})};
  // The bay has no rows, so the next bay starts right behind its record. Any row read for the -4
  // would shift that bay.
  bays[0].rowCount = -4;
  bays[1].rows[0].tierCount = INT_MIN;
  bays[1].rows[0].tiers.clear();
  ReadLegacy(LegacyStream(5, bays), 5, 2);
  ASSERT_EQ(theShip().BayCount(), 2u);
  EXPECT_EQ(theShip().Bay(0).RowCount(), 0u);
  EXPECT_EQ(TavoInterface::Ship::GetBayInfo(0).nTotalRows, -4);
  ASSERT_EQ(theShip().Bay(1).RowCount(), 2u);
  EXPECT_EQ(theShip().Bay(1).Row(0).TierCount(), 0u);
  ASSERT_EQ(theShip().Bay(1).Row(1).TierCount(), 1u);
  // The only tier of the second row is also its top tier, so its lashing must still be that of the
  // stream.
  ExpectTier(bays[1].rows[1].tiers[0], 5, 1, 1, 0, true);
}

TEST_F(LegacyRead, EveryTruncationReadsWithoutErrorAndDerivesWhatExists) {
  // The flags of the points appear in version 2 and the arrays grow to 25 slots in version 3, so
  // the cuts fall into differently shaped streams.
  for (int v : {0, 2, 3, 7}) {
    LegacyDistinct d;
    const std::vector<unsigned char> full = LegacyStream(v, {SampleLegacyBay(d, {2, 1})});
    for (std::size_t size = 0; size <= full.size(); size += (size < 700 ? 1 : 11)) {
      // The legacy read appends its bays, so without this the bays of earlier lengths would add
      // up.
      theShip().Init();
      std::vector<unsigned char> bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
      // Three bays are asked for although one is written, so the reader runs into the end at every
      // length, even with the whole stream.
      ASSERT_NO_THROW(ReadLegacy(bytes, v, 3)) << "version " << v << ", " << size << " bytes";
      // The stream holds one bay; a second is the one being read when the
      // end came, at its defaults.
      ASSERT_LE(theShip().BayCount(), size == full.size() ? 2u : 1u);
      if (theShip().BayCount() >= 1) {
        ASSERT_LE(theShip().Bay(0).RowCount(), 2u);
      }
    }
  }
}

TEST_F(LegacyRead, NodeBeingReadAtTheEndIsKeptAndNoFurtherNodeIsCreated) {
  LegacyDistinct d;
  LegacyBay bay = SampleLegacyBay(d, {2, 2});
  // The stream ends in the second tier of the first row, after its labels.
  const LegacyTier second = bay.rows[0].tiers[1];
  bay.rows[0].tiers.pop_back();
  // The written counts stay at 2 rows and 2 tiers, so the stream still promises the nodes that are
  // dropped here.
  bay.rows.pop_back();
  StreamBuilder s;
  PutLegacyBay(s, 3, bay);
  // After the labels come the tier flag, 1, and the first of the four bytes of the container type.
  s.I32(second.tierId).Line(second.label).Line(second.containerName).U8(1).U8(2);
  ReadLegacy(s.Bytes(), 3, 2);

  ASSERT_EQ(theShip().BayCount(), 1u);
  ASSERT_EQ(theShip().Bay(0).RowCount(), 1u);
  ASSERT_EQ(theShip().Bay(0).Row(0).TierCount(), 2u);
  const SQmTierInfo& kept = TavoInterface::Row::GetTierInfo(0, 0, 1);
  EXPECT_EQ(kept.nTierId, second.tierId);
  EXPECT_EQ(kept.strTierLabel, std::wstring(second.label.begin(), second.label.end()));
  EXPECT_EQ(kept.strContainerName, L"40'x8'6\"");
  EXPECT_TRUE(kept.bTierFlag);
  // The container type is only partly there: the new tier's value stays.
  EXPECT_EQ(kept.nContainerType, 14);
  EXPECT_EQ(kept.dWeight, 0.0);
  EXPECT_TRUE(TavoInterface::Output::GetOutputInfo(0, 0, 1).bOutFlag1);
  // The tier below is derived from the kept tier's points.
  EXPECT_NEAR(TavoInterface::Lash::GetLashInfo(0, 0, 0, 0).dUpperLength, 3572.2772848702552, 1e-6);
}

TEST_F(LegacyRead, BaysAreAppendedAfterThoseTheShipHolds) {
  theShip().AppendBay().Info().nBayNo = 77;
  LegacyDistinct d;
  const std::vector<LegacyBay> bays = {SampleLegacyBay(d, {2})};
  ReadLegacy(LegacyStream(6, bays), 6, 1);
  ASSERT_EQ(theShip().BayCount(), 2u);
  EXPECT_EQ(theShip().Bay(0).GetInfo().nBayNo, 77);
  EXPECT_EQ(theShip().Bay(0).RowCount(), 0u);
  ExpectBayEq(ExpectedBay(bays[0]), theShip().Bay(1).GetInfo());
  ExpectTier(bays[0].rows[0].tiers[1], 6, 1, 0, 1, true);
  // Tier 0 of the appended bay has a derived stiffness, so the pass works on the new bay and not
  // just on the first one.
  EXPECT_GT(TavoInterface::Lash::GetLashInfo(1, 0, 0, 0).dKhUpper, 0.0);
}

TEST_F(LegacyRead, NothingHappensWithoutBaysOrArchive) {
  LegacyDistinct d;
  const std::vector<unsigned char> bytes = LegacyStream(4, {SampleLegacyBay(d, {1})});
  // The stream is a full and valid one, so nothing but the count of 0 or -1 can keep a bay from
  // being made. The null archive below is tried with a count of 1 for the same reason.
  ReadLegacy(bytes, 4, 0);
  ReadLegacy(bytes, 4, -1);
  TavoInterface::Ship::ReadLowVersionData(1, nullptr);
  EXPECT_EQ(theShip().BayCount(), 0u);
}

TEST_F(LegacyRead, WritingAfterReadingGivesVersion14) {
  LegacyDistinct d;
  ReadLegacy(LegacyStream(2, {SampleLegacyBay(d, {2, 1})}), 2, 1);
  ASSERT_EQ(TavoInterface::Ship::GetInfo().nBayCount, 1);
  // Taken before writing and with the derived lashing in it, so the bytes of the tests' own
  // version 14 writer must match those of the library one by one.
  const ShipLayout model = CaptureModel();
  EXPECT_EQ(WriteStream(), ShipStream(14, model));
}

}  // namespace
}  // namespace TavoPersistTest
