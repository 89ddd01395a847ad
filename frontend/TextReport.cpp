/*
 * Writes the plain-text report of an evaluated ship and provides the number and wording helpers
 * that other reports can share. WriteTables goes through the bays, giving a header, a table of
 * stacks and a summary, then a table per stack if detail is wanted, and ends with the plan and the
 * ship's verdict. Rows are gathered in a Table and printed at the end, since column widths depend
 * on all of them. With a stowage plan two more columns appear, and titles and cells must be
 * extended at the same place.
 */
#include <cmath>
#include <cstdio>
#include <sstream>

#include "Names.h"
#include "Reports.h"

namespace tavo_calc {

namespace {

// A table of text cells with right- or left-aligned columns.
class Table {
 public:
  struct Column {
    std::string title;
    bool left = false;
  };

  explicit Table(std::vector<Column> columns) : m_columns(std::move(columns)) {}

  void Add(std::vector<std::string> cells) { m_rows.push_back(std::move(cells)); }

  // Works in two passes: the first finds the widest cell or title of each column, the second
  // writes the titles and rows padded to that width.
  void Print(std::ostream& out, const std::string& indent) const {
    std::vector<std::size_t> widths;
    for (const Column& c : m_columns) widths.push_back(c.title.size());
    for (const auto& row : m_rows) {
      // Rows need not match the columns in length: missing cells print as blanks, and cells beyond
      // the last column are ignored.
      for (std::size_t i = 0; i < row.size() && i < widths.size(); ++i) {
        widths[i] = std::max(widths[i], row[i].size());
      }
    }
    auto line = [&](const std::vector<std::string>& cells) {
      std::string text = indent;
      for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const std::string cell = i < cells.size() ? cells[i] : "";
        // The std::min keeps the unsigned subtraction from wrapping round. With width 6, the cell
        // "0.85" gets two spaces, after it in a left-aligned column and before it otherwise;
        // spaces at the end of the line are then removed.
        const std::string pad(widths[i] - std::min(widths[i], cell.size()), ' ');
        text += i > 0 ? "  " : "";
        text += m_columns[i].left ? cell + pad : pad + cell;
      }
      while (!text.empty() && text.back() == ' ') text.pop_back();
      out << text << '\n';
    };
    std::vector<std::string> titles;
    for (const Column& c : m_columns) titles.push_back(c.title);
    line(titles);
    for (const auto& row : m_rows) line(row);
  }

