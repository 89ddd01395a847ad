// The nodes of the entity tree in the archive stream. A node reader creates
// child nodes only while the stream has not come to its end; the node being
// read when the end came is kept.
#pragma once

#include <TavoCalcAPI/Entities.h>

#include "persist/ArchiveIo.h"

namespace TavoCalc {

// Replaces the ship's bays by those of the stream.
void ReadShipNode(ArchiveReader& in, CTavoEntShip& ship);
// Writes the ship's bays 0 .. nBayCount - 1; raises CInvalidArgException
// after the ship record when nBayCount exceeds the number of bays.
void WriteShipNode(ArchiveWriter& out, const CTavoEntShip& ship);

// Appends the stream's rows to the bay.
void ReadBayNode(ArchiveReader& in, CTavoEntBay& bay);
void WriteBayNode(ArchiveWriter& out, const CTavoEntBay& bay);

// Replaces the row's tiers by those of the stream.
void ReadRowNode(ArchiveReader& in, CTavoEntRow& row);
void WriteRowNode(ArchiveWriter& out, const CTavoEntRow& row);

void ReadTierNode(ArchiveReader& in, CTavoEntTier& tier);
void WriteTierNode(ArchiveWriter& out, const CTavoEntTier& tier);

void ReadCornerNode(ArchiveReader& in, CTavoEntCorner& corner);
void WriteCornerNode(ArchiveWriter& out, const CTavoEntCorner& corner);

}  // namespace TavoCalc
