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
}  // namespace Rule
}  // namespace TavoInterface
