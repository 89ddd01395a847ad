// The steps of the lashed-stack analysis over a range of load cases. Every
// step runs over the cases with the case innermost, so that the cases are
// computed side by side; one case c is the range [c, c + 1).
#pragma once

#include <TavoCalcAPI/Records.h>

#include <vector>

#include "analysis/LashedStack.h"

namespace TavoCalc {

class DoubleMatrix;

// The vertical sums of one tier (see VerticalSums) for every load case.
struct CaseVerticalSums {
  TavoCaseArray w{}, w1All{}, w2All{}, w1A{}, w2A{}, w1B{}, w2B{}, ot1{}, ot2{};
};

// The first stage of cases from .. to - 1 of a stack with at least one
// lashed tier: the lashing systems with the inverses of both container ends,
// rod forces, lifting relief, force components, lifting, racking, shear and
// corner loads. The lashing angles are read at each corner as the corners
// before it have left them: a corner with lifting relief (bLashD 1) takes no
// force and has its own angles set to 0. The lashing records end with the rod
// forces of case to - 1. sums receives the vertical sums of every tier (index
// t - first), zero for tiers of weight 0 and for stacks without bLashA and
// bLashB.
void AnalyseFirstStageOfCases(StackView& stack, const LashedTierList& list, const DoubleMatrix& inverse1,
                              const DoubleMatrix& inverse2, int from, int to,
                              std::vector<CaseVerticalSums>& sums);

// After the second stage of case c has changed the End2 lashing components
// and secondSums holds the vertical sums with their End2 sums recomputed
// (see SecondStageLifting): stores those End2 sums into slot c of sums and
// recomputes the End2 racking and shear forces and the corner loads of case
// c. The End1 forces would come out as the first stage left them.
void RecomputeEnd2ForcesOfCase(StackView& stack, const std::vector<VerticalSums>& secondSums, int c,
                               std::vector<CaseVerticalSums>& sums);

// The sums of case c of every tier, in the stack's scratch room, where the
// second stage finds them.
void LoadVerticalSumsOfCase(const std::vector<CaseVerticalSums>& sums, int c,
                            std::vector<VerticalSums>& room);

}  // namespace TavoCalc
