// Building a ship for the geometry tests through the flat interface.
#pragma once

#include <TavoCalcAPI/TavoCalcAPI.h>
#include <gtest/gtest.h>

namespace geometry_test {

// Absolute tolerance of values in mm and m computed along one path.
constexpr double kTol = 1e-9;

struct ShipParticulars {
  int edition = 1;
  double length = 200.0;
  double breadth = 32.0;
  double depth = 16.0;
  double draught = 8.0;
};

// An empty ship with the given particulars. With the defaults the roll axis
// lies at 8.0 m (edition 0) or 11.2 m (later editions) and dRefX at 90 m.
inline void ResetShip(const ShipParticulars& p = ShipParticulars{}) {
  ResetAll();
  SQmShipInfo ship;
  ship.nRuleEdition = p.edition;
  ship.dLength = p.length;
  ship.dBreadth = p.breadth;
  ship.dDepth = p.depth;
  ship.dDraught = p.draught;
  SetShipData(&ship);
}

// Input fields of a bay: a deck bay at x = 100 m on a 10 m base, no gaps.
inline SQmBayInfo DeckBay() {
  SQmBayInfo bay;
  bay.dBayPosX = 100.0;
  bay.bOnDeck = 1;
  bay.dDeckBaseZ = 10.0;
  bay.dHoldBaseZ = 1.5;
  return bay;
}

// Appends the bay and returns its index.
inline int AddBay(const SQmBayInfo& in) {
  int count = 0;
  AddBayData(&in, &count);
  return count - 1;
}

// Appends the bay, fills it with rows x tiers and returns its index.
inline int AddStackedBay(const SQmBayInfo& in, unsigned int rows, unsigned int tiers) {
  const int bay = AddBay(in);
  EXPECT_EQ(CreateStack(rows, tiers, &bay), 1);
  return bay;
}

// Gives a tier its container type and weight (and places the bay anew).
inline void SetContainer(int bay, int row, int tier, int type, double weight = 0.0) {
  SQmTierInfo in;
  in.nContainerType = type;
  in.dWeight = weight;
  SetStackData(bay, row, tier, &in);
}

}  // namespace geometry_test
