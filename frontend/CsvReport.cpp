#include <cmath>
#include <cstdlib>
#include <sstream>

#include "Reports.h"

namespace tavo_calc {

namespace {

bool IsNumber(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

// A label kept as text by the Label form below: ="09.82".
bool IsTextFormula(const std::string& text) {
  return text.size() >= 3 && text.compare(0, 2, "=\"") == 0 && text.back() == '"' &&
         text.find('"', 2) == text.size() - 1;
}

// A cell that a spreadsheet would take as a formula (a name from the input
// beginning with =, +, -, @, a tab or a carriage return) gets a leading
// apostrophe, so that opening the file runs nothing; numbers and the text
// labels stay as they are.
std::string Defused(const std::string& text) {
  if (text.empty() || std::string("=+-@\t\r").find(text[0]) == std::string::npos) return text;
  if (IsNumber(text) || IsTextFormula(text)) return text;
  return "'" + text;
}

std::string Quoted(const std::string& raw) {
  const std::string text = Defused(raw);
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string out = "\"";
  for (const char ch : text) out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return out + "\"";
}

// A label such as 09.82 or 05 as a text that a spreadsheet keeps as text
// (="09.82"); other names as they are.
std::string Label(const std::string& text) {
  const bool numeric = !text.empty() && text.find_first_not_of("0123456789.-+eE ") == std::string::npos;
  return numeric ? "=\"" + text + "\"" : text;
}

void Line(std::ostringstream& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) out << (i ? "," : "") << Quoted(cells[i]);
  out << "\n";
}

}  // namespace

std::string CsvReport(const ShipResult& result, const Provenance& run) {
  std::ostringstream out;
  for (const std::string& line : run.Lines()) out << "# " << line << "\n";
  out << "# " << result.Verdict().Text() << "\n";
  for (const BayResult& bay : result.bays) {
    out << "# bay " << bay.name << " allowables: " << AllowablesText(bay) << "\n";
  }
  // verdict: the item's own (its ratio against 1); tier_verdict: the
  // tier's. The unlashed items of a lashed stack are not what it is judged
  // by: their verdict is NOT JUDGED.
  const bool plan = result.plan.has_value();
  std::vector<std::string> header = {"bay",        "location",       "stack",    "row_index", "tier",
                                     "tier_index", "container_type", "weight_t", "wind",      "basis",
                                     "item",       "force_kN",       "ratio",    "load_case", "governs",
                                     "verdict",    "tier_verdict"};
  // From a stowage plan, each line also names the container.
  if (plan) header.insert(header.end(), {"plan_position", "container"});
  Line(out, header);
  for (const BayResult& bay : result.bays) {
    for (const StackResult& stack : bay.stacks) {
      for (const TierResult& tier : stack.tiers) {
        if (!tier.inStack) continue;
        const std::string tierVerdict = PositionVerdict(stack, tier, bay.evaluated);
        auto items = [&](Basis basis, const ItemValue* values, int count) {
          const bool judged = stack.lashed == (basis != Basis::Unlashed);
          for (int i = 0; i < count; ++i) {
            const ItemValue& item = values[i];
            const bool governs = tier.basis == basis && tier.governing == i;
            const std::string verdict = !bay.evaluated ? "NOT EVALUATED"
                                        : !judged      ? "NOT JUDGED"
                                                       : Verdict(!(std::fabs(item.ratio) <= 1.0));
            std::vector<std::string> cells = {Label(bay.name),
                                              bay.onDeck ? "deck" : "hold",
                                              Label(stack.label),
                                              std::to_string(stack.index),
                                              Label(tier.label),
                                              std::to_string(tier.index),
                                              tier.typeName,
                                              Fixed(tier.weight, 3),
                                              WindText(tier.wind),
                                              BasisName(basis),
                                              item.item,
                                              Fixed(item.force, 3),
                                              Fixed(item.ratio, 5),
                                              item.caseName,
                                              governs ? "1" : "0",
                                              verdict,
                                              tierVerdict};
            if (plan) cells.insert(cells.end(), {Label(tier.planPosition), tier.container});
            Line(out, cells);
          }
        };
        items(Basis::Unlashed, tier.unlashed.data(), kUnlashedItems);
        if (stack.lashed) {
          items(Basis::End1, tier.end1.data(), kEndItems);
          items(Basis::End2, tier.end2.data(), kEndItems);
        }
      }
    }
  }
  return out.str();
}

}  // namespace tavo_calc
