// Timing of the bay evaluation: Solve of a lashed deck bay of 24 rows by 10
// tiers of 40-foot containers in a 24-case and a 6-case rule edition, set
// against the memory traffic of the bay's records (zero-filling and reading
// back every result, tier and lashing record once), the wind exposure of the
// same bay, and filling two large bays through SetStackData and
// ApplyWindEffect set against solving them.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "BenchShip.h"

namespace {

constexpr int kRows = 24;
constexpr int kTiers = 10;

// Builds the bay the way a host does: particulars, bay, stacks, containers,
// cross lashings at tiers 0 and 1 of every stack, stiffness, wind exposure.
void BuildLashedDeckBay(int edition) {
  TavoBench::NewShip(edition);
  TavoBench::AddFilledDeckBay(220.0, kRows, kTiers, [](int t) { return 26.0 - 1.5 * t; });
  for (int r = 0; r < kRows; ++r) TavoBench::LashStackCrossAtBottom(0, r);
  ApplyLashing(0);
  ApplyWindEffect(0);
}

// The bits of n doubles at p, added as integers (so that the reads need not
// wait on one another).
std::uint64_t SumOfBits(const void* p, std::size_t n) {
  const auto* bytes = static_cast<const unsigned char*>(p);
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, bytes + i * sizeof bits, sizeof bits);
    sum += bits;
  }
  return sum;
}

// Zero-fills every result, tier and lashing record of bay 0 and reads every
// value back once: the memory traffic that any evaluation of the bay costs.
std::uint64_t RecordTraffic() {
  static_assert(std::is_trivially_copyable_v<SQmOutputInfo>);
  static_assert(std::is_trivially_copyable_v<SQmPointInfo>);
  CTavoEntBay& bay = theShip().Bay(0);
  std::uint64_t sum = 0;
  for (std::size_t r = 0; r < bay.RowCount(); ++r) {
    CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(r));
    for (std::size_t t = 0; t < row.TierCount(); ++t) {
      CTavoEntTier& tier = row.Tier(static_cast<std::int64_t>(t));
      SQmOutputInfo& out = tier.Output();
      std::memset(static_cast<void*>(&out), 0, sizeof out);
      SQmTierInfo& info = tier.Info();
      info.dCenterX = info.dCenterY = info.dCenterZ = 0.0;
      info.dRackStiffness1 = info.dRackStiffness2 = 0.0;
      for (int k = 0; k <= CTavoEntTier::kCenterPoint; ++k) {
        CTavoEntCorner& corner = tier.Point(k);
        std::memset(static_cast<void*>(&corner.Point()), 0, sizeof(SQmPointInfo));
        SQmLashInfo& lash = corner.Lash();
        lash.dKhUpper = lash.dKhLower = 0.0;
        lash.dUpperForceEnd1 = lash.dUpperForceEnd2 = lash.dLowerForceEnd1 = lash.dLowerForceEnd2 = 0.0;
      }
      benchmark::ClobberMemory();
      sum += SumOfBits(&out, sizeof out / sizeof(double));
      for (double v :
           {info.dCenterX, info.dCenterY, info.dCenterZ, info.dRackStiffness1, info.dRackStiffness2})
        sum += SumOfBits(&v, 1);
      for (int k = 0; k <= CTavoEntTier::kCenterPoint; ++k) {
        const CTavoEntCorner& corner = tier.Point(k);
        const SQmLashInfo& l = corner.GetLashInfo();
        sum += SumOfBits(&corner.GetPointInfo(), sizeof(SQmPointInfo) / sizeof(double));
        for (double v : {l.dKhUpper, l.dKhLower, l.dUpperForceEnd1, l.dUpperForceEnd2, l.dLowerForceEnd1,
                         l.dLowerForceEnd2})
          sum += SumOfBits(&v, 1);
      }
    }
  }
  return sum;
}

