// The weight search of a hold stack: short containers get one weight and
// long containers another, then the short ones are lowered until racking
// passes and the long ones until every unlashed ratio passes.
#include <TavoCalcAPI/OptStack.h>
#include <TavoCalcAPI/Platform.h>

#include <algorithm>

#include "analysis/InputCheck.h"
#include "optimise/RowAccess.h"

namespace TavoOptStack {

namespace {

using namespace TavoCalc;

constexpr double kShortLength = 7.0;  // m; below: a 20-foot container
constexpr double kLongLength = 10.0;  // m; above: a 40-foot or longer container
constexpr double kWeightStep = 0.5;   // t

bool IsShort(const SQmTierInfo& tier) { return tier.dConLength < kShortLength; }
bool IsLong(const SQmTierInfo& tier) { return tier.dConLength > kLongLength; }

// true when a tier from last down to first fails: the ratio read by `ratio`
// is above 1.0 or not a number.
template <typename Ratio>
bool AnyTierFails(const SearchRow& s, int first, int last, Ratio ratio) {
  for (int t = last; t >= first; --t) {
    if (!(ratio(s.Output(t)) <= 1.0)) return true;
  }
  return false;
}

// Lowers every container of the kind `selected` in first .. last by half a
// tonne, never below 0, stored with or without refreshing the bay. false,
// with nothing changed, when none of them weighs more than 0.
template <typename Selected>
bool LowerContainers(const SearchRow& s, int first, int last, Selected selected, bool refresh) {
  bool anyAboveZero = false;
  for (int t = first; t <= last; ++t) {
    const SQmTierInfo& tier = s.Tier(t);
    if (selected(tier) && tier.dWeight > 0.0) anyAboveZero = true;
  }
  if (!anyAboveZero) return false;
  for (int t = first; t <= last; ++t) {
    const SQmTierInfo& tier = s.Tier(t);
    if (!selected(tier)) continue;
    const double lowered = std::max(tier.dWeight - kWeightStep, 0.0);
    if (refresh) {
      StoreTierWeight(s, t, lowered);
    } else {
      StoreTierWeightOnly(s, t, lowered);
    }
  }
  return true;
}

}  // namespace

int FindOptimumWeightForInHoldCondtion(int bay, int row, double shortWeight, double longWeight) {
  const TavoCalc::CheckedEntry checked(bay, row, {{"shortWeight", shortWeight}, {"longWeight", longWeight}});
  if (row == -1) {
    AfxMessageBox(L"Please Check Input Value", 0, 0);
    return 0;
  }
  if (SolveForEachRow(bay, row) == 0) return 0;
  const SearchRow s(bay, row);
  const int first = s.Info().nFirstTier;
  const int last = s.TotalTiers() - 1;
  for (int t = first; t <= last; ++t) {
    const SQmTierInfo& tier = s.Tier(t);
    if (IsShort(tier)) {
      StoreTierWeightOnly(s, t, shortWeight);
    } else if (IsLong(tier)) {
      StoreTierWeightOnly(s, t, longWeight);
    }
  }

  // Racking is carried by the short containers; lower them until it passes.
  const int slot = OptTotalSlot();
  for (;;) {
    if (SolveForEachRow(bay, row) == 0) return 0;
    const auto racking = [slot](const SQmOutputInfo& out) { return out.arrRackingRatio[slot]; };
    if (!AnyTierFails(s, first, last, racking)) break;
    if (!LowerContainers(s, first, last, IsShort, false)) {
      AfxMessageBoxforWeight_PassFail(bay, row, 0);
      return 0;
    }
  }
  // Then lower the long containers until every unlashed ratio passes.
  for (;;) {
    if (SolveForEachRow(bay, row) == 0) return 0;
    const auto unlashed = [](const SQmOutputInfo& out) { return out.dMaxRatioUnlashed; };
    if (!AnyTierFails(s, first, last, unlashed)) break;
    if (!LowerContainers(s, first, last, IsLong, true)) {
      AfxMessageBoxforWeight_PassFail(bay, row, 0);
      return 0;
    }
  }
  AfxMessageBoxforWeight_PassFail(bay, row, 1);
  return 1;
}

}  // namespace TavoOptStack