 private:
  std::vector<Column> m_columns;
  std::vector<std::vector<std::string>> m_rows;
};

std::string Ratio(double value) { return Fixed(value, 3); }

// Names the item that governs a tier. The basis is put in front unless it is Unlashed, because the
// same item names occur at both ends of a lashed stack; "-" means that nothing governs.
std::string GoverningText(const TierResult& tier) {
  const ItemValue* item = tier.Governing();
  if (!item) return "-";
  return tier.basis == Basis::Unlashed ? item->item : std::string(BasisName(tier.basis)) + " " + item->item;
}

void WriteBayHeader(const BayResult& bay, std::ostream& out) {
  out << "\nBay " << bay.name << " (" << (bay.onDeck ? "deck" : "hold") << ", bay number " << bay.number
      << ", position " << Fixed(bay.positionX, 2) << " m, GM " << Fixed(bay.gm, 2) << " m, "
      << NameOf(ServiceRouteNames(), bay.serviceRoute) << ", " << (bay.lashedBay ? "lashed" : "unlashed")
      << ")\n";
  out << "  roll " << Fixed(bay.rollAngle, 2) << " deg, period " << Fixed(bay.rollPeriod, 2) << " s; pitch "
      << Fixed(bay.pitchAngle, 2) << " deg, period " << Fixed(bay.pitchPeriod, 2)
      << " s (the motion of the load cases)\n";
  out << "  allowables: " << AllowablesText(bay) << "\n";
  if (bay.noMotion) {
    out << "  NO SHIP MOTION APPLIED: the service route " << NameOf(ServiceRouteNames(), bay.serviceRoute)
        << " has no roll, pitch or heave; these results leave out the forces of the sea\n";
  }
}

// Writes one row per stack, taken from its governing tier. Cells are matched to columns by
// position alone, so a new column needs a cell at the same place in both the empty and the loaded
// row.
void WriteStackTable(const BayResult& bay, bool plan, std::ostream& out) {
  std::vector<Table::Column> columns = {{"stack", true}, {"weight t"},        {"unlashed"},   {"lashed"},
                                        {"util"},        {"governing", true}, {"case", true}, {"tier", true}};
  // From a stowage plan: the governing container's position and number.
  if (plan) columns.insert(columns.end(), {{"position", true}, {"container", true}});
  columns.push_back({"verdict", true});
  Table table(columns);
  for (const StackResult& stack : bay.stacks) {
    const TierResult* tier = stack.GoverningTier();
    // Without a governing tier there are no ratios to show. The row still appears, marked
    // INCOMPLETE where the stack is flagged so, to keep it from being read as known to be empty.
    if (!tier) {
      std::vector<std::string> cells = {stack.label, Fixed(0.0, 2), "-", "-", "-", "empty", "", ""};
      if (plan) cells.insert(cells.end(), {"", ""});
      cells.push_back(stack.incomplete ? "INCOMPLETE" : "");
      table.Add(cells);
      continue;
    }
    const ItemValue* item = tier->Governing();
    std::vector<std::string> cells = {stack.label,
                                      Fixed(stack.weight, 2),
                                      Ratio(stack.maxUnlashed),
                                      stack.lashed ? Ratio(stack.maxLashed) : "-",
                                      Ratio(stack.utilisation),
                                      GoverningText(*tier),
                                      item ? item->caseName : "",
                                      tier->label};
    // These follow the tier label and precede the verdict, as the two extra titles do.
    if (plan) cells.insert(cells.end(), {tier->planPosition, tier->container});
    cells.push_back(StackVerdict(stack, bay.evaluated));
    table.Add(cells);
  }
  table.Print(out, "  ");
}

// Ends the bay with one line built from fragments. Each fragment writes "; " if another follows
// and a line break if not, which needs PlanIncomplete() to be true exactly when planNotEvaluated
// is above 0 or planNotWhole is set.
void WriteBaySummary(const BayResult& bay, std::ostream& out) {
  out << "  total weight " << Fixed(bay.totalWeight, 2) << " t, mean utilisation "
      << Fixed(bay.meanUtilPercent, 1) << " %; ";
  std::size_t loaded = 0;
  // A stack counts as loaded if it has a governing tier, the same test by which the stack table
  // shows it as empty or not.
  for (const StackResult& stack : bay.stacks) loaded += stack.GoverningTier() ? 1 : 0;
  // Tested first: a bay that was refused may have no failing stacks counted, and must not be
  // reported as passing.
  if (!bay.evaluated) {
    out << "NOT EVALUATED: the library refused the bay (see the warnings)\n";
  } else if (bay.failingStacks == 0 && !bay.PlanIncomplete()) {
    out << "all " << loaded << " loaded stacks PASS\n";
  } else {
    // With 2 of 9 stacks failing at 5 positions and 3 containers left out of a whole plan, the
    // line reads "2 of 9 loaded stacks FAIL (5 positions over their allowables); INCOMPLETE: 3
    // containers of the plan at this bay not evaluated".
    if (bay.failingStacks > 0) {
      out << bay.failingStacks << " of " << loaded << " loaded stacks FAIL (" << bay.failingTiers
          << " positions over their allowables)" << (bay.PlanIncomplete() ? "; " : "\n");
    }
    if (bay.planNotEvaluated > 0) {
      out << "INCOMPLETE: " << bay.planNotEvaluated << " containers of the plan at this bay not evaluated"
          << (bay.planNotWhole ? "; " : "\n");
    }
    if (bay.planNotWhole) {
      // The word INCOMPLETE is written once, so it is left out here if the fragment before has
      // already given it.
      out << (bay.planNotEvaluated > 0 ? "" : "INCOMPLETE: ")
          << "the plan may not list every container on board, so no position of the bay is known to be "
             "empty\n";
    }
  }
}

// One cell of the detail table: force in the governing case, ratio, case.
std::string ItemCell(const ItemValue& item) {
  return Fixed(item.force, 1) + " " + Ratio(item.ratio) + " " + item.caseName;
}

// Prints the tiers of one stack with every item's force, ratio and case. The stack must have at
// least one tier, since the item titles are read from the first; WriteTables checks this before
// the call.
void WriteStackDetail(const BayResult& bay, const StackResult& stack, bool plan, std::ostream& out) {
  out << "\n  stack " << stack.label << " (row index " << stack.index << "), "
      << (stack.lashed ? "lashed" : "unlashed") << ", base " << Fixed(stack.baseZ, 2) << " m"
      << (stack.bridgeTier > 0 ? ", lashing bridge at " + Fixed(stack.bridgeZ, 2) + " m" : std::string())
      << "; per item: force kN in the governing case, ratio at the TOTAL, governing case\n";
  std::vector<Table::Column> columns = {{"tier", true}, {"type", true}, {"weight t"}, {"wind", true}};
  // Must equal the number of cells in head below, because the second row of a lashed tier starts
  // with this many blanks to bring its values under the right titles.
  const std::size_t headCells = plan ? 6 : 4;
  // Position and container go straight after the tier; head gets its two cells at the same index.
  if (plan) columns.insert(columns.begin() + 1, {{"position", true}, {"container", true}});
  if (stack.lashed) columns.push_back({"end", true});
  const int items = stack.lashed ? kEndItems : kUnlashedItems;
  // The unlashed items are the first five of an end's.
  const auto& names = stack.tiers.front().end1;
  for (int i = 0; i < items; ++i) columns.push_back({names[static_cast<std::size_t>(i)].item});
  columns.push_back({"util"});
  columns.push_back({"verdict", true});
  Table table(columns);
  // From the top tier down, so that the table reads like the stack itself.
  for (auto it = stack.tiers.rbegin(); it != stack.tiers.rend(); ++it) {
    const TierResult& tier = *it;
    std::vector<std::string> head = {tier.label, tier.weight > 0.0 ? tier.typeName : "(empty)",
                                     Fixed(tier.weight, 2), WindText(tier.wind)};
    if (plan) head.insert(head.begin() + 1, {tier.planPosition, tier.container});
    // A position outside the stack has no item values. Its short row is filled up with blanks by
    // Print.
    if (!tier.inStack) {
      table.Add(head);
      continue;
    }
    const std::string verdict = PositionVerdict(stack, tier, bay.evaluated);
    if (!stack.lashed) {
      std::vector<std::string> row = head;
      for (const ItemValue& item : tier.unlashed) row.push_back(ItemCell(item));
      row.push_back(Ratio(tier.utilisation));
      row.push_back(verdict);
      table.Add(row);
      continue;
    }
    // A lashed tier takes two rows, one per end. Tier, type and weight stand in the first alone,
    // and utilisation and verdict in the row of the end that governs: if End2 does, the End1 row
    // leaves both blank. If the basis is neither end, both rows leave them blank.
    for (const Basis end : {Basis::End1, Basis::End2}) {
      std::vector<std::string> row = end == Basis::End1 ? head : std::vector<std::string>(headCells);
      row.push_back(BasisName(end));
      for (const ItemValue& item : end == Basis::End1 ? tier.end1 : tier.end2) row.push_back(ItemCell(item));
      const bool governs = tier.basis == end;
      row.push_back(governs ? Ratio(tier.utilisation) : "");
      row.push_back(governs ? verdict : "");
      table.Add(row);
    }
  }
  table.Print(out, "    ");
}

}  // namespace

