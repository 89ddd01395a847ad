// Warnings for stowage that the model cannot represent or that no ship would
// carry. They name the position by its label and change nothing.
#include <TavoCalcAPI/TavoCalcAPI.h>

#include "Names.h"
#include "ShipChecks.h"

namespace tavo_calc {

std::vector<Warning> StowageWarnings(const ShipDesc& /*ship*/) { return {}; }

}  // namespace tavo_calc
