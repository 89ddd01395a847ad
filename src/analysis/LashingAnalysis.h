// Lashing and racking analysis of lashed container stacks: the share of the
// transverse load taken by the lashing rods of up to three lashed tiers at
// each container end, and from it the racking, shear, corner and lifting
// forces of every tier.
#pragma once

#include <vector>

#include "rules/RowView.h"

namespace TavoCalc {

// Analyses every stack of rows (the bay's rows with a loaded tier), once each.
void AnalyseLashedBay(std::vector<RowView>& rows);

// All load cases of one stack: lashing systems of End1 and End2, rod forces,
// force components, lifting, racking, shear and corner forces, the second
// stage where the rule edition and the bay call for it, and the lashed ratios
// of every tier. A case whose second stage fails keeps its first-stage
// results; the analysis goes on with the next case.
void AnalyseLashedStack(RowView& stack);

}  // namespace TavoCalc
