// Comparing theShip() field by field with a ShipLayout, and the test fixture
// of the persistence tests.
#pragma once

#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <string>

#include "persist/CurrentStreams.h"
#include "persist/ModelBuild.h"

namespace TavoPersistTest {

// Compares the model held by theShip() with an expected ShipLayout, copies that model back into a
// ShipLayout, and works out what a read at a given stream version should leave behind. The record
// helpers take the expected record first and the actual one second, and compare exactly, doubles
// included. ExpectModel walks the tree from ship to point and hands each record to its helper. The
// fixture resets two pieces of global state around each test, the ship and the loading file
// version, and its read helper sets the version before the archive is read.
inline void ExpectShipEq(const SQmShipInfo& e, const SQmShipInfo& a) {
  EXPECT_EQ(a.nRuleEdition, e.nRuleEdition);
  EXPECT_EQ(a.szShipName, e.szShipName);
  EXPECT_EQ(a.dLength, e.dLength);
  EXPECT_EQ(a.dBreadth, e.dBreadth);
  EXPECT_EQ(a.dDepth, e.dDepth);
  EXPECT_EQ(a.dDraught, e.dDraught);
  EXPECT_EQ(a.dBlockCoef, e.dBlockCoef);
  EXPECT_EQ(a.nBayCount, e.nBayCount);
}

inline void ExpectBayEq(const SQmBayInfo& e, const SQmBayInfo& a) {
  EXPECT_EQ(a.szBayName, e.szBayName);
  EXPECT_EQ(a.strBayText, e.strBayText);
  // Each pair is {actual, expected}. The failure message gives only the position in this table,
  // counted from 0, so "int field 3" is nBayNo; keep that in mind when inserting a line in the
  // middle.
  const int ints[][2] = {{a.nServiceRoute, e.nServiceRoute},
                         {a.bOnDeck, e.bOnDeck},
                         {a.bSecondStage, e.bSecondStage},
                         {a.nBayNo, e.nBayNo},
                         {a.nTotalRows, e.nTotalRows},
                         {a.nTotalTiers, e.nTotalTiers},
                         {a.bUnlashed, e.bUnlashed},
                         {a.bForward, e.bForward},
                         {a.nAllowLashForce, e.nAllowLashForce},
                         {a.nAllowCornerLoad, e.nAllowCornerLoad},
                         {a.nAllowCornerLoadHigh, e.nAllowCornerLoadHigh},
                         {a.nAllowShearForce, e.nAllowShearForce},
                         {a.nItemCount, e.nItemCount},
                         {a.nExtraInt, e.nExtraInt}};
  // The bound comes from the table itself, so a field added above is compared without a change
  // here.
  for (std::size_t k = 0; k < sizeof ints / sizeof ints[0]; ++k) {
    EXPECT_EQ(ints[k][0], ints[k][1]) << "int field " << k << " of the bay record";
  }
  // Same {actual, expected} order as the int table, with its own numbering from 0: "double field
  // 12" is dRefX.
  const double doubles[][2] = {
      {a.dGM, e.dGM},
      {a.dBayPosX, e.dBayPosX},
      {a.dBottomGap, e.dBottomGap},
      {a.dTierGap, e.dTierGap},
      {a.dMaxLiftDisplacement, e.dMaxLiftDisplacement},
      {a.dStackGap, e.dStackGap},
      {a.dDeckBaseZ, e.dDeckBaseZ},
      {a.dHoldBaseZ, e.dHoldBaseZ},
      {a.dLashSupportStiffness, e.dLashSupportStiffness},
      {a.dExtra1, e.dExtra1},
      {a.dExtra2, e.dExtra2},
      {a.dExtra3, e.dExtra3},
      {a.dRefX, e.dRefX},
      {a.dRollAxisZ, e.dRollAxisZ},
      {a.dCogX, e.dCogX},
      {a.dCogY, e.dCogY},
      {a.dCogZ, e.dCogZ},
      {a.dRollAngle, e.dRollAngle},
      {a.dPitchAngle, e.dPitchAngle},
      {a.dRollPeriod, e.dRollPeriod},
      {a.dPitchPeriod, e.dPitchPeriod},
      {a.dTotalWeight, e.dTotalWeight},
      {a.dMeanUtilPercent, e.dMeanUtilPercent},
      {a.dExtra4, e.dExtra4},
      {a.dExtra5, e.dExtra5},
      {a.dExtra6, e.dExtra6},
  };
  for (std::size_t k = 0; k < sizeof doubles / sizeof doubles[0]; ++k) {
    EXPECT_EQ(doubles[k][0], doubles[k][1]) << "double field " << k << " of the bay record";
  }
  // The containers are compared whole, so a differing length fails as well; nItemCount is checked
  // separately in the int table.
  EXPECT_EQ(a.arrItemName, e.arrItemName);
  EXPECT_EQ(a.arrItemValue1, e.arrItemValue1);
  EXPECT_EQ(a.arrItemValue2, e.arrItemValue2);
}

inline void ExpectRowEq(const SQmRowInfo& e, const SQmRowInfo& a) {
  EXPECT_EQ(a.dBaseZ, e.dBaseZ);
  EXPECT_EQ(a.nBridgeTier, e.nBridgeTier);
  EXPECT_EQ(a.dBridgeHeight, e.dBridgeHeight);
  EXPECT_EQ(a.nRowId, e.nRowId);
  EXPECT_EQ(a.strRowLabel, e.strRowLabel);
  EXPECT_EQ(a.nFirstTier, e.nFirstTier);
  EXPECT_EQ(a.nEndTier, e.nEndTier);
  EXPECT_EQ(a.bMixedLength, e.bMixedLength);
  EXPECT_EQ(a.dStackWeight, e.dStackWeight);
  EXPECT_EQ(a.dMaxRatioUnlashed, e.dMaxRatioUnlashed);
  EXPECT_EQ(a.dMaxRatioLashed, e.dMaxRatioLashed);
  EXPECT_EQ(a.dBridgeInnerY, e.dBridgeInnerY);
  EXPECT_EQ(a.dBridgeOuterY, e.dBridgeOuterY);
  EXPECT_EQ(a.dBridgeZ, e.dBridgeZ);
  EXPECT_EQ(a.dBridgeX, e.dBridgeX);
  // Compared like the other fields, although BuildModel has to store it through the entity tree.
  EXPECT_EQ(a.dRowExtra, e.dRowExtra);
}

inline void ExpectTierEq(const SQmTierInfo& e, const SQmTierInfo& a) {
  EXPECT_EQ(a.nContainerType, e.nContainerType);
  EXPECT_EQ(a.dWeight, e.dWeight);
  EXPECT_EQ(a.nWindRatio, e.nWindRatio);
  EXPECT_EQ(a.strContainerName, e.strContainerName);
  EXPECT_EQ(a.dConWidth, e.dConWidth);
  EXPECT_EQ(a.dConLength, e.dConLength);
  EXPECT_EQ(a.dConHeight, e.dConHeight);
  EXPECT_EQ(a.dGapBelowTier, e.dGapBelowTier);
  EXPECT_EQ(a.dGapBelowStack, e.dGapBelowStack);
  EXPECT_EQ(a.dRackStiffness1, e.dRackStiffness1);
  EXPECT_EQ(a.dRackStiffness2, e.dRackStiffness2);
  EXPECT_EQ(a.nLashState, e.nLashState);
  EXPECT_EQ(a.nTierId, e.nTierId);
  EXPECT_EQ(a.strTierLabel, e.strTierLabel);
  EXPECT_EQ(a.bTierFlag, e.bTierFlag);
  EXPECT_EQ(a.dCenterX, e.dCenterX);
  EXPECT_EQ(a.dCenterY, e.dCenterY);
  EXPECT_EQ(a.dCenterZ, e.dCenterZ);
  EXPECT_EQ(a.bHighCornerLoad, e.bHighCornerLoad);
  EXPECT_EQ(a.nTierExtra1, e.nTierExtra1);
  EXPECT_EQ(a.nTierExtra2, e.nTierExtra2);
  EXPECT_EQ(a.nLegacyWindFlag, e.nLegacyWindFlag);
}

inline void ExpectPointEq(const SQmPointInfo& e, const SQmPointInfo& a) {
  EXPECT_EQ(a.dX, e.dX);
  EXPECT_EQ(a.dY, e.dY);
  EXPECT_EQ(a.dZ, e.dZ);
  EXPECT_EQ(a.dW, e.dW);
}

inline void ExpectLashEq(const SQmLashInfo& e, const SQmLashInfo& a) {
  // Numbered from 0 in the failure message: 0 is nLashKind, 1 to 4 are the flags A to D, 5 is
  // nCornerId.
  const int ints[][2] = {{a.nLashKind, e.nLashKind}, {a.bLashA, e.bLashA}, {a.bLashB, e.bLashB},
                         {a.bLashC, e.bLashC},       {a.bLashD, e.bLashD}, {a.nCornerId, e.nCornerId}};
  for (std::size_t k = 0; k < sizeof ints / sizeof ints[0]; ++k) {
    EXPECT_EQ(ints[k][0], ints[k][1]) << "int field " << k << " of the lashing record";
  }
  // For the four force fields End2 stands before End1, so index 15 is dUpperForceEnd2 and 16 is
  // dUpperForceEnd1.
  const double doubles[][2] = {
      {a.dRodE, e.dRodE},
      {a.dRodArea, e.dRodArea},
      {a.dRodDiameter, e.dRodDiameter},
      {a.dUpperLength, e.dUpperLength},
      {a.dLowerLength, e.dLowerLength},
      {a.dUpperAngle, e.dUpperAngle},
      {a.dLowerAngle, e.dLowerAngle},
      {a.dLashValue1, e.dLashValue1},
      {a.dLashValue2, e.dLashValue2},
      {a.dLashValue3, e.dLashValue3},
      {a.dLashValue4, e.dLashValue4},
      {a.dLashValue5, e.dLashValue5},
      {a.dLashValue6, e.dLashValue6},
      {a.dKhUpper, e.dKhUpper},
      {a.dKhLower, e.dKhLower},
      {a.dUpperForceEnd2, e.dUpperForceEnd2},
      {a.dUpperForceEnd1, e.dUpperForceEnd1},
      {a.dLowerForceEnd2, e.dLowerForceEnd2},
      {a.dLowerForceEnd1, e.dLowerForceEnd1},
  };
  for (std::size_t k = 0; k < sizeof doubles / sizeof doubles[0]; ++k) {
    EXPECT_EQ(doubles[k][0], doubles[k][1]) << "double field " << k << " of the lashing record";
  }
  // No stream holds this flag. After a read the expected value is therefore false, which
  // AsReadAtVersion puts into the layout.
  EXPECT_EQ(a.bLashExtra, e.bLashExtra);
}

// Compares theShip() with layout, every record field by field.
inline void ExpectModel(const ShipLayout& layout) {
  ExpectShipEq(layout.info, theShip().GetInfo());
  // A differing count ends the comparison here, because the loop below would otherwise ask for
  // bays the model does not have. ASSERT_EQ returns from this function only; the calling test goes
  // on.
  ASSERT_EQ(theShip().BayCount(), layout.bays.size());
  for (std::size_t b = 0; b < layout.bays.size(); ++b) {
    // The traces nest, so a failure deep in the tree is reported with its bay, row, tier and
    // point. These numbers count from 0, unlike the texts in ReadPosition::where, which count from
    // 1.
    SCOPED_TRACE("bay " + std::to_string(b));
    const CTavoEntBay& bay = theShip().Bay(static_cast<std::int64_t>(b));
    ExpectBayEq(layout.bays[b].info, bay.GetInfo());
    ASSERT_EQ(bay.RowCount(), layout.bays[b].rows.size());
    for (std::size_t r = 0; r < layout.bays[b].rows.size(); ++r) {
      SCOPED_TRACE("row " + std::to_string(r));
      const RowLayout& rowLayout = layout.bays[b].rows[r];
      const CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(r));
      ExpectRowEq(rowLayout.info, row.GetInfo());
      // Guards the tier loop in the same way as the bay and row counts: no index below passes the
      // end of the model's list.
      ASSERT_EQ(row.TierCount(), rowLayout.tiers.size());
      for (std::size_t t = 0; t < rowLayout.tiers.size(); ++t) {
        SCOPED_TRACE("tier " + std::to_string(t));
        const TierLayout& tierLayout = rowLayout.tiers[t];
        const CTavoEntTier& tier = row.Tier(static_cast<std::int64_t>(t));
        ExpectTierEq(tierLayout.info, tier.GetInfo());
        // Points 0 to 3 are the corners and 4 is the centre, the same order in which BuildModel
        // stores them.
        for (int k = 0; k < 5; ++k) {
          SCOPED_TRACE("point " + std::to_string(k));
          ExpectPointEq(tierLayout.points[static_cast<std::size_t>(k)], tier.Point(k).GetPointInfo());
          ExpectLashEq(tierLayout.lash[static_cast<std::size_t>(k)], tier.Point(k).GetLashInfo());
        }
      }
    }
  }
}

