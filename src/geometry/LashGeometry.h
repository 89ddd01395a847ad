// Lengths and angles of the lashings of a container corner, from the
// container's own geometry or from a lashing bridge.
#pragma once

namespace TavoCalc {

// Rise (mm) from the row's lashing bridge to the upper lashing point of the
// tier (the container top plus the tier gap), stepped up the bridge while the
// lashing would be flatter than 30 degrees.
double CalcBridgeLashHeight(int bay, int row, int tier, int corner);

}  // namespace TavoCalc
