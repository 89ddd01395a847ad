// Placement of a bay's containers and corner points in ship coordinates.
#include "geometry/Coordinates.h"

#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Geometry.h>
#include <TavoCalcAPI/Platform.h>
#include <TavoCalcAPI/Rule.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/IndexCheck.h"
#include "model/PlacementMemo.h"

namespace TavoCalc {

namespace {

// Container length from which the centre lies at the bay position itself.
constexpr double kLongContainerLength = 7.0;
// Share of the container's extents at which the corner points lie (mm per m).
constexpr double kCornerExtent = 900.0;

// Equal in every bit (so that -0.0 and +0.0 differ and a NaN equals itself).
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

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

// Every row's y (0 for a row without tiers), computed before any tier moves,
// so that a row without tiers met by a centre distance raises first. A row
// stands at the first row's position plus the centre distances of the rows
// before it, added in row order; the distances up to the last row with
// tiers are needed.
void RowPositions(const CTavoEntBay& bay, int rowCount, std::vector<double>& rowY) {
  const int rows = static_cast<int>(bay.RowCount());
  int lastWithTiers = -1;
  for (int r = 0; r < rows; ++r) {
    if (bay.Row(r).TierCount() > 0) lastWithTiers = r;
  }
  rowY.assign(bay.RowCount(), 0.0);
  if (lastWithTiers < 0) return;
  const double stackGap = bay.GetInfo().dStackGap / 1000.0;
  double y = CalcFirstRowTransPos(bay, rowCount);
  for (int r = 0; r <= lastWithTiers; ++r) {
    if (bay.Row(r).TierCount() > 0) rowY[static_cast<std::size_t>(r)] = y;
    if (r < lastWithTiers) y += RowDistance(bay, r, stackGap);
  }
}

// The vertical parts of the placement of a row's tiers, taken bottom up:
// gaps, centre z, corner z and centre-point z.
class VerticalPlacement {
 public:
  VerticalPlacement(const SQmBayInfo& bayInfo, const SQmRowInfo& rowInfo, double k)
      : m_bay(bayInfo), m_row(rowInfo), m_k(k), m_tierGap(bayInfo.dTierGap / 1000.0) {}

