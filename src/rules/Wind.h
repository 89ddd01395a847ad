// Wind exposure of deck containers and the wind force on them.
//
// Levels are measured on the datum of dCenterZ (from the bay's roll axis), m.
#pragma once

#include <TavoCalcAPI/Wind.h>

#include "rules/RowView.h"

namespace TavoCalc {

// Mid-height of the container at tier t of row r of the bay.
double WindMidHeight(const CTavoEntBay& bay, int row, int tier);
// Top of the container at tier t of row r of the bay.
double WindTopLevel(const CTavoEntBay& bay, int row, int tier);
// Top of the highest loaded container of the row; for a row without loaded
// containers its base level above the roll axis.
double StackTopLevel(const CTavoEntBay& bay, int row);

// May set type to 50 % (WindType::Percent50) for a long container in the
// second row beside a side stack of short containers.
void CheckHalfWindSecondRow(const CTavoEntBay& bay, int row, int tier, WindType::Enum& type);
// May set type to 50 % for a container above the next stack but within the
// shelter of the side stack.
void CheckHalfWindInnerRow(const CTavoEntBay& bay, int row, int tier, WindType::Enum& type);

// Wind force on every position of the row's loaded range, load case c
// (arrWindForce, arrWindForceSigned); overwrites the bay's dRollAngle and
// dRollPeriod with the roll values of the wind step.
void CalcWindForce(const RowView& row, int c);
// CalcWindForce for cases 0 .. cases - 1 (at most 25); the cases side by
// side, the bay's roll values stored once.
void CalcWindForceOfCases(const RowView& row, int cases);

}  // namespace TavoCalc
