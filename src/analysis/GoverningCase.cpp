// The scans that choose the governing load case of a result array.
//
// A scan in case order keeps a case only when its key (the value, its
// magnitude, or its negation for the smallest value) is strictly greater than
// the best so far, starting from the bound -1e19. It therefore ends on the
// earliest case whose key equals the largest key, if that beats the bound,
// and on case 0 otherwise; NaN never compares greater. On x86-64 the largest
// key is found first, two cases per instruction, and then the earliest case
// that equals it; elsewhere the cases are scanned in order. The scan in order
// is compiled everywhere, so that the tests hold the faster form to it.
#include "analysis/GoverningCase.h"

#include <cmath>
#include <cstddef>

#include "analysis/Evaluation.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace TavoCalc {
namespace {

constexpr double kBound = 1e19;

enum class Key { Value, Magnitude, Negated };

template <Key K>
double KeyOf(double value) {
  if (K == Key::Magnitude) return std::fabs(value);
  if (K == Key::Negated) return -value;
  return value;
}

// The scan in case order.
template <Key K>
int ChooseCaseInOrder(const TavoCaseArray& values, int n) {
  double best = -kBound;
  int chosen = 0;
  for (int c = 0; c < n; ++c) {
    const double key = KeyOf<K>(values[static_cast<std::size_t>(c)]);
    const bool better = key > best;
    best = better ? key : best;
    chosen = better ? c : chosen;
  }
  return chosen;
}

#if defined(__SSE2__)

template <Key K>
__m128d KeysAt(const TavoCaseArray& values, int c) {
  const __m128d v = _mm_loadu_pd(&values[static_cast<std::size_t>(c)]);
  if (K == Key::Magnitude) return _mm_andnot_pd(_mm_set1_pd(-0.0), v);
  if (K == Key::Negated) return _mm_xor_pd(_mm_set1_pd(-0.0), v);
  return v;
}

template <Key K>
int ChooseCase(const TavoCaseArray& values, int n) {
  // The largest key, in four independent lanes of two. maxpd returns its
  // second operand when the first is NaN, so a NaN key keeps the best.
  const __m128d bound = _mm_set1_pd(-kBound);
  __m128d best[4] = {bound, bound, bound, bound};
  int c = 0;
  for (; c + 8 <= n; c += 8) {
    for (int k = 0; k < 4; ++k) best[k] = _mm_max_pd(KeysAt<K>(values, c + 2 * k), best[k]);
  }
  for (; c + 2 <= n; c += 2) best[0] = _mm_max_pd(KeysAt<K>(values, c), best[0]);
  const __m128d pairs = _mm_max_pd(_mm_max_pd(best[0], best[1]), _mm_max_pd(best[2], best[3]));
  double largest = _mm_cvtsd_f64(_mm_max_sd(pairs, _mm_unpackhi_pd(pairs, pairs)));
  for (; c < n; ++c) {
    const double key = KeyOf<K>(values[static_cast<std::size_t>(c)]);
    if (key > largest) largest = key;
  }
  if (!(largest > -kBound)) return 0;

  // The earliest case whose key equals it (+0.0 and -0.0 are equal, as in
  // the scan in order).
  const __m128d target = _mm_set1_pd(largest);
  int d = 0;
  for (; d + 2 <= n; d += 2) {
    const int hits = _mm_movemask_pd(_mm_cmpeq_pd(KeysAt<K>(values, d), target));
    if (hits != 0) return (hits & 1) != 0 ? d : d + 1;
  }
  for (; d < n; ++d) {
    if (KeyOf<K>(values[static_cast<std::size_t>(d)]) == largest) return d;
  }
  return 0;
}

#else

template <Key K>
int ChooseCase(const TavoCaseArray& values, int n) {
  return ChooseCaseInOrder<K>(values, n);
}

#endif

}  // namespace

int CaseOfLargestMagnitude(const TavoCaseArray& values, int n) {
  return ChooseCase<Key::Magnitude>(values, n);
}

int CaseOfLargest(const TavoCaseArray& values, int n) { return ChooseCase<Key::Value>(values, n); }

int CaseOfSmallest(const TavoCaseArray& values, int n) { return ChooseCase<Key::Negated>(values, n); }

int CaseOfLargestMagnitudeInOrder(const TavoCaseArray& values, int n) {
  return ChooseCaseInOrder<Key::Magnitude>(values, n);
}

int CaseOfLargestInOrder(const TavoCaseArray& values, int n) {
  return ChooseCaseInOrder<Key::Value>(values, n);
}

int CaseOfSmallestInOrder(const TavoCaseArray& values, int n) {
  return ChooseCaseInOrder<Key::Negated>(values, n);
}

}  // namespace TavoCalc
