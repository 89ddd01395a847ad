// Building the model of a ShipLayout through the public interfaces.
#pragma once

#include <TavoCalcAPI/TavoCalcAPI.h>

#include "persist/CurrentStreams.h"

namespace TavoPersistTest {

// Appends the layout's bays to theShip() and stores every record through the
// structured interface; dRowExtra, which SetRowInfo does not carry, goes in
// through the entity tree.
inline void BuildModel(const ShipLayout& layout) {
  TavoInterface::Ship::SetInfo(layout.info);
  for (std::size_t b = 0; b < layout.bays.size(); ++b) {
    const auto bi = static_cast<unsigned>(theShip().BayCount());
    CTavoEntBay& bay = theShip().AppendBay();
    TavoInterface::Ship::SetBayInfo(bi, layout.bays[b].info);
    for (std::size_t r = 0; r < layout.bays[b].rows.size(); ++r) {
      const RowLayout& rowLayout = layout.bays[b].rows[r];
      CTavoEntRow& row = bay.AppendRow();
      TavoInterface::Bay::SetRowInfo(bi, static_cast<unsigned>(r), rowLayout.info);
      row.Info().dRowExtra = rowLayout.info.dRowExtra;
      for (std::size_t t = 0; t < rowLayout.tiers.size(); ++t) {
        const TierLayout& tierLayout = rowLayout.tiers[t];
        row.AppendTier();
        const int ib = static_cast<int>(bi), ir = static_cast<int>(r), it = static_cast<int>(t);
        TavoInterface::Row::SetTierInfo(ib, ir, it, tierLayout.info);
        for (int c = 0; c < 4; ++c) {
          TavoInterface::Geom::SetCornerPointInfo(ib, ir, it, c,
                                                  tierLayout.points[static_cast<std::size_t>(c)]);
          TavoInterface::Lash::SetLashInfo(ib, ir, it, c, tierLayout.lash[static_cast<std::size_t>(c)]);
        }
        TavoInterface::Geom::SetCenterPointInfo(ib, ir, it, tierLayout.points[4]);
        row.Tier(it).Center().Lash() = tierLayout.lash[4];
      }
    }
  }
}

}  // namespace TavoPersistTest
