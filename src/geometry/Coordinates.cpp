// Placement of a bay's containers and corner points in ship coordinates.
#include "geometry/Coordinates.h"

#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Geometry.h>
#include <TavoCalcAPI/Platform.h>
#include <TavoCalcAPI/Rule.h>

#include <string>
#include <vector>

#include "model/IndexCheck.h"

namespace TavoCalc {

namespace {

// Container length from which the centre lies at the bay position itself.
constexpr double kLongContainerLength = 7.0;
// Share of the container's extents at which the corner points lie (mm per m).
constexpr double kCornerExtent = 900.0;

// The point records of a tier's four corners, looked up once.
struct TierCorners {
  explicit TierCorners(CTavoEntTier& tier)
      : point{&tier.Corner(0).Point(), &tier.Corner(1).Point(), &tier.Corner(2).Point(),
              &tier.Corner(3).Point()} {}
  SQmPointInfo* point[4];
};

// Centre distance of rows i and i + 1, m.
double RowDistance(const CTavoEntBay& bay, int i, double stackGap) {
  const double w0 = bay.Row(i).Tier(0).GetInfo().dConWidth;
  const double w1 = bay.Row(i + 1).Tier(0).GetInfo().dConWidth;
  return w0 / 2.0 + stackGap + w1 / 2.0;
}

// The vertical parts of the placement of a row's tiers, taken bottom up:
// gaps, centre z, corner z and centre-point z.
class VerticalPlacement {
 public:
  VerticalPlacement(const SQmBayInfo& bayInfo, const SQmRowInfo& rowInfo, double k)
      : m_bay(bayInfo), m_row(rowInfo), m_k(k), m_tierGap(bayInfo.dTierGap / 1000.0) {}

  // Places tier t, the tier above the one placed before.
  void Place(std::size_t t, CTavoEntTier& tier, const TierCorners& corners) {
    SQmTierInfo& info = tier.Info();
    info.dGapBelowTier = m_tierGap;
    info.dGapBelowStack = m_bay.dBottomGap / 1000.0;
    const double h = info.dConHeight;
    if (t == 0) {
      m_z = m_k * h + m_row.dBaseZ + m_bay.dBottomGap / 1000.0 + m_tierGap - m_bay.dRollAxisZ;
    } else {
      m_z = m_z + (1.0 - m_k) * m_previousHeight + m_tierGap + m_k * h;
    }
    const double z = m_z;
    info.dCenterZ = z;
    m_previousHeight = h;

    const double bottom = z * 1000.0 - m_k * kCornerExtent * h;
    const double top = z * 1000.0 + (1.0 - m_k) * kCornerExtent * h;
    corners.point[0]->dZ = bottom;
    corners.point[1]->dZ = bottom;
    corners.point[2]->dZ = top;
    corners.point[3]->dZ = top;
    tier.Center().Point().dZ = z * 1000.0 + (0.5 - m_k) * 1000.0 * h;
  }

