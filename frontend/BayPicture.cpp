/*
 * Draws the cross-section of a bay, seen from aft, as one group of SVG elements. The constructor
 * measures the bay in metres once, and X and Y turn ship coordinates into pixels from that extent,
 * so the drawing methods share one scale and origin. Draw then writes the parts to the stream in
 * painting order, inside a group but without an enclosing svg element. The free functions give the
 * colours, names, ids and verdicts that the cells carry. The hooks flag selects which attributes
 * they get: those for a page that shows its own tooltips, or ids and title elements for a plain
 * picture.
 */
#include "BayPicture.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "Reports.h"

namespace tavo_calc {

namespace {

// The same scale serves both directions, so containers keep their proportions: a tier 2.5 m wide
// and 2.6 m high becomes 75 by 78 px.
constexpr double kScale = 30.0;  // px per metre
constexpr double kMargin = 60.0;
constexpr double kTitleHeight = 54.0;
constexpr double kLegendWidth = 230.0;
// Smallest cell that shows its utilisation and weight, px.
constexpr double kTextCellWidth = 40.0;
constexpr double kTextCellHeight = 40.0;

// The limits must rise, because the first band whose limit is not exceeded wins. UtilisationColour
// and DrawLegend also take the failing band as element 4, so adding or removing a band means
// changing those indices too.
const ColourBand kBands[] = {
    {0.5, "#a5d6a7", "up to 0.50"},         {0.7, "#dce775", "0.50 to 0.70"},
    {0.85, "#ffe082", "0.70 to 0.85"},      {1.0, "#ffb74d", "0.85 to 1.00"},
    {1e300, "#e53935", "above 1.00: FAIL"},
};

// Coordinates are rounded to a tenth of a pixel, which also keeps the output short.
std::string Px(double v) { return Fixed(v, 1); }

// The tier's own number, "82" of "09.82".
std::string TierNumber(const TierResult& tier) {
  // A label without a dot is returned whole; with several dots, only the part after the last one
  // counts.
  const auto dot = tier.label.rfind('.');
  return dot == std::string::npos ? tier.label : tier.label.substr(dot + 1);
}

}  // namespace

// This colour stands outside kBands because no limit can match a value that is not a number.
const char* const kNotANumberColour = "#8e24aa";

// The style of the pictures' texts, of the SVG and HTML reports.
const char* const kPictureStyle =
    ".title{font-size:18px;font-weight:bold}.subtitle{fill:#455a64}.ratio{font-size:11px}"
    ".weight{font-size:10px;fill:#263238}.row-label,.tier-label{font-weight:bold}"
    ".ratio,.weight,.fail-mark{paint-order:stroke;stroke:white;stroke-width:3px}"
    ".fail-mark{fill:#b71c1c;font-weight:bold}.rod{stroke-opacity:0.75}";

// Makes text fit for both element content and quoted attribute values. It must be applied exactly
// once: a second pass would turn "&amp;" into "&amp;amp;". Bytes from 0x80 up pass unchanged, so
// UTF-8 text survives; without the cast to unsigned char they could count as negative and be
// dropped.
std::string Escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        // XML has no place for the other control characters.
        if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\t' || ch == '\n') out += ch;
    }
  }
  return out;
}

// The pointer refers to a static table, so the caller must not free it; count receives its number
// of elements.
const ColourBand* ColourBands(int& count) {
  count = static_cast<int>(std::size(kBands));
  return kBands;
}

// Limits belong to the lower band: 0.70 gives "#dce775" and 0.701 gives "#ffe082". The test for
// NaN must come first, since a NaN fails each comparison and would otherwise end up with the
// colour of the last band.
const char* UtilisationColour(double utilisation) {
  if (std::isnan(utilisation)) return kNotANumberColour;
  for (const ColourBand& band : kBands) {
    if (utilisation <= band.upTo) return band.colour;
  }
  // Reached by values above the last limit, such as infinity, which thus still show as failing.
  return kBands[4].colour;
}

// A position outside the stack is settled here; the others go to the overload that takes the stack
// first and the evaluated flag last.
const char* PositionVerdict(const BayResult& bay, const StackResult& stack, const TierResult& tier) {
  if (!tier.inStack) return "EMPTY";
  return PositionVerdict(stack, tier, bay.evaluated);
}

const char* StackVerdict(const BayResult& bay, const StackResult& stack) {
  return StackVerdict(stack, bay.evaluated);
}

