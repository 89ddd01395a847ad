// Timing of reading a BAPLIE stowage plan and placing it on a vessel
// profile: 40 bay pairs (deck and hold) of 20 stacks, 9 tiers on deck and 16
// in the hold, filled with 40-foot containers; the argument is the number of
// containers of the plan (2 000 or 20 000).
#include <benchmark/benchmark.h>

#include <string>

#include "Baplie.h"
#include "StowagePlan.h"
#include "VesselProfile.h"

namespace {

constexpr int kBayPairs = 40;
constexpr int kStacks = 20;
constexpr int kDeckTiers = 9;
constexpr int kHoldTiers = 16;

std::string Profile() {
  std::string bays;
  for (int p = 0; p < kBayPairs; ++p) {
    const std::string number = std::to_string(2 + 4 * p);
    const std::string position = std::to_string(20.0 + 9.0 * p);
    std::string stacks = "[{}";
    for (int r = 1; r < kStacks; ++r) stacks += ", {}";
    stacks += "]";
    bays +=
        std::string(p ? "," : "") + "{\"name\": \"" + number + " deck\", \"number\": " + number +
        ", \"plan_bays\": [" + number + "], \"location\": \"deck\", \"position\": " + position +
        ", \"gm\": 2.0, \"service_route\": 1, \"deck_base_z\": 30.0, \"type\": \"40'x8'x9'6\", \"tiers\": " +
        std::to_string(kDeckTiers) +
        ", \"lashing\": [{\"tier\": 0, \"kind\": 1, \"flags\": [\"A\", \"C\"]}], \"stacks\": " + stacks +
        "}, {\"name\": \"" + number + " hold\", \"number\": " + number + ", \"plan_bays\": [" + number +
        "], \"location\": \"hold\", \"position\": " + position +
        ", \"gm\": 2.0, \"service_route\": 1, \"hold_base_z\": 2.0, \"type\": \"40'x8'x9'6\", \"tiers\": " +
        std::to_string(kHoldTiers) + ", \"stacks\": " + stacks + "}";
  }
  return "{\"format\": \"tavo-calc profile 1\", \"ship\": {\"length\": 380.0, \"breadth\": 58.0, \"depth\": "
         "30.0, "
         "\"draught\": 14.0, \"block_coefficient\": 0.68}, \"bays\": [" +
         bays + "]}";
}

// A BAPLIE 2.2 message of n containers in the order of the profile's
// positions, eight segments each as a planning system writes them.
std::string Plan(int n) {
  std::string body;
  int count = 0;
  for (int p = 0; p < kBayPairs && count < n; ++p) {
    for (const bool deck : {true, false}) {
      for (int r = 0; r < kStacks && count < n; ++r) {
        for (int t = 0; t < (deck ? kDeckTiers : kHoldTiers) && count < n; ++t, ++count) {
          char position[16];
          std::snprintf(position, sizeof position, "%03d%02d%02d", 2 + 4 * p,
                        tavo_calc::PlanRowNumber(kStacks, r), (deck ? 82 : 2) + 2 * t);
          char number[16];
          std::snprintf(number, sizeof number, "TAVU%07d", count);
          body += std::string("LOC+147+") + position +
                  "::5'\nMEA+WT++KGM:" + std::to_string(20000 - 500 * t) +
                  "'\nMEA+VGM++KGM:" + std::to_string(20000 - 500 * t) +
                  "'\nLOC+9+DEHAM'\nLOC+11+NLRTM'\nRFF+BM:1'\nEQD+CN+" + number +
                  "+45G1+++5'\nNAD+CA+TAV:172:20'\n";
        }
      }
    }
  }
  const int segments = 8 * count + 2;  // with UNH and UNT
  return "UNA:+.? '\nUNB+UNOA:2+S+R+261218:0900+REF'\nUNH+1+BAPLIE:D:95B:UN:SMDG22'\n" + body + "UNT+" +
         std::to_string(segments) + "+1'\nUNZ+1+REF'\n";
}

void BM_ReadBaplie(benchmark::State& state) {
  const std::string text = Plan(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const tavo_calc::StowagePlan plan = tavo_calc::ReadBaplie(text);
    benchmark::DoNotOptimize(plan.containers.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// From the texts to the ship description the model is built from.
void BM_ReadAndPlacePlan(benchmark::State& state) {
  const std::string text = Plan(static_cast<int>(state.range(0)));
  const std::string profileText = Profile();
  for (auto _ : state) {
    const tavo_calc::VesselProfile profile = tavo_calc::ParseProfile(profileText, "profile.json");
    const tavo_calc::PlannedShip ship = tavo_calc::MapPlan(profile, tavo_calc::ReadBaplie(text), "plan.edi");
    if (!ship.summary.notEvaluated.empty()) state.SkipWithError("containers not placed");
    benchmark::DoNotOptimize(ship.ship.bays.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ReadBaplie)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndPlacePlan)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
