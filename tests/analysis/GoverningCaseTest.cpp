// The scans that choose the governing load case of a result array.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "analysis/Evaluation.h"
#include "analysis/GoverningCase.h"

namespace {

using TavoCalc::CaseOfLargest;
using TavoCalc::CaseOfLargestMagnitude;
using TavoCalc::CaseOfSmallest;

using Scan = int (*)(const TavoCaseArray&, int);

// The library's plain scan in case order for each scan.
Scan InOrderFormOf(Scan scan) {
  // The last return takes whatever is left, so a new scan needs its own line here or it is
  // compared with the smallest-value form.
  if (scan == CaseOfLargest) return TavoCalc::CaseOfLargestInOrder;
  if (scan == CaseOfLargestMagnitude) return TavoCalc::CaseOfLargestMagnitudeInOrder;
  return TavoCalc::CaseOfSmallestInOrder;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

// One array for one scan: filler goes into every slot first, then values overwrites the listed
// slots, in any order. Slots from n on are not cases.
struct ScanCase {
  const char* what;
  Scan scan;
  double filler;                               // every slot not listed
  std::vector<std::pair<int, double>> values;  // slot, value
  int n;
  int expected;
};

// The searches start from -1e19, or from 1e19 for the smallest, and a case must be strictly
// better. So -9.9e18 wins in slot 9 while -1e19 leaves case 0, although by magnitude it does win.
// -0.0 and +0.0 tie, and NaN loses each comparison.
const ScanCase kScanCases[] = {
    {"all zero: the first case", CaseOfLargestMagnitude, 0.0, {}, 24, 0},
    {"the last case", CaseOfLargestMagnitude, 0.0, {{23, 1.0}}, 24, 23},
    {"equal magnitudes: the earliest", CaseOfLargestMagnitude, 0.0, {{5, -3.0}, {6, 3.0}, {12, 3.0}}, 24, 5},
    {"equal magnitudes, later first seen odd", CaseOfLargestMagnitude, 1.0, {{7, 2.0}, {8, -2.0}}, 24, 7},
    {"NaN never wins", CaseOfLargestMagnitude, kNaN, {{1, 2.0}}, 24, 1},
    {"all NaN: case 0", CaseOfLargestMagnitude, kNaN, {}, 24, 0},
    {"infinite magnitude", CaseOfLargestMagnitude, 0.0, {{22, -kInf}, {23, kMax}}, 24, 22},
    {"largest negative magnitude", CaseOfLargestMagnitude, 1e308, {{10, -kMax}}, 24, 10},
    {"-1e19 has magnitude 1e19", CaseOfLargestMagnitude, kNaN, {{9, -1e19}}, 24, 9},
    {"slots past n are not cases", CaseOfLargestMagnitude, 0.0, {{4, 1.0}, {7, 100.0}}, 6, 4},
    {"six cases: the sixth", CaseOfLargestMagnitude, 0.0, {{5, -0.5}, {24, 9.0}}, 6, 5},

    {"-0.0 equals +0.0: the earliest", CaseOfLargest, -1.0, {{3, -0.0}, {4, 0.0}}, 24, 3},
    {"at the bound nothing wins", CaseOfLargest, -1e19, {}, 24, 0},
    {"at the bound among NaN", CaseOfLargest, kNaN, {{9, -1e19}}, 24, 0},
    {"just above the bound", CaseOfLargest, -1e19, {{9, -9.9e18}}, 24, 9},
    {"largest negative does not beat the bound", CaseOfLargest, kNaN, {{3, -kMax}}, 24, 0},
    {"equal largest: the earliest", CaseOfLargest, 0.0, {{14, 2.5}, {15, 2.5}, {2, 2.5}}, 24, 2},

    {"+0.0 after -0.0: the earliest", CaseOfSmallest, 1.0, {{7, 0.0}, {2, -0.0}}, 24, 2},
    {"smallest at the bound nothing wins", CaseOfSmallest, 1e19, {}, 24, 0},
    {"smallest bound among NaN", CaseOfSmallest, kNaN, {{13, 1e19}}, 24, 0},
    {"smallest below the bound", CaseOfSmallest, 1e19, {{20, 5.0}}, 24, 20},
    {"minus infinity is the smallest", CaseOfSmallest, 0.0, {{15, -kMax}, {16, -kInf}}, 24, 16},
    {"smallest all NaN: case 0", CaseOfSmallest, kNaN, {}, 6, 0},
};

TEST(GoverningCase, ChoosesAsAnOrderedScan) {
  for (const ScanCase& s : kScanCases) {
    TavoCaseArray values;
    values.fill(s.filler);
    for (const auto& [slot, value] : s.values) values[static_cast<std::size_t>(slot)] = value;
    EXPECT_EQ(s.scan(values, s.n), s.expected) << s.what;
    // Both forms must give the same answer, so a change to the rule of one needs the same change
    // in the other.
    EXPECT_EQ(InOrderFormOf(s.scan)(values, s.n), s.expected) << s.what << " (in order)";
  }
}

// The rules themselves, case after case: a case replaces the choice when it
// is strictly better than the best so far, which starts at the bound.
int LargestInOrder(const TavoCaseArray& values, int n, bool magnitude) {
  // Values at or below -1e19 cannot be chosen, and with none chosen, or n = 0, the answer is 0.
  // For 1.0, 2.5, 2.5 the choice is case 0, then 1, and stays there.
  double best = -1e19;
  int chosen = 0;
  for (int c = 0; c < n; ++c) {
    const double v =
        magnitude ? std::fabs(values[static_cast<std::size_t>(c)]) : values[static_cast<std::size_t>(c)];
    // With >= a tie would move to the later case. A NaN fails the test and leaves best untouched.
    if (v > best) {
      best = v;
      chosen = c;
    }
  }
  return chosen;
}

int SmallestInOrder(const TavoCaseArray& values, int n) {
  double best = 1e19;
  int chosen = 0;
  for (int c = 0; c < n; ++c) {
    if (values[static_cast<std::size_t>(c)] < best) {
      best = values[static_cast<std::size_t>(c)];
      chosen = c;
    }
  }
  return chosen;
}

TEST(GoverningCase, AgreesWithTheOrderedScanOnMixedArrays) {
  // Arrays drawn from a few values with many ties, signed zeros, NaN,
  // infinities and the bounds, for every case count up to 25.
  const double pool[] = {0.0, -0.0, 1.0, -1.0, 2.5, -2.5, kNaN, kInf, -kInf, 1e19, -1e19, kMax, -kMax};
  // The fixed seed gives the same arrays in each run, so the trial number printed on a failure is
  // enough to find the array again.
  std::uint32_t state = 12345u;
  const auto next = [&state]() {
    // The generator relies on unsigned arithmetic wrapping at 2^32. Its lowest bits repeat after
    // short periods (the last one merely alternates), so the shift drops eight of them before the
    // remainders below are taken.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  for (int trial = 0; trial < 20000; ++trial) {
    TavoCaseArray values;
    // next() % 12 is 0 to 11, so spread is 2 to 13. At 2 the array holds just 0.0 and -0.0, and
    // the choice rests on ties alone.
    const std::size_t spread = 2 + next() % (std::size(pool) - 1);  // 2 .. all of the pool
    for (double& v : values) v = pool[next() % spread];
    // From 0, no case at all, to 25, which takes in the TOTAL slot as if it were a case.
    const int n = static_cast<int>(next() % 26);
    ASSERT_EQ(CaseOfLargest(values, n), LargestInOrder(values, n, false)) << trial;
    ASSERT_EQ(CaseOfLargestMagnitude(values, n), LargestInOrder(values, n, true)) << trial;
    ASSERT_EQ(CaseOfSmallest(values, n), SmallestInOrder(values, n)) << trial;
    ASSERT_EQ(TavoCalc::CaseOfLargestInOrder(values, n), LargestInOrder(values, n, false)) << trial;
    ASSERT_EQ(TavoCalc::CaseOfLargestMagnitudeInOrder(values, n), LargestInOrder(values, n, true)) << trial;
    ASSERT_EQ(TavoCalc::CaseOfSmallestInOrder(values, n), SmallestInOrder(values, n)) << trial;
  }
}

}  // namespace
