/*
 * Runs the steps from a ship description to a finished result, in an order that matters: the model
 * must be built before bays are chosen or solved, and the warnings are merged once the evaluated
 * bays are known.
 */
#include "EvaluateDescription.h"

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <algorithm>
#include <utility>

#include "ModelBuilder.h"
#include "ShipChecks.h"

namespace tavo_calc {

ShipResult EvaluateDescription(const ShipDesc& ship, Session& session, const EvaluationOptions& options,
                               const std::optional<PlanSummary>& plan) {
  CheckMotion(ship, options.allowZeroMotion, options.zeroMotionAllowance);
  BuildModel(ship, session);
  std::vector<Warning> warnings = StowageWarnings(ship);
  // Taken before EvaluateModel, which collects the session's messages itself and keeps only those
  // naming a requested bay.
  for (Warning& w : session.TakeWarnings()) warnings.push_back(std::move(w));
  std::vector<int> bays;
  if (options.bays) {
    bays = options.bays();
  } else {
    for (std::size_t b = 0; b < theShip().BayCount(); ++b) bays.push_back(static_cast<int>(b));
  }
  ShipResult result = EvaluateModel(session, bays, &ship, options.threads);
  AddModelWarnings(result, warnings);
  if (plan) AttachPlan(result, *plan);
  return result;
}

void AddModelWarnings(ShipResult& result, const std::vector<Warning>& warnings) {
  // Collected per bay first and inserted in one go, which keeps their order. For a bay listed
  // twice, the first entry gets them.
  std::vector<std::vector<Warning>> before(result.bays.size());
  for (const Warning& w : warnings) {
    auto bay = std::find_if(result.bays.begin(), result.bays.end(),
                            [&](const BayResult& b) { return b.index == w.place.bay; });
    if (bay == result.bays.end()) {
      result.warnings.push_back(w);
    } else {
      before[static_cast<std::size_t>(bay - result.bays.begin())].push_back(w);
    }
  }
  for (std::size_t b = 0; b < result.bays.size(); ++b) {
    std::vector<Warning>& own = result.bays[b].warnings;
    own.insert(own.begin(), before[b].begin(), before[b].end());
  }
}

}  // namespace tavo_calc
