// Lengths and angles of the lashings of a container corner, the row's
// lashing-bridge position, and the tier's lashing angles and stiffnesses.

#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Geometry.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr double kPi = 3.141592653589793;
// A lashing from the bridge flatter than this is taken one bridge step up.
constexpr double kMinBridgeLashAngle = 30.0;
// Equipment kind of the long rod that reaches over two tiers.
constexpr int kLongRod = 2;
constexpr int kNoEquipment = -1;

double Degrees(double radians) { return radians * 180.0 / kPi; }

// Upper and lower value of one corner's pair of lashings.
struct LashPair {
  double upper;
  double lower;
};

// Lengths and angles of one corner's pair of lashings.
struct Results {
  LashPair length;
  LashPair angle;
};

// What the geometry of one corner's lashing reads.
struct CornerView {
  const SQmBayInfo& bay;
  const SQmRowInfo& row;
  const CTavoEntTier& tier;
  const SQmLashInfo& lash;

  bool AnyFlag() const { return lash.bLashA != 0 || lash.bLashB != 0 || lash.bLashC != 0; }
};

CornerView ViewCorner(std::int64_t bay, std::int64_t row, std::int64_t tier, std::int64_t corner) {
  const CTavoEntBay& bayEntity = theShip().Bay(bay);
  const CTavoEntRow& rowEntity = bayEntity.Row(row);
  const CTavoEntTier& tierEntity = rowEntity.Tier(tier);
  return CornerView{bayEntity.GetInfo(), rowEntity.GetInfo(), tierEntity,
                    tierEntity.Corner(corner).GetLashInfo()};
}

// Lengths and angles along the container end: the upper lashing rises over
// the container height plus the tier gap, the lower over the height only,
// both twice as far for a long rod.
void ConGeometry(const CornerView& v, Results& out) {
  LashPair& length = out.length;
  LashPair& angle = out.angle;
  const SQmTierInfo& t = v.tier.GetInfo();
  const double w = t.dConWidth;
  const double h = t.dConHeight;
  const double g = t.dGapBelowTier;
  const double span = v.lash.bLashB != 0 ? w + v.bay.dStackGap / 1000.0 : w;
  const double n = v.lash.nLashKind == kLongRod ? 2.0 : 1.0;

  const double upperRise = n * (h + g);
  const double lowerRise = n * h;
  length.upper = std::sqrt(upperRise * upperRise + span * span) * 1000.0;
  length.lower = std::sqrt(lowerRise * lowerRise + span * span) * 1000.0;
  angle.upper = Degrees(std::fabs(std::atan(upperRise / span)));
  angle.lower = Degrees(std::fabs(std::atan(lowerRise / span)));

  if (!v.AnyFlag() || v.lash.nLashKind == kNoEquipment) {
    length.upper = 0.0;
    angle.upper = 0.0;
  }
  if (v.lash.bLashC == 0) {
    length.lower = 0.0;
    angle.lower = 0.0;
  }
}

// Transverse span of a bridge lashing, mm.
double BridgeSpan(const CornerView& v) {
  const double width = v.tier.GetInfo().dConWidth * 1000.0;
  return v.lash.bLashB != 0 ? width + v.bay.dStackGap : width;
}

double BridgeLashHeight(const CornerView& v) {
  const SQmTierInfo& t = v.tier.GetInfo();
  const double span = BridgeSpan(v);
  const double tierGap = t.dGapBelowTier * 1000.0;
  const double bridgeLevel = v.bay.dDeckBaseZ * 1000.0 + v.row.dBridgeHeight - v.bay.dRollAxisZ * 1000.0;
  const double lashPoint = v.tier.Center().GetPointInfo().dZ + t.dConHeight * 1000.0 * 0.5 + tierGap;
  double rise = lashPoint - bridgeLevel;

  const int steps = v.row.nBridgeTier;
  // A row without bridge has no steps to climb.
  const double step = steps > 0 ? v.row.dBridgeHeight / steps : 0.0;
  const auto tooFlat = [span](double d) {
    return Degrees(std::fabs(std::atan(d / span))) < kMinBridgeLashAngle;
  };

  if (rise > 0.0) {
    if (tooFlat(rise)) rise = rise + step;
  } else if (steps > 0) {
    for (int i = 0; i < steps; ++i) {
      if (rise <= 0.0 || tooFlat(rise)) {
        rise = rise + step;
      } else {
        break;
      }
    }
  }
  return rise;
}

void BridgeGeometry(const CornerView& v, Results& out) {
  LashPair& length = out.length;
  LashPair& angle = out.angle;
  const double span = BridgeSpan(v);
  const double tierGap = v.tier.GetInfo().dGapBelowTier * 1000.0;
  const double rise = BridgeLashHeight(v);
  const double lowerRise = rise - tierGap;

  length.upper = std::sqrt(span * span + rise * rise);
  length.lower = std::sqrt(span * span + lowerRise * lowerRise);
  angle.upper = Degrees(std::fabs(std::atan(rise / span)));
  angle.lower = Degrees(std::fabs(std::atan(lowerRise / span)));

  if (v.lash.bLashC == 0) {
    length.lower = 0.0;
    angle.lower = 0.0;
  }
  if (!v.AnyFlag() || v.lash.nLashKind == kNoEquipment) {
    length = LashPair{0.0, 0.0};
    angle = LashPair{0.0, 0.0};
  }
}

