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

#include <string>
#include <vector>

namespace rules_test {

// Container types: 15 is 40'x8'x8'6 (2.591 m high, 12.192 m long), 1 is
// 20'x8'x8'6 (6.058 m long, same height), 8 is 30'x8'x8'6 (9.125 m long).
constexpr int k40ft = 15;
constexpr int k20ft = 1;
constexpr int k30ft = 8;

struct Particulars {
  int edition = 3;
  double length = 300.0;
  double breadth = 40.0;
  double depth = 24.0;
  double draught = 10.0;
  double blockCoef = 0.65;
};

inline void ResetShip(const Particulars& particulars = Particulars{}) {
  ResetAll();
  SQmShipInfo ship;
  ship.nRuleEdition = particulars.edition;
  ship.dLength = particulars.length;
  ship.dBreadth = particulars.breadth;
  ship.dDepth = particulars.depth;
  ship.dDraught = particulars.draught;
  ship.dBlockCoef = particulars.blockCoef;
  SetShipData(&ship);
}

inline SQmBayInfo StandardBay(bool onDeck = true) {
  SQmBayInfo bay;
  bay.dGM = 2.0;
  bay.dBayPosX = 200.0;
  bay.nServiceRoute = 0;
  bay.bOnDeck = onDeck ? 1 : 0;
  bay.dDeckBaseZ = 25.0;
  bay.dHoldBaseZ = 5.0;
  return bay;
}

// Appends the bay, fills it with rows x tiers of empty positions and returns
// its index.
inline int AddBay(const SQmBayInfo& in, unsigned int rows, unsigned int tiers) {
  int count = 0;
  AddBayData(&in, &count);
  const int bay = count - 1;
  EXPECT_EQ(CreateStack(rows, tiers, &bay), 1);
  return bay;
}

inline void Load(int bay, int row, int tier, int type, double weight, int windRatio = 0) {
  SQmTierInfo in;
  in.nContainerType = type;
  in.dWeight = weight;
  in.nWindRatio = windRatio;
  SetStackData(bay, row, tier, &in);
}

// Loads tiers 0 .. heights[r] - 1 of every row r with containers of the
// given type (types[r], or type for every row when types is empty).
inline void LoadProfile(int bay, const std::vector<int>& heights, int type,
                        const std::vector<int>& types = {}) {
  for (int r = 0; r < static_cast<int>(heights.size()); ++r)
    for (int t = 0; t < heights[r]; ++t) Load(bay, r, t, types.empty() ? type : types[r], 10.0);
}

inline CTavoEntTier& TierAt(int bay, int row, int tier) { return theShip().Bay(bay).Row(row).Tier(tier); }
inline SQmOutputInfo& OutputAt(int bay, int row, int tier) { return TierAt(bay, row, tier).Output(); }
inline SQmBayInfo& BayInfo(int bay) { return theShip().Bay(bay).Info(); }

// Collects the texts of the message boxes shown while it lives.
class MessageCapture {
 public:
  MessageCapture() { TavoSetMessageHandler(&Record, &m_texts); }
  ~MessageCapture() { TavoSetMessageHandler(nullptr, nullptr); }
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;
  const std::vector<std::wstring>& Texts() const { return m_texts; }

 private:
  static void Record(const wchar_t* text, unsigned int, void* user) {
    static_cast<std::vector<std::wstring>*>(user)->push_back(text);
  }
  std::vector<std::wstring> m_texts;
};

}  // namespace rules_test
