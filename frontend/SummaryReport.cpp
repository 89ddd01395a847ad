/*
 * Builds the short JSON report of a ship result: the head from ShipHead, then one object per bay
 * holding one object per stack, without the tiers or items behind the figures. ordered_json keeps
 * keys in the order they are first assigned, so the order of the assignments here is the order in
 * the output.
 */
#include <nlohmann/json.hpp>

#include "JsonParts.h"
#include "Reports.h"

namespace tavo_calc {

namespace {

using nlohmann::ordered_json;

ordered_json StackSummary(const StackResult& stack, bool evaluated) {
  ordered_json j;
  j["index"] = stack.index;
  j["label"] = stack.label;
  j["lashed"] = stack.lashed;
  j["weight"] = stack.weight;
  j["max_ratio_unlashed"] = stack.maxUnlashed;
  j["max_ratio_lashed"] = stack.maxLashed;
  AddStackVerdict(stack, evaluated, j);
  return j;
}

ordered_json BaySummary(const BayResult& bay) {
  ordered_json j;
  j["index"] = bay.index;
  j["name"] = bay.name;
  j["number"] = bay.number;
  j["location"] = bay.onDeck ? "deck" : "hold";
  j["position"] = bay.positionX;
  j["evaluated"] = bay.evaluated;
  j["lashed"] = bay.lashedBay;
  j["verdict"] = BayVerdict(bay);
  j["failing_stacks"] = bay.failingStacks;
  j["failing_positions"] = bay.failingTiers;
  j["total_weight"] = bay.totalWeight;
  j["mean_utilisation_percent"] = bay.meanUtilPercent;
  // The key is left out when HighestStack gives no stack, so readers must not count on it.
  if (const StackResult* stack = bay.HighestStack()) j["utilisation"] = stack->utilisation;
  j["warnings"] = WarningsJson(bay.warnings);
  ordered_json stacks = ordered_json::array();
  for (const StackResult& stack : bay.stacks) stacks.push_back(StackSummary(stack, bay.evaluated));
  j["stacks"] = stacks;
  return j;
}

}  // namespace

std::string SummaryJsonReport(const ShipResult& result, const Provenance& run) {
  ordered_json j = ShipHead(result, run);
  j["format"] = "tavo-calc summary 1";
  int failingPositions = 0;
  // Sums the bays' failingTiers, the figure each bay also reports under the same key.
  for (const BayResult& bay : result.bays) failingPositions += bay.failingTiers;
  j["failing_positions"] = failingPositions;
  ordered_json bays = ordered_json::array();
  for (const BayResult& bay : result.bays) bays.push_back(BaySummary(bay));
  j["bays"] = bays;
  // Without a plan the key is absent, not null.
  if (result.plan) j["plan"] = PlanJson(*result.plan);
  return j.dump(1) + "\n";
}

}  // namespace tavo_calc
