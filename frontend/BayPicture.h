// The picture of a bay seen from aft, as the SVG report and the HTML report
// draw it: every position coloured by its utilisation, with its utilisation
// and weight where they fit, the failing ones marked, the lashing rods, the
// row labels above and below and the tier labels on both sides.
#pragma once

#include <ostream>
#include <string>

#include "Results.h"

namespace tavo_calc {

// Escapes text for XML and HTML text and attribute values; control
// characters that neither may hold are left out.
std::string Escaped(const std::string& text);

// The colour of a utilisation in the pictures and tables.
const char* UtilisationColour(double utilisation);

// The colour bands of the pictures' legends: (upper bound, colour, text).
struct ColourBand {
  double upTo;  // utilisation at or below which the band applies
  const char* colour;
  const char* text;
};
const ColourBand* ColourBands(int& count);
extern const char* const kNotANumberColour;

// The style sheet of the pictures' texts.
extern const char* const kPictureStyle;

// What a position is in the reports' hooks: "PASS", "FAIL", "NOT EVALUATED"
// or "INCOMPLETE" (a container of the plan at its stack is not evaluated)
// for a position of the stack, "EMPTY" for one outside it.
const char* PositionVerdict(const BayResult& bay, const StackResult& stack, const TierResult& tier);
const char* StackVerdict(const BayResult& bay, const StackResult& stack);

// "18 deck/09/82": the bay's name, the row label and the tier label without
// its row, as the HTML report's data-position names a position.
std::string PositionName(const BayResult& bay, const StackResult& stack, const TierResult& tier);
std::string StackPlace(const BayResult& bay, const StackResult& stack);

// One line on a position: place, container, weight, utilisation with the
// governing item and load case, verdict.
std::string PositionText(const BayResult& bay, const StackResult& stack, const TierResult& tier);

// The element id of a bay's stack in the pictures, e.g. "bay-2-row-5".
std::string StackId(const BayResult& bay, const StackResult& stack);

class BayPicture {
 public:
  // top: where the picture starts in the drawing, px. With hooks, each
  // position carries data-position, data-verdict and the text of its tooltip
  // (aria-label) and takes the keyboard focus when it holds a container.
  BayPicture(const BayResult& bay, double top, bool hooks);

  double Width() const;
  double Height() const;

  void Draw(std::ostream& out) const;

 private:
  struct Extent {
    double yMin = 1e300;
    double yMax = -1e300;
    double zMin = 1e300;
    double zMax = -1e300;
    void Add(double y, double z);
  };
  static Extent BayExtent(const BayResult& bay);

  // Seen from aft: starboard (row index 0, the most negative y) on the right.
  double X(double y) const;
  double Y(double z) const;

  void DrawTitle(std::ostream& out) const;
  void DrawBase(std::ostream& out) const;
  void DrawTierAxes(std::ostream& out) const;
  void DrawStack(const StackResult& stack, std::ostream& out) const;
  void DrawTier(const StackResult& stack, const TierResult& tier, std::ostream& out) const;
  void DrawLabel(const TierResult& tier, std::ostream& out) const;
  void DrawRods(const TierResult& tier, std::ostream& out) const;
  void DrawLegend(std::ostream& out) const;

  const BayResult& m_bay;
  Extent m_extent;
  double m_top;
  bool m_hooks;
};

}  // namespace tavo_calc
