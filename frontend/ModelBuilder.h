// Fills the library's ship model from a description the way a host does:
// SetShipData, AddBayData, CreateStack, SetStackData, ApplyWindEffect,
// SetLashData with the geometry functions, ApplyLashing.
#pragma once

#include "Session.h"
#include "ShipDescription.h"

namespace tavo_calc {

// Replaces the model by the ship. Library errors come out as LibraryError
// naming the bay, row and tier of the call that raised them.
void BuildModel(const ShipDesc& ship, Session& session);

}  // namespace tavo_calc
