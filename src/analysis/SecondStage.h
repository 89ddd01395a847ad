// Second stage of the lashed-stack analysis (rule editions from 2018 on):
// when the highest lashing lifts the corner above it, the End2 racking load
// is shared anew over the remaining lashings and the End2 lifting forces are
// recomputed; the final vertical adjustment passes the upper lashings'
// vertical pull on to the tier above.
#pragma once

#include <vector>

namespace TavoCalc {

struct StackView;
struct VerticalSums;

// True when the lashed tiers carry the cross lashings (bLashB) the second
// stage needs and the highest lashed tier lifts the corner above it.
bool SecondStageCondition(int bay, int row, int c);

// Lift adjustment of the highest lashing and the End2 system of the remaining
// lashing points. False, with nothing changed, when no lashed tier with
// bLashB on corner 0 is left or the highest lashing does not lift.
bool SecondStage(int bay, int row, int c);

// End2 lifting force of every tier of the stack from the second-stage
// components.
void SecondStageLifting(int bay, int row, int c);

// Subtracts the upper lashings' vertical pull of a lashed tier from the bottom
// corner loads (bLashA) and the lifting forces (bLashB) of the tier above.
void FinalVerticalAdjustment(int bay, int row, int c);

// The same four steps on a stack whose indices the caller has checked.
bool SecondStageCondition(const StackView& stack, int c);
bool SecondStage(StackView& stack, int c);
// SecondStageLifting leaves the vertical sums of the stack's scratch room with
// their End2 sums recomputed from the second-stage components (see
// RecomputeEnd2VerticalSums) and returns them.
const std::vector<VerticalSums>& SecondStageLifting(StackView& stack, int c);
void FinalVerticalAdjustment(StackView& stack, int c);

// True when the End2 system that SecondStage would solve for the stack has an
// exactly zero pivot, so that SecondStage would raise for every load case in
// which it gets that far. The system does not depend on the load case.
bool SecondStageSystemIsSingular(const StackView& stack);

}  // namespace TavoCalc
