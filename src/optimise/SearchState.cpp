/*
 * Packs a search's working values and the row's current tier weights into a key and looks it up
 * among the keys of the same time check. ContinueSearch does this only once the time limit has
 * held, so a search out of time records nothing.
 */
#include "optimise/SearchState.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "optimise/SearchClock.h"

namespace TavoCalc {

namespace {

// Bits of x with every NaN alike and -0 as +0, so that equal keys mean equal
// numbers.
std::uint64_t KeyBits(double x) {
  if (std::isnan(x)) x = std::nan("");
  if (x == 0.0) x = 0.0;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

}  // namespace

bool SearchStateLog::Revisited(int check, const SearchState& state) {
  Key key;
  key.push_back(KeyBits(state.W));
  key.push_back(static_cast<std::uint64_t>(static_cast<std::int64_t>(state.top)));
  key.push_back(state.pass ? 1 : 0);
  // A null pointer and an empty list both count as 0 fixed weights and so give equal keys.
  const std::size_t fixedCount = state.fixedWeights != nullptr ? state.fixedWeights->size() : 0;
  key.push_back(fixedCount);
  for (std::size_t i = 0; i < fixedCount; ++i) key.push_back(KeyBits((*state.fixedWeights)[i]));
  const CTavoEntRow& stack = *m_row;
  for (std::size_t t = 0; t < stack.TierCount(); ++t) {
    key.push_back(KeyBits(stack.Tier(static_cast<std::int64_t>(t)).GetInfo().dWeight));
  }
  // insert yields false for a key already present, so this one call both tests and records the
  // state.
  return !m_seen[check].insert(std::move(key)).second;
}

bool ContinueSearch(SearchStateLog& log, int check, double start, const SearchState& state) {
  if (!CheckTimeLimit(start, 60.0)) return false;
  if (log.Revisited(check, state)) {
    ShowTimeLimitMessage();
    return false;
  }
  return true;
}

}  // namespace TavoCalc
