#include "analysis/LashedCases.h"

#include <TavoCalcAPI/Entities.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "analysis/LinearSolver.h"
#include "platform/CaseLoops.h"

namespace TavoCalc {
namespace {

// Counted once per tier with bLashD on either corner, not once per corner: two such tiers at or
// above a tier give it 300.
constexpr double kLiftingRelief = 150.0;
constexpr double kShearShare = 0.55;

using Cases = TavoCaseArray;

// Horizontal force taken by the lashings of every listed tier at one
// container end: the racking deflections of the tiers up to each listed tier,
// multiplied by the inverse of the end's flexibility matrix.
void SolveEnd(const RowView& stack, const LashedTierList& list, const DoubleMatrix& inverse,
              double SQmTierInfo::*rackStiffness, CaseRange r, Cases (&x)[3]) {
  const int n = list.count;
  Cases delta[3] = {};
  for (int i = 0; i < n; ++i) {
    for (int u = stack.First(); u <= list.tier[i]; ++u) {
      const CTavoEntTier& tier = *stack.At(u).node;
      const Cases& racking = tier.GetOutput().arrRackingForce;
      const double k = tier.GetInfo().*rackStiffness;
      for (std::size_t c = r.from; c < r.to; ++c) delta[i][c] += racking[c] / k;
    }
  }
  for (int i = 0; i < n; ++i) {
    x[i] = Cases{};
    for (int j = 0; j < n; ++j) {
      const double m = inverse[i][j];
      for (std::size_t c = r.from; c < r.to; ++c) x[i][c] += m * delta[j][c];
    }
  }
}

// Axial rod forces at corners 0 and 1 of the listed tiers and the tiers'
// lashing forces. A corner with lifting relief (bLashD 1) takes no force.
void RecoverRodForces(RowView& stack, const LashedTierList& list, const Cases (&x1)[3], const Cases (&x2)[3],
                      CaseRange r) {
  for (int i = 0; i < list.count; ++i) {
    RowTier& tier = stack.At(list.tier[i]);
    const double ku = tier.upperStiffness;
    const double kl = tier.lowerStiffness;
    Cases d1{};
    Cases d2{};
    if (ku + kl != 0.0) {
      for (std::size_t c = r.from; c < r.to; ++c) {
        d1[c] = x1[i][c] / (ku + kl);
        d2[c] = x2[i][c] / (ku + kl);
      }
    }
    Cases upper1[2] = {};
    Cases lower1[2] = {};
    Cases upper2[2] = {};
    Cases lower2[2] = {};
    for (int corner = 0; corner < 2; ++corner) {
      // The angles are read again for each corner: a corner with lifting
      // relief has its own set to 0, and the corner after it reads them so.
      SQmLashInfo& lash = *tier.lash[corner];
      if (lash.bLashD == 1) {
        lash.dUpperAngle = 0.0;
        lash.dLowerAngle = 0.0;
        continue;
      }
      const double cosUpper = std::cos(LashAngleToRadians(tier.UpperAngle()));
      const double cosLower = std::cos(LashAngleToRadians(tier.LowerAngle()));
      for (std::size_t c = r.from; c < r.to; ++c) {
        upper1[corner][c] = d1[c] * ku / cosUpper;
        lower1[corner][c] = d1[c] * kl / cosLower;
        upper2[corner][c] = d2[c] * ku / cosUpper;
        lower2[corner][c] = d2[c] * kl / cosLower;
      }
    }
    SQmOutputInfo& out = tier.node->Output();
    for (std::size_t c = r.from; c < r.to; ++c) {
      out.arrLowerLashForceEnd1[c] = lower1[0][c] != 0.0 ? lower1[0][c] : lower1[1][c];
      out.arrUpperLashForceEnd1[c] = upper1[0][c] != 0.0 ? upper1[0][c] : upper1[1][c];
      out.arrLowerLashForceEnd2[c] = lower2[0][c] != 0.0 ? lower2[0][c] : lower2[1][c];
      out.arrUpperLashForceEnd2[c] = upper2[0][c] != 0.0 ? upper2[0][c] : upper2[1][c];
    }

    // The lashing records hold the rod forces of the last case.
    const std::size_t last = r.to - 1;
    for (int corner = 0; corner < 2; ++corner) {
      SQmLashInfo& lash = *tier.lash[corner];
      lash.dUpperForceEnd1 = upper1[corner][last];
      lash.dLowerForceEnd1 = lower1[corner][last];
      lash.dUpperForceEnd2 = upper2[corner][last];
      lash.dLowerForceEnd2 = lower2[corner][last];
    }
  }
}

void WriteLiftingRelief(RowView& stack, CaseRange r) {
  for (int t = stack.End() - 1; t >= stack.First(); --t) {
    const double relief = stack.At(t).lashD ? kLiftingRelief : 0.0;
    SQmOutputInfo& out = stack.Out(t);
    for (std::size_t c = r.from; c < r.to; ++c) {
      out.arrLiftingReliefEnd1[c] = relief;
      out.arrLiftingReliefEnd2[c] = relief;
    }
  }
}

void ResolveComponents(RowView& stack, const LashedTierList& list, CaseRange r) {
  for (int i = list.count - 1; i >= 0; --i) {
    RowTier& tier = stack.At(list.tier[i]);
    const double upperRadians = LashAngleToRadians(tier.UpperAngle());
    const double lowerRadians = LashAngleToRadians(tier.LowerAngle());
    const double cosUpper = std::cos(upperRadians);
    const double sinUpper = std::sin(upperRadians);
    const double cosLower = std::cos(lowerRadians);
    const double sinLower = std::sin(lowerRadians);
    SQmOutputInfo& out = stack.Out(list.tier[i]);
    for (std::size_t c = r.from; c < r.to; ++c) {
      out.arrUpperLashHorizontalEnd2[c] = out.arrUpperLashForceEnd2[c] * cosUpper;
      out.arrUpperLashHorizontalEnd1[c] = out.arrUpperLashForceEnd1[c] * cosUpper;
      out.arrLowerLashHorizontalEnd1[c] = out.arrLowerLashForceEnd1[c] * cosLower;
      out.arrLowerLashHorizontalEnd2[c] = out.arrLowerLashForceEnd2[c] * cosLower;
      out.arrUpperLashVerticalEnd2[c] = out.arrUpperLashForceEnd2[c] * sinUpper;
      out.arrUpperLashVerticalEnd1[c] = out.arrUpperLashForceEnd1[c] * sinUpper;
      out.arrLowerLashVerticalEnd1[c] = out.arrLowerLashForceEnd1[c] * sinLower;
      out.arrLowerLashVerticalEnd2[c] = out.arrLowerLashForceEnd2[c] * sinLower;
    }
  }
}

// Which container ends a step computes: both, or End2 alone after the second
// stage, which changes End2 components only.
enum class Ends { Both, End2Only };

// The per-tier terms of the cases of r of the lowest `tiers` loaded tiers;
// with Ends::End2Only the terms of End1 are left as they are.
void GatherTerms(const RowView& stack, CaseRange r, std::vector<CaseTerms>& terms, Ends ends,
                 std::size_t tiers) {
  if (terms.size() != stack.Size()) terms.resize(stack.Size());
  for (std::size_t s = 0; s < tiers; ++s) {
    const SQmOutputInfo& out = stack.AtIndex(s).node->GetOutput();
    CaseTerms& v = terms[s];
    for (std::size_t c = r.from; c < r.to; ++c) {
      v.vertical[c] = out.arrVerticalForce[c];
      v.net2[c] = v.vertical[c] - out.arrUpperLashVerticalEnd2[c] - out.arrLowerLashVerticalEnd2[c];
      v.transverse2[c] =
          out.arrTransverseForce[c] - out.arrUpperLashHorizontalEnd2[c] - out.arrLowerLashHorizontalEnd2[c];
      v.shear2[c] = out.arrWindForce[c] + out.arrTransverseInertiaForce[c] -
                    out.arrUpperLashHorizontalEnd2[c] - out.arrLowerLashHorizontalEnd2[c];
    }
    if (ends == Ends::End2Only) continue;
    for (std::size_t c = r.from; c < r.to; ++c) {
      v.net1[c] = v.vertical[c] - out.arrUpperLashVerticalEnd1[c] - out.arrLowerLashVerticalEnd1[c];
      v.transverse1[c] =
          out.arrTransverseForce[c] - out.arrUpperLashHorizontalEnd1[c] - out.arrLowerLashHorizontalEnd1[c];
      v.shear1[c] = out.arrWindForce[c] + out.arrTransverseInertiaForce[c] -
                    out.arrUpperLashHorizontalEnd1[c] - out.arrLowerLashHorizontalEnd1[c];
    }
  }
}

// Sets the sums of the cases of r to 0.0; with Ends::End2Only only w, w2All,
// w2A and ot2.
void ClearSums(CaseRange r, Ends ends, CaseVerticalSums& acc) {
  for (std::size_t c = r.from; c < r.to; ++c) {
    acc.w[c] = 0.0;
    acc.w2All[c] = 0.0;
    acc.w2A[c] = 0.0;
    acc.ot2[c] = 0.0;
  }
  if (ends == Ends::End2Only) return;
  for (std::size_t c = r.from; c < r.to; ++c) {
    acc.w1All[c] = 0.0;
    acc.w1A[c] = 0.0;
    acc.w1B[c] = 0.0;
    acc.w2B[c] = 0.0;
    acc.ot1[c] = 0.0;
  }
}

// The vertical sums of loaded tier i over the tiers from i upwards. With
// Ends::End2Only only w, w2All, w2A and ot2 are formed, the others are left
// as they are.
void SumVerticalOfTier(const RowView& stack, const std::vector<CaseTerms>& terms, std::size_t i, CaseRange r,
                       Ends ends, CaseVerticalSums& acc) {
  const std::size_t n = stack.Size();
  const bool both = ends == Ends::Both;
  ClearSums(r, ends, acc);
  const bool withSelections = stack.HasA() && stack.HasB();
  double lever = 0.0;
  for (std::size_t s = i; s < n; ++s) {
    const RowTier& tier = stack.AtIndex(s);
    const CaseTerms& v = terms[s];
    lever += tier.level;
    const double dist = tier.dist;
    for (std::size_t c = r.from; c < r.to; ++c) {
      acc.w[c] += v.vertical[c];
      acc.w2All[c] += v.net2[c];
      acc.ot2[c] += v.transverse2[c] * lever / dist;
    }
    if (both) {
      for (std::size_t c = r.from; c < r.to; ++c) {
        acc.w1All[c] += v.net1[c];
        acc.ot1[c] += v.transverse1[c] * lever / dist;
      }
    }
    if (!withSelections) continue;
    const Cases& a2 = tier.lashA ? v.net2 : v.vertical;
    for (std::size_t c = r.from; c < r.to; ++c) acc.w2A[c] += a2[c];
    if (!both) continue;
    const Cases& a1 = tier.lashA ? v.net1 : v.vertical;
    const Cases& b1 = tier.lashB0 ? v.net1 : v.vertical;
    const Cases& b2 = tier.lashB0 ? v.net2 : v.vertical;
    for (std::size_t c = r.from; c < r.to; ++c) {
      acc.w1A[c] += a1[c];
      acc.w1B[c] += b1[c];
      acc.w2B[c] += b2[c];
    }
  }
}

// The vertical sums of every loaded tier from the tier upwards; zero for
// tiers of weight 0 and for stacks without bLashA and bLashB.
void SumVertical(const RowView& stack, const std::vector<CaseTerms>& terms, CaseRange r,
                 std::vector<CaseVerticalSums>& sums) {
  const std::size_t n = stack.Size();
  if (sums.size() != n) sums.resize(n);
  const bool fromTerms = stack.HasA() || stack.HasB();
  for (std::size_t i = 0; i < n; ++i) {
    CaseVerticalSums& acc = sums[i];
    if (fromTerms && stack.AtIndex(i).node->GetInfo().dWeight != 0.0)
      SumVerticalOfTier(stack, terms, i, r, Ends::Both, acc);
    else
      ClearSums(r, Ends::Both, acc);
  }
}

// The End2 sums of every tier, loaded or not, after the second stage has
// changed the components of the lowest `tiers` loaded tiers: formed anew for
// those tiers and for the tiers above them that the first stage left at zero.
// The others keep the first stage's sums, which their terms, unchanged, give
// again.
void SumVerticalEnd2AfterSecondStage(const RowView& stack, const std::vector<CaseTerms>& terms, CaseRange r,
                                     std::size_t tiers, std::vector<CaseVerticalSums>& sums) {
  const std::size_t n = stack.Size();
  if (sums.size() != n) sums.resize(n);
  const bool firstStageSums = stack.HasA() || stack.HasB();
  for (std::size_t i = 0; i < n; ++i) {
    if (i >= tiers && firstStageSums && stack.AtIndex(i).node->GetInfo().dWeight != 0.0) continue;
    SumVerticalOfTier(stack, terms, i, r, Ends::End2Only, sums[i]);
  }
}

// sum[c] = terms[i].*field[c] + terms[i + 1].*field[c] + ..., added upwards
// from 0.0, for the cases of r.
void SumUpwards(const std::vector<CaseTerms>& terms, std::size_t i, Cases CaseTerms::*field, CaseRange r,
                Cases& sum) {
  for (std::size_t c = r.from; c < r.to; ++c) sum[c] = 0.0;
  // Each tier is summed afresh. A running total from the top down would add in another order, and
  // floating-point results could differ in the last digits.
  for (std::size_t u = i; u < terms.size(); ++u) {
    const Cases& term = terms[u].*field;
    for (std::size_t c = r.from; c < r.to; ++c) sum[c] += term[c];
  }
}

// The lifting relief of tier t and the tiers above it, added upwards from 0.0.
double LiftingReliefFrom(const RowView& stack, int t) {
  double relief = 0.0;
  for (int u = t; u < stack.End(); ++u) relief += stack.At(u).lashD ? kLiftingRelief : 0.0;
  return relief;
}

// The lifting force of both ends of every loaded tier, less the lifting
// relief of the tier and the tiers above it when the End2 force lifts. The
// relief was written alike for every case of the pass, so its sum is formed
// once, in the same order.
void ComputeLiftingForces(RowView& stack, const std::vector<CaseVerticalSums>& sums, CaseRange r) {
  const bool fromSums = stack.HasA() || stack.HasB();
  if (!fromSums && !stack.HasD()) return;
  for (int t = stack.End() - 1; t >= stack.First(); --t) {
    if (stack.At(t).node->GetInfo().dWeight == 0.0) continue;
    SQmOutputInfo& out = stack.Out(t);
    const double relief = LiftingReliefFrom(stack, t);

    if (!fromSums) {
      // The unlashed lifting force as it is, for both ends.
      for (std::size_t c = r.from; c < r.to; ++c) {
        const double p = out.arrLiftingForce[c];
        const double relieved = p - relief;
        out.arrLiftingForceEnd2[c] = p > 0.0 ? relieved : p;
        out.arrLiftingForceEnd1[c] = p > 0.0 ? relieved : p;
      }
      continue;
    }
    const CaseVerticalSums& s = sums[static_cast<std::size_t>(t - stack.First())];
    const Cases& w2 = !stack.HasA() ? s.w2All : (!stack.HasB() ? s.w : s.w2B);
    const Cases& w1 = !stack.HasA() ? s.w1All : (!stack.HasB() ? s.w : s.w1B);
    for (std::size_t c = r.from; c < r.to; ++c) {
      const double p2 = w2[c] + s.ot2[c];
      const double p1 = w1[c] + s.ot1[c];
      const double relieved2 = p2 - relief;
      const double relieved1 = p1 - relief;
      // The sign of the End2 candidate decides for both ends.
      out.arrLiftingForceEnd2[c] = p2 > 0.0 ? relieved2 : p2;
      out.arrLiftingForceEnd1[c] = p2 > 0.0 ? relieved1 : p1;
    }
  }
}

// The End2 lifting force of every tier of the cases that changed marks, from
// the sums of the second-stage components: the net vertical force and the
// End2 overturning reaction of the tier and the tiers above it, less their
// lifting relief when that lifts. The first stage has written the relief of
// every tier alike for each of its cases, as LiftingReliefFrom sums it.
void ComputeSecondStageLifting(RowView& stack, const std::vector<CaseVerticalSums>& sums, CaseRange r,
                               const CaseFlags& changed) {
  const int first = stack.First();
  const int end = stack.End();
  for (int u = first; u < end; ++u) {
    const double relief = LiftingReliefFrom(stack, u);
    const CaseVerticalSums& s = sums[static_cast<std::size_t>(u - first)];
    Cases& lifting = stack.Out(u).arrLiftingForceEnd2;
    for (std::size_t c = r.from; c < r.to; ++c) {
      const double p2 = s.w2All[c] + s.ot2[c];
      const double relieved = p2 > 0.0 ? p2 - relief : p2;
      lifting[c] = changed[c] != 0 ? relieved : lifting[c];
    }
  }
}

// The racking forces of both ends (the net transverse force of the tiers from
// t to the top) and the shear forces, summed upwards, of the lowest `tiers`
// loaded tiers.
void ComputeRackingAndShearForces(RowView& stack, const std::vector<CaseTerms>& terms, CaseRange r, Ends ends,
                                  std::size_t tiers) {
  Cases shear1;
  Cases shear2;
  for (std::size_t i = tiers; i-- > 0;) {
    SQmOutputInfo& out = stack.AtIndex(i).node->Output();
    if (ends == Ends::Both) SumUpwards(terms, i, &CaseTerms::transverse1, r, out.arrRackingForceEnd1);
    SumUpwards(terms, i, &CaseTerms::transverse2, r, out.arrRackingForceEnd2);
    if (ends == Ends::Both) SumUpwards(terms, i, &CaseTerms::shear1, r, shear1);
    SumUpwards(terms, i, &CaseTerms::shear2, r, shear2);
    for (std::size_t c = r.from; c < r.to; ++c) {
      out.arrTransverseShearEnd2[c] = kShearShare * shear2[c];
      out.arrShearForceEnd2[c] = std::sqrt(std::pow(out.arrLongitudinalForce[c], 2.0) +
                                           std::pow(out.arrTransverseShearEnd2[c], 2.0));
    }
    if (ends == Ends::End2Only) continue;
    for (std::size_t c = r.from; c < r.to; ++c) {
      out.arrTransverseShearEnd1[c] = kShearShare * shear1[c];
      out.arrShearForceEnd1[c] = std::sqrt(std::pow(out.arrLongitudinalForce[c], 2.0) +
                                           std::pow(out.arrTransverseShearEnd1[c], 2.0));
    }
  }
}

// The bottom and top corner loads of the loaded tiers among the lowest
// `tiers`; with Ends::End2Only those of End1 are left as they are.
void ComputeCornerLoads(RowView& stack, const std::vector<CaseVerticalSums>& sums, CaseRange r, Ends ends,
                        std::size_t tiers) {
  const bool fromSums = stack.HasA() || stack.HasB();
  const bool both = ends == Ends::Both;
  const int end = stack.First() + static_cast<int>(tiers);
  for (int t = end - 1; t >= stack.First(); --t) {
    if (stack.At(t).node->GetInfo().dWeight == 0.0) continue;
    SQmOutputInfo& out = stack.Out(t);
    if (!fromSums) {
      if (!stack.HasD()) continue;
      for (std::size_t c = r.from; c < r.to; ++c) out.arrCornerLoadBottomEnd2[c] = out.arrCornerLoadBottom[c];
      if (!both) continue;
      for (std::size_t c = r.from; c < r.to; ++c) out.arrCornerLoadBottomEnd1[c] = out.arrCornerLoadBottom[c];
      continue;
    }
    const CaseVerticalSums& s = sums[static_cast<std::size_t>(t - stack.First())];
    const Cases& w2 = !stack.HasA() ? s.w : (!stack.HasB() ? s.w2All : s.w2A);
    for (std::size_t c = r.from; c < r.to; ++c) out.arrCornerLoadBottomEnd2[c] = w2[c] - s.ot2[c];
    if (!both) continue;
    const Cases& w1 = !stack.HasA() ? s.w : (!stack.HasB() ? s.w1All : s.w1A);
    for (std::size_t c = r.from; c < r.to; ++c) out.arrCornerLoadBottomEnd1[c] = w1[c] - s.ot1[c];
  }
  for (int t = std::min(end, stack.End() - 1) - 1; t >= stack.First(); --t) {
    if (stack.At(t).node->GetInfo().dWeight == 0.0) continue;
    const SQmOutputInfo& above = stack.Out(t + 1);
    SQmOutputInfo& out = stack.Out(t);
    if (!stack.At(t).lashA) {
      for (std::size_t c = r.from; c < r.to; ++c)
        out.arrCornerLoadTopEnd2[c] = above.arrCornerLoadBottomEnd2[c];
      if (!both) continue;
      for (std::size_t c = r.from; c < r.to; ++c)
        out.arrCornerLoadTopEnd1[c] = above.arrCornerLoadBottomEnd1[c];
    } else {
      for (std::size_t c = r.from; c < r.to; ++c) {
        out.arrCornerLoadTopEnd2[c] = above.arrCornerLoadBottomEnd2[c] - out.arrUpperLashVerticalEnd2[c] -
                                      out.arrLowerLashVerticalEnd2[c];
      }
      if (!both) continue;
      for (std::size_t c = r.from; c < r.to; ++c) {
        out.arrCornerLoadTopEnd1[c] = above.arrCornerLoadBottomEnd1[c] - out.arrUpperLashVerticalEnd1[c] -
                                      out.arrLowerLashVerticalEnd1[c];
      }
    }
  }
}

// The loops of AnalyseFirstStageOfCases for each instruction set, internal to
// this file together with the choice between the versions.
TAVO_CASE_LOOPS void AnalyseFirstStageOfCasesKernel(RowView& stack, const LashedTierList& list,
                                                    const DoubleMatrix& inverse1,
                                                    const DoubleMatrix& inverse2, int from, int to,
                                                    LashedCaseRoom& room) {
  std::vector<CaseVerticalSums>& sums = room.sums;
  if (from >= to || list.count == 0) {
    sums.assign(stack.Size(), CaseVerticalSums{});
    return;
  }
  const CaseRange r{static_cast<std::size_t>(from), static_cast<std::size_t>(to)};

  Cases x1[3] = {};
  Cases x2[3] = {};
  SolveEnd(stack, list, inverse1, &SQmTierInfo::dRackStiffness1, r, x1);
  SolveEnd(stack, list, inverse2, &SQmTierInfo::dRackStiffness2, r, x2);
  RecoverRodForces(stack, list, x1, x2, r);
  WriteLiftingRelief(stack, r);
  ResolveComponents(stack, list, r);

  std::vector<CaseTerms>& terms = room.terms;
  const std::size_t n = stack.Size();
  GatherTerms(stack, r, terms, Ends::Both, n);
  SumVertical(stack, terms, r, sums);
  ComputeLiftingForces(stack, sums, r);
  ComputeRackingAndShearForces(stack, terms, r, Ends::Both, n);
  ComputeCornerLoads(stack, sums, r, Ends::Both, n);
}

TAVO_CASE_LOOPS void SecondStageForcesOfCasesKernel(RowView& stack, int from, int to, int changedEnd,
                                                    const CaseFlags& changed, LashedCaseRoom& room) {
  if (from >= to) return;
  const CaseRange r{static_cast<std::size_t>(from), static_cast<std::size_t>(to)};
  // The terms, racking and shear forces and corner loads of the tiers above
  // the changed ones are formed from their own components and those of the
  // tiers above them: the first stage's stay as they are.
  const std::size_t tiers = static_cast<std::size_t>(changedEnd - stack.First());
  GatherTerms(stack, r, room.terms, Ends::End2Only, tiers);
  SumVerticalEnd2AfterSecondStage(stack, room.terms, r, tiers, room.sums);
  ComputeSecondStageLifting(stack, room.sums, r, changed);
  ComputeRackingAndShearForces(stack, room.terms, r, Ends::End2Only, tiers);
  ComputeCornerLoads(stack, room.sums, r, Ends::End2Only, tiers);
}

}  // namespace

void AnalyseFirstStageOfCases(RowView& stack, const LashedTierList& list, const DoubleMatrix& inverse1,
                              const DoubleMatrix& inverse2, int from, int to, LashedCaseRoom& room) {
  AnalyseFirstStageOfCasesKernel(stack, list, inverse1, inverse2, from, to, room);
}

void SecondStageForcesOfCases(RowView& stack, int from, int to, int changedEnd, const CaseFlags& changed,
                              LashedCaseRoom& room) {
  SecondStageForcesOfCasesKernel(stack, from, to, changedEnd, changed, room);
}

}  // namespace TavoCalc
