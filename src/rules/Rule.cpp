// Roll-axis and pitch-axis positions of the rule editions.
#include <TavoCalcAPI/Rule.h>

#include "rules/Motion.h"

using TavoCalc::CountsAsZero;

namespace TavoInterface {
namespace Rule {
namespace _2015 {

// Takes the smaller of two heights; the half-depth cap applies once draught reaches half the
// depth: depth 20 gives 9 at draught 8 but 10 at draught 12.
double GetOm(double depth, double draught) {
  if (CountsAsZero(depth) || CountsAsZero(draught)) return 0.0;
  const double quarterDepthHalfDraught = depth / 4.0 + draught / 2.0;
  const double halfDepth = depth / 2.0;
  if (quarterDepthHalfDraught < halfDepth) return quarterDepthHalfDraught;
  return halfDepth;
}

double GetOx(double length) {
  if (CountsAsZero(length)) return 0.0;
  return 0.45 * length;
}

}  // namespace _2015

namespace _2018 {

double GetR(double breadth, double draught) {
  // Without this check a zero draught alone would still give 0.175 of the breadth, not 0.
  if (CountsAsZero(breadth) || CountsAsZero(draught)) return 0.0;
  return (0.35 * breadth + 1.4 * draught) / 2.0;
}

}  // namespace _2018
}  // namespace Rule
}  // namespace TavoInterface
