// The reports of an evaluation: the tables on the terminal, and the JSON,
// CSV and SVG files.
#pragma once

#include <ostream>
#include <string>

#include "Results.h"

namespace tavo_calc {

// Per bay a table of its stacks with the bay's total; with detail also the
// per-tier tables of forces and ratios.
void WriteTables(const ShipResult& result, bool detail, std::ostream& out);

// The containers of a stowage plan and those not evaluated, with why.
void WritePlanSummary(const PlanSummary& plan, std::ostream& out);

// Every result record of the evaluated bays, with the tool's verdicts.
std::string JsonReport(const ShipResult& result);

// One line per tier and evaluated item.
std::string CsvReport(const ShipResult& result);

// Each bay seen from aft, positions coloured by utilisation.
std::string SvgReport(const ShipResult& result);

// Formatting shared by the reports.
std::string Fixed(double value, int decimals);
std::string RuleEditionText(int edition);
std::string WindText(int wind);
const char* Verdict(bool fail);

// The verdicts of a bay, a stack and a position: "NOT EVALUATED" where the
// library refused the bay, "FAIL", "INCOMPLETE" where a container of the
// stowage plan at the stack is not evaluated (the figures lack it), "PASS".
const char* BayVerdict(const BayResult& bay);
const char* StackVerdict(const BayResult& bay, const StackResult& stack);
const char* TierVerdict(const BayResult& bay, const StackResult& stack, const TierResult& tier);

}  // namespace tavo_calc
