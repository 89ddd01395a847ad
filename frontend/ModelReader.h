// Reads the library's ship model back into a description, so that a ship
// loaded from an archive passes the same checks (CheckShip) as a ship from a
// description file before anything of it is evaluated.
#pragma once

#include "ShipDescription.h"

namespace tavo_calc {

// The ship the model holds. Every lashing comes out with its stored lengths
// and angles (LashGeometry::Given). A container record whose dimensions
// differ from its catalogue type is an InputError: nothing else in a
// description could say so.
ShipDesc DescribeModel();

// The model keeps, beside what a description holds, data derived from it:
// the bay's references, the container properties and the placement of the
// tiers and points, the lashing bridges' positions. An archive holds them
// as they were; this derives them again from the rest of the model and
// throws an InputError naming the first derived value that differs (a
// damaged archive), so that nothing is evaluated on data that no check has
// seen. For a consistent model nothing changes. Run after CheckShip.
void CheckDerivedData();

// An archive before version 14 holds no base level of its own for a stack:
// every stack stands on its bay's (as CreateStack places it). Sets that
// level in every row of the model, after a read of such an archive.
void SetBayBaseLevels();

// The number of stacks of the model that hold a container.
int LoadedStackCount();

}  // namespace tavo_calc
