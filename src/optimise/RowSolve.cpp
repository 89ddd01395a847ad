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

// Checks the lashing marks of the lowest tier (the caller has checked the
// particulars) before anything changes, then returns every tier of the row's
// tier array to fresh results.
void CheckAndResetRow(const SearchRow& s) {
  CTavoEntRow& stack = s.Row();
  CheckLowestTierUnmarked(stack);
  for (std::size_t t = 0; t < stack.TierCount(); ++t)
    stack.Tier(static_cast<std::int64_t>(t)).Output().Init();
}

}  // namespace

bool CheckRowLashingArrangement(const SearchRow& s) {
  SQmBayInfo& bayInfo = s.Bay().Info();
  CTavoEntRow& stack = s.Row();
  bayInfo.bUnlashed = 1;
  if (SetRowLashStates(stack)) bayInfo.bUnlashed = 0;
  if (bayInfo.bUnlashed == 1) return true;
  if (!RowPassesLongLashingRule(stack)) {
    AfxMessageBox(kLongLashingMessage, 0, 0);
    return false;
  }
  return true;
}

namespace {

// What the accelerations of the row and its mirror row read from the pair:
// the imposed acceleration, both loaded ranges, and for every tier whether it
// is loaded and where it is.
void MakePairKey(CTavoEntBay& bayNode, int row, double a, std::vector<double>& key) {
  key.clear();
  key.push_back(a);
  const std::int64_t n = static_cast<std::int64_t>(bayNode.RowCount());
  for (const std::int64_t r : {static_cast<std::int64_t>(row), n - 1 - row}) {
    const CTavoEntRow& stack = bayNode.Row(r);
    key.push_back(stack.GetInfo().nFirstTier);
    key.push_back(stack.GetInfo().nEndTier);
    for (std::size_t t = 0; t < stack.TierCount(); ++t) {
      const SQmTierInfo& info = stack.Tier(static_cast<std::int64_t>(t)).GetInfo();
      key.push_back(info.dWeight == 0.0 ? 0.0 : 1.0);
      key.push_back(info.dCenterX);
      key.push_back(info.dCenterY);
      key.push_back(info.dCenterZ);
    }
  }
}

// The three acceleration arrays of every tier of the row's loaded range,
// copied out of the results (keep) or back into them.
void CopyRowAccelerations(CTavoEntRow& stack, std::vector<TavoCaseArray>& acc, bool keep) {
  const SQmRowInfo& info = stack.GetInfo();
  if (keep) acc.clear();
  std::size_t k = 0;
  for (int t = info.nFirstTier; t < info.nEndTier; ++t) {
    SQmOutputInfo& out = stack.Tier(t).Output();
    for (TavoCaseArray* arr : {&out.arrAccX, &out.arrAccY, &out.arrAccZ}) {
      if (keep)
        acc.push_back(*arr);
      else
        *arr = acc[k++];
    }
  }
}

int SolveRowAtTransAccOf(const SearchRow& s, double a, RowSelection rows,
                         KeptPairAccelerations* kept = nullptr, bool evaluate = true) {
  CheckSolveParticulars(s.BayIndex());
  CheckAndResetRow(s);
  CTavoEntBay& target = s.Bay();
  CTavoEntRow& stack = s.Row();
  const int row = s.RowIndex();
  if (!PrepareRow(target, stack)) return 0;
  // Every case is computed once and given the imposed acceleration.
  const int route = target.GetInfo().nServiceRoute;
  // Without an imposed acceleration every row is computed: nothing is kept.
  if (a == 0.0) kept = nullptr;
  if (kept != nullptr) MakePairKey(target, row, a, kept->nextKey);
  if (kept != nullptr && kept->valid && kept->nextKey == kept->key) {
    CopyRowAccelerations(stack, kept->acc, false);
  } else {
    if (kept != nullptr) kept->valid = false;
    if (a != 0.0)
      CalcLoadCasesAtTransAcc(target, kRowSolveCases, route, a, rows);
    else
      CalcLoadCases(target, kRowSolveCases, route);
    if (kept != nullptr) {
      CopyRowAccelerations(stack, kept->acc, true);
      kept->key.swap(kept->nextKey);
      kept->valid = true;
    }
  }
  BuildRowStackLoads(RowView(target, stack, theShip().GetInfo().nRuleEdition));
  if (evaluate) EvaluateRow(stack);
  return 1;
}

}  // namespace

int SolveRowAtTransAcc(const SearchRow& s, double a) { return SolveRowAtTransAccOf(s, a, RowSelection{}); }

int SolveRowPairAtTransAcc(const SearchRow& s, double a) {
  return SolveRowAtTransAccOf(s, a, RowSelection{RowSelection::Kind::Pair, s.RowIndex()});
}

int SolveRowPairAtTransAcc(const SearchRow& s, double a, KeptPairAccelerations& kept, bool evaluate) {
  return SolveRowAtTransAccOf(s, a, RowSelection{RowSelection::Kind::Pair, s.RowIndex()}, &kept, evaluate);
}

void CompleteRowPairAccelerations(const SearchRow& s, double a) {
  if (a == 0.0) return;
  const int route = s.Bay().GetInfo().nServiceRoute;
  CalcLoadCasesAtTransAcc(s.Bay(), kRowSolveCases, route, a,
                          RowSelection{RowSelection::Kind::AllButPair, s.RowIndex()});
}

}  // namespace TavoCalc

namespace TavoOptStack {

int SolveForEachRow(int bay, int row) {
  using namespace TavoCalc;
  const CheckedEntry checked(bay, row);
  CheckSolveParticulars(bay);
  const SearchRow s(bay, row);
  CheckAndResetRow(s);
  CTavoEntBay& bayNode = s.Bay();
  CTavoEntRow& stack = s.Row();
  if (!PrepareRow(bayNode, stack)) return 0;
  SQmBayInfo& bayInfo = bayNode.Info();
  const int route = bayInfo.nServiceRoute;
  CalcLoadCases(bayNode, kRowSolveCases, route);
  const bool arrangementOk = CheckRowLashingArrangement(s);
  if (arrangementOk) {
    RowView view(bayNode, stack, theShip().GetInfo().nRuleEdition);
    BuildRowStackLoads(view);
    if (bayInfo.bUnlashed == 0) AnalyseLashedStack(view);
  }
  EvaluateRow(stack);

  const SQmRowInfo& info = stack.GetInfo();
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
