// Loading a whole ship into a fresh process: 50 bays of 20 rows by 10 tiers
// described through the flat interface, solved bay by bay. The first build in
// the process pays for every page of the new tier objects; the counters give
// the minor page faults and the megabytes of new memory the build asked for.
// Run it alone (--benchmark_filter=BM_LoadShip) so that the process is fresh.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "BenchShip.h"

namespace {

constexpr int kBays = 50;
constexpr int kRows = 20;
constexpr int kTiers = 10;

long MinorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

long MaxResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void LoadShip() {
  TavoBench::NewShip(3);
  for (int b = 0; b < kBays; ++b)
    TavoBench::AddFilledDeckBay(5.0 + 6.5 * b, kRows, kTiers, [](int t) { return 22.0 - t; });
}

void BM_LoadShip(benchmark::State& state) {
  const long faultsBefore = MinorFaults();
  const long residentBefore = MaxResidentKb();
  for (auto _ : state) LoadShip();
  state.counters["minor faults"] = static_cast<double>(MinorFaults() - faultsBefore);
  state.counters["new resident MB"] = static_cast<double>(MaxResidentKb() - residentBefore) / 1024.0;
}
BENCHMARK(BM_LoadShip)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SolveShip(benchmark::State& state) {
  LoadShip();
  for (auto _ : state) {
    for (int b = 0; b < kBays; ++b) benchmark::DoNotOptimize(Solve(b));
  }
}
BENCHMARK(BM_SolveShip)->Unit(benchmark::kMillisecond);

}  // namespace
