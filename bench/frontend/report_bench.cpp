// The reports of the largest example ship (48 bays, 12 720 containers):
// the HTML page, the full JSON written as a stream, the summary JSON. The
// ship is evaluated once; each benchmark makes one report.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "ModelBuilder.h"
#include "Reports.h"
#include "ShipParser.h"

namespace tavo_calc {
namespace {

// Times three report writers on one evaluated ship, which Ship() builds on first use and keeps for
// the rest of the process. Each benchmark fetches it before its timing loop, so reading and
// evaluating stay out of the measured time, then makes one report per iteration and gives the size
// of the last one in millions of bytes. The streamed report goes to a buffer that only counts.
struct Evaluated {
  Session session;
  ShipResult result;
  Provenance run;

  Evaluated() {
    const ShipDesc ship = ReadShipFile(TAVO_BENCH_SHIP);
    BuildModel(ship, session);
    std::vector<int> bays;
    for (int b = 0; b < static_cast<int>(ship.bays.size()); ++b) bays.push_back(b);
    result = EvaluateModel(session, bays, &ship);
    run = MakeProvenance("bench", "0", {{TAVO_BENCH_SHIP, "-"}});
    run.ruleEdition = result.ruleEdition;
  }
};

const Evaluated& Ship() {
  static const Evaluated ship;
  return ship;
}

// Counts what is written and keeps nothing.
class CountingBuffer : public std::streambuf {
 public:
  std::size_t count = 0;

 protected:
  // Returning n reports all characters as written; a smaller value would put the stream into a
  // failed state and stop the output.
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count += static_cast<std::size_t>(n);
    return n;
  }
  // The buffer sets up no put area, so characters written singly arrive here and have to be
  // counted too.
  int_type overflow(int_type ch) override {
    ++count;
    return ch;
  }
};

void HtmlPage(benchmark::State& state) {
  const Evaluated& ship = Ship();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string page = HtmlReport(ship.result, ship.run);
    bytes = page.size();
    benchmark::DoNotOptimize(page.data());
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(HtmlPage)->Unit(benchmark::kMillisecond);

void FullJsonStreamed(benchmark::State& state) {
  const Evaluated& ship = Ship();
  std::size_t bytes = 0;
  for (auto _ : state) {
    // A new buffer per iteration starts the count at 0, so bytes is the size of one report.
    CountingBuffer buffer;
    std::ostream out(&buffer);
    WriteJsonReport(ship.result, ship.run, out);
    bytes = buffer.count;
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(FullJsonStreamed)->Unit(benchmark::kMillisecond);

void SummaryJson(benchmark::State& state) {
  const Evaluated& ship = Ship();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = SummaryJsonReport(ship.result, ship.run);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(SummaryJson)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavo_calc