// Mean time of one call of f, over as many calls as take 0.2 s.
template <typename F>
double SecondsPerCall(F f) {
  using Clock = std::chrono::steady_clock;
  int calls = 0;
  const auto start = Clock::now();
  auto now = start;
  do {
    f();
    ++calls;
    now = Clock::now();
  } while (now - start < std::chrono::milliseconds(200));
  return std::chrono::duration<double>(now - start).count() / calls;
}

void BM_RecordTraffic(benchmark::State& state) {
  BuildLashedDeckBay(3);
  for (auto _ : state) benchmark::DoNotOptimize(RecordTraffic());
}
BENCHMARK(BM_RecordTraffic)->Unit(benchmark::kMicrosecond);

// The counter "x traffic" is the time of Solve over the time of
// RecordTraffic on the same bay, both measured in this run.
void BM_SolveLashedDeckBay(benchmark::State& state) {
  const int edition = static_cast<int>(state.range(0));
  BuildLashedDeckBay(edition);
  for (auto _ : state) benchmark::DoNotOptimize(Solve(0));
  const double solve = SecondsPerCall([] { benchmark::DoNotOptimize(Solve(0)); });
  const double traffic = SecondsPerCall([] { benchmark::DoNotOptimize(RecordTraffic()); });
  // Traffic leaves the records zero: solve again for the next benchmark.
  Solve(0);
  state.counters["x traffic"] = solve / traffic;
  state.SetLabel(std::string("edition ") + std::to_string(edition) +
                 (edition < 2 ? ", 24 load cases" : ", 6 load cases"));
}
BENCHMARK(BM_SolveLashedDeckBay)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_ApplyWindEffect(benchmark::State& state) {
  BuildLashedDeckBay(3);
  for (auto _ : state) ApplyWindEffect(0);
}
BENCHMARK(BM_ApplyWindEffect)->Unit(benchmark::kMicrosecond);

// Two bays of 40 rows by 20 tiers filled container by container through
// SetStackData, then ApplyWindEffect on each; the counter "x solve" sets the
// time against one Solve of both bays. Each call begins by dropping the ship
// of the call before; "x solve without teardown" sets the time less that of
// dropping the ship against the same Solve.
constexpr int kBigRows = 40;
constexpr int kBigTiers = 20;

void FillAndWindTwoBigBays() {
  TavoBench::NewShip(3);
  for (int b = 0; b < 2; ++b) {
    TavoBench::AddFilledDeckBay(120.0 + 60.0 * b, kBigRows, kBigTiers, [](int t) { return 20.0 - 0.5 * t; });
    ApplyWindEffect(b);
  }
}

// Mean time of dropping the ship FillAndWindTwoBigBays leaves (ResetAll),
// over as many calls as take 0.2 s.
double TeardownSecondsPerCall() {
  using Clock = std::chrono::steady_clock;
  Clock::duration spent{};
  int calls = 0;
  const auto start = Clock::now();
  do {
    FillAndWindTwoBigBays();
    const auto before = Clock::now();
    ResetAll();
    spent += Clock::now() - before;
    ++calls;
  } while (Clock::now() - start < std::chrono::milliseconds(200));
  return std::chrono::duration<double>(spent).count() / calls;
}

void BM_FillAndWindTwoBigBays(benchmark::State& state) {
  for (auto _ : state) FillAndWindTwoBigBays();
  FillAndWindTwoBigBays();
  const double fill = SecondsPerCall(FillAndWindTwoBigBays);
  const double solve = SecondsPerCall([] {
    benchmark::DoNotOptimize(Solve(0));
    benchmark::DoNotOptimize(Solve(1));
  });
  const double teardown = TeardownSecondsPerCall();
  state.counters["x solve"] = fill / solve;
  state.counters["x solve without teardown"] = (fill - teardown) / solve;
}
BENCHMARK(BM_FillAndWindTwoBigBays)->Unit(benchmark::kMillisecond);

}  // namespace
