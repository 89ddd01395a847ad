// The clock that bounds the weight searches, and the time-limit check.
#pragma once

namespace TavoCalc {

// A clock reading in seconds.
using SearchClockFn = double (*)();

// The CPU time of the calling thread in seconds.
double ThreadClockSeconds();
// Replaces the clock the searches read (tests use this to reach the time
// limit at once); null restores the thread clock. Safe to call while
// searches run on other threads. Returns the clock that
// was in use.
SearchClockFn SetSearchClock(SearchClockFn clock);
// The current reading of the searches' clock, s.
double SearchClockNow();

// Shows the time-limit message of the searches.
void ShowTimeLimitMessage();
// false, after the time-limit message, when more than limit seconds have
// passed since start (a reading of SearchClockNow); true otherwise.
bool CheckTimeLimit(double start, double limit);

}  // namespace TavoCalc
