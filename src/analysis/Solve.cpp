// The bay evaluation exported to hosts.
#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Platform.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/Evaluation.h"
#include "analysis/InputCheck.h"
#include "analysis/LashingAnalysis.h"
#include "analysis/SolveChecks.h"
#include "rules/LoadCases.h"
#include "rules/RowView.h"
#include "rules/StackLoads.h"

namespace {

using namespace TavoCalc;

void ResetRow(CTavoEntRow& row) {
  for (std::size_t t = 0; t < row.TierCount(); ++t) row.Tier(t).Output().Init();
}

void ResetBay(CTavoEntBay& bay) {
  for (std::size_t r = 0; r < bay.RowCount(); ++r) ResetRow(bay.Row(static_cast<std::int64_t>(r)));
}

// What EvaluateRow writes in a row's summary.
struct RowSummary {
  double stackWeight;
  double maxRatioUnlashed;
  double maxRatioLashed;
};

RowSummary SummaryOf(const SQmRowInfo& info) {
  return {info.dStackWeight, info.dMaxRatioUnlashed, info.dMaxRatioLashed};
}

// Takes back what EvaluateRow has written in a row whose results were reset
// and then computed: the row's summary as it was before, the evaluated
// fields of its loaded tiers as the reset left them.
void TakeBackEvaluation(CTavoEntRow& row, const RowSummary& before) {
  SQmRowInfo& info = row.Info();
  for (int t = info.nFirstTier; t < info.nEndTier; ++t) ClearEvaluatedFields(row.Tier(t).Output());
  info.dStackWeight = before.stackWeight;
  info.dMaxRatioUnlashed = before.maxRatioUnlashed;
  info.dMaxRatioLashed = before.maxRatioLashed;
}

// The load cases, stack loads, lashing analysis (in a lashed bay) and
// evaluation of the bay, taken row by row so that a row's results stay in the
// cache from the reset to the evaluation. A row's load cases are computed
// together with its mirror row's, when the first of the two is taken; each
// row's own steps follow in row order. Should the lashing analysis of a row
// raise, the bay is left as the steps taken one after the other over the
// whole bay leave it: every row's loads computed, the rows before lashed,
// nothing evaluated.
void SolveRowByRow(CTavoEntBay& bayNode, int edition, int cases) {
  const std::size_t rowCount = bayNode.RowCount();
  const bool lashed = bayNode.GetInfo().bUnlashed == 0;
  std::vector<bool> computed(rowCount, false);
  std::vector<RowSummary> before;
  before.reserve(rowCount);
  BayLoadCases loadCases = [&]() {
    try {
      return BayLoadCases(bayNode, cases, bayNode.GetInfo().nServiceRoute);
    } catch (...) {
      ResetBay(bayNode);
      throw;
    }
  }();
  const auto computeLoadCases = [&](std::size_t r) {
    if (computed[r]) return;
    const std::size_t mirror = rowCount - 1 - r;
    ResetRow(bayNode.Row(static_cast<std::int64_t>(r)));
    if (mirror != r) ResetRow(bayNode.Row(static_cast<std::int64_t>(mirror)));
    loadCases.ComputePair(static_cast<std::int64_t>(r));
    computed[r] = computed[mirror] = true;
  };

  for (std::size_t r = 0; r < rowCount; ++r) {
    CTavoEntRow& row = bayNode.Row(static_cast<std::int64_t>(r));
    computeLoadCases(r);
    if (row.GetInfo().nEndTier != 0) {
      RowView view(bayNode, row, edition);
      BuildRowStackLoads(view);
      if (lashed) {
        try {
          AnalyseLashedStack(view);
        } catch (...) {
          for (std::size_t later = r + 1; later < rowCount; ++later) {
            computeLoadCases(later);
            CTavoEntRow& laterRow = bayNode.Row(static_cast<std::int64_t>(later));
            if (laterRow.GetInfo().nEndTier != 0) BuildRowStackLoads(RowView(bayNode, laterRow, edition));
          }
          for (std::size_t earlier = 0; earlier < r; ++earlier)
            TakeBackEvaluation(bayNode.Row(static_cast<std::int64_t>(earlier)), before[earlier]);
          throw;
        }
      }
    }
    before.push_back(SummaryOf(row.GetInfo()));
    EvaluateRow(row);
  }
}

}  // namespace

extern "C" int Solve(int bay) {
  using namespace TavoCalc;
  const CheckedEntry checked(bay);
  CheckSolveParticulars(bay);
  CTavoEntBay& bayNode = theShip().Bay(bay);
  const int edition = theShip().GetInfo().nRuleEdition;
  const int cases = TavoCatalog::CaseCount(edition);
  const std::size_t rowCount = bayNode.RowCount();

  // Every result of the bay starts from its reset state. The results of a
  // row are reset when the row is taken, so that they are still in the cache
  // when the steps write them; a step that raises before finds the whole bay
  // reset.
  bool arrangementOk = false;
  try {
    if (!PrepareBay(bayNode)) {
      ResetBay(bayNode);
      return 0;
    }
    // A failed lashing pre-check shows its message once the whole bay is
    // reset; the bay is evaluated on the reset results but counts as not
    // computed.
    arrangementOk = LashingArrangementPasses(bayNode);
  } catch (...) {
    ResetBay(bayNode);
    throw;
  }

  if (!arrangementOk) {
    ResetBay(bayNode);
    AfxMessageBox(kLongLashingMessage, 0, 0);
    for (std::size_t r = 0; r < rowCount; ++r) EvaluateRow(bayNode.Row(static_cast<std::int64_t>(r)));
  } else {
    SolveRowByRow(bayNode, edition, cases);
  }

  SQmBayInfo& info = bayNode.Info();
  info.dTotalWeight = 0.0;
  double weighted = 0.0;
  for (std::size_t r = 0; r < rowCount; ++r) {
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