// NaN and infinity are spelled out here because the text printf gives for them differs between
// platforms.
std::string Fixed(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  // A small negative value can round to zero and keep its sign: -0.04 with one decimal prints as
  // "-0.0" and becomes "0.0" here. Text with any other digit, such as "-0.1", keeps the minus.
  if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
  return text;
}

std::string RuleEditionText(int edition) {
  return NameOf(RuleEditionNames(), edition) + " (" + std::to_string(CaseCount(edition)) + " load cases)";
}

std::string WindText(int wind) { return NameOf(WindRatioNames(), wind); }

const char* Verdict(bool fail) { return fail ? "FAIL" : "PASS"; }

std::string AllowablesText(const BayResult& bay) {
  // Racking and lifting have fixed allowables in the strength rules, as do
  // the top corner loads of a 45-foot container between others.
  std::string text = "lashing " + std::to_string(bay.allowLashForce) + " kN, corner load " +
                     std::to_string(bay.allowCornerLoad) + " kN (lowest container " +
                     std::to_string(bay.allowCornerLoadHigh) + " kN), shear " +
                     std::to_string(bay.allowShearForce) + " kN, racking 150 kN, lifting 250 kN";
  // Added just for bays with a 45-foot container, as these two limits do not apply elsewhere.
  if (bay.has45Foot) text += ", 45-foot top corner load 269 or 404 kN (by the containers above and below)";
  return text;
}

