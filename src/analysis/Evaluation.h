// Strength evaluation: utilisation ratios of every force of a tier against
// its allowable, the TOTAL over all load cases with the governing case, and
// the summaries of a tier and of a stack.
#pragma once

#include <TavoCalcAPI/Entities.h>

#include "platform/CaseLoops.h"

namespace TavoCalc {

// The five unlashed ratios of case c (racking, shear, bottom and top corner
// load, lifting) from the unlashed forces of tier index tier of the bay's row;
// tierNode is that tier.
void ComputeUnlashedRatios(const SQmBayInfo& bay, const CTavoEntRow& row, CTavoEntTier& tierNode, int tier,
                           int c);

// The five unlashed ratios of the cases of range, side by side.
void ComputeUnlashedRatiosOfCases(const SQmBayInfo& bay, const CTavoEntRow& row, CTavoEntTier& tierNode,
                                  int tier, CaseRange range);

// The fourteen lashed ratios of case c of a tier of the bay: the five items
// of End2, the five of End1, then the four lashing rods.
void ComputeLashedRatios(const SQmBayInfo& bay, CTavoEntTier& tier, int c);
// The fourteen lashed ratios of the cases of range, side by side.
void ComputeLashedRatiosOfCases(const SQmBayInfo& bay, CTavoEntTier& tier, CaseRange range);

// The governing case of cases 0..n-1 (n at most 25): of the largest
// |value|, of the largest and of the smallest value. Ties keep the earliest
// case; NaN never wins, nor a value at the start bound (-1e19 for the
// largest, +1e19 for the smallest); case 0 when nothing wins.
int CaseOfLargestMagnitude(const TavoCaseArray& values, int n);
int CaseOfLargest(const TavoCaseArray& values, int n);
int CaseOfSmallest(const TavoCaseArray& values, int n);

// TOTAL slot (index total, the ship's number of load cases) of every
// evaluated array of the tier's results, the governing case of every ratio,
// the worst item of each group and the tier's summary ratios.
void EvaluateTier(SQmOutputInfo& out, int total);

// Sets what EvaluateTier writes (the TOTAL slots, the governing cases and the
// summary ratios) to 0, as the reset of the results leaves it: on a tier
// whose results were reset and then computed, this takes the evaluation back.
void ClearEvaluatedFields(SQmOutputInfo& out);

// Evaluates every loaded tier of the stack and sets the stack's weight and
// its highest unlashed and lashed ratios.
void EvaluateRow(CTavoEntRow& row);
// What EvaluateRow(row) would leave in the TOTAL slot of arrRackingRatio of
// tier t, found without writing anything: a tier outside the loaded range
// keeps its value.
double EvaluatedRackingRatioTotal(const CTavoEntRow& row, int t);

}  // namespace TavoCalc
