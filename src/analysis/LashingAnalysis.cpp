#include "analysis/LashingAnalysis.h"

#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Entities.h>

#include <cmath>

#include "analysis/Evaluation.h"
#include "analysis/LashedStack.h"
#include "analysis/LinearSolver.h"
#include "analysis/SecondStage.h"

namespace TavoCalc {
namespace {

constexpr double kLiftingRelief = 150.0;
constexpr double kShearShare = 0.55;

// Effective stiffness of the lashings of a tier, each rod in series with the
// support stiffness unless that counts as zero.
double EffectiveStiffness(const CTavoEntTier& tier, double support, bool supportIsZero) {
  const double ku = UpperStiffnessOf(tier);
  const double kl = LowerStiffnessOf(tier);
  if (supportIsZero) return ku + kl;
  return ku * support / (ku + support) + kl * support / (kl + support);
}

// Solves the lashing system of one container end: the horizontal force taken
// by the lashings of every listed tier, given the racking stiffness of each
// tier at that end.
DoubleMatrix SolveEnd(const CTavoEntRow& row, const LashedTierList& list, const double (&k)[3], int c,
                      double SQmTierInfo::*rackStiffness) {
  const int n = list.count;
  const int first = row.GetInfo().nFirstTier;
  double flexibility[3] = {0.0, 0.0, 0.0};
  double deflection[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < n; ++i) {
    for (int u = first; u <= list.tier[i]; ++u) {
      const CTavoEntTier& tier = row.Tier(u);
      const double stiffness = tier.GetInfo().*rackStiffness;
      flexibility[i] += 1.0 / stiffness;
      deflection[i] += tier.GetOutput().arrRackingForce[c] / stiffness;
    }
  }

  DoubleMatrix m(n, n);
  DoubleMatrix delta(n, 1);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) m[i][j] = flexibility[i < j ? i : j];
    m[i][i] = flexibility[i] + 1.0 / k[i];
    delta[i][0] = deflection[i];
  }
  DoubleMatrix inverse = m;
  DoubleMatrix solution = delta;
  gaussj(inverse, solution);
  DoubleMatrix x(n, 1);
  MatrixVectorProduct(n, inverse, delta, x);
  return x;
}