// For bay "09", stack "02" and tier label "09.82" this gives "09/02/82". The parts are not
// escaped, so the caller does that when writing them.
std::string PositionName(const BayResult& bay, const StackResult& stack, const TierResult& tier) {
  return bay.name + "/" + stack.label + "/" + TierNumber(tier);
}

std::string StackPlace(const BayResult& bay, const StackResult& stack) {
  return bay.name + "/" + stack.label;
}

// Built from indices rather than names, so the id has no characters that need escaping. DrawTier
// extends it with the tier index for the cells' own ids.
std::string StackId(const BayResult& bay, const StackResult& stack) {
  return "bay-" + std::to_string(bay.index) + "-row-" + std::to_string(stack.index);
}

// The one description used for both the tooltip and the aria-label. It returns plain text, which
// DrawTier escapes as a whole.
std::string PositionText(const BayResult& bay, const StackResult& stack, const TierResult& tier) {
  std::ostringstream t;
  t << "bay " << bay.name << ", stack " << stack.label << ", tier " << tier.label << " (row index "
    << stack.index << ", tier index " << tier.index << "): ";
  if (tier.weight > 0.0) {
    if (!tier.planPosition.empty()) {
      t << "plan position " << tier.planPosition << ", " << tier.container << " (" << tier.planDetails
        << "), ";
    }
    t << tier.typeName << ", " << Fixed(tier.weight, 2) << " t, wind " << WindText(tier.wind);
  } else {
    t << "empty";
  }
  // Without a governing item there is no utilisation to report, and the text ends after the load.
  // The verdict is added only when the bay was evaluated, and an unlashed basis is left unnamed.
  if (const ItemValue* item = tier.Governing()) {
    t << "; utilisation " << Fixed(tier.utilisation, 3) << " ("
      << (tier.basis == Basis::Unlashed ? "" : std::string(BasisName(tier.basis)) + " ") << item->item << ", "
      << item->caseName << ")";
    if (bay.evaluated) t << " " << PositionVerdict(stack, tier, bay.evaluated);
  }
  return t.str();
}

void BayPicture::Extent::Add(double y, double z) {
  yMin = std::min(yMin, y);
  yMax = std::max(yMax, y);
  zMin = std::min(zMin, z);
  zMax = std::max(zMax, z);
}

// Rods are included because their ends may lie outside the containers, and the picture must have
// room for them.
BayPicture::Extent BayPicture::BayExtent(const BayResult& bay) {
  Extent e;
  for (const StackResult& stack : bay.stacks) {
    for (const TierResult& tier : stack.tiers) {
      // Two opposite corners are enough to cover the whole rectangle of the tier.
      e.Add(tier.y - 0.5 * tier.width, tier.zBottom);
      e.Add(tier.y + 0.5 * tier.width, tier.zBottom + tier.height);
      for (const Rod& rod : tier.rods) {
        e.Add(rod.yFoot, rod.zFoot);
        e.Add(rod.yEnd, rod.zEnd);
      }
    }
    // Gives a stack without tiers an extent too. As y is 0 here, a bay with at least one stack has
    // the centre line within its picture.
    e.Add(0.0, stack.baseZ);
  }
  // With no stacks nothing was added and the limits are still reversed. The substitute of 2 m by 1
  // m keeps Width and Height positive, at 410 and 204 px.
  if (e.yMin > e.yMax) e = Extent{-1.0, 1.0, 0.0, 1.0};
  return e;
}

// The value of top shifts the whole drawing down, so several bays can be placed below one another
// in one picture. Height does not include it.
BayPicture::BayPicture(const BayResult& bay, double top, bool hooks)
    : m_bay(bay), m_extent(BayExtent(bay)), m_top(top), m_hooks(hooks) {}

// For y from -10 to 10 m this is 120 + 600 + 230 = 950 px.
double BayPicture::Width() const {
  return 2 * kMargin + (m_extent.yMax - m_extent.yMin) * kScale + kLegendWidth;
}

double BayPicture::Height() const {
  return kTitleHeight + (m_extent.zMax - m_extent.zMin) * kScale + 2 * kMargin;
}

// Mirrored, since port has the larger y and lies on the left when seen from aft. With y from -10
// to 10 m, y = 10 gives 60 px and y = -10 gives 660 px. A left edge therefore comes from the
// larger y.
double BayPicture::X(double y) const { return kMargin + (m_extent.yMax - y) * kScale; }

