// Stiffness of the lashing rods of a corner.
#pragma once

#include <TavoCalcAPI/Records.h>

namespace TavoCalc {

// Sets dKhUpper and dKhLower of the lashing from its stored modulus, area,
// lengths and angles (0 for a length of 0).
void CalcLashStiffness(SQmLashInfo& lash);

}  // namespace TavoCalc
