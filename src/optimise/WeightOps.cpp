/*
 * Changes and measures the tier weights of one row in place; the tier records reached through
 * OptTier are the state its functions share. Both distribute functions work out what is still to
 * be placed and leave the filling to SpreadWeight. For a shift, FindShiftRange picks the tiers,
 * ShiftWeightDown moves the load and IsWeightDescending judges the result. SaveRowWeights has to
 * run before the weights are changed, because CheckMinimumWeight puts its copy back.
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
bool SpreadWeight(int bay, int row, double R, int n, double W, double maxWeight) {
  if (n <= 0) return false;
  const int first = OptRow(bay, row).GetInfo().nFirstTier;
  const double q = std::trunc(R / n);
  if (q > maxWeight) return false;
  // k counts half tonnes: R = 50.7 over n = 4 gives q = 12 and k = 5, so the bottom tier ends at
  // 13.0 and the other three at 12.5, 50.5 in all.
  double k = std::trunc(2.0 * (R - q * n));
  for (int t = first; t < first + n; ++t) StoreTierWeight(bay, row, t, q);
  // A target that is not a finite number leaves no countable half tonnes.
  if (k == 0.0 || !std::isfinite(k)) return true;
  int i = 0;
  int t = first;
  for (;;) {
    // The sum also takes in tiers outside the filled range, so weight held there can end the
    // handing out before k is used up.
    if (W < GetRowTotalWeight(bay, row)) return true;
    SQmTierInfo& tier = OptTier(bay, row, t);
    tier.dWeight += 0.5;
    if (tier.dWeight > maxWeight) return true;
    StoreTierData(bay, row, t);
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

// Runs over the bay's tier count, not the row's loaded range, so a weight left in an unloaded tier
// counts too.
double GetRowTotalWeight(int bay, int row) {
  double total = 0.0;
  const int tiers = OptTotalTiers(bay);
  for (int t = 0; t < tiers; ++t) total += OptTier(bay, row, t).dWeight;
  return total;
}

void SetRowWeights(int bay, int row, double x) {
  const SQmRowInfo& info = OptRow(bay, row).GetInfo();
  const int first = info.nFirstTier;
  const int end = info.nEndTier;
  for (int t = first; t < end; ++t) StoreTierWeight(bay, row, t, x);
}

void CapTargetWeight(int bay, int row, double x, double& W) {
  // With nEndTier = 5 and x = 30 the cap is 150: a W of 180 drops to 150, a W of 120 stays.
  const double cap = OptRow(bay, row).GetInfo().nEndTier * x;
  if (cap < W) W = cap;
}

bool DistributeStackWeight(int bay, int row, int split, double W, double maxWeight) {
  const SQmRowInfo& info = OptRow(bay, row).GetInfo();
  double above = 0.0;
  for (int t = split + 1; t < info.nEndTier; ++t) above += OptTier(bay, row, t).dWeight;
  // split itself is filled, hence the + 1. With nFirstTier 0, split 3, W = 100 and 20 t above, 80
  // t go over 4 tiers at 20 t each.
  return SpreadWeight(bay, row, W - above, split + 1 - info.nFirstTier, W, maxWeight);
}

bool DistributeFreeWeight(int bay, int row, const std::vector<double>& fixedWeights, double W,
                          double maxWeight) {
  const SQmRowInfo& info = OptRow(bay, row).GetInfo();
  double fixed = 0.0;
  for (const double w : fixedWeights) fixed += w;
  // Only the number of fixed weights sets the range, so they must belong to the topmost loaded
  // tiers. Once all are fixed, n is 0 and SpreadWeight refuses.
  const int n = info.nEndTier - info.nFirstTier - static_cast<int>(fixedWeights.size());
  return SpreadWeight(bay, row, W - fixed, n, W, maxWeight);
}

bool AreAllTiersAtBounds(int bay, int row, double minWeight, double maxWeight) {
  const SQmRowInfo& info = OptRow(bay, row).GetInfo();
  for (int t = info.nFirstTier; t < info.nEndTier; ++t) {
    const double w = OptTier(bay, row, t).dWeight;
    if (!(w == minWeight && w == maxWeight)) return false;
  }
  return true;
}

// Weights 30, 28, 25, 20 from the bottom, with bounds 20 and 30 and top 3, give (1, 2): tier 1 can
// still take and tier 2 can still give. A shift needs a < b.
std::pair<int, int> FindShiftRange(int bay, int row, int top, double minWeight, double maxWeight) {
  const int first = OptRow(bay, row).GetInfo().nFirstTier;
  int a = 0;
  for (int t = first; t <= top; ++t) {
    if (OptTier(bay, row, t).dWeight != maxWeight) {
      a = t;
      break;
    }
  }
  int b = 0;
  for (int t = top; t > first; --t) {
    if (OptTier(bay, row, t).dWeight != minWeight) {
      b = t;
      break;
    }
  }
  return {a, b};
}

void ShiftWeightDown(int bay, int row, int a, int b, double minWeight, double maxWeight) {
  // Each giver parts with one half tonne per call: 20, 20, 20, 20 with a = 0 and b = 3 becomes
  // 21.5, 19.5, 19.5, 19.5 when the bounds leave room.
  for (int j = b; j > a; --j) {
    SQmTierInfo& giver = OptTier(bay, row, j);
    if (!(giver.dWeight > minWeight)) return;
    giver.dWeight -= 0.5;
    SQmTierInfo& taker = OptTier(bay, row, a);
    if (!(taker.dWeight < maxWeight)) return;
    taker.dWeight += 0.5;
    StoreTierData(bay, row, a);
    StoreTierData(bay, row, j);
  }
}

bool IsWeightDescending(int bay, int row) {
  const SQmRowInfo& info = OptRow(bay, row).GetInfo();
  double above = 0.0;
  for (int t = info.nEndTier - 1; t >= info.nFirstTier; --t) {
    const double w = OptTier(bay, row, t).dWeight;
    // Equal neighbours pass; 20, 15, 15.5 from the bottom fails at the middle tier.
    if (w < above) return false;
    above = w;
  }
  return true;
}

bool LowerTierWeight(int bay, int row, int t, double minWeight) {
  const double w = OptTier(bay, row, t).dWeight;
  // The caller moves on to the next lower tier on false, so false must mean that nothing was
  // stored.
  if (!(minWeight < w)) return false;
  StoreTierWeight(bay, row, t, w - 0.5);
  return true;
}

std::vector<double> SaveRowWeights(int bay, int row) {
  std::vector<double> saved;
  const int tiers = OptTotalTiers(bay);
  for (int t = 0; t < tiers; ++t) saved.push_back(OptTier(bay, row, t).dWeight);
  return saved;
}

bool CheckMinimumWeight(int bay, int row, const std::vector<double>& savedWeights, double minWeight) {
  const SQmRowInfo& info = OptRow(bay, row).GetInfo();
  if ((info.nEndTier - info.nFirstTier) * minWeight <= GetRowTotalWeight(bay, row)) return true;
  AfxMessageBox(L"Please adjust Max/Min Container Weight or Lowering tier height.", 0, 0);
  // The saved weights are indexed by tier number from 0, as SaveRowWeights fills them; a shorter
  // vector makes at() throw.
  for (int t = OptTotalTiers(bay) - 1; t >= 0; --t) StoreTierWeight(bay, row, t, savedWeights.at(t));
  return false;
}

double ScaleTargetWeight(int bay, int row, double W) {
  const SQmRowInfo& info = OptRow(bay, row).GetInfo();
  double m = 10000.0;
  for (int t = info.nFirstTier; t < info.nEndTier; ++t) {
    const double ratio = OptOutput(bay, row, t).dMaxRatioUnlashed;
    if (ratio > 1.0 && ratio < m) m = ratio;
  }
  if (m == 10000.0) m = 1.0;
  // For m from 1 to 2 the factor is 2 - m: a smallest excess ratio of 1.2 turns 100 t into 80 t.
  return W * std::fabs(1.0 - std::fabs(1.0 - std::fabs(m)));
}

}  // namespace TavoCalc
