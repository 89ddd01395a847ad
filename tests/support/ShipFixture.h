// Describing a ship through the flat interface the way a host does it:
// particulars, bays, their stacks, containers and rod lashings. The folders'
// own support headers and tests build their standard ships with these.
#pragma once

#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TavoTestSupport {

// Ship particulars; a field not given keeps the record's default.
struct ShipFields {
  int edition = 3;
  double length = 0.0;
  double breadth = 0.0;
  double depth = 0.0;
  double draught = 0.0;
  double blockCoef = 0.0;
};

// Gives the ship the particulars; its bays stay.
inline void SetParticulars(const ShipFields& f) {
  SQmShipInfo ship;
  ship.nRuleEdition = f.edition;
  ship.dLength = f.length;
  ship.dBreadth = f.breadth;
  ship.dDepth = f.depth;
  ship.dDraught = f.draught;
  ship.dBlockCoef = f.blockCoef;
  SetShipData(&ship);
}

// Replaces the model by an empty ship with the particulars.
inline void NewShip(const ShipFields& f) {
  ResetAll();
  SetParticulars(f);
}

// Input fields of a bay; a field not given keeps the record's default.
struct BayFields {
  double gm = 0.0;
  double posX = 0.0;
  int serviceRoute = 0;
  bool onDeck = true;
  double deckBaseZ = 0.0;
  double holdBaseZ = 0.0;
};

inline SQmBayInfo BayInput(const BayFields& f) {
  SQmBayInfo bay;
  bay.dGM = f.gm;
  bay.dBayPosX = f.posX;
  bay.nServiceRoute = f.serviceRoute;
  bay.bOnDeck = f.onDeck ? 1 : 0;
  bay.dDeckBaseZ = f.deckBaseZ;
  bay.dHoldBaseZ = f.holdBaseZ;
  return bay;
}

// Appends the bay and returns its index.
inline int AddBay(const SQmBayInfo& in) {
  int count = 0;
  EXPECT_EQ(AddBayData(&in, &count), 1);
  return count - 1;
}

// Appends the bay, fills it with rows x tiers of empty positions and returns
// its index.
inline int AddStackedBay(const SQmBayInfo& in, unsigned int rows, unsigned int tiers) {
  const int bay = AddBay(in);
  EXPECT_EQ(CreateStack(rows, tiers, &bay), 1);
  return bay;
}

// Gives a position its container type, weight and wind ratio.
inline void SetContainer(int bay, int row, int tier, int type, double weight = 0.0, int windRatio = 0) {
  SQmTierInfo in;
  in.nContainerType = type;
  in.dWeight = weight;
  in.nWindRatio = windRatio;
  SetStackData(bay, row, tier, &in);
}

// Gives tiers 0, 1, ... of the row containers of the type with the weights.
inline void LoadRow(int bay, int row, int type, const std::vector<double>& weights) {
  for (std::size_t t = 0; t < weights.size(); ++t)
    SetContainer(bay, row, static_cast<int>(t), type, weights[t]);
}

// A rod lashing of one corner: its kind, the lashing-equipment entry whose
// modulus, area and diameter the rod takes, and the lashing flags.
struct RodLashing {
  int kind = 0;
  int equipment = 0;
  int lashA = 0;
  int lashB = 0;
  int lashC = 0;
};

// Lashes the corner: the flags are stored first, since the container
// geometry that gives the lengths and angles reads them.
inline void LashCorner(int bay, int row, int tier, int corner, const RodLashing& rod) {
  SQmLashInfo lash;
  lash.nLashKind = rod.kind;
  lash.bLashA = rod.lashA;
  lash.bLashB = rod.lashB;
  lash.bLashC = rod.lashC;
  lash.dRodE = TavoInterface::Lash::Get_Er(rod.equipment);
  lash.dRodArea = TavoInterface::Lash::Get_Area(rod.equipment);
  lash.dRodDiameter = TavoInterface::Lash::Get_OldDia(rod.equipment);
  SetLashData(bay, row, tier, corner, &lash);
  const auto b = static_cast<unsigned int>(bay);
  const auto r = static_cast<unsigned int>(row);
  const auto t = static_cast<unsigned int>(tier);
  const auto k = static_cast<unsigned int>(corner);
  TavoInterface::Lash::CalcLengthUsingConGeometry(b, r, t, k, lash.dUpperLength, lash.dLowerLength);
  TavoInterface::Lash::CalcAngleUsingConGeometry(b, r, t, k, lash.dUpperAngle, lash.dLowerAngle);
  SetLashData(bay, row, tier, corner, &lash);
}

// Collects the texts of the message boxes shown while it lives.
class MessageCapture {
 public:
  MessageCapture() { TavoSetMessageHandler(&Collect, &m_texts); }
  ~MessageCapture() { TavoSetMessageHandler(nullptr, nullptr); }
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;
  const std::vector<std::wstring>& Texts() const { return m_texts; }

  // A message handler that appends each text to the std::vector<std::wstring>
  // given as its user pointer.
  static void Collect(const wchar_t* text, unsigned int /*type*/, void* user) {
    static_cast<std::vector<std::wstring>*>(user)->push_back(text);
  }

 private:
  std::vector<std::wstring> m_texts;
};

}  // namespace TavoTestSupport
