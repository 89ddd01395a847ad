/*
 * Turns results already stored in a row's tiers into yes/no answers; no ratio is calculated here.
 * The row must therefore be solved first: freshly reset results hold zeros and would pass every
 * test. Most tests look up the slot once from the ship's current rule edition, then compare a list
 * of ratio arrays at that slot, tier by tier, stopping at the first failure.
 */
#include "optimise/PassFail.h"

#include <TavoCalcAPI/OptStack.h>

#include <initializer_list>

#include "analysis/InputCheck.h"
#include "optimise/RowAccess.h"

namespace TavoCalc {

namespace {

using RatioArray = TavoCaseArray SQmOutputInfo::*;

// A ratio passes when it is at most the threshold; NaN never passes.
bool AllWithin(const SQmOutputInfo& out, std::initializer_list<RatioArray> arrays, int slot, double limit) {
  for (const RatioArray array : arrays) {
    // The negated <= makes NaN fail, since NaN <= limit is false; written as > limit, NaN would
    // pass.
    if (!((out.*array)[slot] <= limit)) return false;
  }
  return true;
}

// Scans the loaded tiers from the top down; false at the first tier that
// fails.
template <typename TierPasses>
bool EveryTierFromTop(const SearchRow& s, TierPasses passes) {
  const SQmRowInfo& info = s.Info();
  // nEndTier is exclusive: with nFirstTier 1 and nEndTier 4 the tiers read are 3, 2 and 1.
  for (int t = info.nEndTier - 1; t >= info.nFirstTier; --t) {
    if (!passes(s.Output(t))) return false;
  }
  return true;
}

}  // namespace

bool IsEndRatioWithin(const SearchRow& s, double T) {
  const int slot = OptTotalSlot();
  return EveryTierFromTop(s, [slot, T](const SQmOutputInfo& out) {
    return AllWithin(out,
                     {&SQmOutputInfo::arrRackingRatioEnd2, &SQmOutputInfo::arrShearRatioEnd2,
                      &SQmOutputInfo::arrCornerLoadBottomRatioEnd2, &SQmOutputInfo::arrCornerLoadTopRatioEnd2,
                      &SQmOutputInfo::arrLiftingRatioEnd2, &SQmOutputInfo::arrRackingRatioEnd1,
                      &SQmOutputInfo::arrShearRatioEnd1, &SQmOutputInfo::arrCornerLoadBottomRatioEnd1,
                      &SQmOutputInfo::arrCornerLoadTopRatioEnd1, &SQmOutputInfo::arrLiftingRatioEnd1},
                     slot, T);
  });
}

bool IsLashRatioWithin(const SearchRow& s) {
  const int slot = OptTotalSlot();
  const SQmRowInfo& info = s.Info();
  // Runs upwards, unlike the other scans; the answer is the same, as one failing tier decides it
  // in either order.
  for (int t = info.nFirstTier; t < info.nEndTier; ++t) {
    if (!AllWithin(s.Output(t),
                   {&SQmOutputInfo::arrUpperLashRatioEnd1, &SQmOutputInfo::arrLowerLashRatioEnd1,
                    &SQmOutputInfo::arrUpperLashRatioEnd2, &SQmOutputInfo::arrLowerLashRatioEnd2},
                   slot, 1.0))
      return false;
  }
  return true;
}

}  // namespace TavoCalc

namespace TavoOptStack {

int IsSucess_UnLashedCondition(int bay, int row) {
  const TavoCalc::CheckedEntry checked(bay, row);
  const int slot = TavoCalc::OptTotalSlot();
  // The temporary SearchRow lives until the whole expression ends, so the reference the scan holds
  // stays valid.
  return TavoCalc::EveryTierFromTop(
             TavoCalc::SearchRow(bay, row),
             [slot](const SQmOutputInfo& out) {
               return TavoCalc::AllWithin(
                   out,
                   {&SQmOutputInfo::arrRackingRatio, &SQmOutputInfo::arrShearRatio,
                    &SQmOutputInfo::arrCornerLoadBottomRatio, &SQmOutputInfo::arrCornerLoadTopRatio,
                    &SQmOutputInfo::arrLiftingRatio},
                   slot, 1.0);
             })
             ? 1
             : 0;
}

int IsSucess_LashedCondition(int bay, int row) {
  const TavoCalc::CheckedEntry checked(bay, row);
  // dMaxRatioLashed is one value per tier, so no slot is needed.
  return TavoCalc::EveryTierFromTop(TavoCalc::SearchRow(bay, row),
                                    [](const SQmOutputInfo& out) { return out.dMaxRatioLashed <= 1.0; })
             ? 1
             : 0;
}

}  // namespace TavoOptStack
