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

// Effective stiffness of the lashings of a tier, each rod in series with the
// support stiffness unless that counts as zero.
double EffectiveStiffness(const RowTier& tier, double support, bool supportIsZero) {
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
DoubleMatrix InvertEndFlexibility(const RowView& stack, const LashedTierList& list, const double (&k)[3],
                                  double SQmTierInfo::*rackStiffness) {
  const int n = list.count;
  double flexibility[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < n; ++i) {
    for (int u = stack.First(); u <= list.tier[i]; ++u)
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

LashingSystem MakeLashingSystem(const RowView& stack) {
  LashingSystem system;
  system.list = FindLashedTiers(stack);
  const LashedTierList& list = system.list;
  if (list.count == 0) return system;

  const double support = stack.Bay().dLashSupportStiffness;
  const bool supportIsZero = list.count == 1 ? std::fabs(support) < 0.0001 : support == 0.0;
  double k[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < list.count; ++i)
    k[i] = EffectiveStiffness(stack.At(list.tier[i]), support, supportIsZero);
  system.inverse1 = InvertEndFlexibility(stack, list, k, &SQmTierInfo::dRackStiffness1);
  system.inverse2 = InvertEndFlexibility(stack, list, k, &SQmTierInfo::dRackStiffness2);
  return system;
}

// True when a corner 0 or 1 of a listed tier has lifting relief (bLashD 1):
// the first stage then sets its lashing angles to 0.
bool HasLiftingReliefCorner(const RowView& stack, const LashedTierList& list) {
  for (int i = 0; i < list.count; ++i) {
    const RowTier& tier = stack.At(list.tier[i]);
    if (tier.lash[0]->bLashD == 1 || tier.lash[1]->bLashD == 1) return true;
  }
  return false;
}

// The stages after the first of cases from .. to - 1 where the rule edition
// calls for them: the second stage of the cases that the bay and the case
// call for it, then the End2 lifting forces and the End2 forces of the cases
// it has changed, then the final vertical adjustment. Each case sees these
// steps in this order; no case reads another case's results.
void AnalyseLaterStages(RowView& stack, int from, int to, const SecondStagePlan& plan, LashedCaseRoom& room) {
  if (stack.RuleEdition() < 1) return;
  const CaseRange r{static_cast<std::size_t>(from), static_cast<std::size_t>(to)};
  if (stack.Bay().bSecondStage != 0) {
    CaseFlags wanted{};
    SecondStageCondition(stack, r, wanted);
    // A second stage that finds no lifting lashing changes nothing: the case
    // keeps its first-stage results.
    CaseFlags changed{};
    plan.Run(stack, r, wanted, changed);
    int changedFrom = to;
    int changedTo = from;
    for (int c = from; c < to; ++c) {
      if (changed[static_cast<std::size_t>(c)] == 0) continue;
      if (c < changedFrom) changedFrom = c;
      changedTo = c + 1;
    }
    // The second stage changes End2 components only: the steps after it form
    // the End2 results anew, and the End1 results stay as the first stage
    // left them.
    SecondStageForcesOfCases(stack, changedFrom, changedTo, plan.ChangedEnd(stack), changed, room);
  }
  FinalVerticalAdjustment(stack, r);
}

}  // namespace

void AnalyseLashedStack(RowView& stack) {
  const int cases = TavoCatalog::CaseCount(stack.RuleEdition());
  const LashingSystem system = MakeLashingSystem(stack);
  if (system.list.count == 0) return;
  const LashedTierList& list = system.list;
  const auto firstStage = [&](int from, int to, LashedCaseRoom& room) {
    AnalyseFirstStageOfCases(stack, list, system.inverse1, system.inverse2, from, to, room);
  };

  // Case 0 sets the lashing angles of the corners with lifting relief to 0;
  // the other cases, and the second-stage plan, read the angles as case 0
  // leaves them. Without such a corner every case reads the same angles.
  // The room is kept from stack to stack on this thread, so that its tables
  // are neither allocated nor cleared again: every step writes the slots of
  // its cases before it reads them.
  thread_local LashedCaseRoom room;
  const bool caseZeroFirst = HasLiftingReliefCorner(stack, list);
  if (caseZeroFirst) firstStage(0, 1, room);
  const SecondStagePlan plan(stack);
  if (stack.RuleEdition() >= 1 && stack.Bay().bSecondStage != 0 && plan.Singular()) {
    // The first case whose second stage gets to its system raises; case by
    // case, the cases before it keep all their results.
    for (int c = 0; c < cases; ++c) {
      if (c > 0 || !caseZeroFirst) firstStage(c, c + 1, room);
      AnalyseLaterStages(stack, c, c + 1, plan, room);
      for (int t = stack.First(); t < stack.End(); ++t)
        ComputeLashedRatios(stack.Bay(), *stack.At(t).node, c);
    }
    return;
  }

  // The cases side by side: nothing of one case reads another case's
  // results.
  firstStage(caseZeroFirst ? 1 : 0, cases, room);
  AnalyseLaterStages(stack, 0, cases, plan, room);
  const CaseRange all{0, static_cast<std::size_t>(cases)};
  for (int t = stack.First(); t < stack.End(); ++t)
    ComputeLashedRatiosOfCases(stack.Bay(), *stack.At(t).node, all);
}

void AnalyseLashedBay(std::vector<RowView>& rows) {
  for (RowView& row : rows) AnalyseLashedStack(row);
}

}  // namespace TavoCalc
