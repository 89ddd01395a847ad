#include "optimise/HoldCapacity.h"

#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Geometry.h>
#include <TavoCalcAPI/OptStack.h>
#include <TavoCalcAPI/Platform.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/Evaluation.h"
#include "analysis/InputCheck.h"
#include "analysis/SolveChecks.h"
#include "geometry/Coordinates.h"
#include "geometry/Stack.h"
#include "optimise/RowAccess.h"
#include "optimise/RowSolve.h"

namespace TavoCalc {

namespace {

constexpr int kTestContainerType = 1;      // "20'x8'x8'6"
constexpr int kTopTestContainerType = 15;  // "40'x8'x8'6"
constexpr double kTestContainerWeight = 30.5;
constexpr double kFilledRowWeight = 24.0;
constexpr double kFirstAcceleration = 2.5;
constexpr double kAccelerationStep = 0.1;
constexpr double kWeightStep = 0.5;

void StoreTierContainer(int bay, int row, int t, double weight, int containerType) {
  SQmTierInfo record = OptTier(bay, row, t);
  record.dWeight = weight;
  record.nContainerType = containerType;
  SetStackData(bay, row, t, &record);
}

// Tier t as StoreTierContainer leaves it, except that nothing is placed: a
// test stack is placed once, after all its tiers are set.
void SetTierContainerUnplaced(int bay, int row, int t, double weight, int containerType) {
  SQmTierInfo& info = OptTier(bay, row, t);
  TavoCatalog::ContainerType(containerType);
  info.nContainerType = containerType;
  info.dWeight = weight;
  StoreContainerProps(info);
}

// The bay placed after tiers first .. end - 1 of the row were set, as
// SetStackData of each of them places it.
void PlaceTestStack(int bay, int row, int first, int end) {
  const auto from = static_cast<std::size_t>(std::max(first, 0));
  PlaceChangedTiers(theShip().Bay(bay), static_cast<std::size_t>(row), from,
                    std::max(from, static_cast<std::size_t>(std::max(end, 0))));
}

}  // namespace

double SumTestContainerWeight(int bay, int row) {
  double total = 0.0;
  const int tiers = OptTotalTiers(bay);
  for (int t = 0; t < tiers; ++t) {
    const SQmTierInfo& tier = OptTier(bay, row, t);
    if (tier.nContainerType == kTestContainerType) total += tier.dWeight;
  }
  return total;
}

void LowerUntilRackingPasses(int bay, int row, int i, double a, int first) {
  const int slot = OptTotalSlot();
  CTavoEntRow& stack = OptRow(bay, row);
  // Lowering changes weights only: the accelerations of a trial are those of
  // the last one until a weight reaches zero.
  KeptPairAccelerations kept;
  for (;;) {
    // Only the row and its mirror are recomputed; the table completes the
    // other rows' accelerations at its end. A trial is evaluated only when
    // it is the last: the next trial resets every result the evaluation
    // writes, and the racking ratios it decides on are read as the
    // evaluation would leave them.
    const bool solved = SolveRowPairAtTransAcc(bay, row, a, kept, false) != 0;
    const auto racking = [&](int t) {
      return solved ? EvaluatedRackingRatioTotal(stack, t) : OptOutput(bay, row, t).arrRackingRatio[slot];
    };
    bool fails = false;
    for (int t = first; t < i && !fails; ++t) fails = !(racking(t) <= 1.0);
    bool last = !fails;
    if (!last) {
      bool anyAboveZero = false;
      for (int t = first; t < i; ++t) anyAboveZero = anyAboveZero || OptTier(bay, row, t).dWeight > 0.0;
      last = !anyAboveZero;
    }
    if (last) {
      if (solved) EvaluateRow(stack);
      return;
    }
    for (int t = first; t < i; ++t) {
      StoreTierWeightOnly(bay, row, t, std::max(OptTier(bay, row, t).dWeight - kWeightStep, 0.0));
    }
  }
}

double TestStackCapacity(int bay, int row, int i, double a, int mode, int first) {
  const int tiers = OptTotalTiers(bay);
  for (int t = first; t < tiers; ++t) SetTierContainerUnplaced(bay, row, t, 0.0, kTestContainerType);
  for (int t = first; t <= i; ++t) {
    const int type = (mode != 0 && t == i) ? kTopTestContainerType : kTestContainerType;
    SetTierContainerUnplaced(bay, row, t, kTestContainerWeight, type);
  }
  PlaceTestStack(bay, row, first, tiers);
  LowerUntilRackingPasses(bay, row, i, a, first);
  return SumTestContainerWeight(bay, row);
}

}  // namespace TavoCalc

namespace TavoOptStack {

int FindMaxStackArrangementInHold(int bay, int row, int n, int mode,
                                  double (*arrTestWeight)[kHoldCapacityColumns], double& avg) {
  using namespace TavoCalc;
  const CheckedEntry checked(bay, row);
  if (row == -1) {
    AfxMessageBox(L"Please Check Input Value", 0, 0);
    return 0;
  }
  // Every check before the first change.
  CTavoEntRow& stack = OptRow(bay, row);
  const int tiers = OptTotalTiers(bay);
  if (n > tiers) {
    AfxThrowInvalidArgException("capacity table rows " + std::to_string(n) + " exceed the bay's " +
                                std::to_string(tiers) + " tiers");
  }
  if (n > 1 && arrTestWeight == nullptr) AfxThrowInvalidArgException("capacity table must not be null");
  if (tiers > 0) stack.Tier(tiers - 1);
  CheckSolveParticulars(bay);

  // Fill every position with 24 t of its own container type.
  std::vector<double> savedWeights;
  std::vector<int> savedTypes;
  for (int t = 0; t < tiers; ++t) {
    const SQmTierInfo& tier = OptTier(bay, row, t);
    savedWeights.push_back(tier.dWeight);
    savedTypes.push_back(tier.nContainerType);
    StoreTierWeight(bay, row, t, kFilledRowWeight);
  }
  SolveForEachRow(bay, row);
  const int slot = OptTotalSlot();
  const SQmRowInfo& info = stack.GetInfo();
  const int first = info.nFirstTier;
  double sum = 0.0;
  for (int t = info.nFirstTier; t < info.nEndTier; ++t) sum += OptOutput(bay, row, t).arrAccY[slot];
  const int loaded = info.nEndTier - info.nFirstTier;
  avg = loaded > 0 ? sum / loaded : 0.0;

  // Every entry builds its test stack from the filled row's lowest tier.
  double lastAcceleration = 0.0;
  for (int i = 1; i < n; ++i) {
    double a = kFirstAcceleration;
    for (int j = 0; j < kHoldCapacityColumns; ++j) {
      arrTestWeight[i][j] = TestStackCapacity(bay, row, i, a, mode, first);
      lastAcceleration = a;
      a += kAccelerationStep;
    }
  }
  // The other rows' accelerations as the last row calculation of the whole
  // bay would have left them.
  CompleteRowPairAccelerations(bay, row, lastAcceleration);

  for (int t = 0; t < tiers; ++t) {
    StoreTierContainer(bay, row, t, savedWeights[static_cast<std::size_t>(t)],
                       savedTypes[static_cast<std::size_t>(t)]);
  }
  return 1;
}

}  // namespace TavoOptStack
