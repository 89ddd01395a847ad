/*
 * Writes the parts of a self-contained HTML page to a stream and draws the ship in profile as
 * inline SVG. The head leaves the body open and the foot closes it, so a caller writes the head
 * first, its own content next and the foot last. Nothing is kept between calls: what the parts
 * share is the style sheet, the tooltip script, and the class names and ids that tie both to the
 * markup. Text taken from the results is escaped at the moment it is written, so the functions
 * that return a string return it unescaped.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "BayPicture.h"
#include "HtmlParts.h"
#include "Names.h"
#include "Reports.h"

namespace tavo_calc {

namespace {

// The rules find their elements by class, id and data attribute, so a name changed here must
// change in the markup too, and the other way round. On screen, content-visibility lets the
// browser skip the layout of bays out of view, with 1400px standing in for their height until they
// are drawn. Print turns this off, and hides the tooltip, the details elements and whatever
// carries screen-only.
const char* const kStyle = R"css(
:root{--fail:#b71c1c;--pass:#1b5e20;--line:#b0bec5}
body{font-family:"DejaVu Sans",Arial,sans-serif;font-size:14px;color:#212121;margin:16px 24px;line-height:1.35}
h1{font-size:22px;margin:0 0 8px}h2{font-size:18px;margin:18px 0 6px}h3{font-size:15px;margin:12px 0 4px}
table{border-collapse:collapse}th,td{border:1px solid var(--line);padding:2px 6px;vertical-align:top}
th{background:#eceff1;text-align:left}td.n{text-align:right;font-variant-numeric:tabular-nums}
table.provenance th{width:11em}table.provenance td{font-family:"DejaVu Sans Mono",monospace;font-size:12px}
.verdict{margin:12px 0;padding:10px 14px;border-radius:4px;font-size:17px;border:2px solid}
.verdict.fail{background:#ffebee;border-color:var(--fail);color:var(--fail)}
.verdict.pass{background:#e8f5e9;border-color:var(--pass);color:var(--pass)}
.verdict.none{background:#fff8e1;border-color:#f57f17;color:#e65100}
ul.failing{margin:4px 0;padding-left:20px}ul.failing li{margin:2px 0}
ul.failing a.stack{display:inline-block;min-width:2.2em;font-family:"DejaVu Sans Mono",monospace}
tr.fail td{background:#ffebee}td.v.fail{color:var(--fail);font-weight:bold}td.v.pass{color:var(--pass)}
.swatch{display:inline-block;width:12px;height:12px;border:1px solid #455a64;vertical-align:-1px;margin-right:4px}
svg.profile{max-width:100%;height:auto;display:block}
svg.profile a rect{stroke:#263238;stroke-width:0.6}svg.profile a:hover rect,svg.profile a:focus rect{stroke-width:2.5}
section.bay{border-top:3px solid #37474f;margin-top:28px;padding-top:4px;content-visibility:auto;
 contain-intrinsic-size:auto 1400px}
section.bay[data-verdict=FAIL]>h2{color:var(--fail)}
.bay-info{color:#455a64;margin:2px 0 8px}
.picture{overflow-x:auto}
svg.bay-picture{height:auto;display:block;max-width:100%}
svg.bay-picture .labels,svg.bay-picture .tier-axis,svg.bay-picture text{pointer-events:none}
svg.bay-picture rect[data-position]:focus{outline:none;stroke:#0d47a1;stroke-width:4}
svg.bay-picture rect[data-position]:hover{stroke:#0d47a1;stroke-width:3}
table.stacks{margin-top:8px}
details{margin-top:10px}details>summary{cursor:pointer;font-weight:bold}
table.detail{margin:8px 0 14px;font-size:12px}table.detail caption{text-align:left;font-weight:bold;padding:2px 0}
table.detail td{white-space:nowrap;text-align:right;font-variant-numeric:tabular-nums}
table.detail td:nth-child(-n+2),table.detail td:nth-child(4){text-align:left}
.warnings{color:#e65100}
#tip{position:fixed;z-index:10;max-width:420px;background:#263238;color:#fff;padding:6px 9px;border-radius:4px;
 font-size:13px;pointer-events:none;box-shadow:0 2px 6px rgba(0,0,0,.35)}
#tip[hidden]{display:none}
@page{size:A4 landscape;margin:10mm}
@media print{
 *{-webkit-print-color-adjust:exact;print-color-adjust:exact}
 body{margin:0;font-size:8.5pt}h1{font-size:14pt}h2{font-size:11pt;margin:6px 0 3px}
 #tip,details,.screen-only{display:none!important}
 a{color:inherit;text-decoration:none}
 header.summary{break-after:page}
 h2{break-after:avoid}tr{break-inside:avoid}
 svg.profile{width:100%;max-height:70mm}
 table.bays,table.provenance{font-size:7.5pt}th,td{padding:1px 4px}
 section.bay{break-before:page;break-inside:avoid;border-top:none;margin:0;padding:0;content-visibility:visible}
 .bay-body{display:grid;grid-template-columns:minmax(0,1fr) auto;gap:3mm;align-items:start}
 .picture{overflow:visible}
 svg.bay-picture{width:100%;max-height:165mm}
 table.stacks{margin:0;font-size:7pt}
 .verdict{font-size:11pt;padding:4px 8px;margin:6px 0}
}
)css";

// The tooltip of the positions: shown on hover and on keyboard focus, the
// text of the position's aria-label.
const char* const kScript = R"js(
(function () {
  "use strict";
  var tip = document.getElementById("tip");
  var shown = null;
  function isPosition(e) { return e && e.getAttribute && e.hasAttribute("data-position"); }
  function show(target) {
    shown = target;
    tip.textContent = target.getAttribute("aria-label");
    tip.hidden = false;
    var box = target.getBoundingClientRect();
    var left = box.right + 8, top = box.top;
    if (left + tip.offsetWidth > window.innerWidth - 4) left = Math.max(4, box.left - tip.offsetWidth - 8);
    if (top + tip.offsetHeight > window.innerHeight - 4) top = Math.max(4, window.innerHeight - tip.offsetHeight - 4);
    tip.style.left = left + "px";
    tip.style.top = top + "px";
  }
  function hide() { tip.hidden = true; shown = null; }
  // The position under the pointer, also where a lashing rod crosses it.
  function positionAt(e) {
    if (isPosition(e.target)) return e.target;
    if (!e.target.closest || !e.target.closest("svg.bay-picture")) return null;
    var under = document.elementsFromPoint(e.clientX, e.clientY);
    for (var i = 0; i < under.length; i++) if (isPosition(under[i])) return under[i];
    return null;
  }
  document.addEventListener("mousemove", function (e) {
    var p = positionAt(e);
    if (p && p !== shown) show(p);
    else if (!p && shown && shown !== document.activeElement) hide();
  });
  document.addEventListener("focusin", function (e) { if (isPosition(e.target)) show(e.target); });
  document.addEventListener("focusout", function (e) { if (e.target === shown) hide(); });
  document.addEventListener("keydown", function (e) { if (e.key === "Escape") hide(); });
  window.addEventListener("scroll", function () { if (shown && shown !== document.activeElement) hide(); },
                          { passive: true });
})();
)js";

std::string Px(double v) { return Fixed(v, 1); }

}  // namespace

void WriteHtmlHead(const std::string& title, std::ostream& out) {
  // The title is escaped but the style sheets are not: a browser does not decode entities inside a
  // style element, so escaping would break selectors such as "details>summary".
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      << "<title>" << Escaped(title) << "</title>\n<style>" << kStyle << kPictureStyle << "</style>\n"
      << "</head>\n<body>\n";
}

void WriteHtmlFoot(std::ostream& out) {
  // The tooltip element must come before the script, which looks it up by id as soon as it runs;
  // the other way round the lookup would give null and the first hover would fail.
  out << "<div id=\"tip\" role=\"tooltip\" hidden></div>\n<script>" << kScript
      << "</script>\n</body>\n</html>\n";
}

// Writes rows only: the caller opens and closes the table, and can so put rows of its own before
// these.
void WriteProvenanceRows(const Provenance& run, std::ostream& out,
                         const std::vector<std::string>& inputNames) {
  out << "<tr><th>Tool</th><td>" << Escaped(run.tool + " " + run.toolVersion) << "</td></tr>\n"
      << "<tr><th>Library</th><td>TavoCalcAPI " << Escaped(run.libraryVersion) << "</td></tr>\n";
  // Headings are matched to the inputs by index, and a short list is allowed: with two names and
  // three inputs the third row is headed "Input file".
  for (std::size_t i = 0; i < run.inputs.size(); ++i) {
    const InputFile& input = run.inputs[i];
    out << "<tr><th>" << Escaped(i < inputNames.size() ? inputNames[i] : "Input file") << "</th><td>"
        << Escaped(input.path) << "<br>SHA-256 " << Escaped(input.sha256) << "</td></tr>\n";
  }
  // A negative edition means that there is none to report, and the row is left out.
  if (run.ruleEdition >= 0) {
    out << "<tr><th>Rule edition</th><td>" << Escaped(RuleEditionText(run.ruleEdition)) << "</td></tr>\n";
  }
  out << "<tr><th>Date (UTC)</th><td>" << Escaped(run.date) << "</td></tr>\n";
}

void WriteVerdictBanner(const ShipVerdict& verdict, std::ostream& out) {
  // INCOMPLETE is no pass: it is shown as a failure is.
  const char* cls = verdict.outcome == ShipVerdict::Outcome::Pass         ? "pass"
                    : verdict.outcome == ShipVerdict::Outcome::Fail       ? "fail"
                    : verdict.outcome == ShipVerdict::Outcome::Incomplete ? "fail"
                                                                          : "none";
  // The failing stacks themselves are listed, linked, below the banner.
  out << "<div class=\"verdict " << cls << "\" id=\"verdict\"><strong>" << Escaped(ShortVerdictText(verdict))
      << "</strong></div>\n";
}

// Only a failure is put together here; for the other outcomes the verdict's own text is used
// whole. The parts are appended in a fixed order, and each is left out when its count is zero or
// its list empty.
std::string ShortVerdictText(const ShipVerdict& verdict) {
  if (verdict.outcome != ShipVerdict::Outcome::Fail) return verdict.Text();
  // Gives the number with its noun, the singular for exactly 1, so 0 takes the plural.
  const auto count = [](std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  std::string text = std::string("Whole ship: ") + verdict.Word();
  // The noun follows the total and the verb the failing count: 3 failing of 120 loaded stacks, in
  // 2 of 14 bays, reads "3 of 120 loaded stacks fail in 2 of 14 bays", while 1 failing reads "1 of
  // 120 loaded stacks fails".
  if (verdict.failingStacks > 0) {
    text += ", " + std::to_string(verdict.failingStacks) + " of " +
            count(static_cast<std::size_t>(verdict.loadedStacks), "loaded stack", "loaded stacks") +
            (verdict.failingStacks == 1 ? " fails" : " fail") + " in " +
            std::to_string(verdict.failingBays.size()) + " of " +
            count(static_cast<std::size_t>(verdict.bays), "bay", "bays");
  }
  // A ship can fail with no failing stack, when bays were refused. This part then comes directly
  // after the verdict word and is joined with a comma instead of a semicolon.
  if (!verdict.notEvaluatedBays.empty()) {
    text += (verdict.failingStacks > 0 ? "; " : ", ") +
            count(verdict.notEvaluatedBays.size(), "bay", "bays") + " not evaluated (refused by the library)";
  }
  for (const std::string& reason : verdict.planNotWhole) text += "; " + reason;
  if (verdict.notEvaluatedContainers > 0) {
    text += "; " + std::to_string(verdict.notEvaluatedContainers) + " of " +
            count(verdict.planContainers, "container", "containers") + " of the plan not evaluated";
  }
  if (!verdict.noMotionBays.empty()) {
    text += "; " + count(verdict.noMotionBays.size(), "bay", "bays") + " evaluated WITHOUT SHIP MOTION";
  }
  return text;
}

std::string ServiceRoutesText(const ShipResult& result) {
  // The vector keeps the order of first appearance, which the set alone would lose by sorting:
  // bays on routes 3, 1, 3 give 3, then 1.
  std::vector<int> routes;
  std::set<int> seen;
  for (const BayResult& bay : result.bays) {
    if (seen.insert(bay.serviceRoute).second) routes.push_back(bay.serviceRoute);
  }
  std::string text;
  for (const int route : routes) text += (text.empty() ? "" : "; ") + NameOf(ServiceRouteNames(), route);
  return text;
}

// Works in two passes over the bays: the first finds the range of heights, which fixes the scale's
// origin and the size of the image, the second draws one linked box per bay over the hull.
void WriteShipProfile(const ShipResult& result, std::ostream& out) {
  constexpr double kPerMetre = 2.6;  // px
  constexpr double kLeft = 40.0;
  constexpr double kTop = 24.0;
  // A ship without a usable length is drawn as 1 m long, so that the outline does not collapse or
  // turn round.
  const double length = result.length > 0.0 ? result.length : 1.0;
  // Heights above the base line, m: the deck line at the depth, stacks at
  // their own levels.
  double zTop = result.depth;
  // Starting from the depth and from 0 keeps the deck line and the keel inside the image even when
  // no container reaches them.
  double zBottom = 0.0;
  for (const BayResult& bay : result.bays) {
    for (const StackResult& stack : bay.stacks) {
      for (const TierResult& tier : stack.tiers) {
        zTop = std::max(zTop, tier.zBottom + tier.height);
        zBottom = std::min(zBottom, tier.zBottom);
      }
    }
  }
  const double width = 2 * kLeft + length * kPerMetre;
  // The 44 px below the lowest point leave room for the "aft" and "bow" captions, which are placed
  // 6 px above the lower edge.
  const double height = kTop + (zTop - zBottom) * kPerMetre + 44.0;
  const auto X = [&](double x) { return kLeft + x * kPerMetre; };
  // SVG y grows downwards, so heights are measured from the top: with zTop at 30 m, a level of 20
  // m lies at 24 + 10 * 2.6 = 50 px.
  const auto Y = [&](double z) { return kTop + (zTop - z) * kPerMetre; };
  // The width of a bay: a 40-foot container, or less where bays stand closer.
  std::vector<double> positions;
  for (const BayResult& bay : result.bays) positions.push_back(bay.positionX);
  // Takes 92 % of the distance to the nearest other bay, at most 12.2 m, so that neighbours keep a
  // gap between them. Positions within 0.5 m count as the same place, which leaves out the bay
  // itself and a hold bay under a deck bay; otherwise the width would shrink to nothing. With bays
  // at 100, 100 and 107 m the width is 0.92 * 7 = 6.44 m.
  const auto bayWidth = [&](double x) {
    double gap = 12.2;
    for (const double other : positions) {
      if (std::fabs(other - x) > 0.5) gap = std::min(gap, 0.92 * std::fabs(other - x));
    }
    return gap;
  };
  out << "<svg class=\"profile\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << Px(width) << " "
      << Px(height) << "\" width=\"" << Px(width) << "\" height=\"" << Px(height)
      << "\" font-family=\"sans-serif\" font-size=\"11\" role=\"img\" aria-label=\"the ship in profile\">\n";
  // The hull: deck line at the depth, a plain outline down to the keel.
  const double deck = Y(result.depth);
  const double keel = Y(0.0);
  // Drawn before the bays, because later SVG elements cover earlier ones. The bottom runs from 5 %
  // to 97 % of the length, and the stern rises from there to 45 % of the depth.
  out << "<path class=\"hull\" d=\"M" << Px(X(0)) << " " << Px(deck) << " L" << Px(X(length)) << " "
      << Px(deck) << " L" << Px(X(length * 0.97)) << " " << Px(keel) << " L" << Px(X(length * 0.05)) << " "
      << Px(keel) << " L" << Px(X(0)) << " " << Px(Y(result.depth * 0.45))
      << " Z\" fill=\"#eceff1\" stroke=\"#546e7a\"/>\n";
  out << "<text x=\"" << Px(X(0)) << "\" y=\"" << Px(height - 6) << "\">aft</text><text x=\"" << Px(X(length))
      << "\" y=\"" << Px(height - 6) << "\" text-anchor=\"end\">bow</text>\n";
  for (const BayResult& bay : result.bays) {
    // The bounds start crossed, so a bay whose stacks hold no tiers still has low above high after
    // the loops and is left out of the drawing.
    double low = 1e300;
    double high = -1e300;
    for (const StackResult& stack : bay.stacks) {
      for (const TierResult& tier : stack.tiers) {
        low = std::min(low, tier.zBottom);
        high = std::max(high, tier.zBottom + tier.height);
      }
    }
    if (low > high) continue;
    const StackResult* highest = bay.HighestStack();
    // Whether the bay was evaluated is asked first, so a refused bay is grey whatever its stacks
    // hold; white is left for an evaluated bay without a highest stack.
    const char* colour = !bay.evaluated ? "#cfd8dc"
                         : highest      ? UtilisationColour(highest->utilisation)
                                        : "#ffffff";
    const double w = bayWidth(bay.positionX) * kPerMetre;
    const double x = X(bay.positionX) - 0.5 * w;
    std::string title = "bay " + bay.name + ": ";
    if (!bay.evaluated) {
      title += "NOT EVALUATED";
    } else if (highest) {
      title += "highest utilisation " + Fixed(highest->utilisation, 3) + " (stack " + highest->label + "), " +
               std::to_string(bay.failingStacks) + " failing stacks";
    } else {
      title += "empty";
    }
    // The link target must match the id of the bay's section, which is built from the same index.
    out << "<a href=\"#bay-" << bay.index << "\"><rect x=\"" << Px(x) << "\" y=\"" << Px(Y(high))
        << "\" width=\"" << Px(w) << "\" height=\"" << Px((high - low) * kPerMetre) << "\" fill=\"" << colour
        << "\"><title>" << Escaped(title) << "</title></rect>";
    // Only deck bays carry their number, 4 px above their box; a hold bay is told apart by the
    // title shown on hover.
    if (bay.onDeck) {
      out << "<text x=\"" << Px(X(bay.positionX)) << "\" y=\"" << Px(Y(high) - 4)
          << "\" text-anchor=\"middle\" font-size=\"9\">" << bay.number << "</text>";
    }
    out << "</a>\n";
  }
  out << "</svg>\n";
}

}  // namespace tavo_calc
