/*
 * Recomputes End2 lashing results of a lashed stack in the cases where the highest lashing lets
 * the corner above it lift. The steps share the output arrays of the stack's tiers and change them
 * in place, so each step sees what the one before left. SecondStageCondition marks the cases, the
 * SecondStagePlan constructor works out once what no load case changes, and Run applies that plan
 * to a range of cases. Run takes a lift-limited pull for the highest lashing, then solves for the
 * other lashing points against the load that remains. FinalVerticalAdjustment passes the resulting
 * vertical pulls to the tiers above.
 */
#include "analysis/SecondStage.h"

#include <TavoCalcAPI/Entities.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/LashedCases.h"
#include "analysis/LashedStack.h"
#include "analysis/LinearSolver.h"

namespace TavoCalc {
namespace {

bool HasCrossLashing(const CTavoEntTier& tier, int corner) {
  return tier.Corner(corner).GetLashInfo().bLashB != 0;
}

// The lashed tiers without their highest entries that lack bLashB on corner
// 0; count 0 when none is left.
LashedTierList CrossLashedTiers(const RowView& stack) {
  LashedTierList list = FindLashedTiers(stack);
  // Only entries at the top end are removed; a tier without the flag stays when a tier above it
  // has it. With flags yes, no, yes all three remain; with yes, yes, no the count becomes 2.
  while (list.count > 0 && !stack.At(list.tier[list.count - 1]).lashB0) {
    list.tier[list.count - 1] = -1;
    --list.count;
  }
  return list;
}

// Two springs in series: the result is below either one, for example 10 and 10 give 5.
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
  // One point at most is dropped, searched from the highest tier down, the upper point before the
  // lower. Tiers 1 and 2 with all points active hold codes 2, 3 and 4, 5: code 5 goes, and the
  // pairs (2, 3) and (4, -1) remain. A lone tier with one active point leaves m = 0.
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
  // A support stiffness near zero means that no support spring is modelled and the rod stiffness
  // counts alone. Put through the series formula, a support of 0 would make the point stiffness 0,
  // which the matrix divides by.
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
    // Both points of a tier act in parallel, so a tier is a single unknown of the system however
    // many of its points remain.
    kPoint[i] = upper + lower;
  }

