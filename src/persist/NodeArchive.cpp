/*
 * Moves the ship's tree to and from the archive stream, from version 8 on. Ship, bay and row each
 * put out their record, then a count, then their children; a tier puts out its record, four
 * corners and the centre. The readers follow the same order and also handle older versions, while
 * the writers know just the newest layout, so a reader and its writer must change together.
 * Ship::Read wraps the walk with the version tests and the final verdict.
 */
#include "persist/NodeArchive.h"

#include <TavoCalcAPI/Persist.h>

#include <memory>
#include <string>

#include "persist/LastRead.h"
#include "persist/RecordArchive.h"

namespace TavoCalc {

namespace {

constexpr int kFirstVersion = 8;      // the oldest version of this format
constexpr int kPresenceVersion = 9;   // bay and row entries carry a presence byte
constexpr int kBayCountVersion = 14;  // the ship record's bay count is the number of bay entries

// Reads the presence byte of a bay or row entry where the version has one.
bool EntryPresent(ArchiveReader& in) { return in.Version() < kPresenceVersion || in.Presence(); }

int EntryCount(std::size_t size) { return static_cast<int>(size); }

}  // namespace

// An older version returns before the ship is touched. The record is read first, so nBayCount
// holds the stream's figure, while the loop follows the separate entry count.
void ReadShipNode(ArchiveReader& in, CTavoEntShip& ship) {
  if (in.Version() < kFirstVersion) {
    return;
  }
  ReadShipRecord(in, ship.Info());
  ship.RemoveBayAll();
  const int count = in.Count();
  for (int i = 0; i < count && !in.Exhausted(); ++i) {
    in.EnterBay(i, count);
    const bool present = EntryPresent(in);
    // A presence byte cut off by the end of the stream must not be noted as an absent bay, so the
    // end is tested before the byte's meaning.
    if (in.Exhausted()) {
      continue;
    }
    // An absent entry leaves no gap: entries present, absent, present give the ship bays 0 and 1.
    if (!present) {
      in.NoteAbsentBay();
      continue;
    }
    // The ship takes the bay over only after it is read, so an exception in between frees it. A
    // plain end of stream still adds it, with what was read.
    auto bay = std::make_unique<CTavoEntBay>();
    bay->Init();
    ReadBayNode(in, *bay);
    ship.AppendBay(std::move(bay));
  }
}

void WriteShipNode(ArchiveWriter& out, const CTavoEntShip& ship) {
  const SQmShipInfo& info = ship.GetInfo();
  WriteShipRecord(out, info);
  // nBayCount, not the number of bays held, decides what goes out: at 2 with 3 bays held, the
  // third is left out. The last index is tried before any bay is written.
  const int count = info.nBayCount;
  if (count > 0) {
    ship.Bay(count - 1);  // raises when the ship holds fewer bays
  }
  out.Count(count);
  for (int i = 0; i < count; ++i) {
    out.Presence();
    WriteBayNode(out, ship.Bay(i));
  }
}

void ReadBayNode(ArchiveReader& in, CTavoEntBay& bay) {
  if (in.Version() < kFirstVersion) {
    return;
  }
  ReadBayRecord(in, bay.Info());
  const int count = in.Count();
  for (int i = 0; i < count && !in.Exhausted(); ++i) {
    in.EnterRow(i, count);
    const bool present = EntryPresent(in);
    if (in.Exhausted()) {
      continue;
    }
    if (!present) {
      in.NoteAbsentRow();
      continue;
    }
    CTavoEntRow& row = bay.AppendRow();
    row.Init();
    ReadRowNode(in, row);
  }
}

void WriteBayNode(ArchiveWriter& out, const CTavoEntBay& bay) {
  WriteBayRecord(out, bay.GetInfo());
  // Counts the rows held; nTotalRows goes out in the record as it stands and need not agree.
  const int count = EntryCount(bay.RowCount());
  out.Count(count);
  for (int i = 0; i < count; ++i) {
    out.Presence();
    WriteRowNode(out, bay.Row(i));
  }
}

void ReadRowNode(ArchiveReader& in, CTavoEntRow& row) {
  if (in.Version() < kFirstVersion) {
    return;
  }
  ReadRowRecord(in, row.Info());
  const int count = in.Count();
  row.RemoveTierAll();
  // Tiers carry no presence byte, so each entry read becomes a tier.
  for (int i = 0; i < count && !in.Exhausted(); ++i) {
    in.EnterTier(i, count);
    ReadTierNode(in, row.AppendTier());
  }
}

void WriteRowNode(ArchiveWriter& out, const CTavoEntRow& row) {
  WriteRowRecord(out, row.GetInfo());
  const int count = EntryCount(row.TierCount());
  out.Count(count);
  for (int i = 0; i < count; ++i) {
    WriteTierNode(out, row.Tier(i));
  }
}

void ReadTierNode(ArchiveReader& in, CTavoEntTier& tier) {
  if (in.Version() < kFirstVersion) {
    return;
  }
  ReadTierRecord(in, tier.Info());
  // Corners and centre are fixed in number, so the stream holds no count for them and nothing is
  // created here.
  for (int c = 0; c < 4; ++c) {
    in.EnterTierPart("corner", c);
    ReadCornerNode(in, tier.Corner(c));
  }
  in.EnterTierPart("centre");
  ReadCornerNode(in, tier.Center());
}

void WriteTierNode(ArchiveWriter& out, const CTavoEntTier& tier) {
  WriteTierRecord(out, tier.GetInfo());
  for (int c = 0; c < 4; ++c) {
    WriteCornerNode(out, tier.Corner(c));
  }
  WriteCornerNode(out, tier.Center());
}

void ReadCornerNode(ArchiveReader& in, CTavoEntCorner& corner) {
  if (in.Version() < kFirstVersion) {
    return;
  }
  ReadPointRecord(in, corner.Point());
  ReadLashRecord(in, corner.Lash());
}

void WriteCornerNode(ArchiveWriter& out, const CTavoEntCorner& corner) {
  WritePointRecord(out, corner.GetPointInfo());
  WriteLashRecord(out, corner.GetLashInfo());
}

}  // namespace TavoCalc

