#include "analysis/SecondStage.h"

#include <TavoCalcAPI/Entities.h>

#include <cmath>
#include <vector>

#include "analysis/LashedCases.h"
#include "analysis/LashedStack.h"
#include "analysis/LinearSolver.h"

namespace TavoCalc {
namespace {

bool HasCrossLashing(const CTavoEntTier& tier, int corner) {
  return tier.Corner(corner).GetLashInfo().bLashB != 0;
}

// End2 lifting force of the tier above t; 0 when the row has no such tier.
double LiftingEnd2Above(const RowView& stack, int t, int c) {
  const CTavoEntTier* above = TierOrNull(stack.Row(), t + 1);
  return above ? above->GetOutput().arrLiftingForceEnd2[c] : 0.0;
}

// The lashed tiers without their highest entries that lack bLashB on corner
// 0; count 0 when none is left.
LashedTierList CrossLashedTiers(const RowView& stack) {
  LashedTierList list = FindLashedTiers(stack);
  while (list.count > 0 && !stack.At(list.tier[list.count - 1]).lashB0) {
    list.tier[list.count - 1] = -1;
    --list.count;
  }
  return list;
}

double SeriesStiffness(double k, double support) { return k * support / (k + support); }

RemainingPoints FindRemainingPoints(const RowView& stack, const LashedTierList& list) {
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
DoubleMatrix RemainingPointsMatrix(const RowView& stack, const RemainingPoints& points) {
  const SQmBayInfo& b = stack.Bay();
  const int first = stack.First();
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

bool SecondStageCondition(const RowView& stack, int c) {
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

SecondStagePlan::SecondStagePlan(const RowView& stack) : m_inverse(0, 0) {
  m_list = CrossLashedTiers(stack);
  if (m_list.count == 0 || m_list.tier[0] == -1) return;
  m_top = m_list.tier[m_list.count - 1];

  const CTavoEntTier& topTier = *stack.At(m_top).node;
  const SQmLashInfo& lash0 = topTier.Corner(0).GetLashInfo();
  if (lash0.dUpperLength != 0.0) {
    const double sinRod = std::sin(LashAngleToRadians(lash0.dUpperAngle));
    m_kv = lash0.dRodE * lash0.dRodArea * (sinRod * sinRod) / lash0.dUpperLength;
  }
  const double alpha = LashAngleToRadians(UpperAngleOf(topTier));
  const double s = std::sin(alpha);
  if (lash0.dKhLower == 0.0) {
    m_f = 0.85 * std::pow(s, 2.0);
  } else {
    const double a = 1.23 * std::pow(s, 2.0);
    const double bPow = std::pow(s, 1.4);
    m_f = bPow < a ? bPow : a;
  }
  m_tanAlpha = std::tan(alpha);

  m_points = FindRemainingPoints(stack, m_list);
  if (m_points.m == 0) return;
  for (int k = 0; k < m_points.m; ++k) {
    const CTavoEntTier& tier = *stack.At(m_points.listed[k].Tier()).node;
    m_tanUpper[k] = std::tan(LashAngleToRadians(UpperAngleOf(tier)));
    m_tanLower[k] = std::tan(LashAngleToRadians(LowerAngleOf(tier)));
  }
  // The elimination of a matrix never reads the right-hand side: one
  // inversion serves every load case.
  m_inverse = RemainingPointsMatrix(stack, m_points);
  DoubleMatrix unused(m_points.m, 1);
  m_singular = !GaussJordan(m_inverse, unused);
}

bool SecondStagePlan::Run(RowView& stack, int c) const {
  const SQmBayInfo& b = stack.Bay();
  const int first = stack.First();
  const int end = stack.End();

  // Lift adjustment of the highest cross-lashed tier.
  if (m_list.count == 0 || m_list.tier[0] == -1) return false;
  SQmOutputInfo& topOut = stack.Out(m_top);
  const double v = LiftingEnd2Above(stack, m_top, c) - topOut.arrUpperLashVerticalEnd2[c];
  if (v <= 0.0) return false;

  double lift = v / (m_f * m_kv);
  if (b.dMaxLiftDisplacement < lift) lift = b.dMaxLiftDisplacement;
  topOut.arrUpperLashVerticalEnd2[c] += lift * m_f * m_kv;
  topOut.arrUpperLashHorizontalEnd2[c] = topOut.arrUpperLashVerticalEnd2[c] / m_tanAlpha;
  topOut.arrUpperLashForceEnd2[c] =
      std::sqrt(topOut.arrUpperLashHorizontalEnd2[c] * topOut.arrUpperLashHorizontalEnd2[c] +
                topOut.arrUpperLashVerticalEnd2[c] * topOut.arrUpperLashVerticalEnd2[c]);

  const PointPair* listed = m_points.listed;
  const int m = m_points.m;
  if (m == 0) return true;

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
  if (m_singular) NumericFatalError("gaussj: Singular Matrix");

  // Right-hand side: the End2 racking deflection of a uniform stack.
  // Every entry is written before it is read.
  double* q = stack.Scratch();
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
  DoubleMatrix x(m, 1);
  MatrixVectorProduct(m, m_inverse, rhs, x);

  for (int k = 0; k < m; ++k) {
    SQmOutputInfo& out = stack.Out(listed[k].Tier());
    const double force = x[k][0];
    const auto atLeastTiny = [](double value) { return value > 0.0 ? value : 0.0001; };
    if (listed[k].upper != -1) {
      const double h = atLeastTiny(force);
      const double vUp = atLeastTiny(force * m_tanUpper[k]);
      out.arrUpperLashHorizontalEnd2[c] = h;
      out.arrUpperLashVerticalEnd2[c] = vUp;
      out.arrUpperLashForceEnd2[c] = std::sqrt(h * h + vUp * vUp);
    }
    if (listed[k].lower != -1) {
      const double h = atLeastTiny(force);
      const double vLow = atLeastTiny(force * m_tanLower[k]);
      out.arrLowerLashHorizontalEnd2[c] = h;
      out.arrLowerLashVerticalEnd2[c] = vLow;
      out.arrLowerLashForceEnd2[c] = std::sqrt(h * h + vLow * vLow);
    }
  }
  return true;
}

bool SecondStage(RowView& stack, int c) { return SecondStagePlan(stack).Run(stack, c); }

void FinalVerticalAdjustment(RowView& stack, int c) {
  const std::size_t s = static_cast<std::size_t>(c);
  FinalVerticalAdjustment(stack, CaseRange{s, s + 1});
}

void FinalVerticalAdjustment(RowView& stack, CaseRange r) {
  // Tier by tier from the top down; a step writes tier t + 1 and reads only
  // the lashing components of tier t, so each case sees the order of its own
  // pass. The pull reaches the bottom corner loads above a tier with bLashA
  // and the lifting forces above a tier with bLashB.
  const auto passOn = [&](bool RowTier::*flag, TavoCaseArray SQmOutputInfo::*end2,
                          TavoCaseArray SQmOutputInfo::*end1) {
    for (int t = stack.End() - 2; t >= stack.First(); --t) {
      if (!(stack.At(t).*flag)) continue;
      const SQmOutputInfo& out = stack.Out(t);
      SQmOutputInfo& above = stack.Out(t + 1);
      for (std::size_t c = r.from; c < r.to; ++c) {
        const double v2 = out.arrUpperLashVerticalEnd2[c];
        const double v1 = out.arrUpperLashVerticalEnd1[c];
        if (v2 != 0.0 || v1 != 0.0) {
          (above.*end2)[c] -= v2;
          (above.*end1)[c] -= v1;
        }
      }
    }
  };
  if (stack.HasA())
    passOn(&RowTier::lashA, &SQmOutputInfo::arrCornerLoadBottomEnd2, &SQmOutputInfo::arrCornerLoadBottomEnd1);
  if (stack.HasB())
    passOn(&RowTier::lashB, &SQmOutputInfo::arrLiftingForceEnd2, &SQmOutputInfo::arrLiftingForceEnd1);
}

}  // namespace TavoCalc
