/*
 * Reads the old stream layouts, versions 0 to 7, into the ship that theShip() returns.
 * ReadLowVersionData loops over the bays asked for, ReadLegacyBay walks the bay, row and tier
 * blocks, and ReadTierBlock stores a tier's geometry, lashing and results through the
 * TavoInterface setters. Lashing values are derived once the bays are in. Fields are found by
 * position alone, so every read and Skip must keep its place, size and version test; one slip
 * shifts everything after it.
 */
#include "persist/LegacyReader.h"

#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Interface.h>
#include <TavoCalcAPI/Persist.h>

#include <array>
#include <string>

#include "persist/LastRead.h"

namespace TavoCalc {

namespace {

// Versions at which items entered the old layouts.
constexpr int kRowIdByteVersion = 1;    // row id as one byte
constexpr int kPointFlagsVersion = 2;   // point flags 1 to 4, lifting reliefs, extra bay values
constexpr int kRowIdIntVersion = 3;     // row id as int32, point flag 5, bottom gap, 25 result slots
constexpr int kRodDiameterVersion = 4;  // rod diameter of the tier lashing
// No version test in this file lies above 4, so versions 4 to 7 take the same path. The limit only
// decides what FinishRead is told.
constexpr int kLastLegacyVersion = 7;

// ReadBayBlock takes no allowances from the stream, so ReadLegacyBay puts these four into each bay
// it reads.
constexpr int kAllowLashForce = 250;
constexpr int kAllowCornerLoad = 848;
constexpr int kAllowCornerLoadHigh = 1100;
constexpr int kAllowShearForce = 150;

// One point block: the point id, the coordinates and the five flags.
struct LegacyPoint {
  int id = 0;
  SQmPointInfo point;
  std::array<int, 5> flags{};
};

// The list order is the stream order; swapping two pointers swaps two values without any error.
void ReadDoubles(ArchiveReader& in, std::initializer_list<double*> fields) {
  for (double* field : fields) {
    in.Double(*field);
  }
}

void ReadInts(ArchiveReader& in, std::initializer_list<int*> fields) {
  for (int* field : fields) {
    in.Int32(*field);
  }
}

void ReadPointBlock(ArchiveReader& in, LegacyPoint& p) {
  in.Int32(p.id);
  ReadDoubles(in, {&p.point.dX, &p.point.dY, &p.point.dZ, &p.point.dW});
  const int v = in.Version();
  // A version 2 point has four flags, so flags[4] stays 0; at versions 0 and 1 all five do.
  const int flags = v >= kRowIdIntVersion ? 5 : v >= kPointFlagsVersion ? 4 : 0;
  for (int f = 0; f < flags; ++f) {
    in.ByteAsInt(p.flags[static_cast<std::size_t>(f)]);
  }
}

// Bytes that ReadPointBlock consumes, for passing over a block unread: 4 for the id, 32 for four
// doubles and one per flag. That gives 36 at version 1, 40 at version 2 and 41 from version 3.
// Change both functions together.
unsigned int PointBlockSize(int v) {
  return 4 + 4 * 8 + (v >= kRowIdIntVersion ? 5 : v >= kPointFlagsVersion ? 4 : 0);
}

void ReadBayBlock(ArchiveReader& in, SQmBayInfo& bay) {
  const int v = in.Version();
  in.Skip(5 * 8);
  in.Double(bay.dGM);
  in.Int32(bay.nBayNo);
  in.Skip(1);
  in.NarrowLine(bay.szBayName);
  in.Line(bay.strBayText);
  in.Int32(bay.nTotalRows);
  in.Skip(4);
  in.Int32(bay.nTotalTiers);
  in.Skip(4);
  in.Skip(2);
  in.ByteAsInt(bay.bUnlashed);
  in.ByteAsInt(bay.bForward);
  in.Skip(1);
  in.Int32(bay.nServiceRoute);  // kept as the stream numbers the routes
  in.Skip(4);
  ReadDoubles(in, {&bay.dBayPosX, &bay.dRefX, &bay.dRollAxisZ});
  in.Skip(11 * 8);
  ReadDoubles(in, {&bay.dRollAngle, &bay.dPitchAngle, &bay.dRollPeriod, &bay.dPitchPeriod});
  ReadDoubles(in, {&bay.dBottomGap, &bay.dTierGap, &bay.dStackGap, &bay.dDeckBaseZ, &bay.dHoldBaseZ});
  in.ByteAsInt(bay.bOnDeck);
  ReadDoubles(in, {&bay.dTotalWeight, &bay.dMeanUtilPercent});
  // From version 2 the block is 32 bytes longer; they are passed over so that the first row starts
  // at the right place.
  if (v >= kPointFlagsVersion) {
    in.Skip(4 * 8);
  }
}

// The row block up to the tier count.
void ReadRowBlock(ArchiveReader& in, SQmRowInfo& row) {
  const int v = in.Version();
  // A version 0 row has no id: nRowId keeps its default and the label comes first. Versions 1 and
  // 2 spend one byte on the id, later ones four.
  if (v >= kRowIdIntVersion) {
    in.Int32(row.nRowId);
  } else if (v >= kRowIdByteVersion) {
    in.ByteAsInt(row.nRowId);
  }
  in.Line(row.strRowLabel);
  ReadInts(in, {&row.nBridgeTier, &row.nFirstTier, &row.nEndTier});
  in.Bool(row.bMixedLength);
  ReadDoubles(in, {&row.dStackWeight, &row.dMaxRatioLashed, &row.dMaxRatioUnlashed, &row.dBridgeInnerY,
                   &row.dBridgeOuterY, &row.dBridgeZ, &row.dBridgeX});
}

// The result arrays in stream order, each with its first version.
struct LegacyArray {
  TavoCaseArray SQmOutputInfo::*array;
  int fromVersion;
};

// Irregular places are part of the layout: the upper lash verticals have end 1 before end 2,
// unlike the horizontals. Regrouping the entries would put values into the wrong arrays.
const LegacyArray kLegacyArrays[] = {
    {&SQmOutputInfo::arrAccX, 0},
    {&SQmOutputInfo::arrAccY, 0},
    {&SQmOutputInfo::arrAccZ, 0},
    {&SQmOutputInfo::arrTransverseInertiaForce, 0},
    {&SQmOutputInfo::arrVerticalForce, 0},
    {&SQmOutputInfo::arrLongitudinalInertiaForce, 0},
    {&SQmOutputInfo::arrWindForce, 0},
    {&SQmOutputInfo::arrTransverseForce, 0},
    {&SQmOutputInfo::arrLongitudinalTopForce, 0},
    {&SQmOutputInfo::arrRackingForce, 0},
    {&SQmOutputInfo::arrReserved, 0},
    {&SQmOutputInfo::arrTransverseShear, 0},
    {&SQmOutputInfo::arrLongitudinalForce, 0},
    {&SQmOutputInfo::arrShearForce, 0},
    {&SQmOutputInfo::arrCornerLoadBottom, 0},
    {&SQmOutputInfo::arrLiftingForce, 0},
    {&SQmOutputInfo::arrRackingForceEnd2, 0},
    {&SQmOutputInfo::arrTransverseShearEnd2, 0},
    {&SQmOutputInfo::arrCornerLoadBottomEnd2, 0},
    {&SQmOutputInfo::arrLiftingForceEnd2, 0},
    {&SQmOutputInfo::arrRackingForceEnd1, 0},
    {&SQmOutputInfo::arrTransverseShearEnd1, 0},
    {&SQmOutputInfo::arrCornerLoadBottomEnd1, 0},
    {&SQmOutputInfo::arrLiftingForceEnd1, 0},
    {&SQmOutputInfo::arrShearForceEnd2, 0},
    {&SQmOutputInfo::arrShearForceEnd1, 0},
    {&SQmOutputInfo::arrUpperLashHorizontalEnd2, 0},
    {&SQmOutputInfo::arrUpperLashHorizontalEnd1, 0},
    {&SQmOutputInfo::arrUpperLashVerticalEnd1, 0},
    {&SQmOutputInfo::arrUpperLashVerticalEnd2, 0},
    {&SQmOutputInfo::arrLiftingReliefEnd2, kPointFlagsVersion},
    {&SQmOutputInfo::arrLiftingReliefEnd1, kPointFlagsVersion},
    {&SQmOutputInfo::arrRackingRatio, 0},
    {&SQmOutputInfo::arrShearRatio, 0},
    {&SQmOutputInfo::arrCornerLoadBottomRatio, 0},
    {&SQmOutputInfo::arrLiftingRatio, 0},
    {&SQmOutputInfo::arrRackingRatioEnd2, 0},
    {&SQmOutputInfo::arrShearRatioEnd2, 0},
    {&SQmOutputInfo::arrCornerLoadBottomRatioEnd2, 0},
    {&SQmOutputInfo::arrLiftingRatioEnd2, 0},
    {&SQmOutputInfo::arrRackingRatioEnd1, 0},
    {&SQmOutputInfo::arrShearRatioEnd1, 0},
    {&SQmOutputInfo::arrCornerLoadBottomRatioEnd1, 0},
    {&SQmOutputInfo::arrLiftingRatioEnd1, 0},
};

void ReadResultArrays(ArchiveReader& in, SQmOutputInfo& out) {
  const int v = in.Version();
  // Before version 3, slots 13 to 24 keep what SQmOutputInfo starts with. A version 3 tier has 44
  // arrays of 25 doubles, 8800 bytes; a version 1 tier has 42 arrays of 13, 4368 bytes.
  const std::size_t slots = v >= kRowIdIntVersion ? 25 : 13;
  for (const LegacyArray& entry : kLegacyArrays) {
    if (v < entry.fromVersion) {
      continue;
    }
    TavoCaseArray& array = out.*entry.array;
    for (std::size_t s = 0; s < slots; ++s) {
      in.Double(array[s]);
    }
  }
}

// Reads one tier block into tier t of row r of bay b and stores it.
void ReadTierBlock(ArchiveReader& in, int b, int r, int t) {
  const int v = in.Version();
  // Both are filled over the whole block and stored at its end, because dGapBelowStack arrives
  // only in the lashing part and the result arrays last of all.
  SQmTierInfo tier;
  SQmOutputInfo out;

  in.Int32(tier.nTierId);
  in.Line(tier.strTierLabel);
  in.Line(tier.strContainerName);
  in.Bool(tier.bTierFlag);
  in.Int32(tier.nContainerType);
  ReadDoubles(in, {&tier.dCenterX, &tier.dCenterY, &tier.dCenterZ});
  ReadDoubles(in, {&tier.dConWidth, &tier.dConLength, &tier.dConHeight});
  in.Double(tier.dGapBelowTier);
  ReadDoubles(in, {&tier.dRackStiffness1, &tier.dRackStiffness2});
  in.ByteAsInt(tier.nLegacyWindFlag);
  in.Skip(2);
  in.Int32(tier.nLashState);
  in.Bool(tier.bHighCornerLoad);
  in.Double(tier.dWeight);

  in.Bool(out.bOutFlag2);
  in.Bool(out.bOutFlag1);
  ReadInts(in, {&out.nWorstUnlashed, &out.nWorstEnd2, &out.nWorstEnd1});
  ReadInts(in, {&out.nCaseRacking, &out.nCaseShear, &out.nCaseCornerLoadBottom, &out.nCaseCornerLoadTop});
  ReadInts(in, {&out.nCaseRackingEnd2, &out.nCaseShearEnd2, &out.nCaseCornerLoadBottomEnd2,
                &out.nCaseCornerLoadTopEnd2});
  ReadInts(in, {&out.nCaseRackingEnd1, &out.nCaseShearEnd1, &out.nCaseCornerLoadBottomEnd1,
                &out.nCaseCornerLoadTopEnd1});
  ReadDoubles(in, {&out.dMaxRatioUnlashed, &out.dMaxRatioEnd2, &out.dMaxRatioEnd1, &out.dMaxRatioLashed});

  // The centre point: its id and first flag belong to the centre's lashing
  // record, which no store of the interface carries in full.
  in.EnterTierPart("centre");
  LegacyPoint centre;
  ReadPointBlock(in, centre);
  // Written straight into the tree through the reference, so the tier must be appended before this
  // call, as ReadLegacyBay does.
  SQmLashInfo& centreLash = theShip().Bay(b).Row(r).Tier(t).Center().Lash();
  centreLash.nCornerId = centre.id;
  centreLash.bLashExtra = centre.flags[0] != 0;

  std::array<LegacyPoint, 4> corners;
  std::array<SQmLashInfo, 4> lash;
  for (std::size_t c = 0; c < 4; ++c) {
    in.EnterTierPart("corner", static_cast<int>(c));
    ReadPointBlock(in, corners[c]);
    lash[c].nCornerId = corners[c].id;
  }
  // Only corners 0 and 1 take lashing flags from the stream; corners 2 and 3 take just their id
  // and point. Flags 1 to 4 map to C, D, A, B in that order.
  for (std::size_t c = 0; c < 2; ++c) {
    lash[c].bLashC = corners[c].flags[1];
    lash[c].bLashD = corners[c].flags[2];
    lash[c].bLashA = corners[c].flags[3];
    lash[c].bLashB = corners[c].flags[4];
  }

  // The tier lashing block, the same for corners 0 and 1.
  in.EnterTierPart("lashing");
  SQmLashInfo rod;
  in.Skip(2);
  in.Int32(rod.nLashKind);
  in.Skip(4);
  ReadDoubles(in, {&rod.dUpperLength, &rod.dUpperAngle, &rod.dRodArea, &rod.dRodE});
  in.Skip(3 * 8);
  if (v >= kPointFlagsVersion) {
    in.Skip(2 * 8);
  }
  if (v >= kRowIdIntVersion) {
    in.Skip(8);
  }
  // Two whole point blocks lie inside the lashing part. Their length follows the version: 82 bytes
  // together from version 3.
  in.Skip(2 * PointBlockSize(v));
  if (v >= kRodDiameterVersion) {
    in.Double(rod.dRodDiameter);
  }
  // This gap belongs to the tier although it stands among the lashing values. At version 3 it
  // follows the two skipped points directly, since the diameter came with version 4.
  if (v >= kRowIdIntVersion) {
    in.Double(tier.dGapBelowStack);
  }
  // Copied field by field: assigning rod as a whole would wipe the corner id and the flags set
  // above.
  for (std::size_t c = 0; c < 2; ++c) {
    lash[c].nLashKind = rod.nLashKind;
    lash[c].dUpperLength = rod.dUpperLength;
    lash[c].dUpperAngle = rod.dUpperAngle;
    lash[c].dRodArea = rod.dRodArea;
    lash[c].dRodE = rod.dRodE;
    lash[c].dRodDiameter = rod.dRodDiameter;
  }

  in.EnterTierPart("results");
  ReadResultArrays(in, out);

  // No end-of-stream test stands before these calls, so a tier cut short is stored with what was
  // read.
  TavoInterface::Geom::SetCenterPointInfo(b, r, t, centre.point);
  for (std::size_t c = 0; c < 4; ++c) {
    const int corner = static_cast<int>(c);
    TavoInterface::Lash::SetLashInfo(b, r, t, corner, lash[c]);
    TavoInterface::Geom::SetCornerPointInfo(b, r, t, corner, corners[c].point);
  }
  TavoInterface::Output::SetOutputInfo(b, r, t, out);
  TavoInterface::Row::SetTierInfo(b, r, t, tier);
}

}  // namespace

// The bay is appended before it is read, so its index is the new count less one: with 2 bays
// present it becomes bay 2. The test up front keeps a finished stream from leaving an empty bay
// behind.
void ReadLegacyBay(ArchiveReader& in) {
  if (in.Exhausted()) {
    return;
  }
  CTavoEntShip& ship = theShip();
  ship.AppendBay();
  const int b = static_cast<int>(ship.BayCount()) - 1;
  const auto bayIndex = static_cast<unsigned int>(b);

  SQmBayInfo bay;
  ReadBayBlock(in, bay);
  bay.nAllowLashForce = kAllowLashForce;
  bay.nAllowCornerLoad = kAllowCornerLoad;
  bay.nAllowCornerLoadHigh = kAllowCornerLoadHigh;
  bay.nAllowShearForce = kAllowShearForce;
  TavoInterface::Ship::SetBayInfo(bayIndex, bay);

  // nTotalRows from the bay block sets the number of rows, while each row brings its own tier
  // count; nTotalTiers plays no part. A row or tier under way when the stream ends stays in the
  // tree, and no further one is added.
  for (int r = 0; r < bay.nTotalRows && !in.Exhausted(); ++r) {
    in.EnterRow(r, bay.nTotalRows);
    ship.Bay(b).AppendRow().Init();
    SQmRowInfo row;
    ReadRowBlock(in, row);
    TavoInterface::Bay::SetRowInfo(bayIndex, static_cast<unsigned int>(r), row);
    const int tiers = in.Count();
    for (int t = 0; t < tiers && !in.Exhausted(); ++t) {
      in.EnterTier(t, tiers);
      ship.Bay(b).Row(r).AppendTier().Init();
      ReadTierBlock(in, b, r, t);
    }
  }
}

}  // namespace TavoCalc

