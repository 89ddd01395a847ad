// A ship of many bays of four kinds for the tests of evaluations running on
// several threads, and every number an evaluation may write into a bay, as
// bytes, so that two runs can be compared bit for bit.
#pragma once

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/ShipFixture.h"

namespace TavoTestSupport {

constexpr int kManyBayType20 = 1;   // "20'x8'x8'6"
constexpr int kManyBayType40 = 15;  // "40'x8'x8'6"

// Appends one bay of kind `kind`, varied by n:
//   0: lashed deck bay, 6 rows x 5 tiers of 40-foot containers, short rods
//      at tiers 0 and 1;
//   1: hold bay, 5 rows x 6 tiers of 20-foot containers;
//   2: lashed deck bay with the second stage, 4 rows x 4 tiers;
//   3: unlashed deck bay, 5 rows x 4 tiers, the middle row empty.
inline int AddManyBayShipBay(int kind, int n) {
  const bool onDeck = kind != 1;
  SQmBayInfo in = BayInput({1.2 + 0.05 * n, 20.0 + 6.0 * n, n % 3, onDeck, 18.0, 2.0});
  in.bSecondStage = kind == 2 ? 1 : 0;
  const unsigned int rows[] = {6, 5, 4, 5};
  const unsigned int tiers[] = {5, 6, 4, 4};
  const int bay = AddStackedBay(in, rows[kind], tiers[kind]);
  const int type = kind == 1 ? kManyBayType20 : kManyBayType40;
  for (unsigned int r = 0; r < rows[kind]; ++r) {
    for (unsigned int t = 0; t < tiers[kind]; ++t) {
      const bool empty = kind == 3 && r == 2;
      const double weight = empty ? 0.0 : 22.0 - 2.5 * t + 0.5 * r + 0.25 * n;
      SetContainer(bay, static_cast<int>(r), static_cast<int>(t), type, weight, (r + t) % 2 == 0 ? 1 : 0);
    }
    if (kind == 0 || kind == 2) {
      for (int t = 0; t < (kind == 0 ? 2 : 1); ++t) {
        for (int corner = 0; corner < 2; ++corner) {
          LashCorner(bay, static_cast<int>(r), t, corner, {0, 0, 1, 0, t == 0 ? 1 : 0});
        }
      }
    }
  }
  ApplyLashing(bay);
  ApplyWindEffect(bay);
  return bay;
}

// A new ship of the given bays (kind of bay b: b % 4).
inline void BuildManyBayShip(int bays, int edition = 3) {
  NewShip({edition, 230.0, 32.2, 19.0, 11.0, 0.68});
  for (int b = 0; b < bays; ++b) AddManyBayShipBay(b % 4, b);
}

namespace detail {

template <typename T>
void Put(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The bytes from first to last, both included (fields of one type declared
// one after the other).
template <typename T>
void PutRange(std::string& out, const T& first, const T& last) {
  out.append(reinterpret_cast<const char*>(&first), reinterpret_cast<const char*>(&last + 1));
}

inline void PutPoint(std::string& out, const CTavoEntCorner& point) {
  const SQmPointInfo& p = point.GetPointInfo();
  PutRange(out, p.dX, p.dW);
  const SQmLashInfo& l = point.GetLashInfo();
  Put(out, l.dKhUpper);
  Put(out, l.dKhLower);
  PutRange(out, l.dUpperForceEnd2, l.dLowerForceEnd1);
}

}  // namespace detail

// Every number of the bay that an evaluation writes or reads: the derived
// fields and results of the bay record, of every row, tier, result record,
// corner and centre point.
inline std::string ResultBytes(int bay) {
  using detail::Put;
  using detail::PutRange;
  std::string out;
  const CTavoEntBay& node = theShip().Bay(bay);
  const SQmBayInfo& b = node.GetInfo();
  Put(out, b.dRefX);
  Put(out, b.dRollAxisZ);
  PutRange(out, b.nTotalRows, b.bForward);
  PutRange(out, b.dCogX, b.dMeanUtilPercent);
  for (std::size_t r = 0; r < node.RowCount(); ++r) {
    const CTavoEntRow& row = node.Row(static_cast<std::int64_t>(r));
    const SQmRowInfo& ri = row.GetInfo();
    Put(out, ri.dBaseZ);
    Put(out, ri.nFirstTier);
    Put(out, ri.nEndTier);
    Put(out, ri.bMixedLength);
    PutRange(out, ri.dStackWeight, ri.dBridgeX);
    for (std::size_t t = 0; t < row.TierCount(); ++t) {
      const CTavoEntTier& tier = row.Tier(static_cast<std::int64_t>(t));
      const SQmTierInfo& ti = tier.GetInfo();
      Put(out, ti.dWeight);
      PutRange(out, ti.dConWidth, ti.dRackStiffness2);
      Put(out, ti.nLashState);
      PutRange(out, ti.dCenterX, ti.dCenterZ);
      Put(out, ti.bHighCornerLoad);
      const SQmOutputInfo& o = tier.GetOutput();
      PutRange(out, o.arrAccX, o.arrLowerLashForceEnd2);
      Put(out, o.bOutFlag1);
      Put(out, o.bOutFlag2);
      PutRange(out, o.nCaseRacking, o.nWorstEnd1);
      PutRange(out, o.dMaxRatioUnlashed, o.dLeastExcessRatio);
      PutRange(out, o.arrRackingRatio, o.arrLiftingReliefEnd2);
      for (int k = 0; k < 4; ++k) detail::PutPoint(out, tier.Corner(k));
      detail::PutPoint(out, tier.Center());
    }
  }
  return out;
}

inline std::vector<std::string> ShipResultBytes() {
  std::vector<std::string> bytes;
  for (std::size_t b = 0; b < theShip().BayCount(); ++b) bytes.push_back(ResultBytes(static_cast<int>(b)));
  return bytes;
}

}  // namespace TavoTestSupport
