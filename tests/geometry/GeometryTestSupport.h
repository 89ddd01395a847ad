// Building a ship for the geometry tests through the flat interface.
#pragma once

#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include "support/ShipFixture.h"

namespace geometry_test {

// Absolute tolerance of values in mm and m computed along one path.
constexpr double kTol = 1e-9;

// An empty ship with the given particulars, by default edition 1, L = 200 m,
// B = 32 m, D = 16 m, T = 8 m. With the defaults the roll axis lies at 8.0 m
// (edition 0) or 11.2 m (later editions) and dRefX at 90 m.
inline void ResetShip(const TavoTestSupport::ShipFields& p = {1, 200.0, 32.0, 16.0, 8.0}) {
  TavoTestSupport::NewShip(p);
}

// Input fields of a bay: a deck bay at x = 100 m on a 10 m base, no gaps.
inline SQmBayInfo DeckBay() { return TavoTestSupport::BayInput({0.0, 100.0, 0, true, 10.0, 1.5}); }

using TavoTestSupport::AddBay;
using TavoTestSupport::AddStackedBay;
using TavoTestSupport::SetContainer;

}  // namespace geometry_test
