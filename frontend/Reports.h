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

// The containers of a stowage plan and those not evaluated, with why.
void WritePlanSummary(const PlanSummary& plan, std::ostream& out);

// Every result record of the evaluated bays, with the tool's verdicts: the
// whole text, or written to out as it is made (memory for one stack).
std::string JsonReport(const ShipResult& result, const Provenance& run);
void WriteJsonReport(const ShipResult& result, const Provenance& run, std::ostream& out);

// The verdicts and figures of the ship, its bays and stacks, without the
// per-tier records and per-case arrays.
std::string SummaryJsonReport(const ShipResult& result, const Provenance& run);

// The verdicts as every report gives them. Bay: "PASS", "FAIL", "INCOMPLETE"
// or "NOT EVALUATED". Stack: "PASS", "FAIL", "EMPTY", "NOT EVALUATED" when
// Solve declined its bay, "INCOMPLETE" when a container of the stowage plan
// at the stack is not evaluated (the figures lack it) and nothing fails.
// Position (of a tier within its stack): "PASS", "FAIL", "NOT EVALUATED" or
// "INCOMPLETE" as its stack. The ship's verdict is ShipResult::Verdict().
const char* BayVerdict(const BayResult& bay);
const char* StackVerdict(const StackResult& stack, bool bayEvaluated);
const char* PositionVerdict(const StackResult& stack, const TierResult& tier, bool bayEvaluated);

// One line per tier and evaluated item, after "#" lines naming the run.
std::string CsvReport(const ShipResult& result, const Provenance& run);

// Each bay seen from aft, positions coloured by utilisation.
std::string SvgReport(const ShipResult& result, const Provenance& run);

// One self-contained HTML page: the run, the whole-ship verdict with the
// failing bays and stacks linked, the ship in profile, and per bay its
// picture with a tooltip on every position, its table and the detail of
// every position; printable on A4 landscape, a page per bay.
std::string HtmlReport(const ShipResult& result, const Provenance& run);
void WriteHtmlReport(const ShipResult& result, const Provenance& run, std::ostream& out);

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