// ---------------------------------------------------------------------------
// The nodes' own archive operations: each reads with the loading file version
// and does nothing with a null archive.
// ---------------------------------------------------------------------------

void CTavoEntShip::Read(CArchive* ar) { TavoCalc::ReadFromArchive(ar, *this, TavoCalc::ReadShipNode); }
void CTavoEntShip::Write(CArchive* ar) const { TavoCalc::WriteToArchive(ar, *this, TavoCalc::WriteShipNode); }
void CTavoEntBay::Read(CArchive* ar) { TavoCalc::ReadFromArchive(ar, *this, TavoCalc::ReadBayNode); }
void CTavoEntBay::Write(CArchive* ar) const { TavoCalc::WriteToArchive(ar, *this, TavoCalc::WriteBayNode); }
void CTavoEntRow::Read(CArchive* ar) { TavoCalc::ReadFromArchive(ar, *this, TavoCalc::ReadRowNode); }
void CTavoEntRow::Write(CArchive* ar) const { TavoCalc::WriteToArchive(ar, *this, TavoCalc::WriteRowNode); }
void CTavoEntTier::Read(CArchive* ar) { TavoCalc::ReadFromArchive(ar, *this, TavoCalc::ReadTierNode); }
// Not const, unlike the other nodes' Write. Code holding a const tier goes through WriteTierNode,
// as WriteRowNode does.
void CTavoEntTier::Write(CArchive* ar) {
  TavoCalc::WriteToArchive<CTavoEntTier>(ar, *this, TavoCalc::WriteTierNode);
}
void CTavoEntCorner::Read(CArchive* ar) { TavoCalc::ReadFromArchive(ar, *this, TavoCalc::ReadCornerNode); }
void CTavoEntCorner::Write(CArchive* ar) const {
  TavoCalc::WriteToArchive(ar, *this, TavoCalc::WriteCornerNode);
}

void CTavoEntLash::Read(CArchive* ar) { TavoCalc::ReadFromArchive(ar, Info(), TavoCalc::ReadLashRecord); }

namespace TavoInterface {
namespace Ship {

void Write(CArchive* ar) {
  if (ar != nullptr) {
    theShip().Write(ar);
  }
}

void Read(CArchive* ar) {
  using namespace TavoCalc;
  if (ar == nullptr) {
    RecordUnreadArchive("no archive");
    return;
  }
  const int version = LoadingFileVersion();
  // Refused before BeginRead, so the ship keeps its bays. ReadLowVersionData takes these versions.
  if (version < kFirstVersion) {
    RecordUnreadArchive("file version " + std::to_string(version) +
                        " is not read by Ship::Read (it reads versions 8 to 14)");
    return;
  }
  BeginRead();
  ArchiveReader in(*ar, version);
  CTavoEntShip& ship = theShip();
  ReadShipNode(in, ship);
  std::string inconsistency;
  const int current = IProductInfo::Instance()->GetCurrentFileVersion();
  const int bays = static_cast<int>(ship.BayCount());
  // A newer stream is read all the same and then reported. From version 14 the declared count must
  // match: a record declaring 5 bays with one absent entry gives 4 and the message. At versions 8
  // to 13 a difference is not reported here.
  if (version > current) {
    inconsistency = "file version " + std::to_string(version) + " is newer than this library reads (" +
                    std::to_string(current) + ")";
  } else if (version >= kBayCountVersion && ship.GetInfo().nBayCount != bays) {
    inconsistency = "the ship record declares " + std::to_string(ship.GetInfo().nBayCount) +
                    " bays, the stream holds " + std::to_string(bays);
  }
  FinishRead(in, inconsistency);
}

}  // namespace Ship
}  // namespace TavoInterface
