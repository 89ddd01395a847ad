/*
 * Changes and measures the tier weights of one row between two row calculations; nothing here
 * recalculates the row. Both Distribute functions work out a remainder and a tier count and leave
 * the filling to SpreadWeight. FindShiftRange picks the pair of tiers that ShiftWeightDown then
 * works between, and SaveRowWeights supplies what CheckMinimumWeight puts back. ScaleTargetWeight
 * reads the ratios of the last calculation, so the row must have been solved first.
 */
#include "optimise/WeightOps.h"

#include <TavoCalcAPI/Platform.h>

#include <cmath>

#include "optimise/RowAccess.h"

namespace TavoCalc {

namespace {

// Gives tiers first .. first + n - 1 the whole tonnes of R / n and hands the
// half tonnes left over out from the bottom, wrapping round after n tiers,
// until they are used up, the row holds more than W, or a tier would exceed
// maxWeight (it keeps the raised weight, unstored).
bool SpreadWeight(const SearchRow& s, double R, int n, double W, double maxWeight) {
  if (n <= 0) return false;
  const int first = s.Info().nFirstTier;
  const double q = std::trunc(R / n);
  if (q > maxWeight) return false;
  // Counts the half tonnes left over; a rest below half a tonne is dropped. With R = 50.5 and n =
  // 4, q is 12 and k is 5: each tier gets 0.5 and the first a second 0.5, giving 13, 12.5, 12.5,
  // 12.5.
  double k = std::trunc(2.0 * (R - q * n));
  for (int t = first; t < first + n; ++t) StoreTierWeight(s, t, q);
  // A target that is not a finite number leaves no countable half tonnes.
  if (k == 0.0 || !std::isfinite(k)) return true;
  int i = 0;
  int t = first;
  for (;;) {
    // The total covers the whole row, also tiers outside the filled range, and is tested before
    // the step, so a step can carry the row up to half a tonne past W.
    if (W < GetRowTotalWeight(s)) return true;
    SQmTierInfo& tier = s.Tier(t);
    tier.dWeight += 0.5;
    if (tier.dWeight > maxWeight) return true;
    StoreTierData(s, t);
    ++i;
    ++t;
    if (i == n) {
      i = 0;
      t = first;
    }
    k -= 1.0;
    if (k <= 0.0) return true;
  }
}

}  // namespace

double GetRowTotalWeight(const SearchRow& s) {
  double total = 0.0;
  const int tiers = s.TotalTiers();
  for (int t = 0; t < tiers; ++t) total += s.Tier(t).dWeight;
  return total;
}

void SetRowWeights(const SearchRow& s, double x) {
  const SQmRowInfo& info = s.Info();
  const int first = info.nFirstTier;
  const int end = info.nEndTier;
  for (int t = first; t < end; ++t) StoreTierWeight(s, t, x);
}

void CapTargetWeight(const SearchRow& s, double x, double& W) {
  const double cap = s.Info().nEndTier * x;
  if (cap < W) W = cap;
}

bool DistributeStackWeight(const SearchRow& s, int split, double W, double maxWeight) {
  const SQmRowInfo& info = s.Info();
  double above = 0.0;
  for (int t = split + 1; t < info.nEndTier; ++t) above += s.Tier(t).dWeight;
  return SpreadWeight(s, W - above, split + 1 - info.nFirstTier, W, maxWeight);
}

bool DistributeFreeWeight(const SearchRow& s, const std::vector<double>& fixedWeights, double W,
                          double maxWeight) {
  const SQmRowInfo& info = s.Info();
  double fixed = 0.0;
  for (const double w : fixedWeights) fixed += w;
  // The fixed weights belong to the topmost tiers, so filling n tiers from nFirstTier leaves them
  // alone: 6 loaded tiers with 2 fixed fill the lowest 4. With every tier fixed n is 0 and
  // SpreadWeight returns false.
  const int n = info.nEndTier - info.nFirstTier - static_cast<int>(fixedWeights.size());
  return SpreadWeight(s, W - fixed, n, W, maxWeight);
}

bool AreAllTiersAtBounds(const SearchRow& s, double minWeight, double maxWeight) {
  const SQmRowInfo& info = s.Info();
  for (int t = info.nFirstTier; t < info.nEndTier; ++t) {
    const double w = s.Tier(t).dWeight;
    if (!(w == minWeight && w == maxWeight)) return false;
  }
  return true;
}

// With weights 30, 25, 20, 5 from tier 0 up, limits 5 and 30 and top = 3, a is 1 and b is 2. The
// searches take a >= b as nothing left to shift.
std::pair<int, int> FindShiftRange(const SearchRow& s, int top, double minWeight, double maxWeight) {
  const int first = s.Info().nFirstTier;
  int a = 0;
  for (int t = first; t <= top; ++t) {
    if (s.Tier(t).dWeight != maxWeight) {
      a = t;
      break;
    }
  }
  int b = 0;
  for (int t = top; t > first; --t) {
    if (s.Tier(t).dWeight != minWeight) {
      b = t;
      break;
    }
  }
  return {a, b};
}

void ShiftWeightDown(const SearchRow& s, int a, int b, double minWeight, double maxWeight) {
  // Each giver loses at most one half tonne per call, so a = 0 and b = 3 move at most 1.5 t onto
  // tier 0; further shifting takes another call.
  for (int j = b; j > a; --j) {
    SQmTierInfo& giver = s.Tier(j);
    if (!(giver.dWeight > minWeight)) return;
    giver.dWeight -= 0.5;
    SQmTierInfo& taker = s.Tier(a);
    if (!(taker.dWeight < maxWeight)) return;
    taker.dWeight += 0.5;
    StoreTierData(s, a);
    StoreTierData(s, j);
  }
}

bool IsWeightDescending(const SearchRow& s) {
  const SQmRowInfo& info = s.Info();
  double above = 0.0;
  for (int t = info.nEndTier - 1; t >= info.nFirstTier; --t) {
    const double w = s.Tier(t).dWeight;
    // Equal neighbours pass: 20, 20, 15 from the bottom is accepted, 20, 15, 15.5 is not.
    if (w < above) return false;
    above = w;
  }
  return true;
}

bool LowerTierWeight(const SearchRow& s, int t, double minWeight) {
  const double w = s.Tier(t).dWeight;
  if (!(minWeight < w)) return false;
  StoreTierWeight(s, t, w - 0.5);
  return true;
}

std::vector<double> SaveRowWeights(const SearchRow& s) {
  std::vector<double> saved;
  const int tiers = s.TotalTiers();
  for (int t = 0; t < tiers; ++t) saved.push_back(s.Tier(t).dWeight);
  return saved;
}

bool CheckMinimumWeight(const SearchRow& s, const std::vector<double>& savedWeights, double minWeight) {
  const SQmRowInfo& info = s.Info();
  // The limit itself passes: 5 loaded tiers at a minimum of 5 t need a total of 25 t or more.
  if ((info.nEndTier - info.nFirstTier) * minWeight <= GetRowTotalWeight(s)) return true;
  AfxMessageBox(L"Please adjust Max/Min Container Weight or Lowering tier height.", 0, 0);
  // Restores every tier, not just the loaded ones, so savedWeights must hold one entry per tier,
  // as SaveRowWeights returns; at() throws if it is shorter.
  for (int t = s.TotalTiers() - 1; t >= 0; --t) StoreTierWeight(s, t, savedWeights.at(t));
  return false;
}

double ScaleTargetWeight(const SearchRow& s, double W) {
  const SQmRowInfo& info = s.Info();
  // Stands for "no ratio above 1.0 found" and becomes 1.0 after the loop, which leaves W as it is.
  double m = 10000.0;
  for (int t = info.nFirstTier; t < info.nEndTier; ++t) {
    const double ratio = s.Output(t).dMaxRatioUnlashed;
    if (ratio > 1.0 && ratio < m) m = ratio;
  }
  if (m == 10000.0) m = 1.0;
  // For m from 1 to 2 the factor is 2 - m: ratios 0.9, 1.2 and 1.5 give m = 1.2 and a target of
  // 0.8 W.
  return W * std::fabs(1.0 - std::fabs(1.0 - std::fabs(m)));
}

}  // namespace TavoCalc
