/*
 * Renders one finished Comparison as plain text, as JSON or as an HTML page; which stacks changed
 * or fail is taken from the Comparison and not worked out here. The three writers follow the same
 * order: what was compared, the new failures, the stacks that pass now, then the changes bay by
 * bay. They share small formatters, which put a placeholder where a side has no value, and
 * Conclusion, which becomes the last line of the text, a JSON field and the banner of the page. In
 * the page, the upper tables link to the bay sections, so Link and the section ids have to agree.
 */
#include <nlohmann/json.hpp>
#include <sstream>

#include "BayPicture.h"
#include "Comparison.h"
#include "HtmlParts.h"
#include "JsonParts.h"
#include "Reports.h"

namespace tavo_calc {

namespace {

using nlohmann::ordered_json;

// An empty stack still shows its weight; the dash is kept for a stack this side does not have.
std::string Weight(const StackState& s) { return s.present ? Fixed(s.weight, 2) : "-"; }
// Tests loaded rather than present: without load there is no governing tier to take a utilisation
// from, and a printed number would read as a result.
std::string Util(const StackState& s) { return s.loaded ? Fixed(s.utilisation, 3) : "-"; }
std::string VerdictOf(const StackState& s) { return s.present ? s.verdict : "(none)"; }

// "PASS 0.565 (End1 racking, BSRL1, tier 07.84)".
std::string StateText(const StackState& s) {
  if (!s.present) return "no such stack";
  std::string text = s.verdict;
  if (s.loaded) {
    text += " " + Util(s) + " (" + s.governing + ", " + s.loadCase + ", tier " + s.tier + "), " + Weight(s) +
            " t";
  }
  return text;
}

std::string ChangeText(const StackChange& c) {
  return "bay " + c.bay + " stack " + c.stack + ": " + StateText(c.a) + " -> " + StateText(c.b);
}

// The headline and the first count can differ: NewFailureInB also holds when ship A passes as a
// whole and ship B does not, so the text may say that B fails and go on with "0 new failing
// stacks".
std::string Conclusion(const Comparison& c) {
  const std::size_t fresh = c.NewFailures().size();
  const std::size_t mended = c.Mended().size();
  std::string text = c.NewFailureInB() ? "B FAILS WHERE A DID NOT: " : "No new failure in B: ";
  text += std::to_string(fresh) + (fresh == 1 ? " new failing stack, " : " new failing stacks, ") +
          std::to_string(mended) + (mended == 1 ? " stack passes" : " stacks pass") + " that failed in A, " +
          std::to_string(c.ChangedStacks()) + " stacks changed";
  return text;
}

// The widths of the row format repeat those of the heading: 5 for the stack, 11 for a weight, 8
// for a utilisation. The 13 of verdict A is the length of NOT EVALUATED. Change both together.
void TextTable(const BayComparison& bay, std::ostream& out) {
  out << "  stack  weight A t  weight B t   util A   util B  verdict A      verdict B\n";
  for (const StackChange& c : bay.changes) {
    char line[256];
    std::snprintf(line, sizeof line, "  %-5s %11s %11s %8s %8s  %-13s  %s%s\n", c.stack.c_str(),
                  Weight(c.a).c_str(), Weight(c.b).c_str(), Util(c.a).c_str(), Util(c.b).c_str(),
                  VerdictOf(c.a).c_str(), VerdictOf(c.b).c_str(),
                  c.NewFailure() ? "  NEW FAILURE"
                  : c.Mended()   ? "  passes now"
                                 : "");
    out << line;
  }
}

// A stack this side does not have becomes null, while an empty one is an object with verdict and
// weight alone. Numbers go out unrounded, unlike in the tables, and the library writes a NaN
// utilisation as null.
ordered_json StateJson(const StackState& s) {
  if (!s.present) return nullptr;
  ordered_json j;
  j["verdict"] = s.verdict;
  j["weight"] = s.weight;
  if (s.loaded) {
    j["utilisation"] = s.utilisation;
    j["governing"] = s.governing;
    j["load_case"] = s.loadCase;
    j["governing_tier"] = s.tier;
  }
  return j;
}

ordered_json ChangeJson(const StackChange& c) {
  ordered_json j;
  j["bay"] = c.bay;
  j["stack"] = c.stack;
  // Created as an array so that a change with no flag set is written as [], where a default value
  // would give null. The lists in ComparisonJson start the same way.
  ordered_json what = ordered_json::array();
  if (c.weightChanged) what.push_back("weight");
  if (c.utilisationChanged) what.push_back("utilisation");
  if (c.verdictChanged) what.push_back("verdict");
  j["changed"] = what;
  j["new_failure"] = c.NewFailure();
  j["passes_now"] = c.Mended();
  j["a"] = StateJson(c.a);
  j["b"] = StateJson(c.b);
  return j;
}

// Relies on bayIndex being the position of the bay in Comparison::bays, because ComparisonHtml
// numbers its sections by that position: bayIndex 3 leads to the section change-3.
std::string Link(const StackChange& c) { return "#change-" + std::to_string(c.bayIndex); }

// withBay adds a linked bay column for lists that mix bays. The heading and the rows test the same
// flag, which keeps the columns aligned.
void HtmlChangeRows(const std::vector<StackChange>& changes, bool withBay, std::ostream& out) {
  out << "<table class=\"stacks\">\n<tr>" << (withBay ? "<th>bay</th>" : "")
      << "<th>stack</th><th>weight A t</th><th>weight B t</th><th>util A</th><th>util B</th><th>governing "
         "B</th>"
         "<th>verdict A</th><th>verdict B</th></tr>\n";
  for (const StackChange& c : changes) {
    // Fails() decides the marking, not the verdict text, so a loaded stack of a refused bay is
    // marked as failing too.
    const bool bad = c.b.Fails();
    out << "<tr" << (bad ? " class=\"fail\"" : "") << " data-stack=\"" << Escaped(c.bay + "/" + c.stack)
        << "\" data-verdict=\"" << Escaped(VerdictOf(c.b)) << "\">";
    if (withBay) out << "<td><a href=\"" << Link(c) << "\">" << Escaped(c.bay) << "</a></td>";
    out << "<td>" << Escaped(c.stack) << "</td><td class=\"n\">" << Weight(c.a) << "</td><td class=\"n\">"
        << Weight(c.b) << "</td><td class=\"n\">" << Util(c.a) << "</td><td class=\"n\">" << Util(c.b)
        << "</td><td>"
        << Escaped(c.b.loaded ? c.b.governing + ", " + c.b.loadCase + ", tier " + c.b.tier : "")
        << "</td><td class=\"v" << (c.a.Fails() ? " fail" : "") << "\">" << Escaped(VerdictOf(c.a))
        << "</td><td class=\"v" << (bad ? " fail" : " pass") << "\">" << Escaped(VerdictOf(c.b))
        << "</td></tr>\n";
  }
  out << "</table>\n";
}

}  // namespace

void WriteComparisonText(const Comparison& c, const Provenance& run, std::ostream& out) {
  for (const std::string& line : run.Lines()) out << line << "\n";
  out << "A: " << (c.shipA.empty() ? "(no name)" : c.shipA) << ": " << ShortVerdictText(c.verdictA) << "\n";
  out << "B: " << (c.shipB.empty() ? "(no name)" : c.shipB) << ": " << ShortVerdictText(c.verdictB) << "\n";
  // Held in a variable because each call builds a new vector, and both the count and the lines
  // need it.
  const auto fresh = c.NewFailures();
  out << "\nNew failures in B (" << fresh.size() << ")" << (fresh.empty() ? ": none" : ":") << "\n";
  for (const StackChange& change : fresh) out << "  " << ChangeText(change) << "\n";
  const auto mended = c.Mended();
  out << "\nPassing in B, failing in A (" << mended.size() << ")" << (mended.empty() ? ": none" : ":")
      << "\n";
  for (const StackChange& change : mended) out << "  " << ChangeText(change) << "\n";
  out << "\nChanges bay by bay (weight from 0.01 t, utilisation from 0.001):\n";
  for (const BayComparison& bay : c.bays) {
    out << "\nBay " << bay.name << ": ";
    // A bay on one side only shows that side's verdict, as the other string is empty. The three
    // tests exclude each other for a bay that at least one side has.
    if (!bay.inA) out << "only in B (" << bay.verdictB << "), ";
    if (!bay.inB) out << "only in A (" << bay.verdictA << "), ";
    if (bay.inA && bay.inB) out << bay.verdictA << " -> " << bay.verdictB << ", ";
    if (bay.changes.empty()) {
      out << "no stack changed\n";
      continue;
    }
    out << bay.changes.size() << " of " << bay.stacks << " stacks changed\n";
    TextTable(bay, out);
  }
  out << "\n" << Conclusion(c) << "\n";
}

std::string ComparisonJson(const Comparison& c, const Provenance& run) {
  ordered_json j;
  j["format"] = "tavo-calc comparison 1";
  j["provenance"] = ProvenanceJson(run);
  // The library turns a list of pairs that begin with a string into an object, so a holds the keys
  // ship and whole_ship.
  j["a"] = {{"ship", c.shipA}, {"whole_ship", WholeShipJson(c.verdictA)}};
  j["b"] = {{"ship", c.shipB}, {"whole_ship", WholeShipJson(c.verdictB)}};
  j["new_failure_in_b"] = c.NewFailureInB();
  j["conclusion"] = Conclusion(c);
  ordered_json fresh = ordered_json::array();
  for (const StackChange& change : c.NewFailures()) fresh.push_back(ChangeJson(change));
  j["new_failures"] = fresh;
  ordered_json mended = ordered_json::array();
  for (const StackChange& change : c.Mended()) mended.push_back(ChangeJson(change));
  j["passing_now"] = mended;
  ordered_json bays = ordered_json::array();
  for (const BayComparison& bay : c.bays) {
    ordered_json b;
    b["name"] = bay.name;
    b["in_a"] = bay.inA;
    b["in_b"] = bay.inB;
    // Both arms are wrapped because the conditional operator needs one common type. null marks a
    // bay this side does not have.
    b["verdict_a"] = bay.inA ? ordered_json(bay.verdictA) : ordered_json(nullptr);
    b["verdict_b"] = bay.inB ? ordered_json(bay.verdictB) : ordered_json(nullptr);
    b["stacks_compared"] = bay.stacks;
    ordered_json changes = ordered_json::array();
    for (const StackChange& change : bay.changes) changes.push_back(ChangeJson(change));
    b["changes"] = changes;
    bays.push_back(b);
  }
  j["bays"] = bays;
  // dump throws on a string that is not valid UTF-8, and the caller then gets no report at all.
  // The 1 is the indent per level.
  return j.dump(1) + "\n";
}

std::string ComparisonHtml(const Comparison& c, const Provenance& run,
                           const std::vector<std::string>& inputNames) {
  std::ostringstream out;
  WriteHtmlHead("Comparison: " + c.shipA + " (A) and " + c.shipB + " (B)", out);
  out << "<header class=\"summary\" id=\"summary\">\n<h1>Container securing: comparison of two "
         "evaluations</h1>\n"
      << "<table class=\"provenance\">\n<tr><th>Ship A</th><td>" << Escaped(c.shipA)
      << "</td></tr>\n<tr><th>Ship B</th><td>" << Escaped(c.shipB) << "</td></tr>\n";
  WriteProvenanceRows(run, out, inputNames);
  out << "</table>\n";
  // Taken from the same test as the headline in Conclusion, so the colour and the words of the
  // banner agree.
  const char* cls = c.NewFailureInB() ? "fail" : "pass";
  out << "<div class=\"verdict " << cls << "\" id=\"verdict\"><strong>" << Escaped(Conclusion(c))
      << "</strong></div>\n<p>A: " << Escaped(ShortVerdictText(c.verdictA))
      << "<br>B: " << Escaped(ShortVerdictText(c.verdictB)) << "</p>\n";
  // title is written without Escaped, which suits the two literals passed below; a text from the
  // input would have to be escaped first.
  const auto list = [&](const char* title, const std::vector<StackChange>& changes) {
    out << "<h2>" << title << " (" << changes.size() << ")</h2>\n";
    if (changes.empty()) {
      out << "<p>None.</p>\n";
    } else {
      HtmlChangeRows(changes, true, out);
    }
  };
  list("New failures in B", c.NewFailures());
  list("Passing in B, failing in A", c.Mended());
  out << "</header>\n<main>\n";
  // A bay without changes gets its section too, so the ids run without gaps and i stays equal to
  // the bay's index.
  for (std::size_t i = 0; i < c.bays.size(); ++i) {
    const BayComparison& bay = c.bays[i];
    out << "<section class=\"change\" id=\"change-" << i << "\" data-bay=\"" << Escaped(bay.name)
        << "\">\n<h2>Bay " << Escaped(bay.name) << ": " << Escaped(bay.inA ? bay.verdictA : "not in A")
        << " &rarr; " << Escaped(bay.inB ? bay.verdictB : "not in B") << "</h2>\n<p class=\"bay-info\">";
    if (bay.changes.empty()) {
      out << "No stack changed (" << bay.stacks << " compared).</p>\n";
    } else {
      out << bay.changes.size() << " of " << bay.stacks
          << " stacks changed weight (from 0.01 t), utilisation (from 0.001) or verdict.</p>\n";
      HtmlChangeRows(bay.changes, false, out);
    }
    out << "</section>\n";
  }
  out << "</main>\n";
  WriteHtmlFoot(out);
  return out.str();
}

}  // namespace tavo_calc
