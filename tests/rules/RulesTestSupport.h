// A ship for the rule-load tests, built through the flat interface.
//
// The standard ship: L = 300 m, B = 40 m, D = 24 m, T = 10 m, Cb = 0.65.
// Its roll axis lies at GetOm(24, 10) = 11 m (edition 0) or GetR(40, 10) =
// 14 m (later editions), its x reference at 135 m. The standard deck bay lies
// at x = 200 m (40-foot centres at x = 65 m) on a base at 25 m, GM 2 m,
// route 0 ("Asia-Europe service").
#pragma once

#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/ShipFixture.h"

namespace rules_test {

// Container types: 15 is 40'x8'x8'6 (2.591 m high, 12.192 m long), 1 is
// 20'x8'x8'6 (6.058 m long, same height), 8 is 30'x8'x8'6 (9.125 m long).
constexpr int k40ft = 15;
constexpr int k20ft = 1;
constexpr int k30ft = 8;

// The standard ship's particulars, in the given rule edition.
struct Particulars : TavoTestSupport::ShipFields {
  explicit Particulars(int ruleEdition = 3) : ShipFields{ruleEdition, 300.0, 40.0, 24.0, 10.0, 0.65} {}
};

inline void ResetShip(const Particulars& particulars = Particulars{}) {
  TavoTestSupport::NewShip(particulars);
}

inline SQmBayInfo StandardBay(bool onDeck = true) {
  return TavoTestSupport::BayInput({2.0, 200.0, 0, onDeck, 25.0, 5.0});
}

using TavoTestSupport::AddStackedBay;
using TavoTestSupport::SetContainer;

// Loads tiers 0 .. heights[r] - 1 of every row r with containers of 10 t of
// the given type (types[r], or type for every row when types is empty).
inline void LoadProfile(int bay, const std::vector<int>& heights, int type,
                        const std::vector<int>& types = {}) {
  for (int r = 0; r < static_cast<int>(heights.size()); ++r) {
    const std::vector<double> weights(static_cast<std::size_t>(heights[r]), 10.0);
    TavoTestSupport::LoadRow(bay, r, types.empty() ? type : types[r], weights);
  }
}

inline CTavoEntTier& TierAt(int bay, int row, int tier) { return theShip().Bay(bay).Row(row).Tier(tier); }
inline SQmOutputInfo& OutputAt(int bay, int row, int tier) { return TierAt(bay, row, tier).Output(); }
inline SQmBayInfo& BayInfo(int bay) { return theShip().Bay(bay).Info(); }

using TavoTestSupport::MessageCapture;

}  // namespace rules_test
