/*
 * Reads and writes the fields of each record through one pair of functions per record, in a fixed
 * order with no field names in the stream. A reader tests the version for fields that came later
 * and leaves a missing one as the caller's object had it, save the wind ratio, which is derived
 * from an older flag. The writers make no such test and put out the layout of version 14. A field
 * added to a writer therefore needs the same place in its reader, behind a version test. The Read
 * and Write members at the end pass their own object to these functions.
 */
#include "persist/RecordArchive.h"

#include <cstddef>

#include "model/IndexCheck.h"

namespace TavoCalc {

namespace {

// Versions at which items entered the format.
constexpr int kRuleEditionVersion = 10;   // ship nRuleEdition
constexpr int kSecondStageVersion = 10;   // bay dMaxLiftDisplacement, bSecondStage
constexpr int kBridgeHeightVersion = 10;  // row dBridgeHeight
constexpr int kWindRatioVersion = 11;     // tier nWindRatio instead of the wind flag
constexpr int kLashValuesVersion = 13;    // lashing dLashValue1..6
constexpr int kBayListsVersion = 14;      // bay dExtra4, dExtra5, item lists
constexpr int kBaseZVersion = 14;         // row dBaseZ
// Also the floor of the format: below it the readers return at once and leave the record as it
// was.
constexpr int kFirstVersion = 8;          // every other item

}  // namespace

void ReadShipRecord(ArchiveReader& in, SQmShipInfo& ship) {
  if (in.Version() < kFirstVersion) {
    return;
  }
  in.NarrowLine(ship.szShipName);
  in.Double(ship.dLength);
  in.Double(ship.dBreadth);
  in.Double(ship.dDepth);
  in.Double(ship.dDraught);
  in.Double(ship.dBlockCoef);
  in.Int32(ship.nBayCount);
  // The edition stands last, so a version 8 or 9 record simply ends after nBayCount.
  if (in.Version() >= kRuleEditionVersion) {
    in.Int32(ship.nRuleEdition);
  }
}

void WriteShipRecord(ArchiveWriter& out, const SQmShipInfo& ship) {
  out.NarrowLine(ship.szShipName);
  out.Double(ship.dLength);
  out.Double(ship.dBreadth);
  out.Double(ship.dDepth);
  out.Double(ship.dDraught);
  out.Double(ship.dBlockCoef);
  out.Int32(ship.nBayCount);
  out.Int32(ship.nRuleEdition);
}

namespace {

// The three item lists: as many names as the stream holds up to nItemCount,
// and the two value lists at that length, padded with 0.0 where the stream
// ended before them.
void ReadBayItemLists(ArchiveReader& in, SQmBayInfo& bay) {
  const int declared = in.Count();
  // Cleared first because items are pushed back: a record used before would otherwise keep its old
  // items in front of the new ones.
  bay.arrItemName.clear();
  bay.arrItemValue1.clear();
  bay.arrItemValue2.clear();
  for (int i = 0; i < declared && !in.Exhausted(); ++i) {
    std::wstring name;
    in.Line(name);
    bay.arrItemName.push_back(name);
  }
  const std::size_t count = bay.arrItemName.size();
  // Taken from the names read, not from the declared number. If 5 are declared and the loop ends
  // with 3, the count becomes 3, and WriteBayRecord can index all three lists up to it.
  bay.nItemCount = static_cast<int>(count);
  for (auto* values : {&bay.arrItemValue1, &bay.arrItemValue2}) {
    for (std::size_t i = 0; i < count && !in.Exhausted(); ++i) {
      double value = 0.0;
      in.Double(value);
      values->push_back(value);
    }
    // With 3 names and a stream that ends after one value, the first list becomes that value and
    // two 0.0; the second, whose loop does not start, becomes three 0.0.
    values->resize(count, 0.0);
  }
}

}  // namespace

void ReadBayRecord(ArchiveReader& in, SQmBayInfo& bay) {
  const int v = in.Version();
  if (v < kFirstVersion) {
    return;
  }
  in.NarrowLine(bay.szBayName);
  in.Double(bay.dGM);
  in.Double(bay.dBayPosX);
  in.Double(bay.dRefX);
  in.Double(bay.dRollAxisZ);
  in.Int32(bay.nServiceRoute);
  in.Int32(bay.bOnDeck);
  in.Double(bay.dBottomGap);
  in.Double(bay.dTierGap);
  // These two stand in the middle of the record: at version 9 dStackGap follows dTierGap directly.
  // Moving the test elsewhere would shift the fields in between.
  if (v >= kSecondStageVersion) {
    in.Double(bay.dMaxLiftDisplacement);
    in.Int32(bay.bSecondStage);
  }
  in.Double(bay.dStackGap);
  in.Double(bay.dDeckBaseZ);
  in.Double(bay.dHoldBaseZ);
  in.Double(bay.dLashSupportStiffness);
  in.Int32(bay.nExtraInt);
  in.Double(bay.dExtra6);
  in.Int32(bay.nBayNo);
  in.Line(bay.strBayText);
  in.Int32(bay.nTotalRows);
  in.Int32(bay.nTotalTiers);
  in.Int32(bay.bUnlashed);
  in.Int32(bay.bForward);
  // The list order is the stream order and has to match the list in WriteBayRecord.
  for (double* field : {&bay.dCogX, &bay.dCogY, &bay.dCogZ, &bay.dRollAngle, &bay.dPitchAngle,
                        &bay.dRollPeriod, &bay.dPitchPeriod, &bay.dTotalWeight, &bay.dMeanUtilPercent}) {
    in.Double(*field);
  }
  in.Int32(bay.nAllowLashForce);
  in.Int32(bay.nAllowCornerLoad);
  in.Int32(bay.nAllowCornerLoadHigh);
  in.Int32(bay.nAllowShearForce);
  // Below version 14 the item lists and nItemCount stay as they were, so a record used before
  // keeps its old items.
  if (v >= kBayListsVersion) {
    in.Double(bay.dExtra4);
    in.Double(bay.dExtra5);
    ReadBayItemLists(in, bay);
  }
}

// The layout does not depend on the version loaded. A bay read at version 9 goes out with
// dMaxLiftDisplacement and the other later fields as the object holds them.
void WriteBayRecord(ArchiveWriter& out, const SQmBayInfo& bay) {
  out.NarrowLine(bay.szBayName);
  out.Double(bay.dGM);
  out.Double(bay.dBayPosX);
  out.Double(bay.dRefX);
  out.Double(bay.dRollAxisZ);
  out.Int32(bay.nServiceRoute);
  out.Int32(bay.bOnDeck);
  out.Double(bay.dBottomGap);
  out.Double(bay.dTierGap);
  out.Double(bay.dMaxLiftDisplacement);
  out.Int32(bay.bSecondStage);
  out.Double(bay.dStackGap);
  out.Double(bay.dDeckBaseZ);
  out.Double(bay.dHoldBaseZ);
  out.Double(bay.dLashSupportStiffness);
  out.Int32(bay.nExtraInt);
  out.Double(bay.dExtra6);
  out.Int32(bay.nBayNo);
  out.Line(bay.strBayText);
  out.Int32(bay.nTotalRows);
  out.Int32(bay.nTotalTiers);
  out.Int32(bay.bUnlashed);
  out.Int32(bay.bForward);
  for (double field : {bay.dCogX, bay.dCogY, bay.dCogZ, bay.dRollAngle, bay.dPitchAngle, bay.dRollPeriod,
                       bay.dPitchPeriod, bay.dTotalWeight, bay.dMeanUtilPercent}) {
    out.Double(field);
  }
  out.Int32(bay.nAllowLashForce);
  out.Int32(bay.nAllowCornerLoad);
  out.Int32(bay.nAllowCornerLoadHigh);
  out.Int32(bay.nAllowShearForce);
  out.Double(bay.dExtra4);
  out.Double(bay.dExtra5);
  // nItemCount, not the list lengths, sets how much goes out, so each list must be at least that
  // long: at 2 with 5 names, the first 2 are written. CheckIndex tests each index before the
  // access, when the count and the earlier items are already in the stream.
  out.Count(bay.nItemCount);
  for (int i = 0; i < bay.nItemCount; ++i) {
    CheckIndex(i, bay.arrItemName.size(), "item name");
    out.Line(bay.arrItemName[static_cast<std::size_t>(i)]);
  }
  // Each list goes out whole before the next, as ReadBayItemLists takes them, not item by item.
  for (int i = 0; i < bay.nItemCount; ++i) {
    CheckIndex(i, bay.arrItemValue1.size(), "item value 1");
    out.Double(bay.arrItemValue1[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i < bay.nItemCount; ++i) {
    CheckIndex(i, bay.arrItemValue2.size(), "item value 2");
    out.Double(bay.arrItemValue2[static_cast<std::size_t>(i)]);
  }
}

void ReadRowRecord(ArchiveReader& in, SQmRowInfo& row) {
  const int v = in.Version();
  if (v < kFirstVersion) {
    return;
  }
  in.Int32(row.nBridgeTier);
  // At versions 8 and 9 nRowId follows nBridgeTier directly, and dBridgeHeight keeps the value it
  // had.
  if (v >= kBridgeHeightVersion) {
    in.Double(row.dBridgeHeight);
  }
  in.Int32(row.nRowId);
  in.Line(row.strRowLabel);
  in.Int32(row.nFirstTier);
  in.Int32(row.nEndTier);
  in.Bool(row.bMixedLength);
  in.Double(row.dStackWeight);
  in.Double(row.dMaxRatioLashed);
  in.Double(row.dMaxRatioUnlashed);
  in.Double(row.dBridgeInnerY);
  in.Double(row.dBridgeOuterY);
  in.Double(row.dBridgeZ);
  in.Double(row.dBridgeX);
  in.Double(row.dRowExtra);
  // Added at the end, so older rows stop after dRowExtra.
  if (v >= kBaseZVersion) {
    in.Double(row.dBaseZ);
  }
}

void WriteRowRecord(ArchiveWriter& out, const SQmRowInfo& row) {
  out.Int32(row.nBridgeTier);
  out.Double(row.dBridgeHeight);
  out.Int32(row.nRowId);
  out.Line(row.strRowLabel);
  out.Int32(row.nFirstTier);
  out.Int32(row.nEndTier);
  out.Bool(row.bMixedLength);
  out.Double(row.dStackWeight);
  out.Double(row.dMaxRatioLashed);
  out.Double(row.dMaxRatioUnlashed);
  out.Double(row.dBridgeInnerY);
  out.Double(row.dBridgeOuterY);
  out.Double(row.dBridgeZ);
  out.Double(row.dBridgeX);
  out.Double(row.dRowExtra);
  out.Double(row.dBaseZ);
}

void ReadTierRecord(ArchiveReader& in, SQmTierInfo& tier) {
  const int v = in.Version();
  if (v < kFirstVersion) {
    return;
  }
  in.Int32(tier.nContainerType);
  in.Double(tier.dWeight);
  // One int32 sits at this place in every version read here; only its meaning changes at 11.
  if (v >= kWindRatioVersion) {
    in.Int32(tier.nWindRatio);
  } else {
    // Older streams hold a wind flag: 0 means the container is fully exposed.
    // A flag beyond the end of the stream counts as 0.
    int windFlag = 0;
    // The flag is kept only when it was really read, so a stream that ended leaves nLegacyWindFlag
    // alone.
    if (in.Int32(windFlag)) {
      tier.nLegacyWindFlag = windFlag;
    }
    // The sense flips: flag 0 gives ratio 1, while a flag of 1 or 3 gives 0.
    tier.nWindRatio = windFlag == 0 ? 1 : 0;
  }
  in.Line(tier.strContainerName);
  for (double* field : {&tier.dConWidth, &tier.dConLength, &tier.dConHeight, &tier.dGapBelowTier,
                        &tier.dGapBelowStack, &tier.dRackStiffness1, &tier.dRackStiffness2}) {
    in.Double(*field);
  }
  in.Int32(tier.nLashState);
  in.Int32(tier.nTierId);
  in.Line(tier.strTierLabel);
  in.Bool(tier.bTierFlag);
  in.Double(tier.dCenterX);
  in.Double(tier.dCenterY);
  in.Double(tier.dCenterZ);
  in.Bool(tier.bHighCornerLoad);
  in.Int32(tier.nTierExtra1);
  in.Int32(tier.nTierExtra2);
}

void WriteTierRecord(ArchiveWriter& out, const SQmTierInfo& tier) {
  out.Int32(tier.nContainerType);
  out.Double(tier.dWeight);
  // The ratio is stored but nLegacyWindFlag is not, so the original flag does not survive a write
  // and a new read.
  out.Int32(tier.nWindRatio);
  out.Line(tier.strContainerName);
  for (double field : {tier.dConWidth, tier.dConLength, tier.dConHeight, tier.dGapBelowTier,
                       tier.dGapBelowStack, tier.dRackStiffness1, tier.dRackStiffness2}) {
    out.Double(field);
  }
  out.Int32(tier.nLashState);
  out.Int32(tier.nTierId);
  out.Line(tier.strTierLabel);
  out.Bool(tier.bTierFlag);
  out.Double(tier.dCenterX);
  out.Double(tier.dCenterY);
  out.Double(tier.dCenterZ);
  out.Bool(tier.bHighCornerLoad);
  out.Int32(tier.nTierExtra1);
  out.Int32(tier.nTierExtra2);
}

void ReadPointRecord(ArchiveReader& in, SQmPointInfo& point) {
  if (in.Version() < kFirstVersion) {
    return;
  }
  in.Double(point.dX);
  in.Double(point.dY);
  in.Double(point.dZ);
  in.Double(point.dW);
}

void WritePointRecord(ArchiveWriter& out, const SQmPointInfo& point) {
  out.Double(point.dX);
  out.Double(point.dY);
  out.Double(point.dZ);
  out.Double(point.dW);
}

void ReadLashRecord(ArchiveReader& in, SQmLashInfo& lash) {
  const int v = in.Version();
  if (v < kFirstVersion) {
    return;
  }
  // The order here is A, B, C, D, whereas the point flags of the older layouts come as C, D, A, B.
  for (int* field : {&lash.nLashKind, &lash.bLashA, &lash.bLashB, &lash.bLashC, &lash.bLashD}) {
    in.Int32(*field);
  }
  for (double* field : {&lash.dRodE, &lash.dRodArea, &lash.dRodDiameter, &lash.dUpperLength,
                        &lash.dLowerLength, &lash.dUpperAngle, &lash.dLowerAngle}) {
    in.Double(*field);
  }
  // Six doubles between the angles and nCornerId, which make the lashing record 176 bytes long
  // from version 13 and 128 before it.
  if (v >= kLashValuesVersion) {
    for (double* field : {&lash.dLashValue1, &lash.dLashValue2, &lash.dLashValue3, &lash.dLashValue4,
                          &lash.dLashValue5, &lash.dLashValue6}) {
      in.Double(*field);
    }
  }
  in.Int32(lash.nCornerId);
  for (double* field : {&lash.dKhUpper, &lash.dKhLower, &lash.dUpperForceEnd2, &lash.dUpperForceEnd1,
                        &lash.dLowerForceEnd2, &lash.dLowerForceEnd1}) {
    in.Double(*field);
  }
}

void WriteLashRecord(ArchiveWriter& out, const SQmLashInfo& lash) {
  for (int field : {lash.nLashKind, lash.bLashA, lash.bLashB, lash.bLashC, lash.bLashD}) {
    out.Int32(field);
  }
  // Thirteen doubles in one list where the reader needs two: the last six are those it takes only
  // from version 13.
  for (double field : {lash.dRodE, lash.dRodArea, lash.dRodDiameter, lash.dUpperLength, lash.dLowerLength,
                       lash.dUpperAngle, lash.dLowerAngle, lash.dLashValue1, lash.dLashValue2,
                       lash.dLashValue3, lash.dLashValue4, lash.dLashValue5, lash.dLashValue6}) {
    out.Double(field);
  }
  out.Int32(lash.nCornerId);
  for (double field : {lash.dKhUpper, lash.dKhLower, lash.dUpperForceEnd2, lash.dUpperForceEnd1,
                       lash.dLowerForceEnd2, lash.dLowerForceEnd1}) {
    out.Double(field);
  }
}

}  // namespace TavoCalc

// ---------------------------------------------------------------------------
// The records' own archive operations: each reads with the loading file
// version and does nothing with a null archive.
// ---------------------------------------------------------------------------

void SQmShipInfo::Read(CArchive* ar) { TavoCalc::ReadFromArchive(ar, *this, TavoCalc::ReadShipRecord); }
// Write asks for no version, so its output must be read with a loading version that has all the
// fields: from 10 for a ship, 11 for a tier, 13 for a lashing and 14 for a bay or row.
void SQmShipInfo::Write(CArchive* ar) const {
  TavoCalc::WriteToArchive(ar, *this, TavoCalc::WriteShipRecord);
}
void SQmBayInfo::Read(CArchive* ar) { TavoCalc::ReadFromArchive(ar, *this, TavoCalc::ReadBayRecord); }
void SQmBayInfo::Write(CArchive* ar) const { TavoCalc::WriteToArchive(ar, *this, TavoCalc::WriteBayRecord); }
void SQmRowInfo::Read(CArchive* ar) { TavoCalc::ReadFromArchive(ar, *this, TavoCalc::ReadRowRecord); }
void SQmRowInfo::Write(CArchive* ar) const { TavoCalc::WriteToArchive(ar, *this, TavoCalc::WriteRowRecord); }
void SQmTierInfo::Read(CArchive* ar) { TavoCalc::ReadFromArchive(ar, *this, TavoCalc::ReadTierRecord); }
void SQmTierInfo::Write(CArchive* ar) const {
  TavoCalc::WriteToArchive(ar, *this, TavoCalc::WriteTierRecord);
}
void SQmPointInfo::Read(CArchive* ar) { TavoCalc::ReadFromArchive(ar, *this, TavoCalc::ReadPointRecord); }
void SQmPointInfo::Write(CArchive* ar) const {
  TavoCalc::WriteToArchive(ar, *this, TavoCalc::WritePointRecord);
}
void SQmLashInfo::Read(CArchive* ar) { TavoCalc::ReadFromArchive(ar, *this, TavoCalc::ReadLashRecord); }
void SQmLashInfo::Write(CArchive* ar) const {
  TavoCalc::WriteToArchive(ar, *this, TavoCalc::WriteLashRecord);
}
// Results have no part in this format. Both operations are empty and move nothing in the stream,
// so results taken from an old layout are absent from a model written by WriteShipNode.
void SQmOutputInfo::Read(CArchive*) {}
void SQmOutputInfo::Write(CArchive*) const {}
