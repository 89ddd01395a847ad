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
#include "model/IndexCheck.h"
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

void StoreTierContainer(const SearchRow& s, int t, double weight, int containerType) {
  SQmTierInfo record = s.Tier(t);
  record.dWeight = weight;
  record.nContainerType = containerType;
  SetStackData(s.BayIndex(), s.RowIndex(), t, &record);
}

// Tier t as StoreTierContainer leaves it, except that nothing is placed: a
// test stack is placed once, after all its tiers are set.
void SetTierContainerUnplaced(const SearchRow& s, int t, double weight, int containerType) {
  SQmTierInfo& info = s.Tier(t);
  TavoCatalog::ContainerType(containerType);
  info.nContainerType = containerType;
  info.dWeight = weight;
  StoreContainerProps(info);
}

// The bay placed after tiers first .. end - 1 of the row were set, as
// SetStackData of each of them places it.
void PlaceTestStack(const SearchRow& s, int first, int end) {
  const auto from = static_cast<std::size_t>(std::max(first, 0));
  PlaceChangedTiers(s.Bay(), static_cast<std::size_t>(s.RowIndex()), from,
                    std::max(from, static_cast<std::size_t>(std::max(end, 0))));
}

}  // namespace

double SumTestContainerWeight(const SearchRow& s) {
  double total = 0.0;
  const int tiers = s.TotalTiers();
  for (int t = 0; t < tiers; ++t) {
    const SQmTierInfo& tier = s.Tier(t);
    if (tier.nContainerType == kTestContainerType) total += tier.dWeight;
  }
  return total;
}

void LowerUntilRackingPasses(const SearchRow& s, int i, double a, int first) {
  const int slot = OptTotalSlot();
  CTavoEntRow& stack = s.Row();
  // Lowering changes weights only: the accelerations of a trial are those of
  // the last one until a weight reaches zero.
  KeptPairAccelerations kept;
  for (;;) {
    // Only the row and its mirror are recomputed; the table completes the
    // other rows' accelerations at its end. A trial is evaluated only when
    // it is the last: the next trial resets every result the evaluation
    // writes, and the racking ratios it decides on are read as the
    // evaluation would leave them.
    const bool solved = SolveRowPairAtTransAcc(s, a, kept, false) != 0;
    const auto racking = [&](int t) {
      return solved ? EvaluatedRackingRatioTotal(stack, t) : s.Output(t).arrRackingRatio[slot];
    };
    bool fails = false;
    for (int t = first; t < i && !fails; ++t) fails = !(racking(t) <= 1.0);
    bool last = !fails;
    if (!last) {
      bool anyAboveZero = false;
      for (int t = first; t < i; ++t) anyAboveZero = anyAboveZero || s.Tier(t).dWeight > 0.0;
      last = !anyAboveZero;
    }
    if (last) {
      if (solved) EvaluateRow(stack);
      return;
    }
    for (int t = first; t < i; ++t) {
      StoreTierWeightOnly(s, t, std::max(s.Tier(t).dWeight - kWeightStep, 0.0));
    }
  }
}

double TestStackCapacity(const SearchRow& s, int i, double a, int mode, int first) {
  const int tiers = s.TotalTiers();
  for (int t = first; t < tiers; ++t) SetTierContainerUnplaced(s, t, 0.0, kTestContainerType);
  for (int t = first; t <= i; ++t) {
    const int type = (mode != 0 && t == i) ? kTopTestContainerType : kTestContainerType;
    SetTierContainerUnplaced(s, t, kTestContainerWeight, type);
  }
  PlaceTestStack(s, first, tiers);
  LowerUntilRackingPasses(s, i, a, first);
  return SumTestContainerWeight(s);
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
  const SearchRow s(bay, row);
  CTavoEntRow& stack = s.Row();
  const int tiers = s.TotalTiers();
  if (n > tiers) {
    AfxThrowInvalidArgException("capacity table rows " + std::to_string(n) + " exceed the bay's " +
                                std::to_string(tiers) + " tiers");
  }
  if (n > 1 && arrTestWeight == nullptr) AfxThrowInvalidArgException("capacity table must not be null");
  if (tiers > 0) CheckTierIndex(bay, row, tiers - 1);
  CheckSolveParticulars(bay);

  // Fill every position with 24 t of its own container type.
  std::vector<double> savedWeights;
  std::vector<int> savedTypes;
  for (int t = 0; t < tiers; ++t) {
    const SQmTierInfo& tier = s.Tier(t);
    savedWeights.push_back(tier.dWeight);
    savedTypes.push_back(tier.nContainerType);
    StoreTierWeight(s, t, kFilledRowWeight);
  }
  SolveForEachRow(bay, row);
  const int slot = OptTotalSlot();
  const SQmRowInfo& info = stack.GetInfo();
  const int first = info.nFirstTier;
  double sum = 0.0;
  for (int t = info.nFirstTier; t < info.nEndTier; ++t) sum += s.Output(t).arrAccY[slot];
  const int loaded = info.nEndTier - info.nFirstTier;
  avg = loaded > 0 ? sum / loaded : 0.0;

  // Every entry builds its test stack from the filled row's lowest tier.
  double lastAcceleration = 0.0;
  for (int i = 1; i < n; ++i) {
    double a = kFirstAcceleration;
    for (int j = 0; j < kHoldCapacityColumns; ++j) {
      arrTestWeight[i][j] = TestStackCapacity(s, i, a, mode, first);
      lastAcceleration = a;
      a += kAccelerationStep;
    }
  }
  // The other rows' accelerations as the last row calculation of the whole
  // bay would have left them.
  CompleteRowPairAccelerations(s, lastAcceleration);

  for (int t = 0; t < tiers; ++t) {
    StoreTierContainer(s, t, savedWeights[static_cast<std::size_t>(t)],
                       savedTypes[static_cast<std::size_t>(t)]);
  }
  return 1;
}

}  // namespace TavoOptStack