// Hands out the lengths or the angles of one method.
void Evaluate(void (*method)(const CornerView&, Results&), LashPair Results::*quantity, const CornerView& v,
              double& upper, double& lower) {
  Results out{};
  method(v, out);
  upper = (out.*quantity).upper;
  lower = (out.*quantity).lower;
}

const CTavoEntTier& TierAt(unsigned int bay, unsigned int row, unsigned int tier) {
  return theShip().Bay(bay).Row(row).Tier(tier);
}

// Corner 0's value unless it is exactly 0, then corner 1's.
double FirstNonZero(const CTavoEntTier& tier, double SQmLashInfo::*field) {
  const double first = tier.Corner(0).GetLashInfo().*field;
  return first != 0.0 ? first : tier.Corner(1).GetLashInfo().*field;
}

// The larger of corner 0's and corner 1's value, corner 0's when equal.
double Larger(const CTavoEntTier& tier, double SQmLashInfo::*field) {
  const double first = tier.Corner(0).GetLashInfo().*field;
  const double second = tier.Corner(1).GetLashInfo().*field;
  return first >= second ? first : second;
}

}  // namespace

namespace TavoInterface {

namespace Bay {

void SetLashingBridgeData(unsigned int bay) {
  CTavoEntBay& entity = theShip().Bay(bay);
  const SQmBayInfo& info = entity.GetInfo();
  if (info.nTotalRows == 0 || info.nTotalTiers == 0) return;
  for (std::size_t r = 0; r < entity.RowCount(); ++r) {
    CTavoEntRow& row = entity.Row(static_cast<std::int64_t>(r));
    SQmRowInfo& rowInfo = row.Info();
    if (rowInfo.nBridgeTier <= 0) continue;
    // Both tiers are looked up before the row is written.
    const CTavoEntTier& base = row.Tier(0);
    const CTavoEntTier& bridgeTier = row.Tier(rowInfo.nBridgeTier - 1);
    const double baseY = base.Corner(0).GetPointInfo().dY;
    rowInfo.dBridgeInnerY = baseY;
    rowInfo.dBridgeOuterY = base.GetInfo().dConWidth * 1000.0 / 1.1 + baseY;
    rowInfo.dBridgeZ = rowInfo.dBridgeHeight + info.dDeckBaseZ * 1000.0 - info.dRollAxisZ * 1000.0;
    rowInfo.dBridgeX = bridgeTier.Corner(3).GetPointInfo().dX;
  }
}

}  // namespace Bay

namespace Lash {

void CalcLengthUsingConGeometry(unsigned int bay, unsigned int row, unsigned int tier, unsigned int corner,
                                double& upper, double& lower) {
  Evaluate(ConGeometry, &Results::length, ViewCorner(bay, row, tier, corner), upper, lower);
}

void CalcAngleUsingConGeometry(unsigned int bay, unsigned int row, unsigned int tier, unsigned int corner,
                               double& upper, double& lower) {
  Evaluate(ConGeometry, &Results::angle, ViewCorner(bay, row, tier, corner), upper, lower);
}

void CalcLengthUsingLashingBridge(unsigned int bay, unsigned int row, unsigned int tier, unsigned int corner,
                                  double& upper, double& lower) {
  Evaluate(BridgeGeometry, &Results::length, ViewCorner(bay, row, tier, corner), upper, lower);
}

void CalcAngleUsingLashingBridge(unsigned int bay, unsigned int row, unsigned int tier, unsigned int corner,
                                 double& upper, double& lower) {
  Evaluate(BridgeGeometry, &Results::angle, ViewCorner(bay, row, tier, corner), upper, lower);
}

double GetUppLashingAngle(unsigned int bay, unsigned int row, unsigned int tier) {
  return FirstNonZero(TierAt(bay, row, tier), &SQmLashInfo::dUpperAngle);
}

double GetLowLashingAngle(unsigned int bay, unsigned int row, unsigned int tier) {
  return FirstNonZero(TierAt(bay, row, tier), &SQmLashInfo::dLowerAngle);
}

double GetKLforUppLashing(unsigned int bay, unsigned int row, unsigned int tier) {
  return Larger(TierAt(bay, row, tier), &SQmLashInfo::dKhUpper);
}

double GetKLforLowLashing(unsigned int bay, unsigned int row, unsigned int tier) {
  return Larger(TierAt(bay, row, tier), &SQmLashInfo::dKhLower);
}

}  // namespace Lash
}  // namespace TavoInterface
