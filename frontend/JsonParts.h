// Parts of the JSON reports that the full report and the summary share.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "Results.h"

namespace tavo_calc {

// The governing item of a judged tier: basis, item, ratio, load case and
// force; null outside the stack.
nlohmann::ordered_json GoverningJson(const TierResult& tier);

// The library's messages about a bay: place and text.
nlohmann::ordered_json WarningsJson(const std::vector<Warning>& warnings);

// The document's opening members: format, ship particulars with the load
// cases, and the verdict.
nlohmann::ordered_json ShipHead(const ShipResult& result);

}  // namespace tavo_calc
