// Timing of the whole-ship evaluation SolveShip on 1, 2, 4 and 8 threads, wall
// clock, for two ships of 50 bays and about 12 000 positions:
//   uniform: 50 lashed deck bays of 24 rows x 10 tiers of 40-foot containers,
//            24 load cases ("Jul.01.2018"), 12 000 positions;
//   mixed:   25 lashed deck bays of 11 tiers and 25 hold bays of 12 tiers whose
//            widths follow the hull (narrow at the ends), 24 load cases.
// The serial figure (Solve of each bay in turn) is the 1-thread reference.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "BenchShip.h"

namespace {

constexpr int kBays = 50;

// A bay of rows x tiers at x, lashed at tiers 0 and 1 of every stack on deck,
// unlashed in the hold.
void AddBay(bool onDeck, int rows, int tiers, double x, int n) {
  SQmBayInfo bay;
  bay.dGM = 2.0;
  bay.dBayPosX = x;
  bay.bOnDeck = onDeck ? 1 : 0;
  bay.dDeckBaseZ = 31.0;
  bay.dHoldBaseZ = 2.0;
  bay.dStackGap = 25.0;
  int count = 0;
  AddBayData(&bay, &count);
  const int index = count - 1;
  CreateStack(static_cast<unsigned int>(rows), static_cast<unsigned int>(tiers), &index);
  for (int r = 0; r < rows; ++r) {
    for (int t = 0; t < tiers; ++t) {
      SQmTierInfo tier;
      tier.nContainerType = 15;
      tier.dWeight = (onDeck ? 26.0 - 1.5 * t : 24.0 - 1.0 * t) + 0.1 * (n % 7);
      SetStackData(index, r, t, &tier);
    }
    if (onDeck) TavoBench::LashStackCrossAtBottom(index, r);
  }
  ApplyLashing(index);
  if (onDeck) ApplyWindEffect(index);
}

int Positions() {
  int positions = 0;
  for (unsigned int b = 0; b < TavoInterface::Ship::GetCntOfBay(); ++b) {
    positions += static_cast<int>(TavoInterface::Ship::GetCntOfTotalRow(b) *
                                  TavoInterface::Ship::GetCntOfTotalTier(b));
  }
  return positions;
}

void BuildUniformShip() {
  TavoBench::NewShip(1);
  for (int b = 0; b < kBays; ++b) AddBay(true, 24, 10, 20.0 + 6.5 * b, b);
}

// Deck and hold bay of each of 25 bay positions; the rows fall from 26 on
// deck (22 in the hold) amidships to 18 (14) at the ends.
void BuildMixedShip() {
  TavoBench::NewShip(1);
  const double pi = 3.141592653589793;
  for (int i = 0; i < kBays / 2; ++i) {
    const int fuller = 2 * static_cast<int>(std::lround(4.0 * std::sin(pi * (i + 0.5) / (kBays / 2))));
    const double x = 20.0 + 13.0 * i;
    AddBay(true, 18 + fuller, 11, x, 2 * i);
    AddBay(false, 14 + fuller, 12, x, 2 * i + 1);
  }
}

void Label(benchmark::State& state, const char* ship) {
  state.SetLabel(std::string(ship) + ", " + std::to_string(Positions()) + " positions");
}

void BM_SolveEachBayInTurn(benchmark::State& state, void (*build)(), const char* ship) {
  build();
  for (auto _ : state) {
    int all = 1;
    for (int b = 0; b < kBays; ++b) all &= Solve(b);
    benchmark::DoNotOptimize(all);
  }
  Label(state, ship);
}

void BM_SolveShip(benchmark::State& state, void (*build)(), const char* ship) {
  build();
  for (auto _ : state) benchmark::DoNotOptimize(SolveShip(static_cast<int>(state.range(0))));
  Label(state, ship);
}

struct Ship {
  const char* name;
  void (*build)();
};

const bool kRegistered = [] {
  for (const Ship ship : {Ship{"uniform", &BuildUniformShip}, Ship{"mixed", &BuildMixedShip}}) {
    benchmark::RegisterBenchmark((std::string("BM_SolveEachBayInTurn/") + ship.name).c_str(),
                                 BM_SolveEachBayInTurn, ship.build, ship.name)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((std::string("BM_SolveShip/") + ship.name).c_str(), BM_SolveShip, ship.build,
                                 ship.name)
        ->ArgName("threads")
        ->Arg(1)
        ->Arg(2)
        ->Arg(4)
        ->Arg(8)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace
