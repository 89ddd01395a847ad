/*
 * Draws the bays of a result one below another as a single SVG text. The content is collected in
 * body first, because the header needs the final width and height, which are known once everything
 * is placed. The variable top carries the current y coordinate through notices, bays and foot, so
 * these must be written in the order they appear.
 */
#include <algorithm>
#include <sstream>

#include "BayPicture.h"
#include "Reports.h"

namespace tavo_calc {

namespace {

constexpr double kMargin = 60.0;
constexpr double kBayGap = 50.0;

std::string Px(double v) { return Fixed(v, 1); }

}  // namespace

std::string SvgReport(const ShipResult& result, const Provenance& run) {
  std::ostringstream body;
  double top = 0.0;
  double width = 400.0;
  if (result.plan && !result.plan->Complete()) {
    // The bays drawn are not the whole plan: say so above them.
    const PlanSummary& plan = *result.plan;
    // A copy, so that the count of containers left out can be added to the plan's own reasons.
    std::vector<std::string> lines = plan.notWhole;
    if (!plan.notEvaluated.empty()) {
      lines.push_back(std::to_string(plan.notEvaluated.size()) + " of " + std::to_string(plan.containers) +
                      " containers of the plan " + plan.source + " are not evaluated");
    }
    for (const std::string& line : lines) {
      // Text is placed by its baseline, so top moves before writing: two notices sit at 24 and 48,
      // and the first bay starts at 64.
      top += 24.0;
      body << "<text class=\"title incomplete\" x=\"" << Px(kMargin) << "\" y=\"" << Px(top)
           << "\" fill=\"#b71c1c\">INCOMPLETE: " << Escaped(line) << "</text>\n";
    }
    top += 16.0;
  }
  for (const BayResult& bay : result.bays) {
    const BayPicture drawing(bay, top, false);
    drawing.Draw(body);
    top += drawing.Height() + kBayGap;
    // The picture is as wide as its widest bay, but at least 400.
    width = std::max(width, drawing.Width());
  }
  // The whole-ship verdict and the run that made the picture, at the foot.
  std::vector<std::string> foot = {result.Verdict().Text()};
  for (const std::string& line : run.Lines()) foot.push_back(line);
  body << "<g class=\"provenance\">\n";
  for (std::size_t i = 0; i < foot.size(); ++i) {
    top += 16.0;
    body << "<text x=\"" << Px(kMargin) << "\" y=\"" << Px(top) << "\""
         << (i == 0 ? " font-weight=\"bold\"" : "") << ">" << Escaped(foot[i]) << "</text>\n";
  }
  body << "</g>\n";
  top += kMargin;
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Px(width) << "\" height=\"" << Px(top)
      << "\" viewBox=\"0 0 " << Px(width) << " " << Px(top)
      << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
      << "<title>" << Escaped(result.name.empty() ? "ship" : result.name) << ": bays seen from aft</title>\n"
      << "<style>" << kPictureStyle << "</style>\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
      << body.str() << "</svg>\n";
  return out.str();
}

}  // namespace tavo_calc
