// Second stage of the lashed-stack analysis (rule editions from 2018 on):
// when the highest lashing lifts the corner above it, the End2 racking load
// is shared anew over the remaining lashings and the End2 lifting forces are
// recomputed; the final vertical adjustment passes the upper lashings'
// vertical pull on to the tier above.
#pragma once

#include <vector>

#include "analysis/LashedCases.h"
#include "analysis/LashedStack.h"
#include "analysis/LinearSolver.h"
#include "platform/CaseLoops.h"

namespace TavoCalc {

// Marks in the slots of r of holds the cases in which the lashed tiers carry
// the cross lashings (bLashB) the second stage needs and the highest lashed
// tier lifts the corner above it.
void SecondStageCondition(const RowView& stack, CaseRange r, CaseFlags& holds);
// Subtracts the upper lashings' vertical pull of a lashed tier from the bottom
// corner loads (bLashA) and the lifting forces (bLashB) of the tier above, in
// the cases of r.
void FinalVerticalAdjustment(RowView& stack, CaseRange r);

// A lashing point pair of one tier: the lower point (code 2t) and the upper
// point (code 2t + 1), -1 where the point takes no part.
struct PointPair {
  int lower = -1;
  int upper = -1;
  bool HasPoint() const { return lower != -1 || upper != -1; }
  int Tier() const { return (lower != -1 ? lower : upper) / 2; }
};

// The lashing points that share the End2 racking load anew: every active
// point of the cross-lashed tiers without the highest one, by tier, lowest
// first.
struct RemainingPoints {
  PointPair listed[3];
  int m = 0;
};

// What the second stage needs of a stack and does not depend on the load case,
// formed from the stack as it is when the plan is made: the cross-lashed
// tiers, the rod terms of the highest one, the remaining points and the
// inverse of their system. Through the load cases of an analysis these stay
// the same, so one plan serves every case.
class SecondStagePlan {
 public:
  explicit SecondStagePlan(const RowView& stack);

  // The second stage of the cases of r that wanted marks, side by side, on
  // the stack the plan was made from: the lift adjustment of the highest
  // lashing and the End2 system of the remaining lashing points. changed
  // receives in the slots of r the cases it has changed; a case is left
  // unchanged when no lashed tier with bLashB on corner 0 is left or its
  // highest lashing does not lift. Each case sees the steps in the order of
  // a case computed alone. With a singular system the first step that gets
  // to it raises, for all these cases at once: a range of more than one case
  // then leaves every one of them incomplete.
  void Run(RowView& stack, CaseRange r, const CaseFlags& wanted, CaseFlags& changed) const;
  // True when the system of the remaining points has an exactly zero pivot:
  // Run then raises in every case that gets to the system.
  bool Singular() const { return m_terms.singular; }
  // The tier above the highest one whose lashing components Run changes;
  // the stack's first tier when Run changes none.
  int ChangedEnd(const RowView& stack) const { return m_terms.top != -1 ? m_terms.top + 1 : stack.First(); }

  // What the steps over cases read of the plan.
  struct Terms {
    LashedTierList list;
    int top = -1;
    double kv = 0.0;
    double f = 0.0;
    double tanAlpha = 0.0;
    RemainingPoints points;
    double tanUpper[3] = {0.0, 0.0, 0.0};
    double tanLower[3] = {0.0, 0.0, 0.0};
    DoubleMatrix inverse{0, 0};
    bool singular = false;
  };

 private:
  Terms m_terms;
};

}  // namespace TavoCalc
