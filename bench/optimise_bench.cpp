// Timing of the weight searches: the lashed and unlashed searches on a
// 9-tier stack of a 20-row deck bay, the in-hold search and the capacity
// table of a 9-tier hold row of an 8-row hold bay. As at a host, the bay has
// been solved before the search; every iteration starts from the same
// weights.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <benchmark/benchmark.h>

#include <string>

#include "BenchShip.h"

namespace {

constexpr int kDeckRows = 20;
constexpr int kHoldRows = 8;
constexpr int kTiers = 9;
constexpr int kRow = 5;  // the stack searched
constexpr int kType20 = 1;
constexpr int kType40 = 15;

// Message boxes are counted, not shown.
int g_messages = 0;
void CountMessage(const wchar_t* /*text*/, unsigned int /*type*/, void* /*user*/) { ++g_messages; }

double StartWeight(int tier) { return 26.0 - 1.5 * tier; }

void BuildShip(int edition) {
  ResetAll();
  TavoSetMessageHandler(&CountMessage, nullptr);
  SQmShipInfo ship;
  ship.nRuleEdition = edition;
  ship.dLength = 300.0;
  ship.dBreadth = 48.0;
  ship.dDepth = 27.0;
  ship.dDraught = 14.0;
  ship.dBlockCoef = 0.65;
  SetShipData(&ship);
}

int AddBay(bool onDeck, int rows, int type) {
  SQmBayInfo in;
  in.dGM = 2.0;
  in.dBayPosX = 200.0;
  in.bOnDeck = onDeck ? 1 : 0;
  in.dDeckBaseZ = 28.0;
  in.dHoldBaseZ = 2.0;
  in.dStackGap = 25.0;
  int count = 0;
  AddBayData(&in, &count);
  const int bay = count - 1;
  CreateStack(static_cast<unsigned int>(rows), kTiers, &bay);
  for (int r = 0; r < rows; ++r) {
    for (int t = 0; t < kTiers; ++t) {
      SQmTierInfo tier;
      tier.nContainerType = type;
      tier.dWeight = StartWeight(t);
      SetStackData(bay, r, t, &tier);
    }
  }
  return bay;
}

// Cross lashings at tiers 0 and 1 of every stack of a deck bay.
void LashDeckBay(int bay) {
  for (int r = 0; r < kDeckRows; ++r) TavoBench::LashStackCrossAtBottom(bay, r);
  ApplyLashing(bay);
}

void RestoreWeights(int bay, int row) {
  for (int t = 0; t < kTiers; ++t) {
    SQmTierInfo tier = TavoInterface::Row::GetTierInfo(bay, row, t);
    tier.dWeight = StartWeight(t);
    SetStackData(bay, row, t, &tier);
  }
}

template <typename Search>
void RunSearch(benchmark::State& state, int bay, Search search) {
  int result = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RestoreWeights(bay, kRow);
    g_messages = 0;
    state.ResumeTiming();
    result = search();
  }
  state.counters["result"] = result;
  state.counters["messages"] = g_messages;
}

// The two steps every search repeats: a weight change stored through
// SetStackData (the bay placed anew) and the row recalculated.
void BM_RowSteps(benchmark::State& state) {
  BuildShip(3);
  const int bay = AddBay(true, kDeckRows, kType40);
  LashDeckBay(bay);
  ApplyWindEffect(bay);
  Solve(bay);
  const bool solve = state.range(0) != 0;
  for (auto _ : state) {
    if (solve) {
      benchmark::DoNotOptimize(TavoOptStack::SolveForEachRow(bay, kRow));
    } else {
      SQmTierInfo tier = TavoInterface::Row::GetTierInfo(bay, kRow, 3);
      SetStackData(bay, kRow, 3, &tier);
    }
  }
  state.SetLabel(solve ? "SolveForEachRow" : "SetStackData");
}
BENCHMARK(BM_RowSteps)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LashedSearch(benchmark::State& state) {
  const int edition = static_cast<int>(state.range(0));
  const double target = static_cast<double>(state.range(1));
  BuildShip(edition);
  const int bay = AddBay(true, kDeckRows, kType40);
  LashDeckBay(bay);
  ApplyWindEffect(bay);
  RunSearch(state, bay,
            [&] { return TavoOptStack::FindOptimumWeightForLashedCondtion(bay, kRow, target, 30.0, 5.0); });
  state.SetLabel("edition " + std::to_string(edition));
}
BENCHMARK(BM_LashedSearch)->Args({1, 180})->Args({3, 180})->Args({3, 250})->Unit(benchmark::kMillisecond);

void BM_UnlashedSearch(benchmark::State& state) {
  const int edition = static_cast<int>(state.range(0));
  const double target = static_cast<double>(state.range(1));
  BuildShip(edition);
  const int bay = AddBay(true, kDeckRows, kType40);
  ApplyWindEffect(bay);
  RunSearch(state, bay,
            [&] { return TavoOptStack::FindOptimumWeightForUnLashedCondtion(bay, kRow, target, 30.0, 5.0); });
  state.SetLabel("edition " + std::to_string(edition));
}
BENCHMARK(BM_UnlashedSearch)->Args({1, 180})->Args({3, 180})->Args({3, 250})->Unit(benchmark::kMillisecond);

void BM_InHoldSearch(benchmark::State& state) {
  const int edition = static_cast<int>(state.range(0));
  BuildShip(edition);
  const int bay = AddBay(false, kHoldRows, kType20);
  // Two 40-foot containers on top of the 20-foot stack.
  for (int t = kTiers - 2; t < kTiers; ++t) {
    SQmTierInfo tier = TavoInterface::Row::GetTierInfo(bay, kRow, t);
    tier.nContainerType = kType40;
    SetStackData(bay, kRow, t, &tier);
  }
  Solve(bay);
  RunSearch(state, bay,
            [&] { return TavoOptStack::FindOptimumWeightForInHoldCondtion(bay, kRow, 30.0, 30.0); });
  state.SetLabel("edition " + std::to_string(edition));
}
BENCHMARK(BM_InHoldSearch)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_HoldCapacityTable(benchmark::State& state) {
  const int edition = static_cast<int>(state.range(0));
  const int mode = static_cast<int>(state.range(1));
  BuildShip(edition);
  const int bay = AddBay(false, kHoldRows, kType20);
  Solve(bay);
  double table[kTiers][TavoOptStack::kHoldCapacityColumns] = {};
  double avg = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        TavoOptStack::FindMaxStackArrangementInHold(bay, kRow, kTiers, mode, table, avg));
  }
  state.counters["top entry at 6.0"] = table[kTiers - 1][TavoOptStack::kHoldCapacityColumns - 1];
  state.SetLabel("edition " + std::to_string(edition) + (mode == 0 ? ", 20-foot top" : ", 40-foot top"));
}
BENCHMARK(BM_HoldCapacityTable)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
