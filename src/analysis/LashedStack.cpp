#include "analysis/LashedStack.h"

#include <cmath>

namespace TavoCalc {

double LashAngleToRadians(double degrees) { return (degrees * 3.141592653589793) / 180.0; }

bool IsFlagSetOnTier(const CTavoEntTier& tier, int SQmLashInfo::*flag) {
  return tier.Corner(0).GetLashInfo().*flag != 0 || tier.Corner(1).GetLashInfo().*flag != 0;
}

namespace {

double FirstNonZero(double first, double second) { return first != 0.0 ? first : second; }

double LargerOf(double first, double second) { return second > first ? second : first; }

}  // namespace

double UpperAngleOf(const CTavoEntTier& tier) {
  return FirstNonZero(tier.Corner(0).GetLashInfo().dUpperAngle, tier.Corner(1).GetLashInfo().dUpperAngle);
}

double LowerAngleOf(const CTavoEntTier& tier) {
  return FirstNonZero(tier.Corner(0).GetLashInfo().dLowerAngle, tier.Corner(1).GetLashInfo().dLowerAngle);
}

double UpperStiffnessOf(const CTavoEntTier& tier) {
  return LargerOf(tier.Corner(0).GetLashInfo().dKhUpper, tier.Corner(1).GetLashInfo().dKhUpper);
}

double LowerStiffnessOf(const CTavoEntTier& tier) {
  return LargerOf(tier.Corner(0).GetLashInfo().dKhLower, tier.Corner(1).GetLashInfo().dKhLower);
}

LashedTierList FindLashedTiers(const CTavoEntRow& row) {
  LashedTierList list;
  const SQmRowInfo& r = row.GetInfo();
  for (int t = r.nFirstTier; t < r.nEndTier && list.count < 3; ++t) {
    const CTavoEntTier& tier = row.Tier(t);
    if (IsFlagSetOnTier(tier, &SQmLashInfo::bLashA) || IsFlagSetOnTier(tier, &SQmLashInfo::bLashB) ||
        IsFlagSetOnTier(tier, &SQmLashInfo::bLashC))
      list.tier[list.count++] = t;
  }
  return list;
}

StackFlags FindStackFlags(const CTavoEntRow& row) {
  StackFlags flags;
  const SQmRowInfo& r = row.GetInfo();
  for (int t = r.nFirstTier; t < r.nEndTier; ++t) {
    const CTavoEntTier& tier = row.Tier(t);
    flags.hasA = flags.hasA || IsFlagSetOnTier(tier, &SQmLashInfo::bLashA);
    flags.hasB = flags.hasB || IsFlagSetOnTier(tier, &SQmLashInfo::bLashB);
    flags.hasD = flags.hasD || IsFlagSetOnTier(tier, &SQmLashInfo::bLashD);
  }
  return flags;
}

VerticalSums ComputeVerticalSums(const CTavoEntRow& row, int t, int c, int ruleEdition) {
  VerticalSums sums;
  double lever = 0.0;
  for (int s = t; s < row.GetInfo().nEndTier; ++s) {
    const CTavoEntTier& tier = row.Tier(s);
    const SQmTierInfo& info = tier.GetInfo();
    const SQmOutputInfo& out = tier.GetOutput();
    lever += info.dConHeight + info.dGapBelowTier;
    double dist = info.dConWidth;
    if (ruleEdition >= 1) dist = std::fabs(info.dConWidth) >= 1e-07 ? 2.259 : 0.0;

    const double vertical = out.arrVerticalForce[c];
    const double net1 = vertical - out.arrUpperLashVerticalEnd1[c] - out.arrLowerLashVerticalEnd1[c];
    const double net2 = vertical - out.arrUpperLashVerticalEnd2[c] - out.arrLowerLashVerticalEnd2[c];
    const bool lashA = IsFlagSetOnTier(tier, &SQmLashInfo::bLashA);
    const bool lashB0 = tier.Corner(0).GetLashInfo().bLashB != 0;

    sums.w += vertical;
    sums.w1All += net1;
    sums.w2All += net2;
    sums.w1A += lashA ? net1 : vertical;
    sums.w2A += lashA ? net2 : vertical;
    sums.w1B += lashB0 ? net1 : vertical;
    sums.w2B += lashB0 ? net2 : vertical;

    const double transverse1 =
        out.arrTransverseForce[c] - out.arrUpperLashHorizontalEnd1[c] - out.arrLowerLashHorizontalEnd1[c];
    const double transverse2 =
        out.arrTransverseForce[c] - out.arrUpperLashHorizontalEnd2[c] - out.arrLowerLashHorizontalEnd2[c];
    sums.ot1 += transverse1 * lever / dist;
    sums.ot2 += transverse2 * lever / dist;
  }
  return sums;
}

const CTavoEntTier* TierOrNull(const CTavoEntRow& row, int t) {
  if (t < 0 || static_cast<std::size_t>(t) >= row.TierCount()) return nullptr;
  return &row.Tier(t);
}

}  // namespace TavoCalc