  DoubleMatrix matrix(m, m);
  if (m == 1) {
    // Tier - first + 1 is the number of tiers from the bottom up to the listed one, the same count
    // of terms that the right-hand side adds up in RunOfCasesKernel. With first 0 and the point on
    // tier 1 the element is kTop / kPoint + 2.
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

void SecondStageCondition(const RowView& stack, CaseRange r, CaseFlags& holds) {
  // Cleared before the checks, so each early return leaves the whole range unmarked.
  for (std::size_t c = r.from; c < r.to; ++c) holds[c] = 0;
  const LashedTierList list = FindLashedTiers(stack);
  if (list.tier[0] == -1 || list.count == 0) return;
  if (list.count >= 2) {
    const CTavoEntTier& b = *stack.At(list.tier[1]).node;
    if (!HasCrossLashing(b, 0) || !HasCrossLashing(b, 1)) return;
  }
  // With three lashed tiers the highest must have bLashB on neither corner, while the second needs
  // it on both. The lift is tested here at the third tier, whereas a plan takes its top from
  // CrossLashedTiers, which drops that tier; Run therefore tests the lift again at its own top.
  if (list.count == 3) {
    const CTavoEntTier& third = *stack.At(list.tier[2]).node;
    if (HasCrossLashing(third, 0) || HasCrossLashing(third, 1)) return;
  }
  if (!stack.At(list.tier[0]).lashB) return;

  const int top = list.tier[list.count - 1];
  const CTavoEntTier* above = TierOrNull(stack.Row(), top + 1);
  const SQmOutputInfo& topOut = stack.Out(top);
  for (std::size_t c = r.from; c < r.to; ++c) {
    const double liftingAbove = above ? above->GetOutput().arrLiftingForceEnd2[c] : 0.0;
    holds[c] = liftingAbove - topOut.arrUpperLashVerticalEnd2[c] > 0.0 ? 1 : 0;
  }
}

SecondStagePlan::SecondStagePlan(const RowView& stack) {
  Terms& p = m_terms;
  p.list = CrossLashedTiers(stack);
  // Leaves top at -1, from which ChangedEnd tells that Run changes nothing.
  if (p.list.count == 0 || p.list.tier[0] == -1) return;
  p.top = p.list.tier[p.list.count - 1];

  const CTavoEntTier& topTier = *stack.At(p.top).node;
  const SQmLashInfo& lash0 = topTier.Corner(0).GetLashInfo();
  if (lash0.dUpperLength != 0.0) {
    const double sinRod = std::sin(LashAngleToRadians(lash0.dUpperAngle));
    // E * A / length is the rod's axial stiffness; the squared sine turns it into the stiffness
    // against a vertical lift. A zero length skips this and leaves kv at 0.
    p.kv = lash0.dRodE * lash0.dRodArea * (sinRod * sinRod) / lash0.dUpperLength;
  }
  const double alpha = LashAngleToRadians(UpperAngleOf(topTier));
  const double s = std::sin(alpha);
  if (lash0.dKhLower == 0.0) {
    p.f = 0.85 * std::pow(s, 2.0);
  } else {
    // The smaller of the two curves counts. At s = 0.5 that is 1.23 * 0.25 = 0.3075 against about
    // 0.379; at s = 1 it is 1 against 1.23.
    const double a = 1.23 * std::pow(s, 2.0);
    const double bPow = std::pow(s, 1.4);
    p.f = bPow < a ? bPow : a;
  }
  p.tanAlpha = std::tan(alpha);

  p.points = FindRemainingPoints(stack, p.list);
  // The inverse stays empty and singular false; Run returns before it reads either.
  if (p.points.m == 0) return;
  for (int k = 0; k < p.points.m; ++k) {
    const CTavoEntTier& tier = *stack.At(p.points.listed[k].Tier()).node;
    p.tanUpper[k] = std::tan(LashAngleToRadians(UpperAngleOf(tier)));
    p.tanLower[k] = std::tan(LashAngleToRadians(LowerAngleOf(tier)));
  }
  // The elimination of a matrix never reads the right-hand side: one
  // inversion serves every load case.
  p.inverse = RemainingPointsMatrix(stack, p.points);
  DoubleMatrix unused(p.points.m, 1);
  // GaussJordan rather than gaussj, so that a singular system does not raise here: the lift
  // adjustment needs no inverse, and Run raises only once a marked case gets to the system.
  p.singular = !GaussJordan(p.inverse, unused);
}

namespace {

// value where the case is marked, else what was there.
void SetWhere(const CaseFlags& marked, CaseRange r, const TavoCaseArray& value, TavoCaseArray& target) {
  for (std::size_t c = r.from; c < r.to; ++c) target[c] = marked[c] != 0 ? value[c] : target[c];
}

// The loops of SecondStagePlan::Run over cases for each instruction set. A
// step computes every case of r and keeps the results of the changed ones.
TAVO_CASE_LOOPS void RunOfCasesKernel(RowView& stack, const SecondStagePlan::Terms& p, CaseRange r,
                                      const CaseFlags& wanted, CaseFlags& changed) {
  using Cases = TavoCaseArray;
  for (std::size_t c = r.from; c < r.to; ++c) changed[c] = 0;
  if (p.list.count == 0 || p.list.tier[0] == -1) return;
  const SQmBayInfo& b = stack.Bay();
  const int first = stack.First();
  const int end = stack.End();

  // Lift adjustment of the highest cross-lashed tier.
  SQmOutputInfo& topOut = stack.Out(p.top);
  const CTavoEntTier* above = TierOrNull(stack.Row(), p.top + 1);
  Cases v;
  std::int64_t any = 0;
  for (std::size_t c = r.from; c < r.to; ++c) {
    const double liftingAbove = above ? above->GetOutput().arrLiftingForceEnd2[c] : 0.0;
    v[c] = liftingAbove - topOut.arrUpperLashVerticalEnd2[c];
    // A bitwise and: the marks in wanted must be exactly 1, as SecondStageCondition writes them. A
    // mark of 2 would be lost.
    changed[c] = wanted[c] & static_cast<std::int64_t>(v[c] > 0.0);
    any |= changed[c];
  }
  if (!any) return;

  {
    const double maxLift = b.dMaxLiftDisplacement;
    Cases vertical;
    Cases horizontal;
    Cases force;
    for (std::size_t c = r.from; c < r.to; ++c) {
      // Without the limit the pull grows by exactly v and so reaches the lifting force above. With
      // v = 20 and f * kv = 10 the lift is 2; a limit of 1 adds only 10. When kv is 0 the quotient
      // of a lifting case is infinite, the limit replaces it and the pull stays as it was.
      // Unmarked cases may give meaningless values here, which SetWhere discards.
      double lift = v[c] / (p.f * p.kv);
      lift = maxLift < lift ? maxLift : lift;
      vertical[c] = topOut.arrUpperLashVerticalEnd2[c] + lift * p.f * p.kv;
      horizontal[c] = vertical[c] / p.tanAlpha;
      force[c] = std::sqrt(horizontal[c] * horizontal[c] + vertical[c] * vertical[c]);
    }
    SetWhere(changed, r, vertical, topOut.arrUpperLashVerticalEnd2);
    SetWhere(changed, r, horizontal, topOut.arrUpperLashHorizontalEnd2);
    SetWhere(changed, r, force, topOut.arrUpperLashForceEnd2);
  }

  const PointPair* listed = p.points.listed;
  const int m = p.points.m;
  if (m == 0) return;

  const Cases zero{};
  // Must come before the right-hand side, which subtracts the upper horizontal components: the
  // first-stage shares of the points about to be solved would otherwise reduce their own load. The
  // highest lashing keeps its adjusted component and does relieve the tiers.
  for (int i = 0; i < m; ++i) {
    SQmOutputInfo& out = stack.Out(listed[i].Tier());
    if (listed[i].lower != -1) {
      SetWhere(changed, r, zero, out.arrLowerLashHorizontalEnd2);
      SetWhere(changed, r, zero, out.arrLowerLashVerticalEnd2);
    }
    if (listed[i].upper != -1) {
      SetWhere(changed, r, zero, out.arrUpperLashHorizontalEnd2);
      SetWhere(changed, r, zero, out.arrUpperLashVerticalEnd2);
    }
  }
  if (p.singular) NumericFatalError("gaussj: Singular Matrix");

  // Right-hand side: the End2 racking deflection of a uniform stack, the
  // deflections of the tiers up to each listed tier added upwards.
  Cases rhs[3];
  for (int i = 0; i < m; ++i) {
    for (std::size_t c = r.from; c < r.to; ++c) rhs[i][c] = 0.0;
  }
  const int highest = listed[m - 1].Tier();
  // q is the net transverse force from tier u to the top, and each listed tier adds up the q of
  // all tiers up to itself. With three tiers of net force 10 and a point on tier 1, q is 30 and
  // 20, so the right-hand side is 50.
  for (int u = first; u <= highest; ++u) {
    Cases q;
    for (std::size_t c = r.from; c < r.to; ++c) q[c] = 0.0;
    for (int s2 = u; s2 < end; ++s2) {
      const SQmOutputInfo& out = stack.Out(s2);
      for (std::size_t c = r.from; c < r.to; ++c)
        q[c] += out.arrTransverseForce[c] - out.arrUpperLashHorizontalEnd2[c];
    }
    for (int i = 0; i < m; ++i) {
      if (u > listed[i].Tier()) continue;
      for (std::size_t c = r.from; c < r.to; ++c) rhs[i][c] += q[c];
    }
  }
  // The forces of the remaining points from the inverse, each product
  // accumulated from 0.0 in increasing j.
  Cases x[3];
  for (int k = 0; k < m; ++k) {
    for (std::size_t c = r.from; c < r.to; ++c) x[k][c] = 0.0;
    for (int j = 0; j < m; ++j) {
      const double factor = p.inverse[k][j];
      for (std::size_t c = r.from; c < r.to; ++c) x[k][c] += factor * rhs[j][c];
    }
  }

  // A rod cannot push: a zero or negative share becomes 0.0001, and so does a NaN, as its
  // comparison is false. Positive values pass unchanged, even those below 0.0001.
  const auto atLeastTiny = [](double value) { return value > 0.0 ? value : 0.0001; };
  for (int k = 0; k < m; ++k) {
    SQmOutputInfo& out = stack.Out(listed[k].Tier());
    const auto writePoint = [&](double tanAngle, Cases& horizontalOut, Cases& verticalOut, Cases& forceOut) {
      Cases horizontal;
      Cases vertical;
      Cases force;
      for (std::size_t c = r.from; c < r.to; ++c) {
        horizontal[c] = atLeastTiny(x[k][c]);
        vertical[c] = atLeastTiny(x[k][c] * tanAngle);
        force[c] = std::sqrt(horizontal[c] * horizontal[c] + vertical[c] * vertical[c]);
      }
      SetWhere(changed, r, horizontal, horizontalOut);
      SetWhere(changed, r, vertical, verticalOut);
      SetWhere(changed, r, force, forceOut);
    };
    if (listed[k].upper != -1)
      writePoint(p.tanUpper[k], out.arrUpperLashHorizontalEnd2, out.arrUpperLashVerticalEnd2,
                 out.arrUpperLashForceEnd2);
    if (listed[k].lower != -1)
      writePoint(p.tanLower[k], out.arrLowerLashHorizontalEnd2, out.arrLowerLashVerticalEnd2,
                 out.arrLowerLashForceEnd2);
  }
}

}  // namespace

void SecondStagePlan::Run(RowView& stack, CaseRange r, const CaseFlags& wanted, CaseFlags& changed) const {
  RunOfCasesKernel(stack, m_terms, r, wanted, changed);
}

// Call once per set of results, since a second call subtracts the pull again. It has to follow
// Run, whose new End2 pulls it passes on; SecondStageCondition and Run subtract the pull
// themselves and would count it twice on lifting forces already adjusted here. A pull of 30 turns
// a lifting force of 50 above it into 20.
void FinalVerticalAdjustment(RowView& stack, CaseRange r) {
  // Tier by tier from the top down; a step writes tier t + 1 and reads only
  // the lashing components of tier t, so each case sees the order of its own
  // pass. The pull reaches the bottom corner loads above a tier with bLashA
  // and the lifting forces above a tier with bLashB.
  const auto passOn = [&](bool RowTier::*flag, TavoCaseArray SQmOutputInfo::*end2,
                          TavoCaseArray SQmOutputInfo::*end1) {
    // Starts at End() - 2 because the highest tier has none above it to receive its pull.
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
