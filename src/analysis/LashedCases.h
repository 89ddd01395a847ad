// The first stage of the lashed-stack analysis for a range of load cases at
// once. Every step runs over the cases with the case innermost, so that the
// cases are computed side by side; each case gets the very operations, in the
// very order, of the analysis of that case alone.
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

// Cases from .. to - 1 of a stack with at least one lashed tier, after case 0
// has been analysed: the lashing systems with the inverses of both container
// ends, rod forces, lifting relief, force components, lifting, racking, shear
// and corner loads. The lashing angles are read as case 0 has left them (a
// corner with lifting relief has its own set to 0 then), and the lashing
// records end with the rod forces of case to - 1. sums receives the vertical
// sums of every tier (index t - first), zero where the analysis of a case
// leaves them zero (tiers of weight 0, stacks without bLashA and bLashB).
void AnalyseFirstStageOfCases(StackView& stack, const LashedTierList& list, const DoubleMatrix& inverse1,
                              const DoubleMatrix& inverse2, int from, int to,
                              std::vector<CaseVerticalSums>& sums);

// The sums of case c of every tier, as the analysis of case c alone leaves
// them in the stack's scratch room.
void LoadVerticalSumsOfCase(const std::vector<CaseVerticalSums>& sums, int c,
                            std::vector<VerticalSums>& room);

}  // namespace TavoCalc
