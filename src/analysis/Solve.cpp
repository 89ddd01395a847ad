// The bay evaluation exported to hosts.
#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/FlatApi.h>

#include <vector>

#include "analysis/Evaluation.h"
#include "analysis/InputCheck.h"
#include "analysis/LashingAnalysis.h"
#include "analysis/SolveChecks.h"
#include "rules/LoadCases.h"
#include "rules/StackLoads.h"

extern "C" int Solve(int bay) {
  using namespace TavoCalc;
  const CheckedEntry checked(bay);
  CheckSolveParticulars(bay);
  CTavoEntBay& bayNode = theShip().Bay(bay);
  const int edition = theShip().GetInfo().nRuleEdition;
  const int cases = TavoCatalog::CaseCount(edition);

  for (std::size_t r = 0; r < bayNode.RowCount(); ++r) {
    CTavoEntRow& row = bayNode.Row(r);
    for (std::size_t t = 0; t < row.TierCount(); ++t) row.Tier(t).Output().Init();
  }

  if (!PrepareBay(bayNode)) return 0;

  // A failed lashing pre-check has shown its message; the bay is evaluated on
  // the reset results but counts as not computed.
  const bool arrangementOk = CheckLashingArrangement(bayNode);
  if (arrangementOk) {
    const int route = bayNode.GetInfo().nServiceRoute;
    CalcLoadCases(bayNode, cases, route);
    std::vector<RowView> rows = ViewLoadedRows(bayNode, edition);
    BuildBayStackLoads(rows);
    if (bayNode.GetInfo().bUnlashed == 0) AnalyseLashedBay(rows);
  }

  for (std::size_t r = 0; r < bayNode.RowCount(); ++r) EvaluateRow(bayNode.Row(static_cast<std::int64_t>(r)));

  SQmBayInfo& info = bayNode.Info();
  info.dTotalWeight = 0.0;
  double weighted = 0.0;
  for (std::size_t r = 0; r < bayNode.RowCount(); ++r) {
    const SQmRowInfo& row = bayNode.Row(r).GetInfo();
    if (!(row.dStackWeight > 0.0)) continue;
    info.dTotalWeight += row.dStackWeight;
    const double u = info.bUnlashed != 0 ? row.dMaxRatioUnlashed : row.dMaxRatioLashed;
    weighted += u * row.dStackWeight;
  }
  if (info.dTotalWeight == 0.0) return 0;
  info.dMeanUtilPercent = weighted * 100.0 / info.dTotalWeight;
  return arrangementOk ? 1 : 0;
}