// SVG counts y downwards while z grows upwards, hence the subtraction from zMax. With top at 0 the
// highest point lies at 114 px.
double BayPicture::Y(double z) const { return m_top + kTitleHeight + kMargin + (m_extent.zMax - z) * kScale; }

// Later elements cover earlier ones, so the order of the calls decides what stays visible.
void BayPicture::Draw(std::ostream& out) const {
  out << "<g class=\"bay\"";
  if (!m_hooks) out << " id=\"bay-" << m_bay.index << "\"";
  out << " data-name=\"" << Escaped(m_bay.name) << "\">\n";
  DrawTitle(out);
  DrawBase(out);
  DrawTierAxes(out);
  for (const StackResult& stack : m_bay.stacks) DrawStack(stack, out);
  // Rods follow only after all stacks are drawn, because a rod may cross a neighbouring stack
  // whose cells would otherwise hide it. The labels come after the rods for the same reason.
  out << "<g class=\"rods\">\n";
  for (const StackResult& stack : m_bay.stacks) {
    for (const TierResult& tier : stack.tiers) DrawRods(tier, out);
  }
  out << "</g>\n<g class=\"labels\">\n";
  for (const StackResult& stack : m_bay.stacks) {
    for (const TierResult& tier : stack.tiers) DrawLabel(tier, out);
  }
  out << "</g>\n";
  DrawLegend(out);
  out << "</g>\n";
}

// "NOT EVALUATED" outranks the other results, and "all stacks PASS" needs both no failing stack
// and a complete plan. Two failing stacks with one container not evaluated in a plan that is not
// whole read "2 stacks FAIL; INCOMPLETE (1 not evaluated; the plan is not whole)".
void BayPicture::DrawTitle(std::ostream& out) const {
  std::ostringstream status;
  if (!m_bay.evaluated) {
    status << "NOT EVALUATED";
  } else if (m_bay.failingStacks > 0 || m_bay.PlanIncomplete()) {
    if (m_bay.failingStacks > 0) {
      status << m_bay.failingStacks << (m_bay.failingStacks == 1 ? " stack FAILS" : " stacks FAIL");
    }
    if (m_bay.PlanIncomplete()) {
      status << (m_bay.failingStacks > 0 ? "; " : "") << "INCOMPLETE (";
      if (m_bay.planNotEvaluated > 0) status << m_bay.planNotEvaluated << " not evaluated";
      if (m_bay.planNotWhole) status << (m_bay.planNotEvaluated > 0 ? "; " : "") << "the plan is not whole";
      status << ")";
    }
  } else {
    status << "all stacks PASS";
  }
  // Appended to whichever status was chosen, so even a pass carries this remark.
  if (m_bay.noMotion) status << ", NO SHIP MOTION APPLIED";
  out << "<text class=\"title\" x=\"" << Px(kMargin) << "\" y=\"" << Px(m_top + 22) << "\">Bay "
      << Escaped(m_bay.name) << ", " << (m_bay.onDeck ? "deck" : "hold")
      << " bay, seen from aft: " << Escaped(status.str()) << "</text>\n";
  out << "<text class=\"subtitle\" x=\"" << Px(kMargin) << "\" y=\"" << Px(m_top + 42) << "\">total weight "
      << Fixed(m_bay.totalWeight, 1) << " t, mean utilisation " << Fixed(m_bay.meanUtilPercent, 1) << " %, "
      << (m_bay.lashedBay ? "lashed" : "unlashed")
      << "; colour: highest utilisation of the position; in the cells: utilisation and weight, t"
      << "</text>\n";
}

// The line runs 20 px past the outermost points on both sides, and its captions hang below it at
// 16 and 32 px.
void BayPicture::DrawBase(std::ostream& out) const {
  const double left = X(m_extent.yMax) - 20;
  const double right = X(m_extent.yMin) + 20;
  const double y = Y(m_bay.baseZ);
  out << "<line class=\"base\" x1=\"" << Px(left) << "\" y1=\"" << Px(y) << "\" x2=\"" << Px(right)
      << "\" y2=\"" << Px(y) << "\" stroke=\"#37474f\" stroke-width=\"3\"/>\n";
  out << "<text class=\"base-label\" x=\"" << Px(left) << "\" y=\"" << Px(y + 16) << "\">"
      << (m_bay.onDeck ? "hatch cover / deck " : "tank top ") << Fixed(m_bay.baseZ, 2) << " m</text>\n";
  out << "<text class=\"side\" x=\"" << Px(left) << "\" y=\"" << Px(y + 32) << "\">port</text>\n";
  out << "<text class=\"side\" x=\"" << Px(right) << "\" y=\"" << Px(y + 32)
      << "\" text-anchor=\"end\">starboard</text>\n";
}

