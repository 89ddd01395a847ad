// The parts of the HTML reports (the evaluation report and the comparison
// of two evaluations): one self-contained page, its styles and script
// inline, nothing fetched from anywhere.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Provenance.h"
#include "Results.h"

namespace tavo_calc {

// The page up to the opening of its body, with the style sheet (screen and
// print: A4 landscape, the summary on the first page, each bay on its own),
// and its end with the tooltip script.
void WriteHtmlHead(const std::string& title, std::ostream& out);
void WriteHtmlFoot(std::ostream& out);

// A table of the run: tool and library versions, the input files with their
// SHA-256 (headed by inputNames where given, "Input file" otherwise), the
// rule edition and the date.
void WriteProvenanceRows(const Provenance& run, std::ostream& out,
                         const std::vector<std::string>& inputNames = {});

// The ship in profile, bow to the right: each evaluated bay at its position
// along the length, deck bays above the deck line and hold bays below,
// coloured by the highest utilisation of its stacks and linked to its
// section (#bay-INDEX).
void WriteShipProfile(const ShipResult& result, std::ostream& out);

// The whole-ship verdict on one line, without the list of failing stacks
// (the reports list them apart).
std::string ShortVerdictText(const ShipVerdict& verdict);

// The whole-ship verdict as a banner.
void WriteVerdictBanner(const ShipVerdict& verdict, std::ostream& out);

// Service routes of the bays, each once, in bay order.
std::string ServiceRoutesText(const ShipResult& result);

}  // namespace tavo_calc
