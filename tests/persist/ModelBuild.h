// Building the model of a ShipSpec through the public interfaces.
#pragma once

#include <TavoCalcAPI/TavoCalcAPI.h>

#include "persist/CurrentStreams.h"

namespace TavoPersistTest {

// Appends the spec's bays to theShip() and stores every record through the
// structured interface; dRowExtra, which SetRowInfo does not carry, goes in
// through the entity tree.
inline void BuildModel(const ShipSpec& spec) {
  TavoInterface::Ship::SetInfo(spec.info);
  for (std::size_t b = 0; b < spec.bays.size(); ++b) {
    const auto bi = static_cast<unsigned>(theShip().BayCount());
    CTavoEntBay& bay = theShip().AppendBay();
    TavoInterface::Ship::SetBayInfo(bi, spec.bays[b].info);
    for (std::size_t r = 0; r < spec.bays[b].rows.size(); ++r) {
      const RowSpec& rowSpec = spec.bays[b].rows[r];
      CTavoEntRow& row = bay.AppendRow();
      TavoInterface::Bay::SetRowInfo(bi, static_cast<unsigned>(r), rowSpec.info);
      row.Info().dRowExtra = rowSpec.info.dRowExtra;
      for (std::size_t t = 0; t < rowSpec.tiers.size(); ++t) {
        const TierSpec& tierSpec = rowSpec.tiers[t];
        row.AppendTier();
        const int ib = static_cast<int>(bi), ir = static_cast<int>(r), it = static_cast<int>(t);
        TavoInterface::Row::SetTierInfo(ib, ir, it, tierSpec.info);
        for (int c = 0; c < 4; ++c) {
          TavoInterface::Geom::SetCornerPointInfo(ib, ir, it, c,
                                                  tierSpec.points[static_cast<std::size_t>(c)]);
          TavoInterface::Lash::SetLashInfo(ib, ir, it, c, tierSpec.lash[static_cast<std::size_t>(c)]);
        }
        TavoInterface::Geom::SetCenterPointInfo(ib, ir, it, tierSpec.points[4]);
        row.Tier(it).Center().Lash() = tierSpec.lash[4];
      }
    }
  }
}

}  // namespace TavoPersistTest
