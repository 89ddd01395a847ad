// Reads arbitrary bytes as an EDIFACT interchange: first segment by segment,
// then as a BAPLIE bay plan. Bad input must come out as EdifactError; what
// is read must hold: segments numbered 1, 2, ... with three-character tags,
// every container on a position of its own with a weight above 0 and not
// above the heaviest accepted; placed on a small vessel profile, every
// container of the plan evaluated at its position or listed as not
// evaluated, none twice.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "Baplie.h"
#include "Edifact.h"
#include "ShipChecks.h"
#include "ShipParser.h"
#include "StowagePlan.h"
#include "VesselProfile.h"

namespace {

// A deck bay of three stacks for plan bays 21 and 22, the starboard one of
// two positions; a hold bay of two stacks for plan bay 22.
const char* const kProfile = R"({
  "format": "tavo-calc profile 1",
  "ship": {"length": 161.0, "breadth": 27.3, "depth": 14.2, "draught": 9.2, "block_coefficient": 0.68},
  "bays": [
    {"name": "22 deck", "number": 22, "plan_bays": [21, 22], "location": "deck", "position": 74.2, "gm": 1.2,
     "service_route": 3, "deck_base_z": 16.55, "type": "40'x8'x9'6", "tiers": 3,
     "lashing": [{"tier": 0, "kind": 1, "flags": ["A", "C"]}],
     "stacks": [{"tiers": 2}, {"lashing": [{"tier": 1, "kind": 1, "flags": ["A"]}]}, {}]},
    {"name": "22 hold", "number": 22, "plan_bays": [22], "location": "hold", "position": 74.2, "gm": 1.2,
     "service_route": 3, "hold_base_z": 1.6, "type": "40'x8'x8'6", "tiers": 4, "stacks": [{}, {}]}
  ]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavo_calc;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    SegmentReader reader(text);
    Segment segment;
    std::size_t count = 0;
    while (reader.Next(segment)) {
      if (segment.tag.size() != 3 || segment.number != ++count || segment.text.size() > size) std::abort();
    }
  } catch (const EdifactError& e) {
    if (e.Number() > size + 1) std::abort();
  }
  try {
    const StowagePlan plan = ReadBaplie(text);
    std::set<std::string> positions;
    for (const PlanContainer& c : plan.containers) {
      if (!(c.weight > 0.0 && c.weight <= kMaxContainerWeight)) std::abort();
      const std::string position = c.position.Text();
      if (position.size() != 7 || !positions.insert(position).second) std::abort();
      if ((c.position.bay % 2 != 0) != (c.type.length == LengthClass::Short)) std::abort();
    }
    static const VesselProfile profile = ParseProfile(kProfile, "profile.json");
    const PlannedShip placed = MapPlan(profile, plan, "plan.edi");
    std::size_t evaluated = 0;
    for (const BayDesc& bay : placed.ship.bays) {
      for (const StackDesc& stack : bay.stacks) {
        bool gap = false;
        for (const TierDesc& tier : stack.tiers) {
          if (tier.weight == 0.0) {
            gap = true;
            continue;
          }
          // Every container placed is of the plan, and stands on another.
          if (gap || tier.planPosition.empty() || !positions.count(tier.planPosition)) std::abort();
          ++evaluated;
        }
      }
    }
    if (placed.summary.containers != plan.containers.size() + plan.others.size()) std::abort();
    if (evaluated + placed.summary.notEvaluated.size() != placed.summary.containers) std::abort();
  } catch (const EdifactError&) {
  }
  return 0;
}
