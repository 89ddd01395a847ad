// A ship description evaluated the one way that tavo-calc and the Python
// package share: the motion checked, the description built into the model,
// the bays solved and read back, and the warnings of the stowage and of the
// model build put with the bays they name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Results.h"
#include "Session.h"
#include "ShipDescription.h"

namespace tavo_calc {

struct EvaluationOptions {
  int threads = 0;  // bays solved at once; 0: every core of the machine
  // A bay on the service route without ship motion is refused unless allowed.
  bool allowZeroMotion = false;
  // The indices of the bays to evaluate, asked once the model holds the ship
  // (so that bays can be picked by their names in the model); none: every bay.
  std::function<std::vector<int>()> bays;
  std::string zeroMotionAllowance = "--allow-zero-motion";  // how the refusal says to allow it
};

// Evaluates the description in the model, which it replaces: CheckMotion,
// BuildModel, EvaluateModel, then the stowage warnings and the library's
// messages of the build added to the result with AddModelWarnings; the
// stowage plan the description was made of, if any, is attached to the
// result (AttachPlan). The description must have passed CheckShip
// (ParseShip and ReadShipInput check it).
ShipResult EvaluateDescription(const ShipDesc& ship, Session& session, const EvaluationOptions& options,
                               const std::optional<PlanSummary>& plan = std::nullopt);

// Puts warnings that arose before the bays were solved (stowage, model build,
// archive read) in front of the warnings of the evaluated bay each names;
// those of no evaluated bay, or of the whole ship, go to result.warnings.
void AddModelWarnings(ShipResult& result, const std::vector<Warning>& warnings);

}  // namespace tavo_calc
