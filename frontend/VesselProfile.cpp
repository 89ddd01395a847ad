/*
 * Turns the text of a profile into a VesselProfile by rewriting its JSON as a ship description and
 * leaving most checks to ParseShip. ParseProfile first takes out the plan bays and position
 * counts, then parses two variants: one with a container at every position, so that lashing is
 * checked at full height, and one without containers or lashing, which becomes the empty ship.
 * Names and deck or hold come from the checked variant, and the rewritten JSON, lashing included,
 * is kept as layout.
 */
#include "VesselProfile.h"

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cstdlib>
#include <map>
#include <utility>

#include "JsonInput.h"
#include "ShipParser.h"

namespace tavo_calc {

namespace {

using nlohmann::json;

std::string At(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Goes by how the parser stored the number, so 22.0 is not whole.
bool IsWhole(const json& v) { return v.is_number_integer() || v.is_number_unsigned(); }

// Both bounds are included. The value is compared as long long, so one too large for int is
// refused before it is narrowed.
int WholeIn(const json& v, const std::string& path, int lo, int hi) {
  if (!IsWhole(v) || v.get<long long>() < lo || v.get<long long>() > hi) {
    throw InputError(path, "expected a whole number from " + std::to_string(lo) + " to " +
                               std::to_string(hi) + ", found " + v.dump());
  }
  return v.get<int>();
}

std::vector<int> PlanBays(const json& bay, const std::string& path) {
  if (!bay.contains("plan_bays")) {
    throw InputError(path,
                     "missing field \"plan_bays\": the plan bay numbers this bay evaluates, e.g. [21, 22]");
  }
  const json& list = bay["plan_bays"];
  const std::string where = path + ".plan_bays";
  if (!list.is_array() || list.empty() || list.size() > 2) {
    throw InputError(where, "expected a list of one or two plan bay numbers, e.g. [22] or [21, 22]");
  }
  std::vector<int> bays;
  for (std::size_t i = 0; i < list.size(); ++i) bays.push_back(WholeIn(list[i], At(where, i), 1, 999));
  if (bays.size() == 2) {
    // The order does not matter: [22, 21] passes like [21, 22]. [21, 24] has an odd sum but lies 3
    // apart, and [22, 22] has an even sum, so both are refused.
    const bool oneOfEach = (bays[0] + bays[1]) % 2 != 0;
    if (!oneOfEach || std::abs(bays[0] - bays[1]) != 1) {
      throw InputError(where,
                       "two bays must be a 20-foot (odd) bay and the 40-foot (even) bay next to it, "
                       "e.g. [21, 22]: the stacks hold one container per tier");
    }
  }
  return bays;
}

}  // namespace

// The library numbers the stacks it creates the same way.
int PlanRowNumber(int n, int r) { return TavoInterface::Bay::GetConStackID(n, r); }

bool IsProfileText(const std::string& text) {
  // With false the parser returns a discarded value for bad JSON instead of throwing, and
  // is_object is then false.
  const json root = json::parse(text, nullptr, false);
  return root.is_object() && root.contains("format") && root["format"] == kProfileFormatName;
}

VesselProfile ParseProfile(const std::string& text, const std::string& sourceName) {
  VesselProfile profile;
  profile.source = sourceName;
  json root;
  try {
    root = ParseJson(text);  // strictly, as a description is read
  } catch (const InputError& e) {
    throw InputError(sourceName, e.what());
  }
  if (!root.is_object() || !root.contains("bays") || !root["bays"].is_array()) {
    // The description's own checks give the message.
    ParseShip(text, sourceName);
    // Reached only if ParseShip accepts the text; either way this branch ends in an error.
    throw InputError(sourceName, "not a vessel profile");
  }
  // Set before the copy below, so that both variants reach ParseShip as descriptions.
  root["format"] = kShipFormatName;
  json check = root;  // every position taken, for the description's checks
  try {
    json& bays = root["bays"];
    for (std::size_t b = 0; b < bays.size(); ++b) {
      const std::string path = At("bays", b);
      json& bay = bays[b];
      if (!bay.is_object()) continue;  // the description's checks name it
      ProfileBay pb;
      pb.planBays = PlanBays(bay, path);
      bay.erase("plan_bays");
      check["bays"][b].erase("plan_bays");
      if (!bay.contains("tiers")) {
        throw InputError(path, "missing field \"tiers\": the positions per stack of the bay");
      }
      const int tiers = WholeIn(bay["tiers"], path + ".tiers", 1, kMaxTiers);
      if (!bay.contains("stacks") || !bay["stacks"].is_array()) continue;
      json& stacks = bay["stacks"];
      for (std::size_t r = 0; r < stacks.size(); ++r) {
        const std::string stackPath = At(path + ".stacks", r);
        json& stack = stacks[r];
        if (!stack.is_object()) continue;
        // A stack takes the bay's count unless it gives its own, which may be lower but not
        // higher.
        int positions = tiers;
        if (stack.contains("tiers")) {
          if (stack["tiers"].is_array()) {
            throw InputError(stackPath + ".tiers",
                             "a vessel profile holds no containers: \"tiers\" is the number of positions");
          }
          positions = WholeIn(stack["tiers"], stackPath + ".tiers", 1, tiers);
        }
        pb.positions.push_back(positions);
        stack["tiers"] = json::array();
        // A type given by the stack or bay serves for its containers; without one the filler has
        // to bring its own.
        const bool typed = stack.contains("type") || bay.contains("type");
        json filled = json::array();
        for (int t = 0; t < positions; ++t) {
          filled.push_back(typed ? json{{"weight", 1.0}} : json{{"type", 14}, {"weight", 1.0}});
        }
        check["bays"][b]["stacks"][r]["tiers"] = filled;
        if (stack.contains("lashing") && stack["lashing"].is_array()) {
          const json& lashing = stack["lashing"];
          for (std::size_t i = 0; i < lashing.size(); ++i) {
            const json& entry = lashing[i];
            // Indices count from 0. In a bay of 6 tiers, a stack of 4 positions allows 0 to 3 and
            // is refused here for 4 or 5; 6 and above are left to ParseShip.
            if (entry.is_object() && entry.contains("tier") && IsWhole(entry["tier"]) &&
                entry["tier"].get<long long>() >= positions && entry["tier"].get<long long>() < tiers) {
              throw InputError(At(stackPath + ".lashing", i) + ".tier",
                               "tier index " + entry["tier"].dump() + " lies above the stack's " +
                                   std::to_string(positions) + " positions");
            }
          }
        }
      }
      profile.bays.push_back(std::move(pb));
    }
  } catch (const InputError& e) {
    throw InputError(sourceName, e.what());
  }
  // The description's checks, on the profile with every position taken.
  const ShipDesc checked = ParseShip(check.dump(), sourceName);
  json empty = root;
  for (json& bay : empty["bays"]) {
    // With their tiers emptied, the stacks have no container left for a lashing entry to refer to.
    for (json& stack : bay["stacks"]) {
      if (stack.contains("lashing")) stack["lashing"] = json::array();
    }
  }
  profile.empty = ParseShip(empty.dump(), sourceName);

  // Maps a plan bay number and deck flag to the bay that took it. Bay 22 may be used once on deck
  // and once in the hold, but a second deck bay with 22 is an error that names the first.
  std::map<std::pair<int, bool>, std::size_t> claimed;
  for (std::size_t b = 0; b < profile.bays.size(); ++b) {
    ProfileBay& pb = profile.bays[b];
    // Pairs the two lists by index, which holds because a bay skipped in the loop above must
    // already have failed in ParseShip.
    const BayDesc& bay = checked.bays[b];
    pb.name = bay.name;
    pb.onDeck = bay.onDeck;
    pb.firstTier = bay.onDeck ? 82 : 2;
    const int n = static_cast<int>(bay.stacks.size());
    for (int r = 0; r < n; ++r) pb.rowNumbers.push_back(PlanRowNumber(n, r));
    for (const int number : pb.planBays) {
      const auto [it, fresh] = claimed.emplace(std::make_pair(number, pb.onDeck), b);
      if (!fresh) {
        throw InputError(sourceName, At("bays", b) + ".plan_bays: plan bay " + std::to_string(number) +
                                         (pb.onDeck ? " on deck" : " in the hold") +
                                         " is already evaluated by bay \"" + profile.bays[it->second].name +
                                         "\"");
      }
    }
  }
  profile.layout = std::move(root);
  return profile;
}

}  // namespace tavo_calc
