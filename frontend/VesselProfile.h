// A vessel profile: the fixed data of a ship (its bays, stacks, tier levels,
// bridges, lashing and allowables) without containers, and which positions
// of a stowage plan each of its bays evaluates (docs/ship-format.md).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ShipDescription.h"

namespace tavo_calc {

// The value of "format" that makes a description file a vessel profile.
constexpr const char* kProfileFormatName = "tavo-calc profile 1";

struct ProfileBay {
  std::string name;
  bool onDeck = true;
  std::vector<int> planBays;    // at most one odd (20-foot) and one even (40-foot) bay number
  int firstTier = 82;           // plan tier of the lowest position: 82 on deck, 02 in the hold
  std::vector<int> rowNumbers;  // plan row of each stack, ISO 9711 from the centre line
  std::vector<int> positions;   // positions of each stack
};

struct VesselProfile {
  std::string source;     // file name, for messages
  nlohmann::json layout;  // the description without containers and without the profile's own fields
  std::vector<ProfileBay> bays;
  ShipDesc empty;  // the ship with every position empty
};

// True when the text is a JSON object whose "format" is the profile's.
bool IsProfileText(const std::string& text);

// Parses and checks a profile with every check of a description; errors are
// InputError naming the place in the file.
VesselProfile ParseProfile(const std::string& text, const std::string& sourceName);

// The plan row number of stack r of a bay of n stacks, seen from aft from the
// starboard side: 11 stacks are 09 07 05 03 01 00 02 04 06 08 10.
int PlanRowNumber(int n, int r);

}  // namespace tavo_calc
