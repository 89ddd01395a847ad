// The steps of the lashed-stack analysis over a range of load cases. Every
// step runs over the cases with the case innermost, so that the cases are
// computed side by side; one case c is the range [c, c + 1).
#pragma once

#include <TavoCalcAPI/Records.h>

#include <array>
#include <cstdint>
#include <vector>

#include "analysis/LashedStack.h"

namespace TavoCalc {

class DoubleMatrix;

// Sums over the tiers s = t .. nEndTier - 1 for tier t, each added in
// ascending s from 0.0, one value per load case: the vertical forces with
// and without the lashings' vertical pull (everywhere, only at tiers with
// bLashA, only at tiers whose corner 0 has bLashB) and the overturning
// reactions of both container ends.
struct CaseVerticalSums {
  TavoCaseArray w{}, w1All{}, w2All{}, w1A{}, w2A{}, w1B{}, w2B{}, ot1{}, ot2{};
};

// The per-tier terms of the sums over a tier and the tiers above it.
struct CaseTerms {
  TavoCaseArray vertical;
  TavoCaseArray net1, net2;                // vertical force less the lashings' vertical pull
  TavoCaseArray transverse1, transverse2;  // transverse force less the lashings' horizontal pull
  TavoCaseArray shear1, shear2;            // wind and inertia force less the lashings' horizontal pull
};

// Room for the steps over cases of one stack, reused by every range of
// cases analysed: the per-tier terms and the vertical sums of every tier
// (index t - first). Only the slots of the cases of a range are written by
// that range.
struct LashedCaseRoom {
  std::vector<CaseTerms> terms;
  std::vector<CaseVerticalSums> sums;
};

// The first stage of cases from .. to - 1 of a stack with at least one
// lashed tier: the lashing systems with the inverses of both container ends,
// rod forces, lifting relief, force components, lifting, racking, shear and
// corner loads. The lashing angles are read at each corner as the corners
// before it have left them: a corner with lifting relief (bLashD 1) takes no
// force and has its own angles set to 0. The lashing records end with the rod
// forces of case to - 1. room.sums receives the vertical sums of every tier,
// zero for tiers of weight 0 and for stacks without bLashA and bLashB.
void AnalyseFirstStageOfCases(RowView& stack, const LashedTierList& list, const DoubleMatrix& inverse1,
                              const DoubleMatrix& inverse2, int from, int to, LashedCaseRoom& room);

// One flag per load-case slot, 0 or 1, as wide as a value so that the steps
// over cases select with it side by side.
using CaseFlags = std::array<std::int64_t, kTavoCaseSlots>;

// The forces of cases from .. to - 1 after the second stage has changed the
// End2 components of the cases that changed marks, in tiers below changedEnd
// only: the End2 lifting force of every tier of those cases from the
// second-stage components, then the End2 racking and shear forces and the
// corner loads of the tiers below changedEnd for every case of the range.
// Slot c of room.sums receives the End2 vertical sums (w, w2All, w2A, ot2)
// of every tier, loaded or not. Everything else, and every result of a case
// whose components the second stage has not changed, comes out as the first
// stage left it; the steps rely on room holding the first stage's terms and
// sums of these cases.
void SecondStageForcesOfCases(RowView& stack, int from, int to, int changedEnd, const CaseFlags& changed,
                              LashedCaseRoom& room);

}  // namespace TavoCalc