// The tier numbers beside the outermost stacks: on the left those of the
// port stack, on the right those of the starboard one.
void BayPicture::DrawTierAxes(std::ostream& out) const {
  // front() and back() below are undefined on an empty vector.
  if (m_bay.stacks.empty()) return;
  out << "<g class=\"tier-axis\">\n";
  const auto axis = [&](const StackResult& stack, bool left) {
    for (const TierResult& tier : stack.tiers) {
      const double x = left ? X(m_extent.yMax) - 8 : X(m_extent.yMin) + 8;
      out << "<text class=\"tier-label\" x=\"" << Px(x) << "\" y=\""
          << Px(Y(tier.zBottom + 0.5 * tier.height) + 4) << "\" text-anchor=\"" << (left ? "end" : "start")
          << "\">" << Escaped(TierNumber(tier)) << "</text>\n";
    }
  };
  // Relies on the stacks being ordered from starboard to port. In another order the tier numbers
  // would stand beside a stack they do not belong to.
  axis(m_bay.stacks.back(), true);
  axis(m_bay.stacks.front(), false);
  out << "</g>\n";
}

void BayPicture::DrawStack(const StackResult& stack, std::ostream& out) const {
  out << "<g class=\"stack\" id=\"" << StackId(m_bay, stack) << "\" data-row=\"" << stack.index
      << "\" data-label=\"" << Escaped(stack.label) << "\"";
  if (m_hooks) {
    out << " data-stack=\"" << Escaped(StackPlace(m_bay, stack)) << "\" data-verdict=\""
        << StackVerdict(m_bay, stack) << "\"";
  }
  out << ">\n";
  double yMid = 0.0;
  double half = 0.0;
  // The first tier gives the centre and width for the whole stack. A stack without tiers keeps 0
  // for both, so its labels land on the centre line.
  if (!stack.tiers.empty()) {
    yMid = stack.tiers.front().y;
    half = 0.5 * stack.tiers.front().width;
  }
  // Only a stack standing at another height than the bay gets its own base line; DrawBase has
  // drawn the common one. The tolerance ignores rounding differences.
  if (std::fabs(stack.baseZ - m_bay.baseZ) > 1e-9) {
    out << "<line class=\"stack-base\" x1=\"" << Px(X(yMid + half)) << "\" y1=\"" << Px(Y(stack.baseZ))
        << "\" x2=\"" << Px(X(yMid - half)) << "\" y2=\"" << Px(Y(stack.baseZ))
        << "\" stroke=\"#37474f\" stroke-width=\"3\"/>\n";
  }
  // A bridgeTier of 0 means no bridge. The line extends 0.1 m, or 3 px, beyond each side of the
  // stack so that its ends show beside the cells.
  if (stack.bridgeTier > 0) {
    out << "<line class=\"bridge\" x1=\"" << Px(X(yMid + half + 0.1)) << "\" y1=\"" << Px(Y(stack.bridgeZ))
        << "\" x2=\"" << Px(X(yMid - half - 0.1)) << "\" y2=\"" << Px(Y(stack.bridgeZ))
        << "\" stroke=\"#546e7a\" stroke-width=\"4\" stroke-dasharray=\"6 3\"><title>lashing bridge "
        << Fixed(stack.bridgeZ, 2) << " m</title></line>\n";
  }
  for (const TierResult& tier : stack.tiers) DrawTier(stack, tier, out);
  // The label is repeated below and above the stack. The lower one sits at 48 px, under the two
  // captions of DrawBase when the base is the lowest point.
  out << "<text class=\"row-label\" x=\"" << Px(X(yMid)) << "\" y=\"" << Px(Y(m_extent.zMin) + 48)
      << "\" text-anchor=\"middle\">" << Escaped(stack.label) << "</text>\n";
  out << "<text class=\"row-label\" x=\"" << Px(X(yMid)) << "\" y=\"" << Px(Y(m_extent.zMax) - 8)
      << "\" text-anchor=\"middle\">" << Escaped(stack.label) << "</text>\n";
  if (stack.incomplete) {
    // The stack's figures lack a container of the plan.
    out << "<text class=\"incomplete-mark\" x=\"" << Px(X(yMid)) << "\" y=\"" << Px(Y(m_extent.zMin) + 62)
        << "\" text-anchor=\"middle\" fill=\"#b71c1c\" font-size=\"9\">INCOMPLETE</text>\n";
  }
  out << "</g>\n";
}

