// Timing of the bay evaluation: Solve of a lashed deck bay of 24 rows by 10
// tiers of 40-foot containers in a 24-case and a 6-case rule edition, and the
// wind exposure of the same bay.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <benchmark/benchmark.h>

#include "BenchLashing.h"

namespace {

constexpr int kRows = 24;
constexpr int kTiers = 10;

// Builds the bay the way a host does: particulars, bay, stacks, containers,
// cross lashings at tiers 0 and 1 of every stack, stiffness, wind exposure.
void BuildLashedDeckBay(int edition) {
  ResetAll();
  SQmShipInfo ship;
  ship.nRuleEdition = edition;
  ship.dLength = 350.0;
  ship.dBreadth = 51.0;
  ship.dDepth = 30.0;
  ship.dDraught = 15.0;
  ship.dBlockCoef = 0.66;
  SetShipData(&ship);
  SQmBayInfo bay;
  bay.dGM = 2.0;
  bay.dBayPosX = 220.0;
  bay.dDeckBaseZ = 31.0;
  bay.dStackGap = 25.0;
  int count = 0;
  AddBayData(&bay, &count);
  const int index = 0;
  CreateStack(kRows, kTiers, &index);
  for (int r = 0; r < kRows; ++r) {
    for (int t = 0; t < kTiers; ++t) {
      SQmTierInfo tier;
      tier.nContainerType = 15;
      tier.dWeight = 26.0 - 1.5 * t;
      SetStackData(0, r, t, &tier);
    }
    TavoBench::LashStackCrossAtBottom(0, r);
  }
  ApplyLashing(0);
  ApplyWindEffect(0);
}

void BM_SolveLashedDeckBay(benchmark::State& state) {
  BuildLashedDeckBay(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Solve(0));
  state.SetLabel(state.range(0) < 2 ? "24 load cases" : "6 load cases");
}
BENCHMARK(BM_SolveLashedDeckBay)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_ApplyWindEffect(benchmark::State& state) {
  BuildLashedDeckBay(3);
  for (auto _ : state) ApplyWindEffect(0);
}
BENCHMARK(BM_ApplyWindEffect)->Unit(benchmark::kMicrosecond);

}  // namespace
