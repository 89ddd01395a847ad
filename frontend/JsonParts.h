// Parts of the JSON reports that the full report and the summary share.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "Provenance.h"
#include "Results.h"

namespace tavo_calc {

// The governing item of a judged tier: basis, item, ratio, load case and
// force; null outside the stack.
nlohmann::ordered_json GoverningJson(const TierResult& tier);

// A stack's utilisation, governing tier and item and verdict ("EMPTY" for
// an empty stack), with the governing tier's plan position and container
// when a stowage plan is the source, added to its object.
void AddStackVerdict(const StackResult& stack, bool evaluated, nlohmann::ordered_json& j);

// The library's messages about a bay: place and text.
nlohmann::ordered_json WarningsJson(const std::vector<Warning>& warnings);

// The run that made a report: tool and library versions, inputs with their
// SHA-256, rule edition, date.
nlohmann::ordered_json ProvenanceJson(const Provenance& run);

// The whole-ship verdict with the failing bays and stacks by name.
nlohmann::ordered_json WholeShipJson(const ShipVerdict& verdict);

// What a stowage plan brought: its file, version, vessel, voyage, count of
// containers, those not evaluated with why, and its warnings.
nlohmann::ordered_json PlanJson(const PlanSummary& plan);

// The document's opening members: format, provenance, ship particulars with
// the load cases, and the verdicts.
nlohmann::ordered_json ShipHead(const ShipResult& result, const Provenance& run);

}  // namespace tavo_calc
