// Rule functions of the container-securing rule editions.
#pragma once

#include <TavoCalcAPI/Export.h>

namespace TavoInterface {
namespace Rule {
namespace _2015 {
// Roll-axis height above the base line: min(D/4 + T/2, D/2); 0 when D or T
// counts as zero (|v| < 1e-7).
TAVO_API double GetOm(double depth, double draught);
// Distance of the longitudinal reference from the aft end of L: 0.45 L; 0
// when L counts as zero.
TAVO_API double GetOx(double length);
}  // namespace _2015
namespace _2018 {
// Roll-axis height above the base line: (0.35 B + 1.4 T) / 2; 0 when B or T
// counts as zero.
TAVO_API double GetR(double breadth, double draught);
}  // namespace _2018

// The ship motion that the load cases of a bay use in the ship's rule
// edition: roll and pitch amplitudes in degrees, periods in s.
struct Motion {
  double rollAngle = 0, rollPeriod = 0, pitchAngle = 0, pitchPeriod = 0;
};

// The motion that Solve applies to bay bayIndex: for edition 0 the 2015
// formulas, for editions 1 and above the 2018 formulas, each with the bay's
// GM and service route. Computed from the ship and bay records on every call;
// changes nothing in the model (the roll values that the wind step leaves in
// the bay record may differ: from edition 1 on, the wind step takes the 2015
// roll period). A service route outside 0..12 (13 "User-Defined") gives roll
// and pitch angles of 0; for a GM or ship length that Solve refuses the
// values mean nothing (they may be 0 or not finite). Raises CInvalidArgException for a bay index outside
// the ship or a negative rule edition.
TAVO_API Motion GetLoadCaseMotion(int bayIndex);
}  // namespace Rule
}  // namespace TavoInterface