// What reading a stream of version v written from layout gives: the items that
// version does not hold keep the values of new nodes (the ship's rule edition
// the value before the read), and the values no stream holds are at their
// defaults. For v < 11 the layout's nLegacyWindFlag is the stream's wind flag.
inline ShipLayout AsReadAtVersion(ShipLayout layout, int v, int ruleEditionBefore) {
  // The rule edition belongs to the ship, not to a new node, so a stream without it leaves the
  // earlier value standing. The caller has to note that value before the read; from version 10 on
  // the argument has no effect.
  if (v < 10) layout.info.nRuleEdition = ruleEditionBefore;
  // Default-constructed records supply the values of new nodes, so the expectation follows the
  // constructors instead of repeating their numbers.
  const SQmBayInfo newBay;
  const SQmRowInfo newRow;
  const SQmLashInfo newLash;
  for (auto& bay : layout.bays) {
    // These three are reset for every version, while dExtra4 and dExtra5 are reset only below 14
    // and dExtra6 is expected to come back unchanged.
    bay.info.dExtra1 = bay.info.dExtra2 = bay.info.dExtra3 = 0.0;
    if (v < 10) {
      bay.info.dMaxLiftDisplacement = newBay.dMaxLiftDisplacement;
      bay.info.bSecondStage = newBay.bSecondStage;
    }
    // The count and the three item containers are emptied together; ExpectBayEq checks all four.
    if (v < 14) {
      bay.info.dExtra4 = bay.info.dExtra5 = 0.0;
      bay.info.nItemCount = 0;
      bay.info.arrItemName.clear();
      bay.info.arrItemValue1.clear();
      bay.info.arrItemValue2.clear();
    }
    for (auto& row : bay.rows) {
      if (v < 10) row.info.dBridgeHeight = newRow.dBridgeHeight;
      if (v < 14) row.info.dBaseZ = newRow.dBaseZ;
      for (auto& tier : row.tiers) {
        if (v < 11) {
          // The old flag has the opposite sense: flag 0 gives ratio 1, and any other value gives
          // 0. The flag itself stays in the layout for these versions, so both fields are compared
          // after the read.
          tier.info.nWindRatio = tier.info.nLegacyWindFlag == 0 ? 1 : 0;
        } else {
          // From version 11 on nWindRatio is kept as it stands and the old flag is expected to be
          // 0.
          tier.info.nLegacyWindFlag = 0;
        }
        for (auto& lash : tier.lash) {
          lash.bLashExtra = false;
          // The six lash values are expected back only from version 13 on; a version 12 stream
          // leaves them at the defaults of a new record.
          if (v < 13) {
            lash.dLashValue1 = newLash.dLashValue1;
            lash.dLashValue2 = newLash.dLashValue2;
            lash.dLashValue3 = newLash.dLashValue3;
            lash.dLashValue4 = newLash.dLashValue4;
            lash.dLashValue5 = newLash.dLashValue5;
            lash.dLashValue6 = newLash.dLashValue6;
          }
        }
      }
    }
  }
  return layout;
}

