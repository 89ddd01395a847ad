/*
 * Builds the ship description to be evaluated, either from a description text or from a vessel
 * profile combined with a BAPLIE plan. ParseShipInput decides which case applies, records a hash
 * of the texts it reads and, for a plan, passes profile and parsed plan to MapPlan. MapPlan looks
 * up a slot for the containers, sets aside those that stacks of one container per tier cannot
 * hold, writes the rest into the profile's JSON layout and sends that through ParseShip. Bay, row
 * and tier indices are shared by the profile, the layout and the parsed ship, so their order must
 * stay the same throughout.
 */
#include "StowagePlan.h"

#include <map>
#include <set>
#include <tuple>

#include "Provenance.h"
#include "Sha256.h"
#include "ShipParser.h"

namespace tavo_calc {

namespace {

using nlohmann::json;

// Pads to the two-digit form of plan positions: 4 gives "04", 82 stays "82".
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Joins what is known of a container, leaving out absent items; the kind of weight is always
// named. A full 22G1 with a verified weight and port XYZ gives "22G1, full, VGM, POD XYZ".
std::string Details(const PlanContainer& c) {
  std::string out = c.sizeType;
  auto add = [&](const std::string& item) { out += ", " + item; };
  if (c.emptyKnown) add(c.empty ? "empty" : "full");
  add(std::string(c.weightIsVgm ? "VGM" : "gross weight"));
  if (!c.portOfDischarge.empty()) add("POD " + c.portOfDischarge);
  if (c.reefer) add("reefer" + (c.temperature.empty() ? std::string() : " " + c.temperature));
  if (!c.outOfGauge.empty()) add("OOG " + c.outOfGauge);
  if (!c.dangerousGoods.empty()) add("DG " + c.dangerousGoods);
  return out;
}

// Where a plan position lies in the profile: the bay and stack (-1 where the
// profile has none there) and the tier index, or why it has no place.
struct Slot {
  int bay = -1;
  int row = -1;
  int tier = -1;
  // Bay and row may be set even when this holds a reason, so a rejected container can still be
  // reported against its bay and stack.
  std::string reason;  // empty when the position is a place of the stack

