// SolveForEachRow and the per-row calculation under an imposed transverse
// acceleration.
#include "optimise/RowSolve.h"

#include <TavoCalcAPI/OptStack.h>
#include <TavoCalcAPI/Platform.h>

#include "analysis/Evaluation.h"
#include "analysis/InputCheck.h"
#include "analysis/LashingAnalysis.h"
#include "analysis/SolveChecks.h"
#include "optimise/RowAccess.h"
#include "rules/LoadCases.h"
#include "rules/StackLoads.h"

namespace TavoCalc {

namespace {

// The per-row solve asks for every case of the 24-case set in every edition.
constexpr int kRowSolveCases = 24;

// Checks the bay, the row, the particulars and the lashing marks of the
// lowest tier before anything changes, then
// returns every tier of the row's tier array to fresh results.
void CheckAndResetRow(int bay, int row) {
  CheckSolveParticulars(bay);
  CTavoEntRow& stack = OptRow(bay, row);
  CheckLowestTierUnmarked(bay, row);
  for (std::size_t t = 0; t < stack.TierCount(); ++t)
    stack.Tier(static_cast<std::int64_t>(t)).Output().Init();
}

}  // namespace

bool CheckRowLashingArrangement(int bay, int row) {
  SQmBayInfo& bayInfo = theShip().Bay(bay).Info();
  CTavoEntRow& stack = OptRow(bay, row);
  bayInfo.bUnlashed = 1;
  if (SetRowLashStates(stack)) bayInfo.bUnlashed = 0;
  if (bayInfo.bUnlashed == 1) return true;
  if (!RowPassesLongLashingRule(bay, row)) {
    AfxMessageBox(kLongLashingMessage, 0, 0);
    return false;
  }
  return true;
}

namespace {

int SolveRowAtTransAccOf(int bay, int row, double a, RowSelection rows) {
  CheckAndResetRow(bay, row);
  if (!PrepareRow(bay, row)) return 0;
  CTavoEntBay& target = theShip().Bay(bay);
  // Every case is computed once and given the imposed acceleration.
  const int route = target.GetInfo().nServiceRoute;
  if (a != 0.0)
    CalcLoadCasesAtTransAcc(bay, kRowSolveCases, route, a, rows);
  else
    CalcLoadCases(bay, kRowSolveCases, route);
  BuildRowStackLoads(bay, row);
  EvaluateRow(OptRow(bay, row));
  return 1;
}

}  // namespace

int SolveRowAtTransAcc(int bay, int row, double a) {
  return SolveRowAtTransAccOf(bay, row, a, RowSelection{});
}

int SolveRowPairAtTransAcc(int bay, int row, double a) {
  return SolveRowAtTransAccOf(bay, row, a, RowSelection{RowSelection::Kind::Pair, row});
}

void CompleteRowPairAccelerations(int bay, int row, double a) {
  if (a == 0.0) return;
  const int route = theShip().Bay(bay).GetInfo().nServiceRoute;
  CalcLoadCasesAtTransAcc(bay, kRowSolveCases, route, a, RowSelection{RowSelection::Kind::AllButPair, row});
}

}  // namespace TavoCalc

namespace TavoOptStack {

int SolveForEachRow(int bay, int row) {
  using namespace TavoCalc;
  const CheckedEntry checked(bay, row);
  CheckAndResetRow(bay, row);
  if (!PrepareRow(bay, row)) return 0;
  SQmBayInfo& bayInfo = theShip().Bay(bay).Info();
  const int route = bayInfo.nServiceRoute;
  CalcLoadCases(bay, kRowSolveCases, route);
  const bool arrangementOk = CheckRowLashingArrangement(bay, row);
  if (arrangementOk) {
    BuildRowStackLoads(bay, row);
    if (bayInfo.bUnlashed == 0) AnalyseLashedStack(bay, row);
  }
  EvaluateRow(OptRow(bay, row));

  const SQmRowInfo& info = OptRow(bay, row).GetInfo();
  bayInfo.dTotalWeight = info.dStackWeight > 0.0 ? info.dStackWeight : 0.0;
  if (bayInfo.dTotalWeight != 0.0) {
    const double U = bayInfo.bUnlashed != 0 ? info.dMaxRatioUnlashed : info.dMaxRatioLashed;
    bayInfo.dMeanUtilPercent = U * info.dStackWeight * 100.0 / bayInfo.dTotalWeight;
  }
  // A stack whose lashing arrangement failed its check has not been
  // calculated, even though its reset results pass every test.
  return arrangementOk ? 1 : 0;
}

}  // namespace TavoOptStack