// The model of theShip() as a ShipLayout.
inline ShipLayout CaptureModel() {
  ShipLayout layout;
  layout.info = theShip().GetInfo();
  // Bays, rows and tiers are appended in model order, so the result can be given to ExpectModel
  // later, after the model has been reset or read again.
  for (std::size_t b = 0; b < theShip().BayCount(); ++b) {
    const CTavoEntBay& bay = theShip().Bay(static_cast<std::int64_t>(b));
    BayLayout bayLayout;
    bayLayout.info = bay.GetInfo();
    for (std::size_t r = 0; r < bay.RowCount(); ++r) {
      const CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(r));
      RowLayout rowLayout{row.GetInfo(), {}};  // copy-constructed, dRowExtra included
      for (std::size_t t = 0; t < row.TierCount(); ++t) {
        const CTavoEntTier& tier = row.Tier(static_cast<std::int64_t>(t));
        TierLayout tierLayout;
        tierLayout.info = tier.GetInfo();
        for (int k = 0; k < 5; ++k) {
          tierLayout.points[static_cast<std::size_t>(k)] = tier.Point(k).GetPointInfo();
          SQmLashInfo& lash = tierLayout.lash[static_cast<std::size_t>(k)];
          lash = tier.Point(k).GetLashInfo();  // assignment leaves bLashExtra out
          lash.bLashExtra = tier.Point(k).GetLashInfo().bLashExtra;
        }
        rowLayout.tiers.push_back(tierLayout);
      }
      bayLayout.rows.push_back(rowLayout);
    }
    layout.bays.push_back(bayLayout);
  }
  return layout;
}

// Resets the ship and the loading file version around each test.
class PersistTest : public ::testing::Test {
 protected:
  // Both settings outlive a single test, so they are set before it and put back after it. 14 is
  // the newest version the library reads.
  void SetUp() override {
    theShip().Init();
    IProductInfo::Instance()->SetLoadingFileVersion(14);
  }
  void TearDown() override {
    theShip().Init();
    IProductInfo::Instance()->SetLoadingFileVersion(14);
  }
  static void SetVersion(int v) { IProductInfo::Instance()->SetLoadingFileVersion(v); }

  // The version must be set first, because Read is given only the archive. It stays set after the
  // call, and the model is not cleared here: a test that reads several streams calls
  // theShip().Init() between them where it needs an empty ship.
  static void ReadStream(const std::vector<unsigned char>& bytes, int v) {
    SetVersion(v);
    CMemoryArchive ar(bytes);
    TavoInterface::Ship::Read(&ar);
  }

  // Writes the current model into an empty archive and returns the bytes by value, since the
  // archive ends with this function.
  static std::vector<unsigned char> WriteStream() {
    CMemoryArchive ar;
    TavoInterface::Ship::Write(&ar);
    return ar.Bytes();
  }
};

}  // namespace TavoPersistTest
