// Memory of the states a weight search has been in at its time checks, so
// that a search which comes back to where it was ends at once instead of
// cycling until its time limit.
#pragma once

#include <TavoCalcAPI/Entities.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace TavoCalc {

// The working values of a search at one of its time checks, together with
// the dWeight of every tier of the row.
struct SearchState {
  double W = 0.0;
  int top = 0;
  bool pass = false;
  const std::vector<double>* fixedWeights = nullptr;  // null: none
};

class SearchStateLog {
 public:
  explicit SearchStateLog(const CTavoEntRow& row) : m_row(&row) {}

  // Records the state at time check `check`; true when the same check has
  // recorded an equal state before (numbers equal, or both not a number).
  bool Revisited(int check, const SearchState& state);

 private:
  using Key = std::vector<std::uint64_t>;
  const CTavoEntRow* m_row;
  std::map<int, std::set<Key>> m_seen;
};

// The time check of a search: false, after the time-limit message, when more
// than 60 s have passed since start or the search has come back to a state it
// was in at this check before.
bool ContinueSearch(SearchStateLog& log, int check, double start, const SearchState& state);

}  // namespace TavoCalc