 private:
  const SQmBayInfo& m_bay;
  const SQmRowInfo& m_row;
  double m_k;
  double m_tierGap;
  double m_z = 0.0;
  double m_previousHeight = 0.0;
};

void PlaceRowVertically(const SQmBayInfo& bayInfo, CTavoEntRow& row, double k) {
  VerticalPlacement vertical(bayInfo, row.GetInfo(), k);
  for (std::size_t t = 0; t < row.TierCount(); ++t) {
    CTavoEntTier& tier = row.Tier(static_cast<std::int64_t>(t));
    vertical.Place(t, tier, TierCorners(tier));
  }
}

}  // namespace

int CheckedRuleEdition() {
  const int edition = theShip().GetInfo().nRuleEdition;
  if (edition < 0) {
    AfxThrowInvalidArgException("rule edition " + std::to_string(edition) + " is not a valid index");
  }
  return edition;
}

double GetCogHeightRatio() { return CheckedRuleEdition() == 0 ? 0.33 : 0.45; }

void SetBayReference(int bay) {
  CTavoEntBay& entity = theShip().Bay(bay);
  const int edition = CheckedRuleEdition();
  const SQmShipInfo& ship = theShip().GetInfo();
  SQmBayInfo& info = entity.Info();
  info.dRefX = TavoInterface::Rule::_2015::GetOx(ship.dLength);
  if (edition == 0) {
    info.dRollAxisZ = TavoInterface::Rule::_2015::GetOm(ship.dDepth, ship.dDraught);
  } else {
    info.dRollAxisZ = TavoInterface::Rule::_2018::GetR(ship.dBreadth, ship.dDraught);
  }
}

double CalcFirstRowTransPos(int bay, int rowCount) {
  const CTavoEntBay& entity = theShip().Bay(bay);
  const double stackGap = entity.GetInfo().dStackGap / 1000.0;
  const int half = rowCount / 2;
  double distances = 0.0;
  for (int i = 0; i < half; ++i) distances += RowDistance(entity, i, stackGap);
  // A single row stands on the centre line itself (+0, not the negated
  // empty sum).
  if (rowCount % 2 != 0) return half == 0 ? 0.0 : -distances;
  const double middleWidth = entity.Row(half - 1).Tier(0).GetInfo().dConWidth;
  return middleWidth / 2.0 + stackGap / 2.0 - distances;
}

void CalcStackCoordinate(int bay, int rowCount, int tierCount) {
  CTavoEntBay& entity = theShip().Bay(bay);
  const double k = GetCogHeightRatio();
  if (rowCount == 0 || tierCount == 0) return;

  // Every row's y first, so that a row without tiers met by a centre
  // distance raises before any tier has moved. A row stands at the first
  // row's position plus the centre distances of the rows before it, added
  // in row order; the distances up to the last row with tiers are needed.
  const int rows = static_cast<int>(entity.RowCount());
  int lastWithTiers = -1;
  for (int r = 0; r < rows; ++r) {
    if (entity.Row(r).TierCount() > 0) lastWithTiers = r;
  }
  std::vector<double> rowY(entity.RowCount(), 0.0);
  if (lastWithTiers >= 0) {
    const double stackGap = entity.GetInfo().dStackGap / 1000.0;
    double y = CalcFirstRowTransPos(bay, rowCount);
    for (int r = 0; r <= lastWithTiers; ++r) {
      if (entity.Row(r).TierCount() > 0) rowY[r] = y;
      if (r < lastWithTiers) y += RowDistance(entity, r, stackGap);
    }
  }

  const double length = theShip().GetInfo().dLength;
  SQmBayInfo& bayInfo = entity.Info();
  for (int r = 0; r < rows; ++r) {
    CTavoEntRow& row = entity.Row(r);
    // Each tier is placed vertically and then across and along the ship; the
    // two parts read and write different fields.
    VerticalPlacement vertical(bayInfo, row.GetInfo(), k);
    const double y = rowY[r];
    for (std::size_t t = 0; t < row.TierCount(); ++t) {
      CTavoEntTier& tier = row.Tier(static_cast<std::int64_t>(t));
      const TierCorners corners(tier);
      vertical.Place(t, tier, corners);
      SQmTierInfo& info = tier.Info();
      double x = 0.0;
      if (info.dConLength >= kLongContainerLength) {
        x = bayInfo.dBayPosX - bayInfo.dRefX;
      } else {
        x = bayInfo.dBayPosX - 0.5 * info.dConLength - bayInfo.dRefX;
      }
      info.dCenterX = x;
      info.dCenterY = y;
      bayInfo.bForward = (x + bayInfo.dRefX > 0.75 * length) ? 1 : 0;

      const double cornerX = (x - 0.5 * info.dConLength) * 1000.0;
      const double halfWidth = info.dConWidth * 0.5 * kCornerExtent;
      for (SQmPointInfo* point : corners.point) point->dX = cornerX;
      corners.point[0]->dY = y * 1000.0 - halfWidth;
      corners.point[3]->dY = y * 1000.0 - halfWidth;
      corners.point[1]->dY = y * 1000.0 + halfWidth;
      corners.point[2]->dY = y * 1000.0 + halfWidth;

      SQmPointInfo& center = tier.Center().Point();
      center.dX =
          (corners.point[0]->dX + corners.point[1]->dX + corners.point[2]->dX + corners.point[3]->dX) / 4.0;
      center.dY = y * 1000.0;
    }
  }
}

void CalcBayCenterOfGravity(int bay) {
  CTavoEntBay& entity = theShip().Bay(bay);
  SQmBayInfo& info = entity.Info();
  info.dCogX = 0.0;
  info.dCogY = 0.0;
  info.dCogZ = 0.0;
  if (entity.RowCount() == 0 || entity.Row(0).TierCount() == 0) return;

  info.dCogX = entity.Row(0).Tier(0).Center().GetPointInfo().dX;
  double weight = 0.0;
  double momentY = 0.0;
  double momentZ = 0.0;
  for (std::size_t r = 0; r < entity.RowCount(); ++r) {
    const CTavoEntRow& row = entity.Row(static_cast<std::int64_t>(r));
    for (std::size_t t = 0; t < row.TierCount(); ++t) {
      const CTavoEntTier& tier = row.Tier(static_cast<std::int64_t>(t));
      const SQmTierInfo& tierInfo = tier.GetInfo();
      if (!(tierInfo.dWeight > 0.0)) continue;
      weight += tierInfo.dWeight;
      momentY += tierInfo.dWeight * tier.Center().GetPointInfo().dY;
      momentZ += tierInfo.dWeight * tierInfo.dCenterZ * 1000.0;
    }
  }
  if (weight != 0.0) {
    info.dCogY = momentY / weight;
    info.dCogZ = momentZ / weight;
  }
}

void SetRowBaseZ(int bay, int row, double z) {
  if (theShip().BayCount() == 0) return;
  theShip().Bay(bay).Row(row).Info().dBaseZ = z;
}

void RecalcTierZpos(int bay, int row) {
  CTavoEntBay& entity = theShip().Bay(bay);
  CTavoEntRow& stack = entity.Row(row);
  PlaceRowVertically(entity.GetInfo(), stack, GetCogHeightRatio());
}

}  // namespace TavoCalc

extern "C" void AdjustZposOfStack(int bay, int row, double z) {
  // The indices and the rule edition are checked before the base moves.
  TavoCalc::CheckRowIndex(bay, row);
  TavoCalc::CheckedRuleEdition();
  TavoCalc::SetRowBaseZ(bay, row, z);
  TavoCalc::RecalcTierZpos(bay, row);
  TavoCalc::CalcBayCenterOfGravity(bay);
}

namespace TavoInterface {
namespace Ship {

void ReSetCoordinate() {
  TavoCalc::CheckedRuleEdition();
  const int bayCount = theShip().GetInfo().nBayCount;
  for (int b = 0; b < bayCount; ++b) {
    TavoCalc::SetBayReference(b);
    const SQmBayInfo& info = theShip().Bay(b).GetInfo();
    TavoCalc::CalcStackCoordinate(b, info.nTotalRows, info.nTotalTiers);
  }
}

}  // namespace Ship
}  // namespace TavoInterface
