// The check of the model data that a bay evaluation takes as given: every
// public entry that evaluates (Solve, SolveForEachRow, the pass/fail tests and
// the searches) runs it before it changes anything, so that a number that is
// not finite (or a negative weight) raises instead of ending in results that
// no maximum lets win.
#pragma once

#include <initializer_list>

namespace TavoCalc {

// A weight-like argument of a search: its name and value, which must be a
// finite number of at least 0 t.
struct WeightArgument {
  const char* name;
  double value;
};

// Raises CInvalidArgException, naming the bay, row, tier (and corner) and the
// field, when the model data of bay `bay` that an evaluation reads are not
// usable (see InputCheck.cpp for the fields); changes nothing.
void CheckBayInput(int bay);

// Runs the check of a public entry once per outermost call: the checks of the
// bay (CheckBayInput) and of the weight arguments are made when the object is
// constructed outside any other checked entry; the entries that a search
// calls while it works (SolveForEachRow, the pass/fail tests) check nothing
// more, so a search runs on the weights it sets as before. Row -1 checks
// nothing (the searches answer it with their own message); any other row
// must be a row of the bay.
class CheckedEntry {
 public:
  explicit CheckedEntry(int bay);
  CheckedEntry(int bay, int row, std::initializer_list<WeightArgument> weights = {});
  CheckedEntry(const CheckedEntry&) = delete;
  CheckedEntry& operator=(const CheckedEntry&) = delete;
  ~CheckedEntry();
};

}  // namespace TavoCalc
