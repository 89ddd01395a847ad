// The per-row calculation of the weight searches: one stack recalculated on
// its own, also under an imposed transverse acceleration, with the per-row
// form of the lashing pre-check.
#pragma once

namespace TavoCalc {

// The row calculated with the transverse acceleration of every load case
// replaced by a (m/s^2), without lashing pre-check and lashing analysis; the
// bay summary is not touched. 1, or 0 when the stack preparation fails.
// Raises CInvalidArgException, before changing anything, for the particulars
// that Solve rejects.
int SolveRowAtTransAcc(int bay, int row, double a);
// The same, with the accelerations computed for the row and its mirror row
// only (a not 0): the other rows keep theirs until
// CompleteRowPairAccelerations gives them what SolveRowAtTransAcc would have.
int SolveRowPairAtTransAcc(int bay, int row, double a);
// After SolveRowPairAtTransAcc(bay, row, a) as the last change of the bay:
// the accelerations of every row but the pair, as SolveRowAtTransAcc(bay,
// row, a) would have left them.
void CompleteRowPairAccelerations(int bay, int row, double a);
// The lashing pre-check applied to one row: sets the bay's bUnlashed and the
// row's nLashState codes; false, after its message, when the row's loaded
// tiers are all long-lashed and do not start at tier 0.
bool CheckRowLashingArrangement(int bay, int row);

}  // namespace TavoCalc
