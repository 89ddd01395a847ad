// The per-row calculation of the weight searches: one stack recalculated on
// its own, also under an imposed transverse acceleration, with the per-row
// form of the lashing pre-check.
#pragma once

#include <TavoCalcAPI/Records.h>

#include <vector>

#include "optimise/RowAccess.h"

namespace TavoCalc {

// The accelerations one SolveRowPairAtTransAcc gave its row, kept for the
// next call of the same lowering of weights. A position's accelerations
// depend on its place, on which positions of the pair are loaded and on the
// imposed acceleration; when none of these has changed, the next call
// restores them instead of computing them again and leaves the mirror row
// as it is, as computing it again would leave it. Valid within one lowering,
// where only the searched row's weights change: the key holds every input of
// the pair that the accelerations read, so a weight that reaches zero is
// noticed. Not used without an imposed acceleration (a = 0).
struct KeptPairAccelerations {
  std::vector<double> key;
  std::vector<double> nextKey;     // room for the key of the call under way
  std::vector<TavoCaseArray> acc;  // arrAccX, arrAccY, arrAccZ of each tier of the row's loaded range
  bool valid = false;
};

// The row calculated with the transverse acceleration of every load case
// replaced by a (m/s^2), without lashing pre-check and lashing analysis; the
// bay summary is not touched. 1, or 0 when the stack preparation fails.
// Raises CInvalidArgException, before changing anything, for the particulars
// that Solve rejects.
int SolveRowAtTransAcc(const SearchRow& row, double a);
// The same, with the accelerations computed for the row and its mirror row
// only (a not 0): the other rows keep theirs until
// CompleteRowPairAccelerations gives them what SolveRowAtTransAcc would have.
int SolveRowPairAtTransAcc(const SearchRow& row, double a);
// The same, restoring the accelerations from kept when its key matches and
// keeping them there otherwise, and without the final EvaluateRow of the row
// when evaluate is false (the caller evaluates the row, if 1 is returned,
// once it keeps the results).
int SolveRowPairAtTransAcc(const SearchRow& row, double a, KeptPairAccelerations& kept, bool evaluate);
// After SolveRowPairAtTransAcc(bay, row, a) as the last change of the bay:
// the accelerations of every row but the pair, as SolveRowAtTransAcc(bay,
// row, a) would have left them.
void CompleteRowPairAccelerations(const SearchRow& row, double a);
// The lashing pre-check applied to one row: sets the bay's bUnlashed and the
// row's nLashState codes; false, after its message, when the row's loaded
// tiers are all long-lashed and do not start at tier 0.
bool CheckRowLashingArrangement(const SearchRow& row);

}  // namespace TavoCalc