  bool Placed() const { return reason.empty(); }
};

// Fills the slot step by step and stops at the first failure, keeping the indices found so far.
// The first profile bay on the right side of the deck that lists the plan bay decides; later bays
// are not tried, even if the row or tier is missing there.
Slot FindSlot(const VesselProfile& profile, const PlanPosition& p) {
  const std::string where = p.OnDeck() ? " on deck" : " in the hold";
  Slot slot;
  for (std::size_t b = 0; b < profile.bays.size(); ++b) {
    const ProfileBay& bay = profile.bays[b];
    if (bay.onDeck != p.OnDeck()) continue;
    bool listed = false;
    for (const int n : bay.planBays) listed = listed || n == p.bay;
    if (!listed) continue;
    slot.bay = static_cast<int>(b);
    std::size_t r = 0;
    while (r < bay.rowNumbers.size() && bay.rowNumbers[r] != p.row) ++r;
    if (r == bay.rowNumbers.size()) {
      slot.reason = "bay \"" + bay.name + "\" of the profile has no row " + TwoDigits(p.row);
      return slot;
    }
    slot.row = static_cast<int>(r);
    // Tier numbers rise by two per level. With firstTier 82, tier 86 has offset 4 and index 2,
    // while 85 (offset 3) and 80 (offset -2) are refused.
    const int offset = p.tier - bay.firstTier;
    if (offset < 0 || offset % 2 != 0) {
      slot.reason = "tier " + TwoDigits(p.tier) + " is not a tier level of bay \"" + bay.name + "\" (tiers " +
                    TwoDigits(bay.firstTier) + ", " + TwoDigits(bay.firstTier + 2) + ", ...)";
      return slot;
    }
    const int t = offset / 2;
    // positions[r] is a count, so the highest index is one less: with 4 positions from tier 82 the
    // last level is 88, and tier 90 gives index 4, which is refused.
    if (t >= bay.positions[r]) {
      slot.reason = "tier " + TwoDigits(p.tier) + " lies above the last level " +
                    TwoDigits(bay.firstTier + 2 * (bay.positions[r] - 1)) + " of stack " + TwoDigits(p.row) +
                    " of bay \"" + bay.name + "\"";
      return slot;
    }
    slot.tier = t;
    return slot;
  }
  // Reached when no bay matched, so bay, row and tier are all still -1.
  slot.reason = "no bay of the profile evaluates plan bay " + TwoDigits(p.bay) + where;
  return slot;
}

}  // namespace

// The order of the steps matters. Mixed and unplaceable containers are taken out first, so that
// the search for gaps also sees the holes they leave; lashings are filtered after the tiers are
// written, because the filter looks for null positions.
PlannedShip MapPlan(const VesselProfile& profile, const StowagePlan& plan, const std::string& planSource) {
  PlannedShip out;
  PlanSummary& summary = out.summary;
  summary.source = planSource;
  summary.version = "BAPLIE " + plan.version;
  summary.vessel = plan.vessel;
  summary.voyage = plan.voyage;
  // The others are counted too, since they appear in notEvaluated and the report sets that list
  // against this total.
  summary.containers = plan.containers.size() + plan.others.size();
  summary.warnings = plan.warnings;
  summary.notWhole = plan.notWhole;
  auto notEvaluated = [&](const PlanPosition& p, const std::string& container, const std::string& reason,
                          std::size_t segment, const Slot& slot) {
    summary.notEvaluated.push_back({p.Text(), container, reason, segment, slot.bay, slot.row});
  };
  // These come with their own reason. The slot serves to tell which bay and stack they belong to,
  // and its reason is ignored.
  for (const StowagePlan::Other& other : plan.others) {
    notEvaluated(other.position, other.container, other.reason, other.segment,
                 FindSlot(profile, other.position));
  }

  // 20- and 40-foot containers in one row of a 40-foot bay and its two
  // halves (on deck or in the hold) rest on one another, which stacks of one
  // container per tier cannot represent: none of them is evaluated.
  using Column = std::tuple<int, int, bool>;  // bay, row, on deck
  // Both sets must be complete before any container is placed, because a container may come
  // earlier in the plan than the one it conflicts with.
  std::set<Column> longOnes;
  std::set<Column> shortOnes;
  for (const PlanContainer& c : plan.containers) {
    const Column column{c.position.bay, c.position.row, c.position.OnDeck()};
    (c.type.length == LengthClass::Long ? longOnes : shortOnes).insert(column);
  }
  // Returns the 40-foot bay of a conflict, or nothing. A 20-foot container in bay 3 looks for long
  // ones in bays 2 and 4; one in bay 2 gives 2, and the message then names bays 01 to 03. A
  // 40-foot container in bay 2 looks for short ones in bays 1 and 3 and gives its own bay.
  auto mixedBay = [&](const PlanPosition& p, bool isLong) -> std::optional<int> {
    for (const int other : {p.bay - 1, p.bay + 1}) {
      if ((isLong ? shortOnes : longOnes).count(Column{other, p.row, p.OnDeck()}) != 0) {
        return isLong ? p.bay : other;
      }
    }
    return std::nullopt;
  };

  // The containers of each stack, by tier index.
  std::map<std::pair<std::size_t, std::size_t>, std::map<int, const PlanContainer*>> stacks;
  for (const PlanContainer& c : plan.containers) {
    const Slot slot = FindSlot(profile, c.position);
    // Tested before Placed(), so a container that is both mixed and without a place is listed
    // once, with the mixing as its reason.
    if (const std::optional<int> forty = mixedBay(c.position, c.type.length == LengthClass::Long)) {
      notEvaluated(c.position, c.number,
                   "20- and 40-foot containers in row " + TwoDigits(c.position.row) + " of bays " +
                       TwoDigits(*forty - 1) + " to " + TwoDigits(*forty + 1) +
                       (c.position.OnDeck() ? " on deck" : " in the hold") +
                       ", which stacks of one container per tier cannot represent",
                   c.segment, slot);
      continue;
    }
    if (!slot.Placed()) {
      notEvaluated(c.position, c.number, slot.reason, c.segment, slot);
      continue;
    }
    // The map holds pointers into plan.containers, which stay valid because the plan is const and
    // outlives this function's maps.
    stacks[{static_cast<std::size_t>(slot.bay), static_cast<std::size_t>(slot.row)}][slot.tier] = &c;
  }
  // A container stands on the one below it: above a position where no
  // container is evaluated (the plan leaves it empty, or what stands there
  // is not evaluated) the stack cannot be represented, and its containers
  // there are not evaluated.
  for (auto& [key, tiers] : stacks) {
    // With containers at indices 0, 1, 3 and 4, below becomes 2: those at 3 and 4 are removed, and
    // with firstTier 82 their reason names tier 86. Afterwards the remaining indices run from 0
    // without a gap.
    int below = 0;  // the lowest position without a container
    while (tiers.count(below) != 0) ++below;
    const ProfileBay& bay = profile.bays[key.first];
    for (auto it = tiers.upper_bound(below); it != tiers.end();) {
      const PlanContainer& c = *it->second;
      Slot slot;
      slot.bay = static_cast<int>(key.first);
      slot.row = static_cast<int>(key.second);
      notEvaluated(c.position, c.number,
                   "no container is evaluated at tier " + TwoDigits(bay.firstTier + 2 * below) +
                       " below it, and a container cannot stand over an empty position",
                   c.segment, slot);
      // erase returns the next element, which keeps the loop valid. A stack that loses all its
      // containers keeps its key and is written below with null positions throughout.
      it = tiers.erase(it);
    }
  }

  json document = profile.layout;
  for (auto& [key, tiers] : stacks) {
    const ProfileBay& bay = profile.bays[key.first];
    json& stack = document["bays"][key.first]["stacks"][key.second];
    json list = json::array();
    // One entry per position, null where empty, so that the place in the list equals the tier
    // index.
    for (int t = 0; t < bay.positions[key.second]; ++t) {
      const auto it = tiers.find(t);
      list.push_back(it == tiers.end()
                         ? json(nullptr)
                         : json{{"type", it->second->type.type}, {"weight", it->second->weight}});
    }
    stack["tiers"] = list;
  }
  // A lashing of a stack's own at a position the plan leaves empty is not
  // fitted.
  json& bays = document["bays"];
  for (std::size_t b = 0; b < bays.size(); ++b) {
    json& bayStacks = bays[b]["stacks"];
    for (std::size_t r = 0; r < bayStacks.size(); ++r) {
      json& stack = bayStacks[r];
      // Stacks without lashing of their own stay untouched, so the key is not added to them.
      if (!stack.contains("lashing")) continue;
      const json& tiers = stack["tiers"];
      json kept = json::array();
      for (const json& lash : stack["lashing"]) {
        const std::size_t t = lash["tier"].get<std::size_t>();
        if (t < tiers.size() && !tiers[t].is_null()) kept.push_back(lash);
      }
      stack["lashing"] = kept;
    }
  }
  // The filled layout goes through the same parser as a description file, with the profile as the
  // source for messages.
  out.ship = ParseShip(document.dump(), profile.source);
  // The layout carries just type and weight, so the plan's position, number and details are
  // attached to the parsed ship here.
  for (const auto& [key, tiers] : stacks) {
    StackDesc& stack = out.ship.bays[key.first].stacks[key.second];
    for (const auto& [t, c] : tiers) {
      TierDesc& tier = stack.tiers[static_cast<std::size_t>(t)];
      tier.planPosition = c->position.Text();
      tier.container = c->number;
      tier.planDetails = Details(*c);
    }
  }
  return out;
}

StowagePlan ParseBaplie(const std::string& text, const std::string& sourceName) {
  try {
    return ReadBaplie(text);
  } catch (const EdifactError& e) {
    throw InputError(sourceName, e.what());
  }
}

StowagePlan ReadBaplieFile(const std::string& fileName, InputFile* read) {
  const std::string text = ReadFileBytes(fileName);
  // Set before parsing, so the caller has the name and hash even if the message turns out to be
  // bad.
  if (read) *read = InputFile{fileName, Sha256Hex(text)};
  return ParseBaplie(text, fileName);
}

ShipInput ParseShipInput(const std::string& text, const std::string& sourceName, const PlanSource& planSource,
                         bool profileAlone) {
  ShipInput input;
  input.inputs.push_back(InputFile{sourceName, Sha256Hex(text)});
  const bool withPlan = !planSource.name.empty();
  if (!IsProfileText(text)) {
    // Refused before planSource.read is called, so the plan's bytes are not fetched for nothing.
    if (withPlan) {
      throw InputError(planSource.option, "a stowage plan is evaluated on a vessel profile (\"format\": \"" +
                                              std::string(kProfileFormatName) + "\"); " + sourceName +
                                              " is a ship description with its own containers");
    }
    input.ship = ParseShip(text, sourceName);
    return input;
  }
  input.profile = true;
  VesselProfile profile = ParseProfile(text, sourceName);
  for (const ProfileBay& bay : profile.bays) {
    for (const int n : bay.positions) input.profilePositions += static_cast<std::size_t>(n);
  }
  if (!withPlan) {
    if (!profileAlone) {
      throw InputError(sourceName, "a vessel profile holds no containers: give the stowage plan with " +
                                       planSource.option);
    }
    input.ship = std::move(profile.empty);
    return input;
  }
  const std::string planText = planSource.read();
  input.inputs.push_back(InputFile{planSource.name, Sha256Hex(planText)});
  const StowagePlan plan = ParseBaplie(planText, planSource.name);
  PlannedShip planned = MapPlan(profile, plan, planSource.name);
  input.ship = std::move(planned.ship);
  input.plan = std::move(planned.summary);
  return input;
}

ShipInput ReadShipInput(const std::string& shipFile, const std::string& baplieFile, bool profileAlone) {
  PlanSource plan;
  plan.name = baplieFile;
  // Capturing by reference is enough, as the function is called within ParseShipInput. An empty
  // baplieFile means no plan, and then it is not called.
  plan.read = [&] { return ReadFileBytes(baplieFile); };
  return ParseShipInput(ReadFileBytes(shipFile), shipFile, plan, profileAlone);
}

}  // namespace tavo_calc