// Axial rod forces of both ends at every corner of the listed tiers, and the
// tiers' lashing forces of case c.
void RecoverRodForces(CTavoEntRow& row, const LashedTierList& list, const DoubleMatrix& x1,
                      const DoubleMatrix& x2, int c) {
  for (int i = 0; i < list.count; ++i) {
    CTavoEntTier& tier = row.Tier(list.tier[i]);
    const double ku = UpperStiffnessOf(tier);
    const double kl = LowerStiffnessOf(tier);
    double d1 = 0.0;
    double d2 = 0.0;
    if (ku + kl != 0.0) {
      d1 = x1[i][0] / (ku + kl);
      d2 = x2[i][0] / (ku + kl);
    }
    for (int corner = 0; corner < 2; ++corner) {
      // The angles are read again for each corner: a corner with lifting
      // relief (bLashD 1) has its own set to 0 and then takes no force.
      const double cosUpper = std::cos(LashAngleToRadians(UpperAngleOf(tier)));
      const double cosLower = std::cos(LashAngleToRadians(LowerAngleOf(tier)));
      SQmLashInfo& lash = tier.Corner(corner).Lash();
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
    const SQmLashInfo& l0 = tier.Corner(0).GetLashInfo();
    const SQmLashInfo& l1 = tier.Corner(1).GetLashInfo();
    SQmOutputInfo& out = tier.Output();
    out.arrLowerLashForceEnd1[c] = l0.dLowerForceEnd1 != 0.0 ? l0.dLowerForceEnd1 : l1.dLowerForceEnd1;
    out.arrUpperLashForceEnd1[c] = l0.dUpperForceEnd1 != 0.0 ? l0.dUpperForceEnd1 : l1.dUpperForceEnd1;
    out.arrLowerLashForceEnd2[c] = l0.dLowerForceEnd2 != 0.0 ? l0.dLowerForceEnd2 : l1.dLowerForceEnd2;
    out.arrUpperLashForceEnd2[c] = l0.dUpperForceEnd2 != 0.0 ? l0.dUpperForceEnd2 : l1.dUpperForceEnd2;
  }
}

void WriteLiftingRelief(CTavoEntRow& row, int c) {
  const SQmRowInfo& r = row.GetInfo();
  for (int t = r.nEndTier - 1; t >= r.nFirstTier; --t) {
    CTavoEntTier& tier = row.Tier(t);
    const double relief = IsFlagSetOnTier(tier, &SQmLashInfo::bLashD) ? kLiftingRelief : 0.0;
    tier.Output().arrLiftingReliefEnd1[c] = relief;
    tier.Output().arrLiftingReliefEnd2[c] = relief;
  }
}

void ResolveComponents(CTavoEntRow& row, const LashedTierList& list, int c) {
  for (int i = list.count - 1; i >= 0; --i) {
    CTavoEntTier& tier = row.Tier(list.tier[i]);
    const double upper = LashAngleToRadians(UpperAngleOf(tier));
    const double lower = LashAngleToRadians(LowerAngleOf(tier));
    SQmOutputInfo& out = tier.Output();
    out.arrUpperLashHorizontalEnd2[c] = out.arrUpperLashForceEnd2[c] * std::cos(upper);
    out.arrUpperLashHorizontalEnd1[c] = out.arrUpperLashForceEnd1[c] * std::cos(upper);
    out.arrLowerLashHorizontalEnd1[c] = out.arrLowerLashForceEnd1[c] * std::cos(lower);
    out.arrLowerLashHorizontalEnd2[c] = out.arrLowerLashForceEnd2[c] * std::cos(lower);
    out.arrUpperLashVerticalEnd2[c] = out.arrUpperLashForceEnd2[c] * std::sin(upper);
    out.arrUpperLashVerticalEnd1[c] = out.arrUpperLashForceEnd1[c] * std::sin(upper);
    out.arrLowerLashVerticalEnd1[c] = out.arrLowerLashForceEnd1[c] * std::sin(lower);
    out.arrLowerLashVerticalEnd2[c] = out.arrLowerLashForceEnd2[c] * std::sin(lower);
  }
}

void ComputeRackingForces(CTavoEntRow& row, int c) {
  const SQmRowInfo& r = row.GetInfo();
  for (int t = r.nEndTier - 1; t >= r.nFirstTier; --t) {
    double sum1 = 0.0;
    double sum2 = 0.0;
    for (int u = t; u < r.nEndTier; ++u) {
      const SQmOutputInfo& out = row.Tier(u).GetOutput();
      sum1 +=
          out.arrTransverseForce[c] - out.arrUpperLashHorizontalEnd1[c] - out.arrLowerLashHorizontalEnd1[c];
      sum2 +=
          out.arrTransverseForce[c] - out.arrUpperLashHorizontalEnd2[c] - out.arrLowerLashHorizontalEnd2[c];
    }
    SQmOutputInfo& out = row.Tier(t).Output();
    out.arrRackingForceEnd1[c] = sum1;
    out.arrRackingForceEnd2[c] = sum2;
  }
}

void ComputeShearForces(CTavoEntRow& row, int c) {
  const SQmRowInfo& r = row.GetInfo();
  for (int t = r.nEndTier - 1; t >= r.nFirstTier; --t) {
    double sum1 = 0.0;
    double sum2 = 0.0;
    for (int u = t; u < r.nEndTier; ++u) {
      const SQmOutputInfo& out = row.Tier(u).GetOutput();
      sum2 += out.arrWindForce[c] + out.arrTransverseInertiaForce[c] - out.arrUpperLashHorizontalEnd2[c] -
              out.arrLowerLashHorizontalEnd2[c];
      sum1 += out.arrWindForce[c] + out.arrTransverseInertiaForce[c] - out.arrUpperLashHorizontalEnd1[c] -
              out.arrLowerLashHorizontalEnd1[c];
    }
    SQmOutputInfo& out = row.Tier(t).Output();
    out.arrTransverseShearEnd2[c] = kShearShare * sum2;
    out.arrTransverseShearEnd1[c] = kShearShare * sum1;
    out.arrShearForceEnd2[c] =
        std::sqrt(std::pow(out.arrLongitudinalForce[c], 2.0) + std::pow(out.arrTransverseShearEnd2[c], 2.0));
    out.arrShearForceEnd1[c] =
        std::sqrt(std::pow(out.arrLongitudinalForce[c], 2.0) + std::pow(out.arrTransverseShearEnd1[c], 2.0));
  }
}

void ComputeCornerLoads(CTavoEntRow& row, int c, int ruleEdition) {
  const SQmRowInfo& r = row.GetInfo();
  const StackFlags flags = FindStackFlags(row);
  for (int t = r.nEndTier - 1; t >= r.nFirstTier; --t) {
    CTavoEntTier& tier = row.Tier(t);
    if (tier.GetInfo().dWeight == 0.0) continue;
    SQmOutputInfo& out = tier.Output();
    if (!flags.hasA && !flags.hasB) {
      if (flags.hasD) {
        out.arrCornerLoadBottomEnd2[c] = out.arrCornerLoadBottom[c];
        out.arrCornerLoadBottomEnd1[c] = out.arrCornerLoadBottom[c];
      }
      continue;
    }
    const VerticalSums s = ComputeVerticalSums(row, t, c, ruleEdition);
    if (!flags.hasA) {
      out.arrCornerLoadBottomEnd2[c] = s.w - s.ot2;
      out.arrCornerLoadBottomEnd1[c] = s.w - s.ot1;
    } else if (!flags.hasB) {
      out.arrCornerLoadBottomEnd2[c] = s.w2All - s.ot2;
      out.arrCornerLoadBottomEnd1[c] = s.w1All - s.ot1;
    } else {
      out.arrCornerLoadBottomEnd2[c] = s.w2A - s.ot2;
      out.arrCornerLoadBottomEnd1[c] = s.w1A - s.ot1;
    }
  }
  for (int t = r.nEndTier - 2; t >= r.nFirstTier; --t) {
    CTavoEntTier& tier = row.Tier(t);
    if (tier.GetInfo().dWeight == 0.0) continue;
    const SQmOutputInfo& above = row.Tier(t + 1).GetOutput();
    SQmOutputInfo& out = tier.Output();
    if (!IsFlagSetOnTier(tier, &SQmLashInfo::bLashA)) {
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

void ComputeLiftingForces(CTavoEntRow& row, int c, int ruleEdition) {
  const SQmRowInfo& r = row.GetInfo();
  const StackFlags flags = FindStackFlags(row);
  for (int t = r.nEndTier - 1; t >= r.nFirstTier; --t) {
    CTavoEntTier& tier = row.Tier(t);
    if (tier.GetInfo().dWeight == 0.0) continue;
    SQmOutputInfo& out = tier.Output();
    double relief2 = 0.0;
    double relief1 = 0.0;
    for (int s = t; s < r.nEndTier; ++s) {
      relief2 += row.Tier(s).GetOutput().arrLiftingReliefEnd2[c];
      relief1 += row.Tier(s).GetOutput().arrLiftingReliefEnd1[c];
    }
    double p2 = 0.0;
    double p1 = 0.0;
    if (!flags.hasA && !flags.hasB) {
      if (!flags.hasD) continue;
      p2 = out.arrLiftingForce[c];
      p1 = out.arrLiftingForce[c];
    } else {
      const VerticalSums s = ComputeVerticalSums(row, t, c, ruleEdition);
      if (!flags.hasA) {
        p2 = s.w2All + s.ot2;
        p1 = s.w1All + s.ot1;
      } else if (!flags.hasB) {
        p2 = s.w + s.ot2;
        p1 = s.w + s.ot1;
      } else {
        p2 = s.w2B + s.ot2;
        p1 = s.w1B + s.ot1;
      }
    }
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

void AnalyseCase(int bay, int row, int c, int ruleEdition) {
  CTavoEntBay& bayNode = theShip().Bay(bay);
  CTavoEntRow& rowNode = bayNode.Row(row);
  const SQmBayInfo& b = bayNode.GetInfo();

  const LashedTierList list = FindLashedTiers(rowNode);
  if (list.count == 0) return;

  const double support = b.dLashSupportStiffness;
  const bool supportIsZero = list.count == 1 ? std::fabs(support) < 0.0001 : support == 0.0;
  double k[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < list.count; ++i)
    k[i] = EffectiveStiffness(rowNode.Tier(list.tier[i]), support, supportIsZero);

  const DoubleMatrix x1 = SolveEnd(rowNode, list, k, c, &SQmTierInfo::dRackStiffness1);
  const DoubleMatrix x2 = SolveEnd(rowNode, list, k, c, &SQmTierInfo::dRackStiffness2);
  RecoverRodForces(rowNode, list, x1, x2, c);
  WriteLiftingRelief(rowNode, c);
  ResolveComponents(rowNode, list, c);

  ComputeLiftingForces(rowNode, c, ruleEdition);
  ComputeRackingForces(rowNode, c);
  ComputeShearForces(rowNode, c);
  ComputeCornerLoads(rowNode, c, ruleEdition);

  if (ruleEdition >= 1) {
    // A second stage that finds no lifting lashing changes nothing: the case
    // keeps its first-stage results.
    if (SecondStageCondition(bay, row, c) && b.bSecondStage != 0 && SecondStage(bay, row, c)) {
      SecondStageLifting(bay, row, c);
      ComputeRackingForces(rowNode, c);
      ComputeShearForces(rowNode, c);
      ComputeCornerLoads(rowNode, c, ruleEdition);
    }
    FinalVerticalAdjustment(bay, row, c);
  }

  const SQmRowInfo& r = rowNode.GetInfo();
  for (int t = r.nFirstTier; t < r.nEndTier; ++t) ComputeLashedRatios(bay, row, t, c);
}

}  // namespace

void AnalyseLashedStack(int bay, int row) {
  theShip().Bay(bay).Row(row);
  const int ruleEdition = theShip().GetInfo().nRuleEdition;
  const int cases = TavoCatalog::CaseCount(ruleEdition);
  for (int c = 0; c < cases; ++c) AnalyseCase(bay, row, c, ruleEdition);
}

void AnalyseLashedBay(int bay) {
  CTavoEntBay& bayNode = theShip().Bay(bay);
  for (std::size_t r = 0; r < bayNode.RowCount(); ++r) {
    if (bayNode.Row(r).GetInfo().nEndTier != 0) AnalyseLashedStack(bay, static_cast<int>(r));
  }
}

}  // namespace TavoCalc
