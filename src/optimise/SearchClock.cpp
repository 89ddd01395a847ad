#include "optimise/SearchClock.h"

#include <TavoCalcAPI/Platform.h>

#include <atomic>
#include <ctime>

namespace TavoCalc {

namespace {

// Read by searches on several threads at once.
std::atomic<SearchClockFn>& CurrentClock() {
  static std::atomic<SearchClockFn> clock{&ThreadClockSeconds};
  return clock;
}

}  // namespace

double ThreadClockSeconds() {
  // The searches of different bays may run on different threads at the same
  // time: each is bounded by the time of its own thread, not of the process.
  timespec now{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0) {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
  }
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

SearchClockFn SetSearchClock(SearchClockFn clock) {
  return CurrentClock().exchange(clock != nullptr ? clock : &ThreadClockSeconds);
}

double SearchClockNow() { return CurrentClock().load()(); }

void ShowTimeLimitMessage() {
  AfxMessageBox(
      L"Calculation time is over 60 seconds \n: Please ReAdjust Given Input for optimum weight logic", 0, 0);
}

bool CheckTimeLimit(double start, double limit) {
  if (SearchClockNow() - start > limit) {
    ShowTimeLimitMessage();
    return false;
  }
  return true;
}

}  // namespace TavoCalc
