// The stack loads of all load cases built side by side give bit for bit what
// the step-by-step functions give case by case.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "rules/LoadCases.h"
#include "rules/RulesTestSupport.h"
#include "rules/StackLoads.h"
#include "rules/Wind.h"
#include "support/RowViewOf.h"

namespace {

using TavoTestSupport::RowViewOf;

using namespace rules_test;
using namespace TavoCalc;

constexpr double kFortyFive = 13.72;
constexpr double kMarker = 77.0;

// Every array the build-up of a row writes.
constexpr TavoCaseArray SQmOutputInfo::*kWritten[] = {
    &SQmOutputInfo::arrTransverseInertiaForce,
    &SQmOutputInfo::arrVerticalForce,
    &SQmOutputInfo::arrLongitudinalInertiaForce,
    &SQmOutputInfo::arrWindForce,
    &SQmOutputInfo::arrWindForceSigned,
    &SQmOutputInfo::arrTransverseForce,
    &SQmOutputInfo::arrLongitudinalTopForce,
    &SQmOutputInfo::arrRackingForce,
    &SQmOutputInfo::arrTransverseShear,
    &SQmOutputInfo::arrLongitudinalForce,
    &SQmOutputInfo::arrShearForce,
    &SQmOutputInfo::arrCornerLoadBottom,
    &SQmOutputInfo::arrLiftingForce,
    &SQmOutputInfo::arrCornerLoadTop,
    &SQmOutputInfo::arrRackingRatio,
    &SQmOutputInfo::arrShearRatio,
    &SQmOutputInfo::arrCornerLoadBottomRatio,
    &SQmOutputInfo::arrCornerLoadTopRatio,
    &SQmOutputInfo::arrLiftingRatio,
};

// A bay of three rows: 40-foot containers catching the wind, a 45-foot
// container between 40-foot ones (and one on 45-foot), and (in the hold)
// 20-, 30- and 40-foot containers in one stack.
int MixedBay(int edition, bool onDeck) {
  Particulars particulars;
  particulars.edition = edition;
  ResetShip(particulars);
  const int bay = AddStackedBay(StandardBay(onDeck), 3, 4);
  for (int t = 0; t < 4; ++t) SetContainer(bay, 0, t, k40ft, 8.0 + 3.0 * t, 1 + t % 3);
  for (int t = 0; t < 4; ++t) SetContainer(bay, 1, t, k40ft, 20.0 - 2.0 * t, 1);
  TierAt(bay, 1, 1).Info().dConLength = kFortyFive;
  TierAt(bay, 1, 2).Info().dConLength = kFortyFive;
  SetContainer(bay, 2, 0, k20ft, 24.0);
  SetContainer(bay, 2, 1, k30ft, 15.0);
  SetContainer(bay, 2, 2, k40ft, 12.0, 2);
  PrepareBay(theShip().Bay(bay));
  CalcLoadCases(theShip().Bay(bay), TavoCatalog::CaseCount(edition), 0);
  return bay;
}

// Sets every slot of the written arrays to the marker, so that a slot one
// way writes and the other does not shows.
void MarkRow(int bay, int row) {
  for (int t = 0; t < 4; ++t) {
    SQmOutputInfo& out = OutputAt(bay, row, t);
    for (auto array : kWritten) (out.*array).fill(kMarker);
  }
}

std::vector<SQmOutputInfo> RowOutputs(int bay, int row) {
  std::vector<SQmOutputInfo> outputs;
  for (int t = 0; t < 4; ++t) outputs.push_back(OutputAt(bay, row, t));
  return outputs;
}

void ExpectSameBits(const std::vector<SQmOutputInfo>& expected, int bay, int row) {
  for (int t = 0; t < 4; ++t) {
    const SQmOutputInfo& out = OutputAt(bay, row, t);
    for (std::size_t a = 0; a < std::size(kWritten); ++a) {
      const TavoCaseArray& got = out.*kWritten[a];
      const TavoCaseArray& want = expected[static_cast<std::size_t>(t)].*kWritten[a];
      EXPECT_EQ(std::memcmp(got.data(), want.data(), sizeof got), 0)
          << "row " << row << " tier " << t << " array " << a;
    }
  }
}

class StackLoadsOfCases : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(StackLoadsOfCases, GiveTheBitsOfTheCaseByCaseBuildUp) {
  const auto [edition, onDeck] = GetParam();
  const int bay = MixedBay(edition, onDeck);
  const int cases = TavoCatalog::CaseCount(edition);
  for (int row = 0; row < 3; ++row) {
    MarkRow(bay, row);
    BayInfo(bay).dRollAngle = BayInfo(bay).dRollPeriod = kMarker;
    for (int c = 0; c < cases; ++c) {
      CalcContainerEndForces(RowViewOf(bay, row), c);
      CalcWindForce(RowViewOf(bay, row), c);
      CalcStackForces(RowViewOf(bay, row), c);
    }
    const std::vector<SQmOutputInfo> expected = RowOutputs(bay, row);
    const double rollAngle = BayInfo(bay).dRollAngle;
    const double rollPeriod = BayInfo(bay).dRollPeriod;

    MarkRow(bay, row);
    BayInfo(bay).dRollAngle = BayInfo(bay).dRollPeriod = kMarker;
    BuildRowStackLoads(RowViewOf(bay, row));
    ExpectSameBits(expected, bay, row);
    EXPECT_EQ(BayInfo(bay).dRollAngle, rollAngle) << row;
    EXPECT_EQ(BayInfo(bay).dRollPeriod, rollPeriod) << row;
  }
  // The fixture reaches the branches that matter: wind on deck, the 45-foot
  // allowables, the hold's 30-foot position left alone.
  if (onDeck) {
    EXPECT_NE(OutputAt(bay, 0, 3).arrWindForce[static_cast<std::size_t>(cases - 1)], 0.0);
    EXPECT_NE(OutputAt(bay, 1, 1).arrCornerLoadTopRatio[0], kMarker);
  } else {
    EXPECT_EQ(OutputAt(bay, 2, 1).arrVerticalForce[0], kMarker);
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, StackLoadsOfCases,
                         ::testing::Combine(::testing::Values(0, 1, 3), ::testing::Bool()));

}  // namespace