// Three conditions steer the cell: loaded decides fill and outline, judged whether a utilisation
// is written, and fail the red border. A loaded cell can lack a judgement, and a failure counts
// only in an evaluated bay.
void BayPicture::DrawTier(const StackResult& stack, const TierResult& tier, std::ostream& out) const {
  const double x = X(tier.y + 0.5 * tier.width);
  const double y = Y(tier.zBottom + tier.height);
  const double w = tier.width * kScale;
  const double h = tier.height * kScale;
  const bool loaded = tier.inStack && tier.weight > 0.0;
  const bool judged = tier.inStack && tier.governing >= 0;
  const bool fail = judged && m_bay.evaluated && tier.fail;
  std::string cls = loaded ? "tier" : "tier empty";
  if (fail) cls += " fail";
  const std::string text = Escaped(PositionText(m_bay, stack, tier));
  out << "<rect class=\"" << cls << "\"";
  // The meaning of data-position depends on the mode: with hooks it is the name from PositionName
  // and the plan position has its own attribute, without hooks it is the plan position itself.
  // Scripts reading it must know which mode wrote it.
  if (m_hooks) {
    out << " data-position=\"" << Escaped(PositionName(m_bay, stack, tier)) << "\" data-verdict=\""
        << PositionVerdict(m_bay, stack, tier) << "\" aria-label=\"" << text << "\"";
    if (!tier.planPosition.empty()) {
      out << " data-plan-position=\"" << Escaped(tier.planPosition) << "\" data-container=\""
          << Escaped(tier.container) << "\"";
    }
    // Lets the keyboard reach loaded cells, while empty ones are skipped.
    if (loaded) out << " tabindex=\"0\"";
  } else {
    out << " id=\"" << StackId(m_bay, stack) << "-tier-" << tier.index << "\" data-row=\"" << stack.index
        << "\" data-tier=\"" << tier.index << "\" data-label=\"" << Escaped(tier.label) << "\"";
    if (!tier.planPosition.empty()) {
      out << " data-position=\"" << Escaped(tier.planPosition) << "\" data-container=\""
          << Escaped(tier.container) << "\"";
    }
  }
  if (judged) out << " data-utilisation=\"" << Fixed(tier.utilisation, 4) << "\"";
  out << " x=\"" << Px(x) << "\" y=\"" << Px(y) << "\" width=\"" << Px(w) << "\" height=\"" << Px(h) << "\"";
  if (loaded) {
    // Loaded cells of a bay that was not evaluated are grey, so that no band colour suggests a
    // result.
    out << " fill=\"" << (m_bay.evaluated ? UtilisationColour(tier.utilisation) : "#cfd8dc") << "\" stroke=\""
        << (fail ? "#b71c1c" : "#263238") << "\" stroke-width=\"" << (fail ? 3 : 1) << "\"";
  } else {
    out << " fill=\"none\" stroke=\"#90a4ae\" stroke-width=\"1\" stroke-dasharray=\"4 3\"";
  }
  // The HTML report shows its own tooltip from aria-label.
  if (m_hooks) {
    out << "/>\n";
  } else {
    out << "><title>" << text << "</title></rect>\n";
  }
}

// The utilisation and weight of a judged position where they fit, and FAIL
// where it fails.
void BayPicture::DrawLabel(const TierResult& tier, std::ostream& out) const {
  // Written as a negation so that a weight that is not a number also leaves the cell without a
  // label.
  if (!(tier.inStack && tier.weight > 0.0 && tier.governing >= 0)) return;
  const double x = X(tier.y);
  const double y = Y(tier.zBottom + 0.5 * tier.height);
  const bool fail = m_bay.evaluated && tier.fail;
  // At 30 px per metre, 40 px corresponds to about 1.33 m in each direction.
  const bool fits = tier.width * kScale >= kTextCellWidth && tier.height * kScale >= kTextCellHeight;
  // Shifts the first line up to centre the block on the cell. A failing cell with room has its
  // lines at y - 10, y + 4 and y + 18, a passing one at y - 3 and y + 11. Without room the weight
  // is left out, and FAIL goes to y + 13 below a ratio at y - 2.
  const double first = fits ? (fail ? y - 10 : y - 3) : (fail ? y - 2 : y + 4);
  out << "<text class=\"ratio\" x=\"" << Px(x) << "\" y=\"" << Px(first) << "\" text-anchor=\"middle\">"
      << Fixed(tier.utilisation, 2) << "</text>\n";
  if (fits) {
    out << "<text class=\"weight\" x=\"" << Px(x) << "\" y=\"" << Px(first + 14)
        << "\" text-anchor=\"middle\">" << Fixed(tier.weight, 1) << " t</text>\n";
  }
  if (fail) {
    out << "<text class=\"fail-mark\" x=\"" << Px(x) << "\" y=\"" << Px(fits ? first + 28 : y + 13)
        << "\" text-anchor=\"middle\">FAIL</text>\n";
  }
}

