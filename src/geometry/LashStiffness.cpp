// Lashing equipment properties and the stiffness of the lashing rods.
#include "geometry/LashStiffness.h"

#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Geometry.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr double kPi = 3.141592653589793;

double Radians(double degrees) { return degrees * kPi / 180.0; }

// c2² × (c1² × E × A) ÷ L: the share c1 c2 of the axial stiffness E A / L in
// one direction, squared.
double ComponentStiffness(double E, double A, double c1, double c2, double L) {
  if (L == 0.0) return 0.0;
  return c2 * c2 * (c1 * c1 * E * A) / L;
}

// Horizontal length (in q and r) and full length of a rod of extents p, q, r.
struct RodExtent {
  RodExtent(double p, double q, double r)
      : horizontal(std::sqrt(q * q + r * r)), length(std::sqrt(p * p + q * q + r * r)) {}
  double horizontal;
  double length;
};

}  // namespace

namespace TavoCalc {

void CalcLashStiffness(SQmLashInfo& lash) {
  lash.dKhUpper =
      TavoInterface::Lash::Calc_Kh_LashRod(lash.dRodE, lash.dRodArea, lash.dUpperAngle, lash.dUpperLength);
  lash.dKhLower =
      TavoInterface::Lash::Calc_Kh_LashRod(lash.dRodE, lash.dRodArea, lash.dLowerAngle, lash.dLowerLength);
}

}  // namespace TavoCalc

extern "C" void ApplyLashing(int bay) {
  CTavoEntBay& entity = theShip().Bay(bay);
  for (std::size_t r = 0; r < entity.RowCount(); ++r) {
    CTavoEntRow& row = entity.Row(static_cast<std::int64_t>(r));
    const std::size_t tiers = row.TierCount();
    for (std::size_t t = 0; t < tiers; ++t) {
      CTavoEntTier& tier = row.Tier(static_cast<std::int64_t>(t));
      for (int c = 0; c < 2; ++c) {
        SQmLashInfo& lash = tier.Corner(c).Lash();
        // A lashing of this corner ends at the same corner of the tier above.
        const bool lashed = lash.bLashA != 0 || lash.bLashB != 0 || lash.bLashC != 0 || lash.bLashD != 0;
        if (t + 1 < tiers && lashed) {
          row.Tier(static_cast<std::int64_t>(t + 1)).Corner(c).Point().dW = 1.0;
        }
        TavoCalc::CalcLashStiffness(lash);
      }
    }
  }
}

namespace TavoInterface {
namespace Lash {

double Get_OldDia(int equipType) { return TavoCatalog::LashEquipType(equipType).diameter; }

double Get_Area(int equipType) {
  const double d = TavoCatalog::LashEquipType(equipType).diameter;
  return d * d * kPi * 0.25;
}

double Get_Er(int equipType) { return TavoCatalog::LashEquipType(equipType).er; }

double Calc_Kh_LashRod(double E, double A, double angle, double L) {
  if (L == 0.0) return 0.0;
  return std::pow(std::cos(Radians(angle)), 2.0) * (E * A) / L;
}

double Calc_Kv_LashRod(double E, double A, double angle, double L) {
  if (L == 0.0) return 0.0;
  return std::pow(std::sin(Radians(angle)), 2.0) * (E * A) / L;
}

double Calc_Kh_LashRod(double E, double A, double p, double q, double r) {
  const RodExtent rod(p, q, r);
  const double c1 = rod.horizontal == 0.0 ? 0.0 : q / rod.horizontal;
  const double c2 = rod.length == 0.0 ? 0.0 : rod.horizontal / rod.length;
  return ComponentStiffness(E, A, c1, c2, rod.length);
}

double Calc_Kv_LashRod(double E, double A, double p, double q, double r) {
  const RodExtent rod(p, q, r);
  const double c1 = rod.horizontal == 0.0 ? 0.0 : r / rod.horizontal;
  const double c2 = rod.length == 0.0 ? 0.0 : p / rod.length;
  return ComponentStiffness(E, A, c1, c2, rod.length);
}

}  // namespace Lash
}  // namespace TavoInterface
