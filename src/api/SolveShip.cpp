// The whole ship evaluated on many threads: every bay by its own Solve, the
// bays shared among the threads, the messages held back per bay and delivered
// in bay order once every worker has stopped.
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Platform.h>
#include <TavoCalcAPI/Threads.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <numeric>
#include <string>
#include <vector>

#include "model/IndexCheck.h"
#include "platform/Messages.h"
#include "platform/WorkerThreads.h"

namespace {

// What the evaluation of one bay left behind.
struct BayRun {
  int bay = 0;
  int returned = -1;
  std::exception_ptr error;
  std::vector<TavoCalc::HeldMessage> messages;
};

// A rough measure of the work of a bay: its positions, those of deck bays
// (lashed) counting twice. It only orders the bays among the threads (the largest
// first, so that no thread takes a large bay last); results do not depend on
// it.
std::size_t Work(const CTavoEntBay& bay) {
  std::size_t positions = 0;
  for (std::size_t r = 0; r < bay.RowCount(); ++r) {
    positions += bay.Row(static_cast<std::int64_t>(r)).TierCount();
  }
  return bay.GetInfo().bOnDeck != 0 ? 2 * positions : positions;
}

void CheckBays(const std::vector<int>& bays, int threads) {
  if (threads < 0) {
    AfxThrowInvalidArgException("SolveShip: the thread count " + std::to_string(threads) + " is negative");
  }
  const std::size_t count = theShip().BayCount();
  std::vector<bool> listed(count, false);
  for (const int b : bays) {
    TavoCalc::CheckIndex(b, count, "bay");
    if (listed[static_cast<std::size_t>(b)]) {
      AfxThrowInvalidArgException("SolveShip: bay index " + std::to_string(b) + " is listed twice");
    }
    listed[static_cast<std::size_t>(b)] = true;
  }
}

}  // namespace

namespace TavoInterface {
namespace Ship {

int SolveBays(const std::vector<int>& bays, int threads, std::vector<int>& returns) {
  CheckBays(bays, threads);

  std::vector<BayRun> runs(bays.size());
  std::vector<std::size_t> work(bays.size());
  for (std::size_t i = 0; i < bays.size(); ++i) {
    runs[i].bay = bays[i];
    work[i] = Work(theShip().Bay(bays[i]));
  }
  std::vector<std::size_t> order(bays.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return work[a] > work[b]; });

  const unsigned int used = threads == 0 ? TavoCalc::MachineThreads() : static_cast<unsigned int>(threads);
  TavoCalc::RunOnThreads(runs.size(), used, [&](std::size_t k) {
    BayRun& run = runs[order[k]];
    const TavoCalc::MessageCapture capture(run.messages);
    try {
      run.returned = ::Solve(run.bay);
    } catch (...) {
      run.error = std::current_exception();
    }
  });

  returns.assign(runs.size(), -1);
  int all = 1;
  std::exception_ptr first;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const BayRun& run = runs[i];
    for (const TavoCalc::HeldMessage& message : run.messages) TavoCalc::DeliverHeldMessage(message, run.bay);
    if (run.error) {
      if (!first) first = run.error;
      continue;
    }
    returns[i] = run.returned;
    if (run.returned != 1) all = 0;
  }
  if (first) std::rethrow_exception(first);
  return all;
}

int SolveShip(int threads) {
  std::vector<int> bays(theShip().BayCount());
  std::iota(bays.begin(), bays.end(), 0);
  std::vector<int> returns;
  return SolveBays(bays, threads, returns);
}

}  // namespace Ship
}  // namespace TavoInterface

extern "C" int SolveShip(int threads) { return TavoInterface::Ship::SolveShip(threads); }
