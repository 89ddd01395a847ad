// Stack weight optimisation: a per-row calculation with stack-level pass/fail
// tests, searches for the heaviest admissible stack weights of lashed,
// unlashed and hold stacks, the capacity table of a hold stack and the weight
// report box.
//
// Bay and row are 0-based indices. An index outside its array raises
// CInvalidArgException. Every function below (except the report box) checks
// the bay as the caller gave it before it changes anything, as Solve does:
// model data that the evaluation reads and that are not finite, or a negative
// weight of a loaded tier, raise CInvalidArgException naming bay, row, tier
// and field; so do weight arguments of a search that are not finite numbers
// of at least 0 t. Row -1 keeps the searches' own message. The per-row
// calculations and tests a search calls while it works check nothing more.
// The searches rewrite the dWeight of the row's tiers
// and leave the weights they found in the model; they talk to the user only
// through message boxes (AfxMessageBox, see Platform.h).
#pragma once

#include <TavoCalcAPI/Export.h>

namespace TavoOptStack {

// Number of transverse accelerations (columns) of the hold capacity table:
// 2.5 m/s^2 to 6.0 m/s^2 in steps of 0.1.
constexpr int kHoldCapacityColumns = 36;

// Recalculates one row: its tiers' results, the lashing forces of its
// corners, the row's stack weight and maxima, and the per-row summary in the
// bay's dTotalWeight and dMeanUtilPercent. Returns 1 when the row was
// calculated, 0 when the stack preparation failed or the lashing arrangement
// of the row failed its check (the row is then evaluated on reset results).
// Raises CInvalidArgException, before changing anything, when the ship's
// length or breadth or the bay's GM is not a finite number greater than 0 or
// an allowable of the bay is not greater than 0.
TAVO_API int SolveForEachRow(int bay, int row);

// 1 when every loaded tier of the row passes the unlashed test (its five
// unlashed ratios at the TOTAL slot are at most 1.0), 0 otherwise.
TAVO_API int IsSucess_UnLashedCondition(int bay, int row);
// 1 when every loaded tier of the row has dMaxRatioLashed at most 1.0.
TAVO_API int IsSucess_LashedCondition(int bay, int row);

// Searches the heaviest tier weights (tonnes, steps of 0.5 t) for a lashed
// stack, starting from the target total W0 with container weights between
// minWeight and maxWeight. Returns 1 after a completed search (the weight
// report has been shown), 0 when stopped.
TAVO_API int FindOptimumWeightForLashedCondtion(int bay, int row, double W0, double maxWeight,
                                                double minWeight);
// The same for an unlashed stack.
TAVO_API int FindOptimumWeightForUnLashedCondtion(int bay, int row, double W0, double maxWeight,
                                                  double minWeight);
// Gives the short containers (below 7 m) of a hold stack shortWeight and the
// long ones (above 10 m) longWeight and lowers them until the stack passes.
// Returns 1 when the stack passes (PASS report shown), 0 for row -1, when a
// row calculation failed, or when lowering cannot make the stack pass (FAIL
// report shown).
TAVO_API int FindOptimumWeightForInHoldCondtion(int bay, int row, double shortWeight, double longWeight);

// Fills rows 1 .. n - 1 of the capacity table of a hold stack: entry [i][j]
// is the total weight (t) of 20-foot test containers that a stack whose top
// container stands in tier i carries at the transverse acceleration
// 2.5 + 0.1 j m/s^2. mode 0: every test container is 20 foot; otherwise the
// top one is a 40-foot container, not counted. avg receives the mean
// transverse acceleration of the row with every position filled. The row's
// own containers are restored at the end. Returns 1, or 0 for row -1. Raises
// CInvalidArgException, before changing anything, when n exceeds the bay's
// number of tiers.
TAVO_API int FindMaxStackArrangementInHold(int bay, int row, int n, int mode,
                                           double (*arrTestWeight)[kHoldCapacityColumns], double& avg);

// Shows the weight of every tier of the row (top first), PASS (pass != 0) or
// FAIL, the row's total weight and the height of its centre of gravity.
TAVO_API void AfxMessageBoxforWeight_PassFail(int bay, int row, int pass);

}  // namespace TavoOptStack
