#include "CommandSupport.h"

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <iostream>

#include "Names.h"
#include "ShipParser.h"

namespace tavo_calc {

namespace {

std::vector<std::string> BayNames() {
  std::vector<std::string> names;
  for (std::size_t b = 0; b < theShip().BayCount(); ++b) {
    names.push_back(theShip().Bay(static_cast<std::int64_t>(b)).GetInfo().szBayName);
  }
  return names;
}

bool IsIndex(const std::string& text) {
  return !text.empty() && text.size() < 9 && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

void PrintWarnings(const std::vector<Warning>& warnings) {
  for (const Warning& w : warnings) {
    std::cerr << "tavo-calc: warning: " << w.place.Describe() << ": " << w.text << "\n";
  }
}

void PrintPlanWarnings(const PlanSummary& plan) {
  for (const std::string& w : plan.warnings)
    std::cerr << "tavo-calc: warning: " << plan.source << ": " << w << "\n";
}

// A bay given by its name, or else by its index.
int FindBay(const std::string& wanted, const std::string& option) {
  const std::vector<std::string> names = BayNames();
  for (std::size_t b = 0; b < names.size(); ++b) {
    if (names[b] == wanted) return static_cast<int>(b);
  }
  if (IsIndex(wanted) && std::stoi(wanted) < static_cast<int>(names.size())) return std::stoi(wanted);
  std::string known;
  for (const std::string& name : names) known += (known.empty() ? "\"" : ", \"") + name + "\"";
  throw InputError(option, "no bay \"" + wanted + "\" (bays: " + known + ", or an index from 0)");
}

std::vector<int> SelectBays(const std::vector<std::string>& wanted) {
  std::vector<int> bays;
  if (wanted.empty()) {
    for (std::size_t b = 0; b < theShip().BayCount(); ++b) bays.push_back(static_cast<int>(b));
  }
  for (const std::string& w : wanted) bays.push_back(FindBay(w, "--bay"));
  return bays;
}

// A stack given by its label (e.g. "05"), or else by its row index.
int FindRow(int bay, const std::string& wanted) {
  const CTavoEntBay& entity = theShip().Bay(bay);
  for (std::size_t r = 0; r < entity.RowCount(); ++r) {
    std::string label = ToUtf8(entity.Row(static_cast<std::int64_t>(r)).GetInfo().strRowLabel);
    if (!label.empty() && label.back() == '.') label.pop_back();
    if (label == wanted) return static_cast<int>(r);
  }
  if (IsIndex(wanted) && std::stoi(wanted) < static_cast<int>(entity.RowCount())) return std::stoi(wanted);
  throw InputError("--row", "no stack \"" + wanted + "\" in bay " + entity.GetInfo().szBayName +
                                " (a stack label such as \"05\", or a row index 0.." +
                                std::to_string(entity.RowCount() - 1) + ")");
}

}  // namespace tavo_calc
