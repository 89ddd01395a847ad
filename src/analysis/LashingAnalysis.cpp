#include "analysis/LashingAnalysis.h"

#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Entities.h>

#include <cmath>
#include <vector>

#include "analysis/Evaluation.h"
#include "analysis/LashedCases.h"
#include "analysis/LashedStack.h"
#include "analysis/LinearSolver.h"
#include "analysis/SecondStage.h"

namespace TavoCalc {
namespace {

constexpr double kLiftingRelief = 150.0;
constexpr double kShearShare = 0.55;

// Effective stiffness of the lashings of a tier, each rod in series with the
// support stiffness unless that counts as zero.
double EffectiveStiffness(const StackTier& tier, double support, bool supportIsZero) {
  const double ku = tier.upperStiffness;
  const double kl = tier.lowerStiffness;
  if (supportIsZero) return ku + kl;
  return ku * support / (ku + support) + kl * support / (kl + support);
}

// The inverse of the flexibility matrix of one container end's lashing
// system, given the racking stiffness of each listed tier at that end. It
// depends on the stiffnesses and the lashed tiers only, so one inversion
// serves every load case; the elimination of a matrix never reads the
// right-hand side.
DoubleMatrix InvertEndFlexibility(const StackView& stack, const LashedTierList& list, const double (&k)[3],
                                  double SQmTierInfo::*rackStiffness) {
  const int n = list.count;
  double flexibility[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < n; ++i) {
    for (int u = stack.first; u <= list.tier[i]; ++u)
      flexibility[i] += 1.0 / (stack.At(u).node->GetInfo().*rackStiffness);
  }
  DoubleMatrix inverse(n, n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) inverse[i][j] = flexibility[i < j ? i : j];
    inverse[i][i] = flexibility[i] + 1.0 / k[i];
  }
  DoubleMatrix unused(n, 1);
  gaussj(inverse, unused);
  return inverse;
}

// The lashed tiers of a stack and the inverted lashing systems of both
// container ends, the same for every load case.
struct LashingSystem {
  LashedTierList list;
  DoubleMatrix inverse1{0, 0};
  DoubleMatrix inverse2{0, 0};
};

LashingSystem MakeLashingSystem(const StackView& stack) {
  LashingSystem system;
  system.list = FindLashedTiers(stack);
  const LashedTierList& list = system.list;
  if (list.count == 0) return system;

  const double support = stack.bay->dLashSupportStiffness;
  const bool supportIsZero = list.count == 1 ? std::fabs(support) < 0.0001 : support == 0.0;
  double k[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < list.count; ++i)
    k[i] = EffectiveStiffness(stack.At(list.tier[i]), support, supportIsZero);
  system.inverse1 = InvertEndFlexibility(stack, list, k, &SQmTierInfo::dRackStiffness1);
  system.inverse2 = InvertEndFlexibility(stack, list, k, &SQmTierInfo::dRackStiffness2);
  return system;
}

// Solves the lashing system of one container end for case c: the horizontal
// force taken by the lashings of every listed tier.
DoubleMatrix SolveEnd(const StackView& stack, const LashedTierList& list, const DoubleMatrix& inverse, int c,
                      double SQmTierInfo::*rackStiffness) {
  const int n = list.count;
  DoubleMatrix delta(n, 1);
  for (int i = 0; i < n; ++i) {
    double deflection = 0.0;
    for (int u = stack.first; u <= list.tier[i]; ++u) {
      const CTavoEntTier& tier = *stack.At(u).node;
      deflection += tier.GetOutput().arrRackingForce[c] / (tier.GetInfo().*rackStiffness);
    }
    delta[i][0] = deflection;
  }
  DoubleMatrix x(n, 1);
  MatrixVectorProduct(n, inverse, delta, x);
  return x;
}

// Axial rod forces of both ends at every corner of the listed tiers, and the
// tiers' lashing forces of case c.
void RecoverRodForces(StackView& stack, const LashedTierList& list, const DoubleMatrix& x1,
                      const DoubleMatrix& x2, int c) {
  for (int i = 0; i < list.count; ++i) {
    StackTier& tier = stack.At(list.tier[i]);
    const double ku = tier.upperStiffness;
    const double kl = tier.lowerStiffness;
    double d1 = 0.0;
    double d2 = 0.0;
    if (ku + kl != 0.0) {
      d1 = x1[i][0] / (ku + kl);
      d2 = x2[i][0] / (ku + kl);
    }
    for (int corner = 0; corner < 2; ++corner) {
      // The angles are read again for each corner: a corner with lifting
      // relief (bLashD 1) has its own set to 0 and then takes no force.
      tier.upperTrig.Set(LashAngleToRadians(tier.UpperAngle()));
      tier.lowerTrig.Set(LashAngleToRadians(tier.LowerAngle()));
      const double cosUpper = tier.upperTrig.Cos();
      const double cosLower = tier.lowerTrig.Cos();
      SQmLashInfo& lash = *tier.lash[corner];
      if (lash.bLashD == 1) {
        lash.dUpperForceEnd1 = 0.0;
        lash.dLowerForceEnd1 = 0.0;
        lash.dUpperForceEnd2 = 0.0;
        lash.dLowerForceEnd2 = 0.0;
        lash.dUpperAngle = 0.0;
        lash.dLowerAngle = 0.0;
      } else {
        lash.dUpperForceEnd1 = d1 * ku / cosUpper;
        lash.dLowerForceEnd1 = d1 * kl / cosLower;
        lash.dUpperForceEnd2 = d2 * ku / cosUpper;
        lash.dLowerForceEnd2 = d2 * kl / cosLower;
      }
    }
    const SQmLashInfo& l0 = *tier.lash[0];
    const SQmLashInfo& l1 = *tier.lash[1];
    SQmOutputInfo& out = tier.node->Output();
    out.arrLowerLashForceEnd1[c] = l0.dLowerForceEnd1 != 0.0 ? l0.dLowerForceEnd1 : l1.dLowerForceEnd1;
    out.arrUpperLashForceEnd1[c] = l0.dUpperForceEnd1 != 0.0 ? l0.dUpperForceEnd1 : l1.dUpperForceEnd1;
    out.arrLowerLashForceEnd2[c] = l0.dLowerForceEnd2 != 0.0 ? l0.dLowerForceEnd2 : l1.dLowerForceEnd2;
    out.arrUpperLashForceEnd2[c] = l0.dUpperForceEnd2 != 0.0 ? l0.dUpperForceEnd2 : l1.dUpperForceEnd2;
  }
}

void WriteLiftingRelief(StackView& stack, int c) {
  for (int t = stack.end - 1; t >= stack.first; --t) {
    const double relief = stack.At(t).lashD ? kLiftingRelief : 0.0;
    stack.Out(t).arrLiftingReliefEnd1[c] = relief;
    stack.Out(t).arrLiftingReliefEnd2[c] = relief;
  }
}

void ResolveComponents(StackView& stack, const LashedTierList& list, int c) {
  for (int i = list.count - 1; i >= 0; --i) {
    StackTier& tier = stack.At(list.tier[i]);
    tier.upperTrig.Set(LashAngleToRadians(tier.UpperAngle()));
    tier.lowerTrig.Set(LashAngleToRadians(tier.LowerAngle()));
    const AngleTrig& upper = tier.upperTrig;
    const AngleTrig& lower = tier.lowerTrig;
    SQmOutputInfo& out = stack.Out(list.tier[i]);
    out.arrUpperLashHorizontalEnd2[c] = out.arrUpperLashForceEnd2[c] * upper.Cos();
    out.arrUpperLashHorizontalEnd1[c] = out.arrUpperLashForceEnd1[c] * upper.Cos();
    out.arrLowerLashHorizontalEnd1[c] = out.arrLowerLashForceEnd1[c] * lower.Cos();
    out.arrLowerLashHorizontalEnd2[c] = out.arrLowerLashForceEnd2[c] * lower.Cos();
    out.arrUpperLashVerticalEnd2[c] = out.arrUpperLashForceEnd2[c] * upper.Sin();
    out.arrUpperLashVerticalEnd1[c] = out.arrUpperLashForceEnd1[c] * upper.Sin();
    out.arrLowerLashVerticalEnd1[c] = out.arrLowerLashForceEnd1[c] * lower.Sin();
    out.arrLowerLashVerticalEnd2[c] = out.arrLowerLashForceEnd2[c] * lower.Sin();
  }
}

// Which container ends a step computes: both, or End2 alone after the second
// stage, which changes End2 components only (End1 would come out the same).
enum class Ends { Both, End2Only };

// Racking forces of both ends: the net transverse force of the tiers from t
// to the top, summed upwards.
void ComputeRackingForces(StackView& stack, int c, Ends ends = Ends::Both) {
  std::vector<EndTerms>& net = stack.endScratch;
  net.resize(stack.tiers.size());
  for (std::size_t i = 0; i < net.size(); ++i) {
    const SQmOutputInfo& out = stack.tiers[i].node->GetOutput();
    net[i].end1 =
        out.arrTransverseForce[c] - out.arrUpperLashHorizontalEnd1[c] - out.arrLowerLashHorizontalEnd1[c];
    net[i].end2 =
        out.arrTransverseForce[c] - out.arrUpperLashHorizontalEnd2[c] - out.arrLowerLashHorizontalEnd2[c];
  }
  for (std::size_t i = net.size(); i-- > 0;) {
    const EndTerms racking = SumUpwards(net, i);
    SQmOutputInfo& out = stack.tiers[i].node->Output();
    if (ends == Ends::Both) out.arrRackingForceEnd1[c] = racking.end1;
    out.arrRackingForceEnd2[c] = racking.end2;
  }
}

void ComputeShearForces(StackView& stack, int c, Ends ends = Ends::Both) {
  std::vector<EndTerms>& net = stack.endScratch;
  net.resize(stack.tiers.size());
  for (std::size_t i = 0; i < net.size(); ++i) {
    const SQmOutputInfo& out = stack.tiers[i].node->GetOutput();
    net[i].end1 = out.arrWindForce[c] + out.arrTransverseInertiaForce[c] - out.arrUpperLashHorizontalEnd1[c] -
                  out.arrLowerLashHorizontalEnd1[c];
    net[i].end2 = out.arrWindForce[c] + out.arrTransverseInertiaForce[c] - out.arrUpperLashHorizontalEnd2[c] -
                  out.arrLowerLashHorizontalEnd2[c];
  }
  for (std::size_t i = net.size(); i-- > 0;) {
    const EndTerms sum = SumUpwards(net, i);
    SQmOutputInfo& out = stack.tiers[i].node->Output();
    out.arrTransverseShearEnd2[c] = kShearShare * sum.end2;
    out.arrShearForceEnd2[c] =
        std::sqrt(std::pow(out.arrLongitudinalForce[c], 2.0) + std::pow(out.arrTransverseShearEnd2[c], 2.0));
    if (ends == Ends::End2Only) continue;
    out.arrTransverseShearEnd1[c] = kShearShare * sum.end1;
    out.arrShearForceEnd1[c] =
        std::sqrt(std::pow(out.arrLongitudinalForce[c], 2.0) + std::pow(out.arrTransverseShearEnd1[c], 2.0));
  }
}

// The vertical sums of every loaded tier from the current components; not
// needed, and left at 0, without bLashA and bLashB.
const std::vector<VerticalSums>& SumsForVerticalSteps(StackView& stack, int c) {
  if (!stack.hasA && !stack.hasB) {
    stack.sumScratch.assign(stack.tiers.size(), VerticalSums{});
    return stack.sumScratch;
  }
  return ComputeAllVerticalSums(stack, c, true);
}

void ComputeCornerLoads(StackView& stack, const std::vector<VerticalSums>& sums, int c) {
  for (int t = stack.end - 1; t >= stack.first; --t) {
    if (stack.At(t).node->GetInfo().dWeight == 0.0) continue;
    SQmOutputInfo& out = stack.Out(t);
    if (!stack.hasA && !stack.hasB) {
      if (stack.hasD) {
        out.arrCornerLoadBottomEnd2[c] = out.arrCornerLoadBottom[c];
        out.arrCornerLoadBottomEnd1[c] = out.arrCornerLoadBottom[c];
      }
      continue;
    }
    const VerticalSums& s = sums[static_cast<std::size_t>(t - stack.first)];
    if (!stack.hasA) {
      out.arrCornerLoadBottomEnd2[c] = s.w - s.ot2;
      out.arrCornerLoadBottomEnd1[c] = s.w - s.ot1;
    } else if (!stack.hasB) {
      out.arrCornerLoadBottomEnd2[c] = s.w2All - s.ot2;
      out.arrCornerLoadBottomEnd1[c] = s.w1All - s.ot1;
    } else {
      out.arrCornerLoadBottomEnd2[c] = s.w2A - s.ot2;
      out.arrCornerLoadBottomEnd1[c] = s.w1A - s.ot1;
    }
  }
  for (int t = stack.end - 2; t >= stack.first; --t) {
    if (stack.At(t).node->GetInfo().dWeight == 0.0) continue;
    const SQmOutputInfo& above = stack.Out(t + 1);
    SQmOutputInfo& out = stack.Out(t);
    if (!stack.At(t).lashA) {
      out.arrCornerLoadTopEnd2[c] = above.arrCornerLoadBottomEnd2[c];
      out.arrCornerLoadTopEnd1[c] = above.arrCornerLoadBottomEnd1[c];
    } else {
      out.arrCornerLoadTopEnd2[c] = above.arrCornerLoadBottomEnd2[c] - out.arrUpperLashVerticalEnd2[c] -
                                    out.arrLowerLashVerticalEnd2[c];
      out.arrCornerLoadTopEnd1[c] = above.arrCornerLoadBottomEnd1[c] - out.arrUpperLashVerticalEnd1[c] -
                                    out.arrLowerLashVerticalEnd1[c];
    }
  }
}

void ComputeLiftingForces(StackView& stack, const std::vector<VerticalSums>& sums, int c) {
  std::vector<EndTerms>& reliefs = stack.endScratch;
  reliefs.resize(stack.tiers.size());
  for (std::size_t i = 0; i < reliefs.size(); ++i) {
    const SQmOutputInfo& out = stack.tiers[i].node->GetOutput();
    reliefs[i].end1 = out.arrLiftingReliefEnd1[c];
    reliefs[i].end2 = out.arrLiftingReliefEnd2[c];
  }
  for (int t = stack.end - 1; t >= stack.first; --t) {
    if (stack.At(t).node->GetInfo().dWeight == 0.0) continue;
    SQmOutputInfo& out = stack.Out(t);
    double p2 = 0.0;
    double p1 = 0.0;
    if (!stack.hasA && !stack.hasB) {
      if (!stack.hasD) continue;
      p2 = out.arrLiftingForce[c];
      p1 = out.arrLiftingForce[c];
    } else {
      const VerticalSums& s = sums[static_cast<std::size_t>(t - stack.first)];
      if (!stack.hasA) {
        p2 = s.w2All + s.ot2;
        p1 = s.w1All + s.ot1;
      } else if (!stack.hasB) {
        p2 = s.w + s.ot2;
        p1 = s.w + s.ot1;
      } else {
        p2 = s.w2B + s.ot2;
        p1 = s.w1B + s.ot1;
      }
    }
    const EndTerms relief = SumUpwards(reliefs, static_cast<std::size_t>(t - stack.first));
    const double relief2 = relief.end2;
    const double relief1 = relief.end1;
    // The sign of the End2 candidate decides for both ends.
    if (p2 > 0.0) {
      out.arrLiftingForceEnd2[c] = p2 - relief2;
      out.arrLiftingForceEnd1[c] = p1 - relief1;
    } else {
      out.arrLiftingForceEnd2[c] = p2;
      out.arrLiftingForceEnd1[c] = p1;
    }
  }
}

// The second stage of case c where the rule edition, the bay and the case
// call for it, and the final vertical adjustment. For the cases computed side
// by side, plan is the stack's second-stage plan and firstStageSums are the
// vertical sums of the first stage; else both are null.
void AnalyseLaterStages(StackView& stack, int c, const SecondStagePlan* plan,
                        const std::vector<CaseVerticalSums>* firstStageSums) {
  if (stack.ruleEdition < 1) return;
  // A second stage that finds no lifting lashing changes nothing: the case
  // keeps its first-stage results.
  if (SecondStageCondition(stack, c) && stack.bay->bSecondStage != 0 &&
      (plan ? plan->Run(stack, c) : SecondStage(stack, c))) {
    if (firstStageSums) LoadVerticalSumsOfCase(*firstStageSums, c, stack.sumScratch);
    // The second stage changes End2 components only: the End1 sums of the
    // first stage stand, the End2 sums are those of the lifting step. The
    // End1 racking and shear forces would come out as the first stage left
    // them.
    const std::vector<VerticalSums>& secondSums = SecondStageLifting(stack, c);
    ComputeRackingForces(stack, c, Ends::End2Only);
    ComputeShearForces(stack, c, Ends::End2Only);
    ComputeCornerLoads(stack, secondSums, c);
  }
  FinalVerticalAdjustment(stack, c);
}

// One load case of the stack with at least one lashed tier.
void AnalyseCase(StackView& stack, const LashingSystem& system, int c) {
  const LashedTierList& list = system.list;
  const DoubleMatrix x1 = SolveEnd(stack, list, system.inverse1, c, &SQmTierInfo::dRackStiffness1);
  const DoubleMatrix x2 = SolveEnd(stack, list, system.inverse2, c, &SQmTierInfo::dRackStiffness2);
  RecoverRodForces(stack, list, x1, x2, c);
  WriteLiftingRelief(stack, c);
  ResolveComponents(stack, list, c);

  // Lifting, racking, shear and corner loads read the same components; the
  // second stage finds the case's vertical sums in the stack's scratch room.
  const std::vector<VerticalSums>& sums = SumsForVerticalSteps(stack, c);
  ComputeLiftingForces(stack, sums, c);
  ComputeRackingForces(stack, c);
  ComputeShearForces(stack, c);
  ComputeCornerLoads(stack, sums, c);
  AnalyseLaterStages(stack, c, nullptr, nullptr);
}

}  // namespace

