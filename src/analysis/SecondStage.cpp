#include "analysis/SecondStage.h"

#include <TavoCalcAPI/Entities.h>

#include <cmath>
#include <vector>

#include "analysis/LashedStack.h"
#include "analysis/LinearSolver.h"

namespace TavoCalc {
namespace {

bool HasCrossLashing(const CTavoEntTier& tier, int corner) {
  return tier.Corner(corner).GetLashInfo().bLashB != 0;
}

// End2 lifting force of the tier above t; 0 when the row has no such tier.
double LiftingEnd2Above(const CTavoEntRow& row, int t, int c) {
  const CTavoEntTier* above = TierOrNull(row, t + 1);
  return above ? above->GetOutput().arrLiftingForceEnd2[c] : 0.0;
}

// The lashed tiers without their highest entries that lack bLashB on corner
// 0; count 0 when none is left.
LashedTierList CrossLashedTiers(const CTavoEntRow& row) {
  LashedTierList list = FindLashedTiers(row);
  while (list.count > 0 && !HasCrossLashing(row.Tier(list.tier[list.count - 1]), 0)) {
    list.tier[list.count - 1] = -1;
    --list.count;
  }
  return list;
}

// A lashing point pair of one tier: the lower point (code 2t) and the upper
// point (code 2t + 1), -1 where the point takes no part.
struct PointPair {
  int lower = -1;
  int upper = -1;
  bool HasPoint() const { return lower != -1 || upper != -1; }
  int Tier() const { return (lower != -1 ? lower : upper) / 2; }
};

double SeriesStiffness(double k, double support) { return k * support / (k + support); }

}  // namespace

bool SecondStageCondition(int bay, int row, int c) {
  const CTavoEntRow& rowNode = theShip().Bay(bay).Row(row);
  const LashedTierList list = FindLashedTiers(rowNode);
  if (list.tier[0] == -1 || list.count == 0) return false;
  if (list.count >= 2) {
    const CTavoEntTier& b = rowNode.Tier(list.tier[1]);
    if (!HasCrossLashing(b, 0) || !HasCrossLashing(b, 1)) return false;
  }
  if (list.count == 3) {
    const CTavoEntTier& third = rowNode.Tier(list.tier[2]);
    if (HasCrossLashing(third, 0) || HasCrossLashing(third, 1)) return false;
  }
  const CTavoEntTier& a = rowNode.Tier(list.tier[0]);
  if (!HasCrossLashing(a, 0) && !HasCrossLashing(a, 1)) return false;

  const int top = list.tier[list.count - 1];
  const double v =
      LiftingEnd2Above(rowNode, top, c) - rowNode.Tier(top).GetOutput().arrUpperLashVerticalEnd2[c];
  return v > 0.0;
}

bool SecondStage(int bay, int row, int c) {
  CTavoEntBay& bayNode = theShip().Bay(bay);
  CTavoEntRow& rowNode = bayNode.Row(row);
  const SQmBayInfo& b = bayNode.GetInfo();
  const int first = rowNode.GetInfo().nFirstTier;
  const int end = rowNode.GetInfo().nEndTier;

  // Lift adjustment of the highest cross-lashed tier.
  const LashedTierList list = CrossLashedTiers(rowNode);
  if (list.count == 0 || list.tier[0] == -1) return false;
  const int top = list.tier[list.count - 1];
  CTavoEntTier& topTier = rowNode.Tier(top);
  SQmOutputInfo& topOut = topTier.Output();
  const double v = LiftingEnd2Above(rowNode, top, c) - topOut.arrUpperLashVerticalEnd2[c];
  if (v <= 0.0) return false;

  const SQmLashInfo& lash0 = topTier.Corner(0).GetLashInfo();
  double kv = 0.0;
  if (lash0.dUpperLength != 0.0) {
    const double sinRod = std::sin(LashAngleToRadians(lash0.dUpperAngle));
    kv = lash0.dRodE * lash0.dRodArea * (sinRod * sinRod) / lash0.dUpperLength;
  }
  const double alpha = LashAngleToRadians(UpperAngleOf(topTier));
  const double s = std::sin(alpha);
  double f = 0.0;
  if (lash0.dKhLower == 0.0) {
    f = 0.85 * std::pow(s, 2.0);
  } else {
    const double a = 1.23 * std::pow(s, 2.0);
    const double bPow = std::pow(s, 1.4);
    f = bPow < a ? bPow : a;
  }
  double lift = v / (f * kv);
  if (b.dMaxLiftDisplacement < lift) lift = b.dMaxLiftDisplacement;
  topOut.arrUpperLashVerticalEnd2[c] += lift * f * kv;
  topOut.arrUpperLashHorizontalEnd2[c] = topOut.arrUpperLashVerticalEnd2[c] / std::tan(alpha);
  topOut.arrUpperLashForceEnd2[c] =
      std::sqrt(topOut.arrUpperLashHorizontalEnd2[c] * topOut.arrUpperLashHorizontalEnd2[c] +
                topOut.arrUpperLashVerticalEnd2[c] * topOut.arrUpperLashVerticalEnd2[c]);

  // Active lashing points of the remaining tiers, without the highest one.
  PointPair pairs[3];
  for (int k = 0; k < list.count; ++k) {
    const CTavoEntTier& tier = rowNode.Tier(list.tier[k]);
    const int t = list.tier[k];
    if (LowerStiffnessOf(tier) != 0.0) pairs[k].lower = 2 * t;
    if (UpperStiffnessOf(tier) != 0.0) pairs[k].upper = 2 * t + 1;
  }
  for (int k = 2; k >= 0; --k) {
    if (pairs[k].upper != -1) {
      pairs[k].upper = -1;
      break;
    }
    if (pairs[k].lower != -1) {
      pairs[k].lower = -1;
      break;
    }
  }
  // The pairs that still hold a point, lowest first.
  PointPair listed[3];
  int m = 0;
  for (const PointPair& pair : pairs) {
    if (pair.HasPoint()) listed[m++] = pair;
  }
  if (m == 0) return true;

  const double kTop = rowNode.Tier(listed[m - 1].Tier()).GetInfo().dRackStiffness2;
  const double support = b.dLashSupportStiffness;
  const bool series = std::fabs(support) >= 0.0001;
  double kPoint[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < m; ++i) {
    const CTavoEntTier& tier = rowNode.Tier(listed[i].Tier());
    const double ku = UpperStiffnessOf(tier);
    const double kl = LowerStiffnessOf(tier);
    double upper = 0.0;
    double lower = 0.0;
    if (listed[i].upper != -1) upper = series ? SeriesStiffness(ku, support) : ku;
    if (listed[i].lower != -1) lower = series ? SeriesStiffness(kl, support) : kl;
    kPoint[i] = upper + lower;
  }

  DoubleMatrix matrix(m, m);
  if (m == 1) {
    matrix[0][0] = kTop / kPoint[0] + static_cast<double>(listed[0].Tier() - first) + 1.0;
  } else if (m == 2) {
    const double d = static_cast<double>(listed[1].Tier() - first);
    matrix[0][0] = kTop / kPoint[0] + d;
    matrix[0][1] = d;
    matrix[1][0] = d;
    matrix[1][1] = kTop / kPoint[1] + d + 1.0;
  } else {
    const double d = static_cast<double>(listed[2].Tier() - first);
    matrix[0][0] = kTop / kPoint[0] + d;
    matrix[0][1] = d;
    matrix[0][2] = d;
    matrix[1][0] = d;
    matrix[1][1] = kTop / kPoint[1] + d + 1.0;
    matrix[1][2] = d + 1.0;
    matrix[2][0] = d;
    matrix[2][1] = d + 1.0;
    matrix[2][2] = kTop / kPoint[2] + d + 2.0;
  }

  for (int i = 0; i < m; ++i) {
    SQmOutputInfo& out = rowNode.Tier(listed[i].Tier()).Output();
    if (listed[i].lower != -1) {
      out.arrLowerLashHorizontalEnd2[c] = 0.0;
      out.arrLowerLashVerticalEnd2[c] = 0.0;
    }
    if (listed[i].upper != -1) {
      out.arrUpperLashHorizontalEnd2[c] = 0.0;
      out.arrUpperLashVerticalEnd2[c] = 0.0;
    }
  }

  // Right-hand side: the End2 racking deflection of a uniform stack.
  std::vector<double> q(static_cast<std::size_t>(end > first ? end - first : 0), 0.0);
  for (int u = first; u < end; ++u) {
    double sum = 0.0;
    for (int s2 = u; s2 < end; ++s2) {
      const SQmOutputInfo& out = rowNode.Tier(s2).GetOutput();
      sum += out.arrTransverseForce[c] - out.arrUpperLashHorizontalEnd2[c];
    }
    q[static_cast<std::size_t>(u - first)] = sum;
  }
  DoubleMatrix rhs(m, 1);
  for (int i = 0; i < m; ++i) {
    double sum = 0.0;
    for (int u = first; u <= listed[i].Tier(); ++u) sum += q[static_cast<std::size_t>(u - first)];
    rhs[i][0] = sum;
  }
  DoubleMatrix inverse = matrix;
  DoubleMatrix solution = rhs;
  gaussj(inverse, solution);
  DoubleMatrix x(m, 1);
  MatrixVectorProduct(m, inverse, rhs, x);

  for (int k = 0; k < m; ++k) {
    CTavoEntTier& tier = rowNode.Tier(listed[k].Tier());
    SQmOutputInfo& out = tier.Output();
    const double force = x[k][0];
    const auto atLeastTiny = [](double value) { return value > 0.0 ? value : 0.0001; };
    if (listed[k].upper != -1) {
      const double h = atLeastTiny(force);
      const double vUp = atLeastTiny(force * std::tan(LashAngleToRadians(UpperAngleOf(tier))));
      out.arrUpperLashHorizontalEnd2[c] = h;
      out.arrUpperLashVerticalEnd2[c] = vUp;
      out.arrUpperLashForceEnd2[c] = std::sqrt(h * h + vUp * vUp);
    }
    if (listed[k].lower != -1) {
      const double h = atLeastTiny(force);
      const double vLow = atLeastTiny(force * std::tan(LashAngleToRadians(LowerAngleOf(tier))));
      out.arrLowerLashHorizontalEnd2[c] = h;
      out.arrLowerLashVerticalEnd2[c] = vLow;
      out.arrLowerLashForceEnd2[c] = std::sqrt(h * h + vLow * vLow);
    }
  }
  return true;
}

void SecondStageLifting(int bay, int row, int c) {
  CTavoEntRow& rowNode = theShip().Bay(bay).Row(row);
  const int first = rowNode.GetInfo().nFirstTier;
  const int end = rowNode.GetInfo().nEndTier;
  const int ruleEdition = theShip().GetInfo().nRuleEdition;
  std::vector<double> lifting(static_cast<std::size_t>(end > first ? end - first : 0), 0.0);
  for (int u = first; u < end; ++u) {
    const VerticalSums s = ComputeVerticalSums(rowNode, u, c, ruleEdition);
    double p2 = s.w2All + s.ot2;
    if (p2 > 0.0) {
      double relief = 0.0;
      for (int s2 = u; s2 < end; ++s2) relief += rowNode.Tier(s2).GetOutput().arrLiftingReliefEnd2[c];
      p2 -= relief;
    }
    lifting[static_cast<std::size_t>(u - first)] = p2;
  }
  for (int u = first; u < end; ++u)
    rowNode.Tier(u).Output().arrLiftingForceEnd2[c] = lifting[static_cast<std::size_t>(u - first)];
}

void FinalVerticalAdjustment(int bay, int row, int c) {
  CTavoEntRow& rowNode = theShip().Bay(bay).Row(row);
  const int first = rowNode.GetInfo().nFirstTier;
  const int end = rowNode.GetInfo().nEndTier;
  const StackFlags flags = FindStackFlags(rowNode);
  if (flags.hasA) {
    for (int t = end - 1; t >= first; --t) {
      const CTavoEntTier& tier = rowNode.Tier(t);
      const double v2 = tier.GetOutput().arrUpperLashVerticalEnd2[c];
      const double v1 = tier.GetOutput().arrUpperLashVerticalEnd1[c];
      if (t != end - 1 && (v2 != 0.0 || v1 != 0.0) && IsFlagSetOnTier(tier, &SQmLashInfo::bLashA)) {
        SQmOutputInfo& above = rowNode.Tier(t + 1).Output();
        above.arrCornerLoadBottomEnd2[c] -= v2;
        above.arrCornerLoadBottomEnd1[c] -= v1;
      }
    }
  }
  if (flags.hasB) {
    for (int t = end - 1; t >= first; --t) {
      const CTavoEntTier& tier = rowNode.Tier(t);
      const double v2 = tier.GetOutput().arrUpperLashVerticalEnd2[c];
      const double v1 = tier.GetOutput().arrUpperLashVerticalEnd1[c];
      if (t != end - 1 && (v2 != 0.0 || v1 != 0.0) && IsFlagSetOnTier(tier, &SQmLashInfo::bLashB)) {
        SQmOutputInfo& above = rowNode.Tier(t + 1).Output();
        above.arrLiftingForceEnd2[c] -= v2;
        above.arrLiftingForceEnd1[c] -= v1;
      }
    }
  }
}

}  // namespace TavoCalc
