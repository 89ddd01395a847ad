// The optimum weight searches of lashed and unlashed stacks: the row's tier
// weights are rewritten step by step, the row recalculated after each change
// and judged by the pass/fail tests, until the heaviest admissible
// arrangement is found, the search gives up, or its time limit passes.
#include <TavoCalcAPI/OptStack.h>
#include <TavoCalcAPI/Platform.h>

#include <vector>

#include "analysis/InputCheck.h"
#include "optimise/PassFail.h"
#include "optimise/RowAccess.h"
#include "optimise/SearchClock.h"
#include "optimise/SearchState.h"
#include "optimise/WeightOps.h"

namespace TavoOptStack {

namespace {

using namespace TavoCalc;

constexpr double kReductionFactor = 0.95;
constexpr double kEndRatioLimit = 1.0;
constexpr double kEndRatioReduceLimit = 1.15;

// Time checks of the searches, each with its own memory of states.
enum TimeCheck { kShiftingCheck = 1, kCycleCheck = 2, kFinalCheck = 3 };

bool IsSearchInputValid(int row, double maxWeight, double minWeight) {
  if (row == -1 || maxWeight == 0.0 || minWeight == 0.0 || minWeight > maxWeight) {
    AfxMessageBox(L"Please Check Input(Row number, Maximum, Minimum", 0, 0);
    return false;
  }
  return true;
}

// Lowers the top tiers half a tonne at a time, each down to the minimum
// before the next lower tier, until the lashing ratios pass or no tier is
// left. false when a row calculation failed or the row has no loaded tier.
bool LowerUntilLashingPasses(const SearchRow& s, double minWeight) {
  int t = s.Info().nEndTier - 1;
  if (t == -1) return false;
  do {
    if (!LowerTierWeight(s, t, minWeight)) t -= 1;
    if (SolveForEachRow(s.BayIndex(), s.RowIndex()) == 0) return false;
  } while (!IsLashRatioWithin(s) && t != -1);
  return true;
}

}  // namespace

int FindOptimumWeightForLashedCondtion(int bay, int row, double W0, double maxWeight, double minWeight) {
  const TavoCalc::CheckedEntry checked(bay, row,
                                       {{"W0", W0}, {"maxWeight", maxWeight}, {"minWeight", minWeight}});
  if (!IsSearchInputValid(row, maxWeight, minWeight)) return 0;
  const SearchRow s(bay, row);
  const double t0 = SearchClockNow();
  const double t1 = SearchClockNow();

  double W = W0;
  if (SolveForEachRow(bay, row) == 0) return 0;
  const int first = s.Info().nFirstTier;
  const int top = s.Info().nEndTier - 1;

  // A stack that fails with every container at the minimum weight is too high.
  SetRowWeights(s, minWeight);
  if (SolveForEachRow(bay, row) == 0) return 0;
  if (!IsEndRatioWithin(s, kEndRatioLimit)) {
    AfxMessageBox(L"The height of stack is too high(Recommendation : Lowering stack height)", 0, 0);
    return 0;
  }
  DistributeStackWeight(s, top, W0, maxWeight);
  CapTargetWeight(s, maxWeight, W);

  SearchStateLog log(s.Row());
  for (;;) {
    if (!IsEndRatioWithin(s, kEndRatioReduceLimit)) {
      W = W * kReductionFactor;
      if ((top - first) * minWeight > W) return 0;
    }
    if (!DistributeStackWeight(s, top, W, maxWeight)) break;
    if (SolveForEachRow(bay, row) == 0) return 0;
    bool ok = IsEndRatioWithin(s, kEndRatioLimit);

    // Shift weight down the stack until the end ratios pass.
    for (;;) {
      if (AreAllTiersAtBounds(s, minWeight, maxWeight)) return 0;
      if (!ok) {
        const auto [a, b] = FindShiftRange(s, top, minWeight, maxWeight);
        if (a >= b) break;
        ShiftWeightDown(s, a, b, minWeight, maxWeight);
        if (!IsWeightDescending(s)) break;
        if (SolveForEachRow(bay, row) == 0) return 0;
        W = GetRowTotalWeight(s);
      }
      ok = IsEndRatioWithin(s, kEndRatioLimit);
      if (ok) break;
      if (!ContinueSearch(log, kShiftingCheck, t0, {W, top, false, nullptr})) return 0;
    }

    W = GetRowTotalWeight(s);
    if (IsSucess_LashedCondition(bay, row) != 0) break;
    if (!ContinueSearch(log, kCycleCheck, t1, {W, top, false, nullptr})) return 0;
    if (ok) break;
  }

  // Final adjustment: an arrangement whose lashings are overloaded is
  // lightened from the top.
  const bool pass = IsSucess_LashedCondition(bay, row) != 0;
  const bool lash = IsLashRatioWithin(s);
  if (!pass && lash) {
    AfxMessageBox(L"Please Re-Adjust input value.", 0, 0);
  } else if (!pass && !lash) {
    if (!LowerUntilLashingPasses(s, minWeight)) return 0;
  }
  AfxMessageBoxforWeight_PassFail(bay, row, IsSucess_LashedCondition(bay, row));
  return 1;
}

int FindOptimumWeightForUnLashedCondtion(int bay, int row, double W0, double maxWeight, double minWeight) {
  const TavoCalc::CheckedEntry checked(bay, row,
                                       {{"W0", W0}, {"maxWeight", maxWeight}, {"minWeight", minWeight}});
  if (!IsSearchInputValid(row, maxWeight, minWeight)) return 0;
  const SearchRow s(bay, row);
  const double t0 = SearchClockNow();
  const double t1 = SearchClockNow();
  const double t2 = SearchClockNow();

  if (SolveForEachRow(bay, row) == 0) return 0;
  const int first = s.Info().nFirstTier;
  int top = s.Info().nEndTier - 1;
  double W = W0;
  std::vector<double> fixedWeights;
  const std::vector<double> savedWeights = SaveRowWeights(s);
  CapTargetWeight(s, maxWeight, W);
  bool pass = false;
  bool scale = false;

  SearchStateLog log(s.Row());
  for (;;) {
    if (scale) W = ScaleTargetWeight(s, W);
    if (!DistributeFreeWeight(s, fixedWeights, W, maxWeight)) break;
    if (!CheckMinimumWeight(s, savedWeights, minWeight)) return 0;
    if (SolveForEachRow(bay, row) == 0) return 0;
    pass = IsSucess_UnLashedCondition(bay, row) != 0;

    // Shift weight down; once the stack passes, its top tier is fixed.
    for (;;) {
      if (AreAllTiersAtBounds(s, minWeight, maxWeight) || first == top) break;
      const auto [a, b] = FindShiftRange(s, top, minWeight, maxWeight);
      if (a >= b) break;
      ShiftWeightDown(s, a, b, minWeight, maxWeight);
      if (!IsWeightDescending(s)) break;
      if (SolveForEachRow(bay, row) == 0) return 0;
      const bool ok = IsSucess_UnLashedCondition(bay, row) != 0;
      if (ok) W = GetRowTotalWeight(s);
      if (!ContinueSearch(log, kShiftingCheck, t0, {W, top, pass, &fixedWeights})) return 0;
      if (ok) {
        fixedWeights.push_back(s.Tier(top).dWeight);
        top -= 1;
        break;
      }
    }

    scale = fixedWeights.empty();
    if (!ContinueSearch(log, kCycleCheck, t1, {W, top, pass, &fixedWeights})) return 0;
    if (pass) break;
  }

  if (!ContinueSearch(log, kFinalCheck, t2, {W, top, pass, &fixedWeights})) return 0;
  AfxMessageBoxforWeight_PassFail(bay, row, pass ? 1 : 0);
  return 1;
}

}  // namespace TavoOptStack
