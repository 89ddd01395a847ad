// What the commands share: picking bays and stacks named on the command
// line, and printing the library's messages.
#pragma once

#include <string>
#include <vector>

#include "Results.h"
#include "Session.h"

namespace tavo_calc {

void PrintWarnings(const std::vector<Warning>& warnings);

// The warnings of reading a stowage plan.
void PrintPlanWarnings(const PlanSummary& plan);

// A bay given by its name, or else by its index; an InputError names option.
int FindBay(const std::string& wanted, const std::string& option);

// The bays named (all when none is).
std::vector<int> SelectBays(const std::vector<std::string>& wanted);

// A stack of the bay given by its label (e.g. "05"), or else by its row index.
int FindRow(int bay, const std::string& wanted);

}  // namespace tavo_calc
