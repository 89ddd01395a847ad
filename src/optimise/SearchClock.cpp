#include "optimise/SearchClock.h"

#include <TavoCalcAPI/Platform.h>

#include <ctime>

namespace TavoCalc {

namespace {

SearchClockFn& CurrentClock() {
  static SearchClockFn clock = &ProcessClockSeconds;
  return clock;
}

}  // namespace

double ProcessClockSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

SearchClockFn SetSearchClock(SearchClockFn clock) {
  const SearchClockFn previous = CurrentClock();
  CurrentClock() = clock != nullptr ? clock : &ProcessClockSeconds;
  return previous;
}

double SearchClockNow() { return CurrentClock()(); }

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
