// Wind exposure of the container positions of a bay, decided from the
// profile of the stacks between a position and the side of the bay.
#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Records.h>
#include <TavoCalcAPI/Wind.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "geometry/Coordinates.h"
#include "model/IndexCheck.h"
#include "rules/StackLoads.h"
#include "rules/Wind.h"

namespace TavoCalc {

namespace {

// A container whose mid-height lies more than this above the sheltering
// stack top catches the wind, m.
constexpr double kExposureMargin = 1.9;
// Containers shorter than this are short (20-foot class), m.
constexpr double kShortContainerLimit = 11.0;

int TotalRows(const CTavoEntBay& bay) { return bay.GetInfo().nTotalRows; }

int EndTier(const CTavoEntBay& bay, int row) { return bay.Row(row).GetInfo().nEndTier; }

double ContainerLength(const CTavoEntBay& bay, int row, int tier) {
  return bay.Row(row).Tier(tier).GetInfo().dConLength;
}

// Wind type of the top position of a row; 0 for a row without loaded
// containers.
int TopWindRatio(const CTavoEntBay& bay, int row) {
  const int end = EndTier(bay, row);
  if (end == 0) return 0;
  return bay.Row(row).Tier(end - 1).GetInfo().nWindRatio;
}

// Raises when nTotalRows counts rows that the bay does not hold.
void CheckTotalRows(const CTavoEntBay& bay) {
  const int n = TotalRows(bay);
  if (n > 0) CheckIndex(n - 1, bay.RowCount(), "row");
}

// Side stacks of short containers let the wind reach the second row and the
// containers that stand above their neighbours at half strength.
void ApplyShortContainerRule(const CTavoEntBay& bay, int row, int tier, double midHeight, double shelterTop,
                             WindType::Enum& type) {
  const int n = TotalRows(bay);
  if (!(ContainerLength(bay, n - 1, 0) < kShortContainerLimit ||
        ContainerLength(bay, 0, 0) < kShortContainerLimit))
    return;
  if ((row == 1 || row == n - 2) && ContainerLength(bay, row, tier) > kShortContainerLimit)
    CheckHalfWindSecondRow(bay, row, tier, type);
  else if (midHeight > shelterTop)
    CheckHalfWindInnerRow(bay, row, tier, type);
}

// The first and the last of the bay's nTotalRows rows that hold loaded
// containers, as the last preparation of the bay left them (both 0 when no
// row does).
struct LoadedRows {
  int first = 0;
  int last = 0;
};

LoadedRows FindLoadedRows(const CTavoEntBay& bay) {
  LoadedRows rows;
  bool found = false;
  const int n = TotalRows(bay);
  for (int j = 0; j < n; ++j) {
    if (EndTier(bay, j) == 0) continue;
    if (!found) rows.first = j;
    rows.last = j;
    found = true;
  }
  return rows;
}

// The wind type of one position with the sheltering row chosen from the
// stack profile; the caller has checked the row and tier indices. The bay is
// prepared first, unless the caller has prepared it, changed nothing the
// preparation reads since and passes the loaded rows it found then.
void DecideWindType(CTavoEntBay& bay, int row, int tier, WindType::Enum& type,
                    const LoadedRows* prepared = nullptr) {
  const int edition = CheckedRuleEdition();
  CheckTotalRows(bay);

  if (prepared == nullptr && !PrepareBay(bay)) return;
  if (EndTier(bay, row) == 0) return;

  type = edition < 1 ? WindType::Percent100 : WindType::NoWind;

  const int n = TotalRows(bay);
  const LoadedRows loaded = prepared != nullptr ? *prepared : FindLoadedRows(bay);
  const int first = loaded.first;
  const int last = loaded.last;

  const bool lowSide = row < n / 2;
  const int outer = lowSide ? first : last;
  const int outward = lowSide ? -1 : 1;
  int shelter = outer;
  const int top = EndTier(bay, row) - 1;
  if (tier > top) return;

  if (first < row && row < last) {
    int next = row + outward;
    if (EndTier(bay, next) == 0) return;
    if (StackTopLevel(bay, next) >= WindTopLevel(bay, row, tier)) return;
    const double topMidHeight = WindMidHeight(bay, row, top);
    for (;;) {
      if (next == outer) {
        shelter = next;
        break;
      }
      double highest = 0.0;
      for (int j = next;; j += outward) {
        const double level = StackTopLevel(bay, j);
        if (level > highest) highest = level;
        if (j == outer) break;
      }
      const double nextTop = StackTopLevel(bay, next);
      if (nextTop < highest) {
        const int left = next;
        next += outward;
        if (TopWindRatio(bay, left) != 0) break;
      } else {
        if (std::fabs(topMidHeight - nextTop) > kExposureMargin || TopWindRatio(bay, next) != 0) {
          shelter = next;
          break;
        }
        next += outward;
      }
    }
  }

  if (edition < 1) return;
  if (row == first || row == last) {
    type = WindType::Percent100;
    return;
  }

  const double midHeight = WindMidHeight(bay, row, tier);
  const double shelterTop = StackTopLevel(bay, shelter);
  if (midHeight - shelterTop > kExposureMargin)
    type = tier == top ? WindType::Percent80 : WindType::Percent100;
  ApplyShortContainerRule(bay, row, tier, midHeight, shelterTop, type);
}

// The wind type of one position against a given sheltering row; the caller
// has checked the row and tier indices.
void DecideWindTypeAgainst(CTavoEntBay& bay, int row, int tier, int& shelterRow, WindType::Enum& type) {
  const int edition = CheckedRuleEdition();
  type = WindType::NoWind;
  if (edition < 1) {
    type = WindType::Percent100;
    return;
  }
  CheckIndex(shelterRow, bay.RowCount(), "row");
  CheckTotalRows(bay);

  if (!PrepareBay(bay)) return;
  const int top = EndTier(bay, row) - 1;
  if (tier > top) return;
  const int n = TotalRows(bay);
  if (row == 0 || row == n - 1) {
    type = WindType::Percent100;
    return;
  }

  const double midHeight = WindMidHeight(bay, row, tier);
  const double shelterTop = StackTopLevel(bay, shelterRow);
  if (midHeight - shelterTop > kExposureMargin) {
    type = WindType::Percent100;
    if (tier == top) {
      type = WindType::Percent80;
      shelterRow = row;
    }
  }
  ApplyShortContainerRule(bay, row, tier, midHeight, shelterTop, type);
}

// bayNode is bay number bay.
void StoreWindType(int bay, CTavoEntBay& bayNode, int row, int tier) {
  WindType::Enum type = WindType::NoWind;
  DecideWindType(bayNode, row, tier, type);
  SQmTierInfo& info = bayNode.Row(row).Tier(tier).Info();
  info.nWindRatio = type;
  const SQmTierInfo record = info;
  SetStackData(bay, row, tier, &record);
}

// StoreWindType where it would change nothing but the wind type: the bay has
// been prepared and placed by a StoreWindType since its last change, which
// left these loaded rows, and the tier has its catalogue dimensions, so that
// preparing and placing the bay again would give every field the value it
// has.
void StoreWindTypeInPlacedBay(CTavoEntBay& bay, int row, int tier, const LoadedRows& loaded) {
  WindType::Enum type = WindType::NoWind;
  DecideWindType(bay, row, tier, type, &loaded);
  bay.Row(row).Tier(tier).Info().nWindRatio = type;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// True when every tier of rows 0 .. n - 1 holds the catalogue data of its
// container type as SetContainerProp gives it.
bool ContainerPropsCurrent(const CTavoEntBay& bayNode, int n) {
  for (int r = 0; r < n; ++r) {
    const CTavoEntRow& row = bayNode.Row(r);
    for (std::size_t t = 0; t < row.TierCount(); ++t) {
      const SQmTierInfo& info = row.Tier(static_cast<std::int64_t>(t)).GetInfo();
      const SQmContainerType& type = TavoCatalog::ContainerType(info.nContainerType);
      if (!SameBits(info.dConWidth, type.width / 1000.0) ||
          !SameBits(info.dConLength, type.length / 1000.0) ||
          !SameBits(info.dConHeight, type.height / 1000.0) ||
          !SameBits(info.dRackStiffness1, type.rackingStiffness1) ||
          !SameBits(info.dRackStiffness2, type.rackingStiffness2) || info.strContainerName != type.shortName)
        return false;
    }
  }
  return true;
}

}  // namespace

void CheckHalfWindSecondRow(const CTavoEntBay& bay, int row, int tier, WindType::Enum& type) {
  const int n = TotalRows(bay);
  const int side = row > (n - 1) / 2 ? n - 1 : 0;
  if (WindMidHeight(bay, row, tier) < StackTopLevel(bay, side) + kExposureMargin) type = WindType::Percent50;
}

void CheckHalfWindInnerRow(const CTavoEntBay& bay, int row, int tier, WindType::Enum& type) {
  const int n = TotalRows(bay);
  const bool highSide = row > (n - 1) / 2;
  const int side = highSide ? n - 1 : 0;
  const int neighbour = highSide ? row + 1 : 1;
  const double midHeight = WindMidHeight(bay, row, tier);
  if (midHeight > StackTopLevel(bay, neighbour) + kExposureMargin &&
      midHeight < StackTopLevel(bay, side) + kExposureMargin)
    type = WindType::Percent50;
}

}  // namespace TavoCalc

namespace TavoInterface {
namespace Tier {

void GetWindType(int bay, int row, int tier, WindType::Enum& type) {
  TavoCalc::CheckTierIndex(bay, row, tier);
  TavoCalc::DecideWindType(theShip().Bay(bay), row, tier, type);
}

void GetWindType(int bay, int row, int tier, int& shelterRow, WindType::Enum& type) {
  TavoCalc::CheckTierIndex(bay, row, tier);
  TavoCalc::DecideWindTypeAgainst(theShip().Bay(bay), row, tier, shelterRow, type);
}

}  // namespace Tier
}  // namespace TavoInterface

extern "C" void ApplyWindEffect(int bay) {
  CTavoEntBay& bayNode = theShip().Bay(bay);
  TavoCalc::CheckedRuleEdition();
  TavoCalc::CheckTotalRows(bayNode);
  const int n = bayNode.GetInfo().nTotalRows;
  // Every position is stored anew with its catalogue data: check every
  // container type before the first change.
  for (int r = 0; r < n; ++r) {
    CTavoEntRow& row = bayNode.Row(r);
    for (std::size_t t = 0; t < row.TierCount(); ++t)
      TavoCatalog::ContainerType(row.Tier(static_cast<std::int64_t>(t)).GetInfo().nContainerType);
  }

  // Every position is stored through SetStackData, which prepares and places
  // the bay anew. Once that has been done, and when every position already
  // holds its catalogue data, doing it again changes nothing but the wind
  // type: the later positions store only that.
  const bool propsCurrent = TavoCalc::ContainerPropsCurrent(bayNode, n);
  bool placed = false;
  TavoCalc::LoadedRows loaded;
  const auto store = [&](int r, int t) {
    if (propsCurrent && placed) {
      TavoCalc::StoreWindTypeInPlacedBay(bayNode, r, t, loaded);
    } else {
      TavoCalc::StoreWindType(bay, bayNode, r, t);
      placed = true;
      loaded = TavoCalc::FindLoadedRows(bayNode);
    }
  };

  // From row 0 towards the middle, then from row n - 1 towards the middle, so
  // that every row sees the wind types of the rows outside it.
  const int half = (n - 1) / 2;
  for (int r = 0; r < n; ++r) {
    if (r > half) continue;
    const int tiers = static_cast<int>(bayNode.Row(r).TierCount());
    for (int t = 0; t < tiers; ++t) store(r, t);
  }
  for (int r = n - 1; r >= 1; --r) {
    if (r <= half) continue;
    const int tiers = static_cast<int>(bayNode.Row(r).TierCount());
    for (int t = 0; t < tiers; ++t) store(r, t);
  }
}
