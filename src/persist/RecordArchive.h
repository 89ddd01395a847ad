// The records in the archive stream, item by item in stream order. The
// readers read the items that the reader's version holds and leave the others
// as they are; the writers always write the current version.
#pragma once

#include <TavoCalcAPI/Records.h>

#include "persist/ArchiveIo.h"

namespace TavoCalc {

void ReadShipRecord(ArchiveReader& in, SQmShipInfo& ship);
void WriteShipRecord(ArchiveWriter& out, const SQmShipInfo& ship);

void ReadBayRecord(ArchiveReader& in, SQmBayInfo& bay);
// Raises CInvalidArgException when a list holds fewer than nItemCount
// elements, the elements before the first missing one already written.
void WriteBayRecord(ArchiveWriter& out, const SQmBayInfo& bay);

void ReadRowRecord(ArchiveReader& in, SQmRowInfo& row);
void WriteRowRecord(ArchiveWriter& out, const SQmRowInfo& row);

void ReadTierRecord(ArchiveReader& in, SQmTierInfo& tier);
void WriteTierRecord(ArchiveWriter& out, const SQmTierInfo& tier);

void ReadPointRecord(ArchiveReader& in, SQmPointInfo& point);
void WritePointRecord(ArchiveWriter& out, const SQmPointInfo& point);

void ReadLashRecord(ArchiveReader& in, SQmLashInfo& lash);
void WriteLashRecord(ArchiveWriter& out, const SQmLashInfo& lash);

}  // namespace TavoCalc