  // Continues the row above a tier placed before (whose record holds the
  // centre z this placement computed for it).
  void ContinueAbove(const SQmTierInfo& below) {
    m_z = below.dCenterZ;
    m_previousHeight = below.dConHeight;
  }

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

// Places tiers from .. of the row vertically; the tiers below stand as this
// placement placed them.
void PlaceRowVertically(const SQmBayInfo& bayInfo, CTavoEntRow& row, double k, std::size_t from = 0) {
  VerticalPlacement vertical(bayInfo, row.GetInfo(), k);
  if (from > 0) vertical.ContinueAbove(row.Tier(static_cast<std::int64_t>(from - 1)).GetInfo());
  for (std::size_t t = from; t < row.TierCount(); ++t) {
    CTavoEntTier& tier = row.Tier(static_cast<std::int64_t>(t));
    vertical.Place(t, tier, TierCorners(tier));
  }
}

// The parts of the placement of a tier across and along the ship: centre x
// and y, corner x and y, centre-point x and y. Returns the centre's x.
double PlaceAcross(const SQmBayInfo& bayInfo, CTavoEntTier& tier, const TierCorners& corners, double y) {
  SQmTierInfo& info = tier.Info();
  double x = 0.0;
  if (info.dConLength >= kLongContainerLength) {
    x = bayInfo.dBayPosX - bayInfo.dRefX;
  } else {
    x = bayInfo.dBayPosX - 0.5 * info.dConLength - bayInfo.dRefX;
  }
  info.dCenterX = x;
  info.dCenterY = y;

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
  return x;
}

// The bay looks ahead when its x (from the ship's x reference) lies in the
// forward quarter of the ship.
int ForwardOf(double x, const SQmBayInfo& bayInfo, double shipLength) {
  return (x + bayInfo.dRefX > 0.75 * shipLength) ? 1 : 0;
}

// Stores the inputs of the placement just made of the whole bay.
void KeepPlacement(CTavoEntBay& bay, double k, int rowCount, const std::vector<double>& rowY) {
  if (bay.TierRecordsLent()) return;
  PlacementMemo& memo = bay.Placement();
  const SQmBayInfo& info = bay.GetInfo();
  memo.shipLength = theShip().GetInfo().dLength;
  memo.cogRatio = k;
  memo.bayPosX = info.dBayPosX;
  memo.refX = info.dRefX;
  memo.rollAxisZ = info.dRollAxisZ;
  memo.tierGap = info.dTierGap;
  memo.bottomGap = info.dBottomGap;
  memo.stackGap = info.dStackGap;
  memo.forward = info.bForward;
  memo.rowCount = rowCount;
  memo.rows.resize(bay.RowCount());
  memo.tiers.clear();
  for (std::size_t r = 0; r < bay.RowCount(); ++r) {
    const CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(r));
    memo.rows[r] = {row.GetInfo().dBaseZ, memo.tiers.size(), row.TierCount(), rowY[r]};
    for (std::size_t t = 0; t < row.TierCount(); ++t) {
      const SQmTierInfo& tier = row.Tier(static_cast<std::int64_t>(t)).GetInfo();
      memo.tiers.push_back({tier.dConHeight, tier.dConLength, tier.dConWidth});
    }
  }
  memo.valid = true;
}

// True when the memo describes the bay's placement with this cog ratio and
// every ship, bay and row input is as the memo has it. These are compared
// on every call, as a host may write these records directly (GetShipDataW,
// GetBayDataW, the row records of the entities). The dimensions of the tiers
// are not compared: every writer of a tier record brings the memo up to
// date, forgets it or marks the bay's tier records lent, and a tier record
// written directly in the entities is placed by ReSetCoordinate. Reading
// every row's tier 0 again at every position cost a tenth of filling a bay.
bool MemoHolds(const PlacementMemo& memo, const CTavoEntBay& bay, double k) {
  if (!memo.valid || bay.TierRecordsLent()) return false;
  const SQmBayInfo& info = bay.GetInfo();
  if (!SameBits(memo.shipLength, theShip().GetInfo().dLength) || !SameBits(memo.cogRatio, k) ||
      !SameBits(memo.bayPosX, info.dBayPosX) || !SameBits(memo.refX, info.dRefX) ||
      !SameBits(memo.rollAxisZ, info.dRollAxisZ) || !SameBits(memo.tierGap, info.dTierGap) ||
      !SameBits(memo.bottomGap, info.dBottomGap) || !SameBits(memo.stackGap, info.dStackGap) ||
      memo.forward != info.bForward)
    return false;
  const std::size_t rows = bay.RowCount();
  if (memo.rows.size() != rows || memo.rowCount != static_cast<int>(rows)) return false;
  for (std::size_t r = 0; r < rows; ++r) {
    const CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(r));
    const PlacementMemo::Row& kept = memo.rows[r];
    if (kept.tierCount != row.TierCount() || !SameBits(kept.baseZ, row.GetInfo().dBaseZ)) return false;
  }
  return true;
}

// The row and tier of the last tier placed (in row order), or rows when the
// bay has no tier.
std::size_t LastRowWithTiers(const CTavoEntBay& bay) {
  for (std::size_t r = bay.RowCount(); r-- > 0;) {
    if (bay.Row(static_cast<std::int64_t>(r)).TierCount() > 0) return r;
  }
  return bay.RowCount();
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

void SetBayReference(CTavoEntBay& bay) {
  const int edition = CheckedRuleEdition();
  const SQmShipInfo& ship = theShip().GetInfo();
  SQmBayInfo& info = bay.Info();
  info.dRefX = TavoInterface::Rule::_2015::GetOx(ship.dLength);
  if (edition == 0) {
    info.dRollAxisZ = TavoInterface::Rule::_2015::GetOm(ship.dDepth, ship.dDraught);
  } else {
    info.dRollAxisZ = TavoInterface::Rule::_2018::GetR(ship.dBreadth, ship.dDraught);
  }
}

double CalcFirstRowTransPos(const CTavoEntBay& bay, int rowCount) {
  const double stackGap = bay.GetInfo().dStackGap / 1000.0;
  const int half = rowCount / 2;
  double distances = 0.0;
  for (int i = 0; i < half; ++i) distances += RowDistance(bay, i, stackGap);
  // A single row stands on the centre line itself (+0, not the negated
  // empty sum).
  if (rowCount % 2 != 0) return half == 0 ? 0.0 : -distances;
  const double middleWidth = bay.Row(half - 1).Tier(0).GetInfo().dConWidth;
  return middleWidth / 2.0 + stackGap / 2.0 - distances;
}

void CalcStackCoordinate(CTavoEntBay& bay, int rowCount, int tierCount) {
  const double k = GetCogHeightRatio();
  if (rowCount == 0 || tierCount == 0) return;
  bay.ForgetPlacement();

  std::vector<double> rowY;
  RowPositions(bay, rowCount, rowY);

  const double length = theShip().GetInfo().dLength;
  SQmBayInfo& bayInfo = bay.Info();
  for (std::size_t r = 0; r < bay.RowCount(); ++r) {
    CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(r));
    // Each tier is placed vertically and then across and along the ship; the
    // two parts read and write different fields.
    VerticalPlacement vertical(bayInfo, row.GetInfo(), k);
    for (std::size_t t = 0; t < row.TierCount(); ++t) {
      CTavoEntTier& tier = row.Tier(static_cast<std::int64_t>(t));
      const TierCorners corners(tier);
      vertical.Place(t, tier, corners);
      const double x = PlaceAcross(bayInfo, tier, corners, rowY[r]);
      bayInfo.bForward = ForwardOf(x, bayInfo, length);
    }
  }
  KeepPlacement(bay, k, rowCount, rowY);
}

void PlaceChangedTiers(CTavoEntBay& bay, std::size_t row, std::size_t first, std::size_t end) {
  const double k = GetCogHeightRatio();
  CTavoEntRow& stack = bay.Row(static_cast<std::int64_t>(row));
  const std::size_t tiers = stack.TierCount();
  PlacementMemo& memo = bay.Placement();
  if (!MemoHolds(memo, bay, k)) {
    CalcStackCoordinate(bay, static_cast<int>(bay.RowCount()), static_cast<int>(tiers));
    return;
  }
  if (tiers == 0) return;

  // What the changed tiers move.
  const std::size_t base = memo.rows[row].firstTier;
  std::size_t lowestHeightChange = tiers;
  bool distanceChanged = false;
  std::vector<std::size_t> across;
  for (std::size_t t = first; t < end; ++t) {
    const SQmTierInfo& info = stack.Tier(static_cast<std::int64_t>(t)).GetInfo();
    PlacementMemo::Tier& kept = memo.tiers[base + t];
    if (lowestHeightChange == tiers && !SameBits(kept.height, info.dConHeight)) lowestHeightChange = t;
    const bool widthChanged = !SameBits(kept.width, info.dConWidth);
    if (widthChanged || !SameBits(kept.length, info.dConLength)) across.push_back(t);
    distanceChanged = distanceChanged || (t == 0 && widthChanged);
    kept = {info.dConHeight, info.dConLength, info.dConWidth};
  }
  SQmBayInfo& bayInfo = bay.Info();
  // The tiers from the lowest new height up move vertically.
  if (lowestHeightChange < tiers) PlaceRowVertically(bayInfo, stack, k, lowestHeightChange);

  // A tier 0 of another width changes the centre distances of its row: every
  // row whose y moves is placed across again.
  if (distanceChanged) {
    std::vector<double> rowY;
    RowPositions(bay, memo.rowCount, rowY);
    for (std::size_t r = 0; r < bay.RowCount(); ++r) {
      if (SameBits(rowY[r], memo.rows[r].y)) continue;
      memo.rows[r].y = rowY[r];
      CTavoEntRow& moved = bay.Row(static_cast<std::int64_t>(r));
      for (std::size_t t = 0; t < moved.TierCount(); ++t) {
        CTavoEntTier& tier = moved.Tier(static_cast<std::int64_t>(t));
        PlaceAcross(bayInfo, tier, TierCorners(tier), rowY[r]);
      }
    }
  }
  for (const std::size_t t : across) {
    CTavoEntTier& tier = stack.Tier(static_cast<std::int64_t>(t));
    PlaceAcross(bayInfo, tier, TierCorners(tier), memo.rows[row].y);
  }

  // bForward is that of the last tier placed.
  if (row == LastRowWithTiers(bay) && end == tiers) {
    const double x = stack.Tier(static_cast<std::int64_t>(tiers - 1)).GetInfo().dCenterX;
    bayInfo.bForward = ForwardOf(x, bayInfo, theShip().GetInfo().dLength);
    memo.forward = bayInfo.bForward;
  }
}

void CalcBayCenterOfGravity(CTavoEntBay& bay) {
  SQmBayInfo& info = bay.Info();
  info.dCogX = 0.0;
  info.dCogY = 0.0;
  info.dCogZ = 0.0;
  if (bay.RowCount() == 0 || bay.Row(0).TierCount() == 0) return;

  info.dCogX = bay.Row(0).Tier(0).Center().GetPointInfo().dX;
  double weight = 0.0;
  double momentY = 0.0;
  double momentZ = 0.0;
  for (std::size_t r = 0; r < bay.RowCount(); ++r) {
    const CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(r));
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

void SetRowBase(CTavoEntBay& bay, std::size_t row, double z) {
  CTavoEntRow& stack = bay.Row(static_cast<std::int64_t>(row));
  stack.Info().dBaseZ = z;
  PlaceRowVertically(bay.GetInfo(), stack, GetCogHeightRatio());
  // The row now stands as a placement with this base places it.
  PlacementMemo& memo = bay.Placement();
  if (row < memo.rows.size()) memo.rows[row].baseZ = z;
}

void NoteTierRecordWrite(CTavoEntBay& bay, const SQmTierInfo& before, const SQmTierInfo& after) {
  if (!SameBits(before.dConHeight, after.dConHeight) || !SameBits(before.dConLength, after.dConLength) ||
      !SameBits(before.dConWidth, after.dConWidth) || !SameBits(before.dGapBelowTier, after.dGapBelowTier) ||
      !SameBits(before.dGapBelowStack, after.dGapBelowStack) || !SameBits(before.dCenterX, after.dCenterX) ||
      !SameBits(before.dCenterY, after.dCenterY) || !SameBits(before.dCenterZ, after.dCenterZ))
    bay.ForgetPlacement();
}

void NotePointWrite(CTavoEntBay& bay, const SQmPointInfo& before, const SQmPointInfo& after) {
  if (!SameBits(before.dX, after.dX) || !SameBits(before.dY, after.dY) || !SameBits(before.dZ, after.dZ))
    bay.ForgetPlacement();
}

void NoteTierRecordLent(CTavoEntBay& bay) { bay.LendTierRecords(); }

}  // namespace TavoCalc

extern "C" void AdjustZposOfStack(int bay, int row, double z) {
  // The indices and the rule edition are checked before the base moves.
  TavoCalc::CheckRowIndex(bay, row);
  TavoCalc::CheckedRuleEdition();
  CTavoEntBay& node = theShip().Bay(bay);
  TavoCalc::SetRowBase(node, static_cast<std::size_t>(row), z);
  TavoCalc::CalcBayCenterOfGravity(node);
}

namespace TavoInterface {
namespace Ship {

void ReSetCoordinate() {
  TavoCalc::CheckedRuleEdition();
  const int bayCount = theShip().GetInfo().nBayCount;
  for (int b = 0; b < bayCount; ++b) {
    CTavoEntBay& bay = theShip().Bay(b);
    TavoCalc::SetBayReference(bay);
    const SQmBayInfo& info = bay.GetInfo();
    TavoCalc::CalcStackCoordinate(bay, info.nTotalRows, info.nTotalTiers);
  }
}

}  // namespace Ship
}  // namespace TavoInterface
