// The reports of an evaluation: the tables on the terminal, and the JSON,
// CSV and SVG files.
#pragma once

#include <ostream>
#include <string>

#include "Provenance.h"
#include "Results.h"

namespace tavo_calc {

// Every report names the run that made it (provenance) first and ends with
// the whole-ship verdict.

// Per bay a table of its stacks with the bay's total; with detail also the
// per-tier tables of forces and ratios.
void WriteTables(const ShipResult& result, const Provenance& run, bool detail, std::ostream& out);

// Every result record of the evaluated bays, with the tool's verdicts.
std::string JsonReport(const ShipResult& result, const Provenance& run);

// The verdicts as the JSON report gives them. Stack: "PASS", "FAIL",
// "EMPTY", or "NOT EVALUATED" when Solve declined its bay. Position (of a tier
// within its stack): "PASS", "FAIL" or "NOT EVALUATED". The ship's verdict is
// ShipResult::Verdict().
const char* StackVerdict(const StackResult& stack, bool bayEvaluated);
const char* PositionVerdict(const TierResult& tier, bool bayEvaluated);

// One line per tier and evaluated item, after "#" lines naming the run.
std::string CsvReport(const ShipResult& result, const Provenance& run);

// Each bay seen from aft, positions coloured by utilisation.
std::string SvgReport(const ShipResult& result, const Provenance& run);

// Formatting shared by the reports.
std::string Fixed(double value, int decimals);
std::string RuleEditionText(int edition);
std::string WindText(int wind);
const char* Verdict(bool fail);
// Every allowable the bay's verdicts use, with units: "lashing 250 kN,
// corner load 848 kN (lowest container 1100 kN), shear 150 kN, racking
// 150 kN, lifting 250 kN".
std::string AllowablesText(const BayResult& bay);

}  // namespace tavo_calc
