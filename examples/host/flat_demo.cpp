// A small host program: describes a ship with two bays through the flat
// interface of TavoCalcAPI and prints the records the library holds.
#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cstdio>
#include <exception>

namespace {

// Describes one bay position, 120 m along the ship, as two bays: one on deck and one in the hold.
// Fields not set here keep whatever defaults SQmShipInfo and SQmBayInfo give them, and PrintShip
// and PrintBay print some of those too.
void DescribeShip() {
  SQmShipInfo ship;
  ship.szShipName = "Demo Carrier";
  ship.nRuleEdition = 3;
  ship.dLength = 294.0;
  ship.dBreadth = 32.2;
  ship.dDepth = 21.8;
  ship.dDraught = 12.5;
  ship.dBlockCoef = 0.68;
  SetShipData(&ship);

  SQmBayInfo deck;
  deck.szBayName = "Bay 14 on deck";
  deck.dGM = 1.8;
  deck.dBayPosX = 120.0;
  deck.nServiceRoute = 0;
  deck.bOnDeck = 1;
  deck.dTierGap = 13.0;
  deck.dStackGap = 25.0;
  deck.dDeckBaseZ = 24.1;
  // Both AddBayData calls report the number of bays through this variable. Nothing here reads it,
  // since main takes the count from the ship record instead.
  int bays = 0;
  AddBayData(&deck, &bays);

  SQmBayInfo hold;
  hold.szBayName = "Bay 14 in hold";
  hold.dGM = 1.8;
  hold.dBayPosX = 120.0;
  hold.nServiceRoute = 0;
  hold.bOnDeck = 0;
  hold.dBottomGap = 10.0;
  hold.dHoldBaseZ = 1.6;
  AddBayData(&hold, &bays);
}

void PrintShip() {
  // GetShipData points this at a record that goes back through ReleaseShipData. The name is
  // printed through a pointer into that record, so the release has to stay behind the last printf.
  SQmShipInfo* ship = nullptr;
  GetShipData(&ship);
  std::printf("Ship \"%s\"\n", ship->szShipName.c_str());
  std::printf("  rule edition      %d (%s)\n", ship->nRuleEdition,
              TavoText::WideToUtf8(TavoCatalog::RuleEditionName(ship->nRuleEdition)).c_str());
  std::printf("  length L          %.3f m\n", ship->dLength);
  std::printf("  breadth B         %.3f m\n", ship->dBreadth);
  std::printf("  depth D           %.3f m\n", ship->dDepth);
  std::printf("  draught T         %.3f m\n", ship->dDraught);
  std::printf("  block coefficient %.3f\n", ship->dBlockCoef);
  std::printf("  bays              %d\n", ship->nBayCount);
  ReleaseShipData(ship);
}

// The index must lie between 0 and the bay count less one; the loop in main keeps to that range.
// The record is borrowed and handed back as in PrintShip.
void PrintBay(int index) {
  SQmBayInfo* bay = nullptr;
  GetBayData(index, &bay);
  std::printf("Bay %d \"%s\"\n", index, bay->szBayName.c_str());
  std::printf("  GM                    %.3f m\n", bay->dGM);
  std::printf("  position X            %.3f m\n", bay->dBayPosX);
  std::printf("  service route         %d (%s)\n", bay->nServiceRoute,
              TavoText::WideToUtf8(TavoCatalog::ServiceRouteName(bay->nServiceRoute)).c_str());
  std::printf("  on deck               %s\n", bay->bOnDeck ? "yes" : "no (hold)");
  std::printf("  bottom gap            %.1f mm\n", bay->dBottomGap);
  std::printf("  tier gap              %.1f mm\n", bay->dTierGap);
  std::printf("  stack gap             %.1f mm\n", bay->dStackGap);
  std::printf("  deck base Z           %.3f m\n", bay->dDeckBaseZ);
  std::printf("  hold base Z           %.3f m\n", bay->dHoldBaseZ);
  std::printf("  second stage          %s\n", bay->bSecondStage ? "yes" : "no");
  std::printf("  rows x tiers          %d x %d\n", bay->nTotalRows, bay->nTotalTiers);
  std::printf("  allowable lash force  %d kN\n", bay->nAllowLashForce);
  std::printf("  allowable corner load %d kN (high %d kN)\n", bay->nAllowCornerLoad,
              bay->nAllowCornerLoadHigh);
  std::printf("  allowable shear force %d kN\n", bay->nAllowShearForce);
  ReleaseBayData(bay);
}

}  // namespace

int main() {
  try {
    DescribeShip();
    PrintShip();
    // The count is read once DescribeShip has added its bays, so the loop runs over indices 0 and
    // 1.
    const int bayCount = GetShipDataW()->nBayCount;
    for (int bay = 0; bay < bayCount; ++bay) {
      PrintBay(bay);
    }
  } catch (const std::exception& e) {
    // An exception from any of the steps ends the program with exit status 1; what was printed
    // before it stays on the standard output.
    std::fprintf(stderr, "flat_demo: %s\n", e.what());
    return 1;
  }
  return 0;
}
