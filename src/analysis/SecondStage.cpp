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
double LiftingEnd2Above(const StackView& stack, int t, int c) {
  const CTavoEntTier* above = TierOrNull(*stack.row, t + 1);
  return above ? above->GetOutput().arrLiftingForceEnd2[c] : 0.0;
}

// The lashed tiers without their highest entries that lack bLashB on corner
// 0; count 0 when none is left.
LashedTierList CrossLashedTiers(const StackView& stack) {
  LashedTierList list = FindLashedTiers(stack);
  while (list.count > 0 && !stack.At(list.tier[list.count - 1]).lashB0) {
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

// The lashing points that share the End2 racking load anew: every active
// point of the cross-lashed tiers without the highest one, by tier, lowest
// first. They depend on the stiffnesses only, not on the load case.
struct RemainingPoints {
  PointPair listed[3];
  int m = 0;
};

RemainingPoints FindRemainingPoints(const StackView& stack, const LashedTierList& list) {
  // Active lashing points of the remaining tiers, without the highest one.
  PointPair pairs[3];
  for (int k = 0; k < list.count; ++k) {
    const CTavoEntTier& tier = *stack.At(list.tier[k]).node;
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
  RemainingPoints points;
  for (const PointPair& pair : pairs) {
    if (pair.HasPoint()) points.listed[points.m++] = pair;
  }
  return points;
}

// The matrix of the remaining points' system (m >= 1), the same for every
// load case.
DoubleMatrix RemainingPointsMatrix(const StackView& stack, const RemainingPoints& points) {
  const SQmBayInfo& b = *stack.bay;
  const int first = stack.first;
  const PointPair* listed = points.listed;
  const int m = points.m;
  const double kTop = stack.At(listed[m - 1].Tier()).node->GetInfo().dRackStiffness2;
  const double support = b.dLashSupportStiffness;
  const bool series = std::fabs(support) >= 0.0001;
  double kPoint[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < m; ++i) {
    const CTavoEntTier& tier = *stack.At(listed[i].Tier()).node;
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
  return matrix;
}

}  // namespace

bool SecondStageCondition(int bay, int row, int c) {
  return SecondStageCondition(MakeStackView(bay, row), c);
}

bool SecondStage(int bay, int row, int c) {
  StackView stack = MakeStackView(bay, row);
  return SecondStage(stack, c);
}

void SecondStageLifting(int bay, int row, int c) {
  StackView stack = MakeStackView(bay, row);
  SecondStageLifting(stack, c);
}

void FinalVerticalAdjustment(int bay, int row, int c) {
  StackView stack = MakeStackView(bay, row);
  FinalVerticalAdjustment(stack, c);
}

bool SecondStageCondition(const StackView& stack, int c) {
  const LashedTierList list = FindLashedTiers(stack);
  if (list.tier[0] == -1 || list.count == 0) return false;
  if (list.count >= 2) {
    const CTavoEntTier& b = *stack.At(list.tier[1]).node;
    if (!HasCrossLashing(b, 0) || !HasCrossLashing(b, 1)) return false;
  }
  if (list.count == 3) {
    const CTavoEntTier& third = *stack.At(list.tier[2]).node;
    if (HasCrossLashing(third, 0) || HasCrossLashing(third, 1)) return false;
  }
  if (!stack.At(list.tier[0]).lashB) return false;

  const int top = list.tier[list.count - 1];
  const double v = LiftingEnd2Above(stack, top, c) - stack.Out(top).arrUpperLashVerticalEnd2[c];
  return v > 0.0;
}

bool SecondStageSystemIsSingular(const StackView& stack) {
  const LashedTierList list = CrossLashedTiers(stack);
  if (list.count == 0 || list.tier[0] == -1) return false;
  const RemainingPoints points = FindRemainingPoints(stack, list);
  if (points.m == 0) return false;
  DoubleMatrix a = RemainingPointsMatrix(stack, points);
  DoubleMatrix b(points.m, 1);
  return !GaussJordan(a, b);
}

bool SecondStage(StackView& stack, int c) {
  const SQmBayInfo& b = *stack.bay;
  const int first = stack.first;
  const int end = stack.end;

  // Lift adjustment of the highest cross-lashed tier.
  const LashedTierList list = CrossLashedTiers(stack);
  if (list.count == 0 || list.tier[0] == -1) return false;
  const int top = list.tier[list.count - 1];
  CTavoEntTier& topTier = *stack.At(top).node;
  SQmOutputInfo& topOut = topTier.Output();
  const double v = LiftingEnd2Above(stack, top, c) - topOut.arrUpperLashVerticalEnd2[c];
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

  const RemainingPoints points = FindRemainingPoints(stack, list);
  const PointPair* listed = points.listed;
  const int m = points.m;
  if (m == 0) return true;
  const DoubleMatrix matrix = RemainingPointsMatrix(stack, points);

  for (int i = 0; i < m; ++i) {
    SQmOutputInfo& out = stack.Out(listed[i].Tier());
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
      const SQmOutputInfo& out = stack.Out(s2);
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
    CTavoEntTier& tier = *stack.At(listed[k].Tier()).node;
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

const std::vector<VerticalSums>& SecondStageLifting(StackView& stack, int c) {
  const int first = stack.first;
  const int end = stack.end;
  std::vector<double> lifting(static_cast<std::size_t>(end > first ? end - first : 0), 0.0);
  const std::vector<VerticalSums>& sums = RecomputeEnd2VerticalSums(stack, c);
  for (int u = first; u < end; ++u) {
    const VerticalSums& s = sums[static_cast<std::size_t>(u - first)];
    double p2 = s.w2All + s.ot2;
    if (p2 > 0.0) {
      double relief = 0.0;
      for (int s2 = u; s2 < end; ++s2) relief += stack.Out(s2).arrLiftingReliefEnd2[c];
      p2 -= relief;
    }
    lifting[static_cast<std::size_t>(u - first)] = p2;
  }
  for (int u = first; u < end; ++u)
    stack.Out(u).arrLiftingForceEnd2[c] = lifting[static_cast<std::size_t>(u - first)];
  return sums;
}

void FinalVerticalAdjustment(StackView& stack, int c) {
  const int first = stack.first;
  const int end = stack.end;
  if (stack.hasA) {
    for (int t = end - 1; t >= first; --t) {
      const double v2 = stack.Out(t).arrUpperLashVerticalEnd2[c];
      const double v1 = stack.Out(t).arrUpperLashVerticalEnd1[c];
      if (t != end - 1 && (v2 != 0.0 || v1 != 0.0) && stack.At(t).lashA) {
        SQmOutputInfo& above = stack.Out(t + 1);
        above.arrCornerLoadBottomEnd2[c] -= v2;
        above.arrCornerLoadBottomEnd1[c] -= v1;
      }
    }
  }
  if (stack.hasB) {
    for (int t = end - 1; t >= first; --t) {
      const double v2 = stack.Out(t).arrUpperLashVerticalEnd2[c];
      const double v1 = stack.Out(t).arrUpperLashVerticalEnd1[c];
      if (t != end - 1 && (v2 != 0.0 || v1 != 0.0) && stack.At(t).lashB) {
        SQmOutputInfo& above = stack.Out(t + 1);
        above.arrLiftingForceEnd2[c] -= v2;
        above.arrLiftingForceEnd1[c] -= v1;
      }
    }
  }
}

}  // namespace TavoCalc