void AnalyseLashedStack(int bay, int row) {
  StackView stack = MakeStackView(bay, row);
  const int cases = TavoCatalog::CaseCount(stack.ruleEdition);
  const LashingSystem system = MakeLashingSystem(stack);
  if (system.list.count == 0) return;

  // Case 0 sets the lashing angles of the corners with lifting relief to 0;
  // the other cases read the angles as case 0 leaves them.
  AnalyseCase(stack, system, 0);
  const SecondStagePlan plan(stack);
  if (stack.ruleEdition >= 1 && stack.bay->bSecondStage != 0 && plan.Singular()) {
    // The first case whose second stage gets to its system raises; case by
    // case, the cases before it keep all their results.
    for (int t = stack.first; t < stack.end; ++t) ComputeLashedRatios(*stack.bay, *stack.At(t).node, 0);
    for (int c = 1; c < cases; ++c) {
      AnalyseCase(stack, system, c);
      for (int t = stack.first; t < stack.end; ++t) ComputeLashedRatios(*stack.bay, *stack.At(t).node, c);
    }
    return;
  }

  // The other cases side by side: nothing of one case reads another case's
  // results.
  std::vector<CaseVerticalSums> sums;
  AnalyseFirstStageOfCases(stack, system.list, system.inverse1, system.inverse2, 1, cases, sums);
  for (int c = 1; c < cases; ++c) AnalyseLaterStages(stack, c, &plan, &sums);
  for (int t = stack.first; t < stack.end; ++t)
    ComputeLashedRatiosOfCases(*stack.bay, *stack.At(t).node, cases);
}

void AnalyseLashedBay(int bay) {
  CTavoEntBay& bayNode = theShip().Bay(bay);
  for (std::size_t r = 0; r < bayNode.RowCount(); ++r) {
    if (bayNode.Row(r).GetInfo().nEndTier != 0) AnalyseLashedStack(bay, static_cast<int>(r));
  }
}

}  // namespace TavoCalc