// Rod ends are in the same ship coordinates as the tiers, so X and Y place them without any
// offset.
void BayPicture::DrawRods(const TierResult& tier, std::ostream& out) const {
  for (const Rod& rod : tier.rods) {
    out << "<line class=\"rod\" x1=\"" << Px(X(rod.yFoot)) << "\" y1=\"" << Px(Y(rod.zFoot)) << "\" x2=\""
        << Px(X(rod.yEnd)) << "\" y2=\"" << Px(Y(rod.zEnd)) << "\" stroke=\"#1a237e\" stroke-width=\"1.6\">"
        << "<title>" << (rod.upper ? "upper" : "lower") << " lashing, corner " << rod.corner << ", tier "
        << Escaped(tier.label) << ": " << Fixed(rod.force, 1) << " kN (TOTAL)</title></line>\n";
  }
}

// Starts 50 px right of the starboard edge, clear of the tier numbers there, and level with the
// top of the stacks. Each entry moves y down 22 px; y is the baseline of its text, and the sample
// box reaches from 13 px above it to 3 px below.
void BayPicture::DrawLegend(std::ostream& out) const {
  const double x = X(m_extent.yMin) + 50;
  double y = Y(m_extent.zMax);
  out << "<g class=\"legend\">\n<text x=\"" << Px(x) << "\" y=\"" << Px(y) << "\">utilisation</text>\n";
  // Taken from the table that colours the cells, so the legend follows any change to limits or
  // colours.
  for (const ColourBand& band : kBands) {
    y += 22;
    out << "<rect x=\"" << Px(x) << "\" y=\"" << Px(y - 13) << "\" width=\"26\" height=\"16\" fill=\""
        << band.colour << "\" stroke=\"#263238\"/><text x=\"" << Px(x + 34) << "\" y=\"" << Px(y) << "\">"
        << band.text << "</text>\n";
  }
  y += 22;
  out << "<rect x=\"" << Px(x) << "\" y=\"" << Px(y - 13) << "\" width=\"26\" height=\"16\" fill=\""
      << kNotANumberColour << "\" stroke=\"#263238\"/><text x=\"" << Px(x + 34) << "\" y=\"" << Px(y)
      << "\">not a number: FAIL</text>\n";
  y += 22;
  out << "<rect x=\"" << Px(x) << "\" y=\"" << Px(y - 13)
      << "\" width=\"26\" height=\"16\" fill=\"none\" stroke=\"#90a4ae\" stroke-dasharray=\"4 3\"/><text "
         "x=\""
      << Px(x + 34) << "\" y=\"" << Px(y) << "\">empty position</text>\n";
  y += 22;
  out << "<line x1=\"" << Px(x) << "\" y1=\"" << Px(y - 5) << "\" x2=\"" << Px(x + 26) << "\" y2=\""
      << Px(y - 5) << "\" stroke=\"#1a237e\" stroke-width=\"1.6\"/><text x=\"" << Px(x + 34) << "\" y=\""
      << Px(y) << "\">lashing rod</text>\n";
  y += 22;
  // Repeats the fill of the last band with the thick red border that DrawTier gives a failing
  // cell.
  out << "<rect x=\"" << Px(x) << "\" y=\"" << Px(y - 13) << "\" width=\"26\" height=\"16\" fill=\""
      << kBands[4].colour << "\" stroke=\"#b71c1c\" stroke-width=\"3\"/><text class=\"fail-mark\" x=\""
      << Px(x + 34) << "\" y=\"" << Px(y) << "\">FAIL</text><text x=\"" << Px(x + 70) << "\" y=\"" << Px(y)
      << "\">over its allowables</text>\n</g>\n";
}

}  // namespace tavo_calc
