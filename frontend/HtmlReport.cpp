/*
 * Writes the evaluation report as one HTML page: a summary of the whole ship, then a section for
 * each bay with its picture, a table of its stacks and the detail of every position.
 * WriteHtmlReport takes the verdict from the result once and hands it down, and the helpers append
 * to the same stream in page order, each closing the elements it opens. The summary links to the
 * bays and stacks by ids built from the result, so both sides must build them alike. Whether the
 * result holds a stowage plan decides on extra columns, which headers and rows must add together.
 */
#include <sstream>

#include "BayPicture.h"
#include "HtmlParts.h"
#include "Names.h"
#include "Reports.h"

namespace tavo_calc {

namespace {

std::string Ratio(double value) { return Fixed(value, 3); }

// Names the item that governs the tier, with the lashed end in front unless the unlashed basis
// governs. A tier without a governing item gives an empty text. The caller escapes the result.
std::string GoverningText(const TierResult& tier) {
  const ItemValue* item = tier.Governing();
  if (!item) return "";
  return tier.basis == Basis::Unlashed ? item->item : std::string(BasisName(tier.basis)) + " " + item->item;
}

std::string VerdictCell(const char* verdict) {
  // Copied into a string so that the comparisons below look at the characters; on the bare
  // pointers they would compare addresses.
  const std::string word = verdict;
  // INCOMPLETE is coloured as a failure, as in the banner. Any word other than these three gets a
  // neutral cell.
  const char* cls = word == "FAIL" || word == "INCOMPLETE" ? " fail" : word == "PASS" ? " pass" : "";
  return std::string("<td class=\"v") + cls + "\">" + word + "</td>";
}

// The stowage plan that is the source, and every container of it that is
// not evaluated, with why.
void WritePlan(const PlanSummary& plan, std::ostream& out) {
  out << "<h2>Stowage plan</h2>\n<p class=\"bay-info\">" << Escaped(plan.source) << " ("
      << Escaped(plan.version) << (plan.vessel.empty() ? std::string() : ", vessel " + Escaped(plan.vessel))
      << (plan.voyage.empty() ? std::string() : ", voyage " + Escaped(plan.voyage))
      << "): " << plan.containers << " containers, " << plan.notEvaluated.size() << " not evaluated</p>\n";
  if (!plan.notWhole.empty()) {
    out << "<h2>The plan may not list every container on board</h2>\n<ul class=\"not-whole\">\n";
    for (const std::string& reason : plan.notWhole)
      out << "<li class=\"fail\">" << Escaped(reason) << "</li>\n";
    out << "</ul>\n";
  }
  if (!plan.warnings.empty()) {
    out << "<ul class=\"warnings\">\n";
    for (const std::string& w : plan.warnings) out << "<li>" << Escaped(w) << "</li>\n";
    out << "</ul>\n";
  }
  // The count in the first paragraph has already said "0 not evaluated", so no empty table is
  // written.
  if (plan.notEvaluated.empty()) return;
  out << "<h2>Containers not evaluated</h2>\n<table class=\"not-evaluated\">\n<tr><th>position</th>"
         "<th>container</th><th>segment</th><th>not evaluated: why</th></tr>\n";
  for (const NotEvaluated& n : plan.notEvaluated) {
    // A missing container number is shown as a dash, so the cell does not look like an omission of
    // the report.
    out << "<tr class=\"fail\"><td>" << Escaped(n.position) << "</td><td>"
        << Escaped(n.container.empty() ? "-" : n.container) << "</td><td class=\"n\">" << n.segment
        << "</td><td>" << Escaped(n.reason) << "</td></tr>\n";
  }
  out << "</table>\n";
}

void WriteSummary(const ShipResult& result, const Provenance& run, const ShipVerdict& verdict,
                  std::ostream& out) {
  // The print style sheet breaks the page after this header element, so what belongs on the
  // summary pages must be written before it is closed.
  out << "<header class=\"summary\" id=\"summary\">\n<h1>Container securing: "
      << Escaped(result.name.empty() ? "(no name)" : result.name) << "</h1>\n";
  // The table is opened here with the rows of the ship, continued by WriteProvenanceRows, and
  // closed only after that call.
  out << "<table class=\"provenance\">\n<tr><th>Ship</th><td>" << Escaped(result.name) << ": L "
      << Fixed(result.length, 2) << " m, B " << Fixed(result.breadth, 2) << " m, D " << Fixed(result.depth, 2)
      << " m, T " << Fixed(result.draught, 2) << " m, Cb " << Fixed(result.blockCoef, 3) << "</td></tr>\n"
      << "<tr><th>Service routes</th><td>" << Escaped(ServiceRoutesText(result)) << "</td></tr>\n";
  // From a stowage plan the inputs are the vessel profile and the plan.
  WriteProvenanceRows(
      run, out,
      result.plan ? std::vector<std::string>{"Vessel profile", "Stowage plan"} : std::vector<std::string>{});
  out << "</table>\n";
  WriteVerdictBanner(verdict, out);
  out << "<h2>The ship in profile</h2>\n<p class=\"bay-info\">Bays along the length, bow to the right, deck "
         "bays above the deck line and hold bays below; colour: the highest utilisation of the bay's stacks "
         "(";
  // ColourBands sets the count as well as returning the bands, so it must be called before the
  // loop reads it.
  int count = 0;
  const ColourBand* bands = ColourBands(count);
  for (int i = 0; i < count; ++i) {
    out << "<span class=\"swatch\" style=\"background:" << bands[i].colour << "\"></span>" << bands[i].text
        << (i + 1 < count ? ", " : "");
  }
  out << ").</p>\n";
  WriteShipProfile(result, out);
  // Refused bays open this list too: a ship can have no failing stack and still have bays to name
  // here.
  if (!verdict.failing.empty() || !verdict.notEvaluatedBays.empty()) {
    out << "<h2>Failing stacks</h2>\n<ul class=\"failing\">\n";
    for (const BayResult& bay : result.bays) {
      // Skips only bays that were evaluated and have no failing stack. A refused bay stays in the
      // list with a count of 0, and then gets its note but no stack links.
      if (bay.failingStacks == 0 && bay.evaluated) continue;
      out << "<li><a class=\"bay\" href=\"#bay-" << bay.index << "\">" << Escaped(bay.name) << "</a>";
      if (!bay.evaluated) out << ": NOT EVALUATED (the library refused the bay)";
      if (bay.failingStacks > 0) {
        out << " (" << bay.failingStacks << (bay.failingStacks == 1 ? " stack" : " stacks") << "):";
        for (const StackResult& stack : bay.stacks) {
          if (!stack.fail) continue;
          out << " <a class=\"stack\" href=\"#" << StackId(bay, stack) << "\" title=\"utilisation "
              << Ratio(stack.utilisation) << "\">" << Escaped(stack.label) << "</a>";
        }
      }
      out << "</li>\n";
    }
    out << "</ul>\n";
  }
  out << "<h2>Bays</h2>\n<table class=\"bays\">\n<tr><th>bay</th><th>location</th><th>position m</th>"
         "<th>weight t</th><th>mean util %</th><th>highest util</th><th>failing "
         "stacks</th><th>verdict</th></tr>\n";
  for (const BayResult& bay : result.bays) {
    const StackResult* highest = bay.HighestStack();
    const char* word = BayVerdict(bay);
    // The row is marked for more than failing stacks: a refused bay, or one whose plan is
    // incomplete, is red even at 0 failing, so that it is not passed over as good.
    out << "<tr" << (bay.failingStacks > 0 || !bay.evaluated || bay.PlanIncomplete() ? " class=\"fail\"" : "")
        << "><td><a href=\"#bay-" << bay.index << "\">" << Escaped(bay.name) << "</a></td><td>"
        << (bay.onDeck ? "deck" : "hold") << "</td><td class=\"n\">" << Fixed(bay.positionX, 1)
        << "</td><td class=\"n\">" << Fixed(bay.totalWeight, 1) << "</td><td class=\"n\">"
        << Fixed(bay.meanUtilPercent, 1) << "</td><td class=\"n\">"
        << (highest ? Ratio(highest->utilisation) : "-") << "</td><td class=\"n\">" << bay.failingStacks
        << "</td>" << VerdictCell(word) << "</tr>\n";
  }
  out << "</table>\n";
  if (result.plan) WritePlan(*result.plan, out);
  out << "</header>\n";
}

// Each row must fill the same columns as the header, 9 without a plan and 11 with one. The cells
// marked screen-only vanish in print, so a header cell and the cells under it must carry the class
// together.
void WriteStackTable(const BayResult& bay, bool plan, std::ostream& out) {
  out << "<table class=\"stacks\">\n<tr><th>stack</th><th>weight t</th><th "
         "class=\"screen-only\">unlashed</th>"
         "<th class=\"screen-only\">lashed</th><th>util</th><th>governing</th><th>case</th><th>tier</th>"
      << (plan ? "<th>position</th><th>container</th>" : "") << "<th>verdict</th></tr>\n";
  for (const StackResult& stack : bay.stacks) {
    // No governing tier means that the stack is empty; its weight is then shown as 0.00 and the
    // remaining cells are written by the branch below.
    const TierResult* tier = stack.GoverningTier();
    out << "<tr" << (stack.fail && bay.evaluated ? " class=\"fail\"" : "") << "><td>" << Escaped(stack.label)
        << "</td><td class=\"n\">" << Fixed(tier ? stack.weight : 0.0, 2) << "</td>";
    if (!tier) {
      out << "<td class=\"screen-only\"></td><td class=\"screen-only\"></td><td></td><td>empty</td><td></td>"
             "<td></td>"
          << (plan ? "<td></td><td></td>" : "")
          << (stack.incomplete ? VerdictCell("INCOMPLETE") : "<td></td>") << "</tr>\n";
      continue;
    }
    const ItemValue* item = tier->Governing();
    out << "<td class=\"n screen-only\">" << Ratio(stack.maxUnlashed) << "</td><td class=\"n screen-only\">"
        << (stack.lashed ? Ratio(stack.maxLashed) : "-") << "</td><td class=\"n\">"
        << Ratio(stack.utilisation) << "</td><td>" << Escaped(GoverningText(*tier)) << "</td><td>"
        << Escaped(item ? item->caseName : "") << "</td><td>" << Escaped(tier->label) << "</td>";
    if (plan)
      out << "<td>" << Escaped(tier->planPosition) << "</td><td>" << Escaped(tier->container) << "</td>";
    out << VerdictCell(StackVerdict(bay, stack)) << "</tr>\n";
  }
  out << "</table>\n";
}

// Puts three values in one cell: a force of 152.34 kN and a ratio of 0.8124 in a case named A read
// "152.3 0.812 A".
std::string ItemCell(const ItemValue& item) {
  return "<td>" + Fixed(item.force, 1) + " " + Ratio(item.ratio) + " " + Escaped(item.caseName) + "</td>";
}

// Per tier the force in the governing case, the ratio at the TOTAL and the
// governing case of every item, as the detail tables of the terminal show
// them.
void WriteStackDetail(const BayResult& bay, const StackResult& stack, bool plan, std::ostream& out) {
  // Needs a stack with at least one tier, since the item names are read from the first; WriteBay
  // leaves out the others.
  out << "<table class=\"detail\"><caption>stack " << Escaped(stack.label) << " (row index " << stack.index
      << "), " << (stack.lashed ? "lashed" : "unlashed") << ", base " << Fixed(stack.baseZ, 2) << " m"
      << (stack.bridgeTier > 0 ? ", lashing bridge at " + Fixed(stack.bridgeZ, 2) + " m" : std::string())
      << "</caption>\n<tr><th>tier</th>" << (plan ? "<th>position</th><th>container</th>" : "")
      << "<th>type</th><th>weight t</th><th>wind</th>" << (stack.lashed ? "<th>end</th>" : "");
  // The number of header cells must equal the number of items each row writes, or the utilisation
  // and verdict would slip under the wrong heading.
  const int items = stack.lashed ? kEndItems : kUnlashedItems;
  const auto& names = stack.tiers.front().end1;  // the unlashed items are the first five of an end's
  for (int i = 0; i < items; ++i) out << "<th>" << names[static_cast<std::size_t>(i)].item << "</th>";
  out << "<th>util</th><th>verdict</th></tr>\n";
  // Walks the tiers backwards, so the last tier of the stack makes the first row of the table.
  for (auto it = stack.tiers.rbegin(); it != stack.tiers.rend(); ++it) {
    const TierResult& tier = *it;
    const std::string planCells =
        plan ? "<td>" + Escaped(tier.planPosition) + "</td><td>" + Escaped(tier.container) + "</td>" : "";
    // These cells are shared by the three kinds of row below. There are 4 of them, or 6 with a
    // plan, and the second row of a lashed tier must write as many blanks.
    const std::string head = "<td>" + Escaped(tier.label) + "</td>" + planCells + "<td>" +
                             Escaped(tier.weight > 0.0 ? tier.typeName : "(empty)") +
                             "</td><td class=\"n\">" + Fixed(tier.weight, 2) + "</td><td>" +
                             Escaped(WindText(tier.wind)) + "</td>";
    const bool fail = tier.inStack && bay.evaluated && tier.fail;
    const char* rowClass = fail ? " class=\"fail\"" : "";
    // A position outside the stack has no results, so its row ends after the description.
    if (!tier.inStack) {
      out << "<tr>" << head << "</tr>\n";
      continue;
    }
    const char* verdict = PositionVerdict(bay, stack, tier);
    if (!stack.lashed) {
      out << "<tr" << rowClass << ">" << head;
      for (const ItemValue& item : tier.unlashed) out << ItemCell(item);
      out << "<td>" << Ratio(tier.utilisation) << "</td>" << VerdictCell(verdict) << "</tr>\n";
      continue;
    }
    // A lashed tier takes two rows, one for each end. The tier has a single utilisation and
    // verdict, which stand on the row of the end that governs; the other row leaves both blank.
    for (const Basis end : {Basis::End1, Basis::End2}) {
      out << "<tr" << rowClass << ">";
      out << (end == Basis::End1
                  ? head
                  : std::string(plan ? "<td></td><td></td>" : "") + "<td></td><td></td><td></td><td></td>")
          << "<td>" << BasisName(end) << "</td>";
      for (const ItemValue& item : end == Basis::End1 ? tier.end1 : tier.end2) out << ItemCell(item);
      const bool governs = tier.basis == end;
      out << "<td>" << (governs ? Ratio(tier.utilisation) : "") << "</td>"
          << (governs ? VerdictCell(verdict) : "<td></td>") << "</tr>\n";
    }
  }
  out << "</table>\n";
}

void WriteBay(const BayResult& bay, bool plan, std::ostream& out) {
  const char* word = BayVerdict(bay);
  // The id is the target of the links in the profile, the list of failing stacks and the table of
  // bays. The style sheet reads data-verdict to colour the heading, and matches the word FAIL
  // exactly.
  out << "<section class=\"bay\" id=\"bay-" << bay.index << "\" data-bay=\"" << Escaped(bay.name)
      << "\" data-verdict=\"" << word << "\">\n<h2>Bay " << Escaped(bay.name) << ": " << word;
  if (bay.failingStacks > 0) {
    out << ", " << bay.failingStacks << (bay.failingStacks == 1 ? " stack fails" : " stacks fail");
  }
  // Containers left out are named in the heading itself, since a bay can have no failing stack and
  // still be incompletely evaluated.
  if (bay.planNotEvaluated > 0) {
    out << ", " << bay.planNotEvaluated << (bay.planNotEvaluated == 1 ? " container" : " containers")
        << " of the plan not evaluated";
  }
  if (bay.planNotWhole) out << ", the plan may not list every container on board";
  out << "</h2>\n<p class=\"bay-info\">" << (bay.onDeck ? "deck" : "hold") << " bay, number " << bay.number
      << ", position " << Fixed(bay.positionX, 2) << " m, GM " << Fixed(bay.gm, 2) << " m, "
      << Escaped(NameOf(ServiceRouteNames(), bay.serviceRoute)) << ", "
      << (bay.lashedBay ? "lashed" : "unlashed") << "; total weight " << Fixed(bay.totalWeight, 2)
      << " t, mean utilisation " << Fixed(bay.meanUtilPercent, 1) << " %; roll " << Fixed(bay.rollAngle, 2)
      << " deg, period " << Fixed(bay.rollPeriod, 2) << " s; pitch " << Fixed(bay.pitchAngle, 2)
      << " deg, period " << Fixed(bay.pitchPeriod, 2)
      << " s (the motion of the load cases); allowables: " << Escaped(AllowablesText(bay)) << "</p>\n";
  if (bay.noMotion) {
    out << "<p class=\"warnings\"><strong>No ship motion was applied to this bay: its service route has "
           "none.</strong></p>\n";
  }
  const BayPicture picture(bay, 0.0, true);
  // The picture writes only the content of the drawing; the svg element around it is made here.
  // Its viewBox takes the picture's own size, so the style sheet can scale the drawing without
  // cutting it. In print, bay-body sets the picture and the stack table side by side.
  out << "<div class=\"bay-body\">\n<div class=\"picture\"><svg class=\"bay-picture\" "
         "xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 "
      << Fixed(picture.Width(), 1) << " " << Fixed(picture.Height(), 1) << "\" width=\""
      << Fixed(picture.Width(), 1) << "\" height=\"" << Fixed(picture.Height(), 1)
      << "\" font-family=\"sans-serif\" font-size=\"12\" role=\"group\" aria-label=\"bay "
      << Escaped(bay.name) << " seen from aft\">\n";
  picture.Draw(out);
  out << "</svg></div>\n";
  WriteStackTable(bay, plan, out);
  out << "</div>\n";
  if (!bay.warnings.empty()) {
    out << "<ul class=\"warnings\">\n";
    for (const Warning& w : bay.warnings) {
      out << "<li>" << Escaped(w.place.Describe() + ": " + w.text) << "</li>\n";
    }
    out << "</ul>\n";
  }
  // Closed until the reader opens it, and hidden in print, where the stack table has to be enough.
  out << "<details><summary>Detail of every position: per item the force in the governing load case (kN), "
         "the "
         "ratio at the TOTAL and the governing case</summary>\n";
  for (const StackResult& stack : bay.stacks) {
    // An empty stack has no first tier for the detail table to take its item names from, so it
    // must not be passed on.
    if (!stack.tiers.empty()) WriteStackDetail(bay, stack, plan, out);
  }
  out << "</details>\n</section>\n";
}

}  // namespace

void WriteHtmlReport(const ShipResult& result, const Provenance& run, std::ostream& out) {
  const ShipVerdict verdict = result.Verdict();
  // The name goes in unescaped because WriteHtmlHead escapes the title; doing it here as well
  // would show the entities to the reader.
  WriteHtmlHead(
      (result.name.empty() ? std::string("ship") : result.name) + ": container securing, " + verdict.Word(),
      out);
  WriteSummary(result, run, verdict, out);
  out << "<main>\n";
  for (const BayResult& bay : result.bays) WriteBay(bay, result.plan.has_value(), out);
  out << "</main>\n";
  WriteHtmlFoot(out);
}

// Gives the same page as the stream version, but holds all of it in memory before returning.
std::string HtmlReport(const ShipResult& result, const Provenance& run) {
  std::ostringstream out;
  WriteHtmlReport(result, run, out);
  return out.str();
}

}  // namespace tavo_calc
