// The outcome of the last read of the whole model (Ship::Read or
// Ship::ReadLowVersionData), kept for LastReadComplete and LastReadPosition.
#pragma once

#include <TavoCalcAPI/Persist.h>

#include <string>

#include "persist/ArchiveIo.h"

namespace TavoCalc {

// Marks a read as begun: until FinishRead, the last read counts as not
// complete (also when the read ends with an exception).
void BeginRead();
// Records the end of a read through in: complete when the stream did not end
// early and inconsistency is empty; otherwise where the stream ended, or the
// inconsistency.
void FinishRead(const ArchiveReader& in, const std::string& inconsistency);
// Records a read that read nothing, for the reason given.
void RecordUnreadArchive(const std::string& reason);
// The state before any read: no read, not complete.
void ResetLastRead();

// "bay 2 of 4, row 5 of 9, tier 3 of 6, corner 2 of 4": 1-based, from the
// outermost level to the node.
std::string DescribePlace(const TavoInterface::Ship::ReadPosition& place);

}  // namespace TavoCalc
