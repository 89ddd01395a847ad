// What the commands share: picking bays and stacks named on the command
// line, and printing the library's messages.
#pragma once

#include <string>
#include <vector>

#include "Provenance.h"
#include "Results.h"
#include "Session.h"

namespace tavo_calc {

// Replaces the model by the ship of an archive of the given file version,
// checks what was read as a description is checked and derives the lashings'
// stiffnesses; bad, incomplete or inconsistent input is an InputError. The
// warnings on the stowage and the library's messages come back.
std::vector<Warning> ReadArchiveModel(const std::string& archiveFile, int fileVersion, bool allowZeroMotion,
                                      Session& session);

void PrintWarnings(const std::vector<Warning>& warnings);

// The version of tavo-calc, and both versions on one line for --version.
const char* ToolVersion();
std::string VersionText();

// The provenance of this run of tavo-calc over the inputs, dated now.
Provenance RunProvenance(std::vector<InputFile> inputs);

// The warnings of reading a stowage plan.
void PrintPlanWarnings(const PlanSummary& plan);

// A bay given by its name, or else by its index; an InputError names option.
int FindBay(const std::string& wanted, const std::string& option);

// The bays named (all when none is).
std::vector<int> SelectBays(const std::vector<std::string>& wanted);

// A stack of the bay given by its label (e.g. "05"), or else by its row index.
int FindRow(int bay, const std::string& wanted);

}  // namespace tavo_calc
