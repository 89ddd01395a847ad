// Ship motion of the container-securing rules.
#include "rules/Motion.h"

#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Rule.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace TavoCalc {

namespace {

// Service-route factors: roll factor min(cap, a - b B), pitch and heave
// factors.
struct RouteFactors {
  double rollA;
  double rollB;
  double rollCap;
  double pitch;
  double heave;
};

constexpr int kRouteNorthAtlantic = 4;

// The index is the route number, so the order of the rows matters: a row inserted in the middle
// renumbers the routes after it, and kRouteNorthAtlantic must stay the index of the 0.0, 0.0 row.
constexpr std::array<RouteFactors, 13> kRouteFactors = {{
    {1.015, 0.0035, 0.928, 0.894, 0.927},
    {1.159, 0.0058, 1.0, 0.906, 1.0},
    {1.036, 0.0022, 0.983, 0.973, 0.996},
    {1.056, 0.0033, 0.974, 0.945, 0.968},
    {0.0, 0.0, 1.0, 1.0, 1.0},  // North Atlantic: roll factor 1.0 for every breadth
    {1.046, 0.0035, 0.959, 0.915, 0.991},
    {0.933, 0.0014, 0.897, 0.867, 0.886},
    {0.933, 0.0005, 0.921, 0.909, 0.898},
    {0.985, 0.0019, 0.936, 0.931, 0.931},
    {1.005, 0.0019, 0.957, 0.956, 0.941},
    {0.913, 0.0034, 0.829, 0.799, 0.842},
    {1.14, 0.0072, 0.958, 0.791, 0.885},
    {1.107, 0.0071, 0.929, 0.729, 0.891},
}};

// Returns null outside the table, which the three factor functions turn into a factor of 0. The
// range test comes before the cast, since a negative route would become a huge index.
const RouteFactors* FindRoute(int route) {
  if (route < 0 || route >= static_cast<int>(kRouteFactors.size())) return nullptr;
  return &kRouteFactors[static_cast<std::size_t>(route)];
}

// Longitudinal position factors at the position ratios -0.1, 0.0, ..., 1.0.
using PositionTable = std::array<double, 12>;

// Ascending, and shared by the four tables below: entry k of a table belongs to knot k. A table
// with too few entries would still compile and be filled up with zeros.
constexpr PositionTable kPositionKnots = {-0.1, 0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
constexpr PositionTable kTransPos2015 = {2.61, 2.36, 2.11, 1.91, 1.80, 1.74,
                                         1.74, 1.79, 1.88, 2.02, 2.20, 2.43};
constexpr PositionTable kVertPos2015 = {1.14, 1.13, 1.12, 1.07, 1.00, 0.98,
                                        1.03, 1.14, 1.31, 1.42, 1.42, 1.43};
// Each entry is the kTransPos2015 entry divided by 1.45, for example 2.61 / 1.45 = 1.8.
constexpr PositionTable kTransPos2018 = {
    1.8, 1.6275862068965516, 1.4551724137931032, 1.3172413793103448, 1.2413793103448276, 1.2,
    1.2, 1.2344827586206897, 1.296551724137931,  1.393103448275862,  1.517241379310345,  1.6758620689655173};
constexpr PositionTable kVertPos2018 = {1.11, 1.11, 1.11, 1.05, 1.04, 1.02,
                                        1.06, 1.18, 1.29, 1.40, 1.40, 1.40};

// Linear interpolation on the half-open interval [x_k, x_k+1) that holds xi;
// outside the tables the end values hold. A ratio that is not a number (a
// zero ship length at the reference itself) has no factor.
double LookupPositionFactor(const PositionTable& values, double xi) {
  if (xi < kPositionKnots.front()) return values.front();
  if (xi >= kPositionKnots.back()) return values.back();
  // Ratio 0.45 in kVertPos2015 lies between knots 0.4 and 0.5, giving 0.98 + 0.05 * 0.5 = 1.005.
  // NaN fails every comparison here and above, and so reaches the return after the loop.
  for (std::size_t k = 0; k + 1 < kPositionKnots.size(); ++k) {
    const double x0 = kPositionKnots[k];
    const double x1 = kPositionKnots[k + 1];
    if (xi >= x0 && xi < x1) {
      const double y0 = values[k];
      const double y1 = values[k + 1];
      return y0 + (y1 - y0) * (xi - x0) / (x1 - x0);
    }
  }
  return std::numeric_limits<double>::quiet_NaN();
}

const SQmShipInfo& Ship() { return theShip().GetInfo(); }

double PositionRatio2015(const SQmBayInfo& bay, double x) {
  const double refX = bay.dRefX;
  return (x + refX) / Ship().dLength;
}

}  // namespace

// NaN does not count as zero, so it passes the guards built on this test and carries through to
// the result.
bool CountsAsZero(double v) { return std::fabs(v) < 1e-7; }

double RouteRollFactor(int route, double breadth) {
  const RouteFactors* f = FindRoute(route);
  if (f == nullptr) return 0.0;
  // The general formula would give 0 for this row, because its rollA and rollB are both 0.
  if (route == kRouteNorthAtlantic) return 1.0;
  const double linear = f->rollA - f->rollB * breadth;
  // Only the upper end is limited. Route 0 at breadth 20 gives 0.945, cut to 0.928; at breadth 32
  // it gives 0.903, which stands.
  if (linear >= f->rollCap) return f->rollCap;
  return linear;
}

double RoutePitchFactor(int route) {
  const RouteFactors* f = FindRoute(route);
  return f == nullptr ? 0.0 : f->pitch;
}

double RouteHeaveFactor(int route) {
  const RouteFactors* f = FindRoute(route);
  return f == nullptr ? 0.0 : f->heave;
}

double LengthFactor2015(double length) {
  if (length <= 240.0) return 1.0;
  // A length of 300 gives 0.8064 + 0.33 - 0.09 = 1.0464.
  return 0.8064 + 0.0011 * length - length * length / 1000000.0;
}

double AccParam2015() {
  const SQmShipInfo& ship = Ship();
  const double L = ship.dLength;
  if (CountsAsZero(L)) return 0.0;
  return LengthFactor2015(L) * (1.58 - 0.47 * ship.dBlockCoef) *
         (2.4 / std::sqrt(L) + 34.0 / L - 600.0 / (L * L));
}

double AccParam2018() {
  const SQmShipInfo& ship = Ship();
  const double L = ship.dLength;
  if (CountsAsZero(L)) return 0.0;
  return (1.58 - 0.47 * ship.dBlockCoef) * (2.4 / std::sqrt(L) + 100.0 / L - 600.0 / (L * L));
}

double RollPeriod2015(SQmBayInfo& info) {
  const double period = 0.78 * Ship().dBreadth / std::sqrt(info.dGM);
  info.dRollPeriod = period;
  return period;
}

double RollAngle2015(SQmBayInfo& info, int route) {
  const double B = Ship().dBreadth;
  const double f = RouteRollFactor(route, B);
  // Called before the breadth test because it also stores dRollPeriod, which is thus refreshed
  // even when the angle stays 0.
  const double period = RollPeriod2015(info);
  double angle = 0.0;
  if (!CountsAsZero(B)) {
    const double v = f * (4000.0 - 65.0 * period) / (B + 75.0);
    // The floor scales with the route factor, the cap of 30 does not. Breadth 32, GM 1 and route 0
    // give a period of 24.96 and v of about 20.07, just above the floor of 19.87.
    angle = v > 30.0 ? 30.0 : std::max(v, 22.0 * f);
  }
  info.dRollAngle = angle;
  return angle;
}

double PitchPeriod2015(SQmBayInfo& info) {
  const double period = std::sqrt(Ship().dLength * 8.168140899333462 / kGravity);
  info.dPitchPeriod = period;
  return period;
}

double PitchAngle2015(SQmBayInfo& info, int route) {
  const double v = 6800.0 / std::pow(Ship().dLength, 1.2) * RoutePitchFactor(route);
  // The cap applies after the route factor. Length 300 on route 0 gives about 6.48 degrees, below
  // the cap.
  const double angle = std::min(v, 8.0);
  info.dPitchAngle = angle;
  return angle;
}

double RollPeriod2018(double breadth, double gm) {
  const double kr = CountsAsZero(breadth) ? 0.0 : 0.35 * breadth;
  // A period of 0 stands for no roll motion: AngularAcc returns 0 for it instead of dividing by
  // it.
  if (CountsAsZero(kr) || CountsAsZero(gm)) return 0.0;
  return 7.225663103256523 * kr / std::sqrt(kGravity * gm);
}

double RollAngle2018(double rollFactor, double rollPeriod, double breadth) {
  const double v = rollFactor * 9000.0 * (1.25 - 0.025 * rollPeriod) / (kPi * (breadth + 75.0));
  if (v > 30.0) return 30.0;
  // 18 holds from breadth 60 upwards. The sloping branch joins both constants without a step: 22
  // at breadth 40, 20 at 50, 18 at 60.
  double minAngle = 18.0;
  if (breadth < 40.0)
    minAngle = 22.0;
  else if (breadth < 60.0)
    minAngle = 30.0 - 0.2 * breadth;
  return std::max(v, rollFactor * minAngle);
}

double PitchPeriod2018(double length) {
  if (CountsAsZero(length)) return 0.0;
  return std::sqrt(kTwoPi * length / kGravity);
}

double PitchAngle2018(double pitchFactor, double length) {
  // Length 0 must return here, as the negative power and the division below have no finite value
  // for it. Unlike PitchAngle2015 there is no upper limit.
  if (CountsAsZero(pitchFactor) || CountsAsZero(length)) return 0.0;
  return 1350.0 * pitchFactor * std::pow(length, -0.94) *
         (1.0 + std::pow(15.0 / std::sqrt(kGravity * length), 1.6));
}

// The route comes from the record, not from an argument as in the 2015 functions. Run this again
// after a change of GM, route, ship length or breadth; otherwise the stored values are stale.
void CalcMotionParameters2018(SQmBayInfo& info) {
  const SQmShipInfo& ship = Ship();
  const double B = ship.dBreadth;
  const int route = info.nServiceRoute;

  const double rollPeriod = RollPeriod2018(B, info.dGM);
  const double rollAngle = RollAngle2018(RouteRollFactor(route, B), rollPeriod, B);
  info.dRollAngle = rollAngle;
  info.dRollPeriod = rollPeriod;

  const double pitchPeriod = PitchPeriod2018(ship.dLength);
  const double pitchAngle = PitchAngle2018(RoutePitchFactor(route), ship.dLength);
  info.dPitchAngle = pitchAngle;
  info.dPitchPeriod = pitchPeriod;
}

// Nothing here depends on x, so one result holds for every position of the bay; the position
// enters through PitchVertAccLever2015.
double PitchVertAccFactor2015(SQmBayInfo& bay, int route) {
  const double period = PitchPeriod2015(bay);
  const double angle = PitchAngle2015(bay, route);
  const double omega = kTwoPi / period;
  return omega * omega * angle * kDegToRad;
}

// For a length of 300 the lever is at least 60, so a position at x = 10 or x = -10 is treated like
// one at 60.
double PitchVertAccLever2015(double x) { return std::max(std::fabs(x), 0.2 * Ship().dLength); }

double AngularAcc(double angle, double period) {
  if (CountsAsZero(period) || CountsAsZero(angle)) return 0.0;
  // An angle of 20 degrees with a period of 25 s gives 0.349 * 0.0632, about 0.022 rad/s².
  const double omega = kTwoPi / period;
  return angle * kDegToRad * (omega * omega);
}

double PitchAngularAcc2018(double length, double pitchAngle, double pitchPeriod) {
  if (CountsAsZero(length) || CountsAsZero(pitchPeriod)) return 0.0;
  const double omega = kTwoPi / pitchPeriod;
  return (1.4 + 3.1 / std::sqrt(kGravity * length)) * pitchAngle * kDegToRad * (omega * omega);
}

double TransPosFactor2015(const SQmBayInfo& bay, double x) {
  return LookupPositionFactor(kTransPos2015, PositionRatio2015(bay, x));
}

double VertPosFactor2015(const SQmBayInfo& bay, double x) {
  return LookupPositionFactor(kVertPos2015, PositionRatio2015(bay, x));
}

double TransPosFactor2018(double xPrime) {
  return LookupPositionFactor(kTransPos2018, xPrime / Ship().dLength);
}

double VertPosFactor2018(double xPrime) {
  return LookupPositionFactor(kVertPos2018, xPrime / Ship().dLength);
}

double SurgeAcc2015() { return AccParam2015() * kGravity * (30.0 / Ship().dLength + 0.17); }

double SwayAcc2015() { return 0.56 * kGravity * AccParam2015(); }

// The route factor enters heave but not surge or sway, so a route without a table row has no heave
// while the other two remain.
double HeaveAcc2015(int route) { return AccParam2015() * RouteHeaveFactor(route) * kGravity; }

double SurgeAcc2018() {
  const double a0 = AccParam2018();
  if (CountsAsZero(a0)) return 0.0;
  return 0.18 * kGravity * a0;
}

double SwayAcc2018() {
  const double a0 = AccParam2018();
  if (CountsAsZero(a0)) return 0.0;
  return 0.29 * kGravity * a0;
}

double HeaveAcc2018(int route) {
  const double a0 = AccParam2018();
  if (CountsAsZero(a0)) return 0.0;
  // With length 300, block coefficient 0.7 and route 0, a0 is about 0.582 and the heave about 2.65
  // m/s².
  return 0.5 * RouteHeaveFactor(route) * a0 * kGravity;
}

}  // namespace TavoCalc