namespace TavoInterface {
namespace Ship {

void ReadLowVersionData(int nBays, CArchive* ar) {
  using namespace TavoCalc;
  if (ar == nullptr || nBays <= 0) {
    RecordUnreadArchive(ar == nullptr ? "no archive"
                                      : "no bays asked for (nBays " + std::to_string(nBays) + ")");
    return;
  }
  BeginRead();
  // New bays go behind those the ship already holds. With 2 present and 3 read, firstBay is 2, the
  // derivation covers bays 2 to 4 and nBayCount ends at 5.
  const int firstBay = static_cast<int>(theShip().BayCount());
  const int version = LoadingFileVersion();
  TavoCalc::ArchiveReader in(*ar, version);
  for (int i = 0; i < nBays && !in.Exhausted(); ++i) {
    in.EnterBay(i, nBays);
    TavoCalc::ReadLegacyBay(in);
  }
  // Waits for the loop to finish, because the top tier of a stack is known only when all its tiers
  // have been read.
  TavoCalc::DeriveLegacyLashing(firstBay);
  // The old layout holds no ship record. The bay count follows the bays the
  // ship now holds, as after every operation that creates bays, so that the
  // model written next holds every bay read.
  theShip().Info().nBayCount = static_cast<int>(theShip().BayCount());
  // The old layouts are versions 0 to 7; a stream of another version read
  // this way is read as version 7 and cannot count as complete.
  FinishRead(in, version >= 0 && version <= kLastLegacyVersion
                     ? std::string()
                     : "file version " + std::to_string(version) +
                           " is not an old layout (Ship::ReadLowVersionData reads versions 0 to 7)");
}

}  // namespace Ship
}  // namespace TavoInterface