// The provenance lines come first and the verdict of the whole ship last, whatever the level of
// detail.
void WriteTables(const ShipResult& result, const Provenance& run, bool detail, std::ostream& out) {
  for (const std::string& line : run.Lines()) out << line << "\n";
  out << "Ship " << (result.name.empty() ? "(no name)" : result.name) << ": rule edition "
      << RuleEditionText(result.ruleEdition) << ", L " << Fixed(result.length, 2) << " m, B "
      << Fixed(result.breadth, 2) << " m, D " << Fixed(result.depth, 2) << " m, T "
      << Fixed(result.draught, 2) << " m, Cb " << Fixed(result.blockCoef, 3) << "\n";
  out << "Utilisation: the largest ratio of force to allowable over all load cases (TOTAL); "
         "above 1.000 fails.\n";
  const bool plan = result.plan.has_value();
  for (const BayResult& bay : result.bays) {
    WriteBayHeader(bay, out);
    WriteStackTable(bay, plan, out);
    WriteBaySummary(bay, out);
    if (!detail) continue;
    for (const StackResult& stack : bay.stacks) {
      // A stack without tiers is skipped, as WriteStackDetail reads the first one.
      if (!stack.tiers.empty()) WriteStackDetail(bay, stack, plan, out);
    }
  }
  if (plan) {
    // Counted from the positions in the results rather than worked out as containers minus those
    // not evaluated, so the figure tells what the tables above really show.
    std::size_t placed = 0;
    for (const BayResult& bay : result.bays) {
      for (const StackResult& stack : bay.stacks) {
        for (const TierResult& tier : stack.tiers) placed += tier.planPosition.empty() ? 0 : 1;
      }
    }
    out << "\n";
    WritePlanSummary(*result.plan, out);
    out << "  " << placed << " of them at the positions of the bays above\n";
  }
  out << "\n" << result.Verdict().Text() << "\n";
}

void WritePlanSummary(const PlanSummary& plan, std::ostream& out) {
  out << "Plan " << plan.source << " (" << plan.version
      << (plan.vessel.empty() ? std::string() : ", vessel " + plan.vessel)
      << (plan.voyage.empty() ? std::string() : ", voyage " + plan.voyage) << "): " << plan.containers
      << " containers, " << plan.notEvaluated.size() << " not evaluated\n";
  // Printed before the early return, because a plan may be incomplete even when every container it
  // lists was evaluated.
  for (const std::string& reason : plan.notWhole) out << "  INCOMPLETE: " << reason << "\n";
  if (plan.notEvaluated.empty()) return;
  Table table({{"position", true}, {"container", true}, {"segment"}, {"not evaluated: why", true}});
  for (const NotEvaluated& n : plan.notEvaluated) {
    // A container without a number shows "-", so the gap is visible in the table; its position and
    // segment still identify it in the message.
    table.Add({n.position, n.container.empty() ? "-" : n.container, std::to_string(n.segment), n.reason});
  }
  table.Print(out, "  ");
}

}  // namespace tavo_calc
