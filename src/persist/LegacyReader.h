// The reader of the stream layouts before version 8, which carry no ship
// record, no presence bytes, the results of every tier, and the lashing of a
// tier once per tier.
#pragma once

#include "persist/ArchiveIo.h"

namespace TavoCalc {

// Appends a bay to theShip() and reads one bay block with its row and tier
// blocks into it; nothing when the stream has already come to its end.
void ReadLegacyBay(ArchiveReader& in);

// Fills in the lashing lengths, angles and stiffnesses of corners 0 to 3 of
// every tier below the top of its stack, for the bays from firstBay on, from
// the container geometry; on a tier below a lashed corner point it sets
// nTierExtra1 and takes the lower-lashing share off the rod area.
void DeriveLegacyLashing(int firstBay);

}  // namespace TavoCalc
