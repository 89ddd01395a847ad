// The scans that choose the governing load case of a result array.
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "analysis/Evaluation.h"

namespace {

using TavoCalc::CaseOfLargest;
using TavoCalc::CaseOfLargestMagnitude;
using TavoCalc::CaseOfSmallest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

struct ScanCase {
  const char* what;
  int (*scan)(const TavoCaseArray&, int);
  double filler;                               // every slot not listed
  std::vector<std::pair<int, double>> values;  // slot, value
  int n;
  int expected;
};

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
  }
}

}  // namespace
