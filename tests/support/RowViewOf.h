// The loaded tiers of a row of the ship under test, as the steps below the
// public interface take them; the row's loaded range must be set.
#pragma once

#include <TavoCalcAPI/Entities.h>

#include "rules/RowView.h"

namespace TavoTestSupport {

inline TavoCalc::RowView RowViewOf(int bay, int row) {
  CTavoEntBay& bayNode = theShip().Bay(bay);
  return TavoCalc::RowView(bayNode, bayNode.Row(row), theShip().GetInfo().nRuleEdition);
}

}  // namespace TavoTestSupport
