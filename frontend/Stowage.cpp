// Warnings for stowage that the model cannot represent or that no ship would
// carry. They name the position by its label and change nothing: the ship
// is evaluated as given.
#include <TavoCalcAPI/TavoCalcAPI.h>

#include <algorithm>

#include "Names.h"
#include "ShipChecks.h"

namespace tavo_calc {

namespace {

constexpr int kLongRod = 2;              // "Long steel rod(knob type)": reaches over two tiers
constexpr double kShortContainer = 7.0;  // m: 20-foot and shorter
constexpr double kLongContainer = 10.0;  // m: 40-foot and longer

std::string TierLabel(int b, int r, int t) {
  return ToUtf8(theShip().Bay(b).Row(r).Tier(t).GetInfo().strTierLabel);
}

double Length(int type) {
  return type >= 0 && type < static_cast<int>(ContainerTypeTable.size())
             ? ContainerTypeTable[static_cast<std::size_t>(type)].length / 1000.0
             : 0.0;
}

void StackWarnings(const BayDesc& bay, const StackDesc& stack, int b, int r, std::vector<Warning>& out) {
  Place place;
  place.bay = b;
  place.bayName = bay.name;
  place.row = r;
  auto warn = [&](int tier, const std::string& text) {
    Place at = place;
    at.tier = tier;
    out.push_back(Warning{at, text, text});
  };
  int first = -1;
  int top = -1;
  for (std::size_t t = 0; t < stack.tiers.size(); ++t) {
    if (stack.tiers[t].weight == 0.0) continue;
    if (first < 0) first = static_cast<int>(t);
    top = static_cast<int>(t);
  }
  if (first < 0) return;
  for (int t = std::max(first, 1); t <= top; ++t) {
    const TierDesc& tier = stack.tiers[static_cast<std::size_t>(t)];
    const TierDesc& below = stack.tiers[static_cast<std::size_t>(t - 1)];
    if (tier.weight == 0.0) continue;
    if (below.weight == 0.0) {
      warn(t, "the container at " + TierLabel(b, r, t) + " stands over the empty position " +
                  TierLabel(b, r, t - 1) + ": the model stacks it as if it stood on a container");
    } else if (Length(tier.type) >= kLongContainer && Length(below.type) < kShortContainer) {
      warn(t, "the " + NameOf(ContainerTypeNames(), tier.type) + " container at " + TierLabel(b, r, t) +
                  " stands on the shorter " + NameOf(ContainerTypeNames(), below.type) + " at " +
                  TierLabel(b, r, t - 1) + ": its corners rest on no corner fittings");
    }
  }
  const int loaded = static_cast<int>(std::count_if(stack.tiers.begin(), stack.tiers.end(),
                                                    [](const TierDesc& t) { return t.weight != 0.0; }));
  bool onlyTop = !stack.lashing.empty();
  for (const LashingDesc& lash : stack.lashing) {
    if (lash.tier != top) onlyTop = false;
    if (lash.kind == kLongRod && loaded == 1) {
      warn(lash.tier, "long (two-tier) rods lash the one container of the stack at " +
                          TierLabel(b, r, lash.tier) + ": they reach above it to nothing");
    }
  }
  if (onlyTop && top > first && stack.bridgeTier == 0) {
    warn(top, "the stack is lashed at its top tier " + TierLabel(b, r, top) +
                  " only, with no lashing bridge for rods to reach it from");
  }
}

// A deck bay whose wind exposure is given container by container, with no
// container exposed: an easy slip ("given" without any "wind"), and the
// stacks then carry no wind force at all.
void WindWarning(const BayDesc& bay, int b, std::vector<Warning>& out) {
  if (!bay.onDeck || bay.windAuto) return;
  bool loaded = false;
  for (const StackDesc& stack : bay.stacks) {
    for (const TierDesc& tier : stack.tiers) {
      if (tier.weight == 0.0) continue;
      if (tier.wind.value_or(0) != 0) return;
      loaded = true;
    }
  }
  if (!loaded) return;
  Place place;
  place.bay = b;
  place.bayName = bay.name;
  const std::string text =
      "the wind exposure is given container by container and no container of this deck bay is exposed "
      "(all \"No Wind\"): its stacks carry no wind force; \"wind\": \"auto\" decides the exposure from the "
      "stack profile";
  out.push_back(Warning{place, text, text});
}

}  // namespace

std::vector<Warning> StowageWarnings(const ShipDesc& ship) {
  std::vector<Warning> out;
  for (std::size_t b = 0; b < ship.bays.size() && b < theShip().BayCount(); ++b) {
    const BayDesc& bay = ship.bays[b];
    WindWarning(bay, static_cast<int>(b), out);
    for (std::size_t r = 0; r < bay.stacks.size(); ++r) {
      StackWarnings(bay, bay.stacks[r], static_cast<int>(b), static_cast<int>(r), out);
    }
  }
  return out;
}

}  // namespace tavo_calc
