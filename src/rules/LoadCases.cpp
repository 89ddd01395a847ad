// Rule load cases and the accelerations of every loaded container position.
#include "rules/LoadCases.h"

#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Platform.h>
#include <TavoCalcAPI/Records.h>
#include <TavoCalcAPI/Rule.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "geometry/Coordinates.h"
#include "rules/Motion.h"

namespace TavoCalc {

namespace {

// Columns: ex, surge, pitch, ey, sway, roll, heave.
constexpr std::array<CaseFactors2015, 24> kCases2015 = {{
    {-1.0, -0.5, 0.9, 0.0, 0.0, 0.0, 0.35},     // 0 HSVA1
    {-1.0, -0.5, 0.9, 0.0, 0.0, 0.0, -0.35},    // 1 HSVA2
    {1.0, 0.5, -0.9, 0.0, 0.0, 0.0, -0.35},     // 2 HSVA3
    {1.0, 0.5, -0.9, 0.0, 0.0, 0.0, 0.35},      // 3 HSVA4
    {-1.0, 0.25, 0.6, 0.0, -0.15, 0.0, 0.4},    // 4 OSVA1
    {-1.0, 0.25, 0.6, 0.0, -0.15, 0.0, -0.4},   // 5 OSVA2
    {1.0, -0.25, -0.6, 0.0, 0.15, 0.0, -0.4},   // 6 OSVA3
    {1.0, -0.25, -0.6, 0.0, 0.15, 0.0, 0.4},    // 7 OSVA4
    {0.0, 0.0, 0.0, 1.0, 0.1, -0.4, -0.1},      // 8 BSRL1
    {0.0, 0.0, 0.0, 1.0, 0.1, -0.4, 0.1},       // 9 BSRL2
    {0.0, 0.0, 0.0, -1.0, -0.1, 0.4, 0.1},      // 10 BSRL3
    {0.0, 0.0, 0.0, -1.0, -0.1, 0.4, -0.1},     // 11 BSRL4
    {1.0, 0.25, -0.6, -0.1, -0.2, 0.1, -0.25},  // 12 OSPA1
    {1.0, 0.25, -0.6, -0.1, -0.2, 0.1, 0.25},   // 13 OSPA2
    {-1.0, -0.25, 0.6, 0.1, 0.2, -0.1, 0.25},   // 14 OSPA3
    {-1.0, -0.25, 0.6, 0.1, 0.2, -0.1, -0.25},  // 15 OSPA4
    {-0.1, -0.1, 0.0, -0.1, -0.6, 0.15, 1.0},   // 16 BSHA1
    {-0.1, -0.1, 0.0, -0.1, -0.6, 0.15, -1.0},  // 17 BSHA2
    {0.1, 0.1, 0.0, 0.1, 0.6, -0.15, -1.0},     // 18 BSHA3
    {0.1, 0.1, 0.0, 0.1, 0.6, -0.15, 1.0},      // 19 BSHA4
    {-1.0, -0.6, 1.0, 0.1, 0.4, -0.1, 0.4},     // 20 OSPH1
    {-1.0, -0.6, 1.0, 0.1, 0.4, -0.1, -0.4},    // 21 OSPH2
    {1.0, 0.6, -1.0, -0.1, -0.4, 0.1, -0.4},    // 22 OSPH3
    {1.0, 0.6, -1.0, -0.1, -0.4, 0.1, 0.4},     // 23 OSPH4
}};

// Columns: gSin, gSurge, gPitch, hSin, hSway, hRoll, vHeave, vRoll, vPitch.
constexpr std::array<CaseFactors2018, 24> kCases2018 = {{
    {0.95, -0.3, -1.0, 0.0, 0.0, 0.0, 0.3, 0.0, -1.0},      // 0 HSVA1
    {0.95, -0.3, -1.0, 0.0, 0.0, 0.0, -0.3, 0.0, -1.0},     // 1 HSVA2
    {-0.95, 0.3, 1.0, 0.0, 0.0, 0.0, -0.3, 0.0, 1.0},       // 2 HSVA3
    {-0.95, 0.3, 1.0, 0.0, 0.0, 0.0, 0.3, 0.0, 1.0},        // 3 HSVA4
    {0.6, 0.25, -1.0, 0.0, -0.15, 0.0, 0.4, 0.0, -1.0},     // 4 OSVA1
    {0.6, 0.25, -1.0, 0.0, -0.15, 0.0, -0.4, 0.0, -1.0},    // 5 OSVA2
    {-0.6, -0.25, 1.0, 0.0, 0.15, 0.0, -0.4, 0.0, 1.0},     // 6 OSVA3
    {-0.6, -0.25, 1.0, 0.0, 0.15, 0.0, 0.4, 0.0, 1.0},      // 7 OSVA4
    {0.0, 0.0, 0.0, 1.0, 0.1, -1.0, -0.1, -1.0, 0.0},       // 8 BSRL1
    {0.0, 0.0, 0.0, 1.0, 0.1, -1.0, 0.1, -1.0, 0.0},        // 9 BSRL2
    {0.0, 0.0, 0.0, -1.0, -0.1, 1.0, 0.1, 1.0, 0.0},        // 10 BSRL3
    {0.0, 0.0, 0.0, -1.0, -0.1, 1.0, -0.1, 1.0, 0.0},       // 11 BSRL4
    {-0.6, -0.25, 1.0, 0.1, -0.2, 0.2, -0.3, 0.2, 1.0},     // 12 OSPA1
    {-0.6, -0.25, 1.0, -0.1, 0.2, -0.2, -0.3, -0.2, 1.0},   // 13 OSPA2
    {0.6, 0.25, -1.0, -0.1, 0.2, -0.2, 0.3, -0.2, -1.0},    // 14 OSPA3
    {0.6, 0.25, -1.0, 0.1, -0.2, 0.2, 0.3, 0.2, -1.0},      // 15 OSPA4
    {0.0, -0.1, -0.1, -0.1, -0.6, 0.15, 1.0, 0.15, -0.1},   // 16 BSHA1
    {0.0, -0.1, -0.1, -0.1, -0.6, 0.15, -1.0, 0.15, -0.1},  // 17 BSHA2
    {0.0, 0.1, 0.1, 0.1, 0.6, -0.15, -1.0, -0.15, 0.1},     // 18 BSHA3
    {0.0, 0.1, 0.1, 0.1, 0.6, -0.15, 1.0, -0.15, 0.1},      // 19 BSHA4
    {1.0, 0.6, -1.0, 0.1, 0.4, -0.1, 0.4, -0.1, -1.0},      // 20 OSPH1
    {1.0, 0.6, -1.0, 0.1, 0.4, -0.1, -0.4, -0.1, -1.0},     // 21 OSPH2
    {-1.0, -0.6, 1.0, -0.1, -0.4, 0.1, -0.4, 0.1, 1.0},     // 22 OSPH3
    {-1.0, -0.6, 1.0, -0.1, -0.4, 0.1, 0.4, 0.1, 1.0},      // 23 OSPH4
}};

constexpr std::array<CaseFactors2018, 6> kCases2018Six = {{
    {0.0, 0.0, 0.0, 1.0, 0.1, -1.0, -0.1, -1.0, 0.0},       // 0 BSRL1
    {0.0, 0.0, 0.0, -1.0, -0.1, 1.0, 0.1, 1.0, 0.0},        // 1 BSRL2
    {0.0, -0.1, -0.1, -0.1, -0.6, 0.15, -1.0, 0.15, -0.1},  // 2 BSHA1
    {0.0, 0.1, 0.1, 0.1, 0.6, -0.15, -1.0, -0.15, 0.1},     // 3 BSHA2
    {1.0, -0.6, -1.0, 0.1, 0.4, -0.1, -0.4, -0.1, -1.0},    // 4 OSPH1
    {-1.0, 0.6, 1.0, -0.1, -0.4, 0.1, -0.4, 0.1, 1.0},      // 5 OSPH2
}};

constexpr CaseFactors2015 kNoCase2015 = {0, 0, 0, 0, 0, 0, 0};
constexpr CaseFactors2018 kNoCase2018 = {0, 0, 0, 0, 0, 0, 0, 0, 0};

template <typename Table, typename Row>
const Row& FindCase(const Table& table, int c, const Row& none) {
  if (c < 0 || c >= static_cast<int>(table.size())) return none;
  return table[static_cast<std::size_t>(c)];
}

const SQmShipInfo& Ship() { return theShip().GetInfo(); }

double Roll2018AxisHeight() {
  const SQmShipInfo& ship = Ship();
  return TavoInterface::Rule::_2018::GetR(ship.dBreadth, ship.dDraught);
}

// Every tier that the mirroring of the vertical accelerations reaches must
// exist in both rows of a pair; checked before anything is written.
void CheckMirrorRows(CTavoEntBay& bayNode) {
  const std::int64_t n = static_cast<std::int64_t>(bayNode.RowCount());
  for (std::int64_t i = 0; i < n / 2; ++i) {
    CTavoEntRow& rowI = bayNode.Row(i);
    CTavoEntRow& rowJ = bayNode.Row(n - 1 - i);
    const SQmRowInfo& info = rowI.GetInfo();
    if (info.nFirstTier >= info.nEndTier) continue;
    for (CTavoEntRow* row : {&rowI, &rowJ}) {
      row->Tier(info.nFirstTier);
      row->Tier(info.nEndTier - 1);
    }
  }
}

}  // namespace

std::size_t CheckedCaseSlot(int c) {
  if (c < 0 || c >= kTavoCaseSlots)
    AfxThrowInvalidArgException("load case index " + std::to_string(c) + " out of range 0.." +
                                std::to_string(kTavoCaseSlots - 1));
  return static_cast<std::size_t>(c);
}

const CaseFactors2015& LoadCaseFactors2015(int c) { return FindCase(kCases2015, c, kNoCase2015); }

const CaseFactors2018& LoadCaseFactors2018(int edition, int c) {
  if (UsesSixCaseSet(edition)) return FindCase(kCases2018Six, c, kNoCase2018);
  return FindCase(kCases2018, c, kNoCase2018);
}

double LongAcc2015(int bay, int c, int route, double z) {
  const CaseFactors2015& f = LoadCaseFactors2015(c);
  const double lever = RollLever2015(bay, z);
  const double pitchAngle = PitchAngle2015(bay, route);
  const double omega = kTwoPi / PitchPeriod2015(bay);
  return f.ex * pitchAngle * kDegToRad * (omega * omega) * lever + f.surge * SurgeAcc2015() -
         kGravity * std::sin(f.pitch * pitchAngle * kDegToRad);
}

double TransAcc2015(int bay, int c, int route, double x, double z) {
  const CaseFactors2015& f = LoadCaseFactors2015(c);
  const double rollAngle = RollAngle2015(bay, route);
  const double omega = kTwoPi / RollPeriod2015(bay);
  const double lever = RollLever2015(bay, z);
  const double kY = TransPosFactor2015(bay, x);
  return kGravity * std::sin(f.ey * rollAngle * kDegToRad) + kY * f.sway * SwayAcc2015() -
         kY * f.roll * rollAngle * kDegToRad * (omega * omega) * lever;
}

double VertAcc2015(int bay, int c, int route, double x, double y) {
  const CaseFactors2015& f = LoadCaseFactors2015(c);
  const double rollAngle = RollAngle2015(bay, route);
  const double omega = kTwoPi / RollPeriod2015(bay);
  const double kZ = VertPosFactor2015(bay, x);
  const double pitch = PitchVertAcc2015(bay, route, x);
  return -kGravity + kZ * (f.heave * HeaveAcc2015(route) +
                           f.roll * rollAngle * kDegToRad * (omega * omega) * std::fabs(y) - f.ex * pitch);
}

double LongAcc2018(int bay, int c, double zPrime) {
  const SQmBayInfo& info = theShip().Bay(bay).GetInfo();
  const double pitchAngle = info.dPitchAngle;
  const double pitchPeriod = info.dPitchPeriod;
  if (pitchAngle == 0.0 || pitchPeriod == 0.0) return 0.0;
  const CaseFactors2018& f = LoadCaseFactors2018(Ship().nRuleEdition, c);
  const double pitchAcc = PitchAngularAcc2018(Ship().dLength, pitchAngle, pitchPeriod);
  return f.gSurge * SurgeAcc2018() - f.gSin * kGravity * std::sin(pitchAngle * kDegToRad) +
         f.gPitch * pitchAcc * (zPrime - Roll2018AxisHeight());
}

double TransAcc2018(int bay, int c, double xPrime, double zPrime) {
  const SQmBayInfo& info = theShip().Bay(bay).GetInfo();
  const double rollAngle = info.dRollAngle;
  const double rollPeriod = info.dRollPeriod;
  if (rollAngle == 0.0 || rollPeriod == 0.0) return 0.0;
  const CaseFactors2018& f = LoadCaseFactors2018(Ship().nRuleEdition, c);
  const double kY = TransPosFactor2018(xPrime);
  const double rollAcc = AngularAcc(rollAngle, rollPeriod);
  return f.hSin * kGravity * std::sin(rollAngle * kDegToRad) + kY * f.hSway * SwayAcc2018() -
         kY * f.hRoll * rollAcc * (zPrime - Roll2018AxisHeight());
}

double VertAcc2018(int bay, int c, double xPrime, double y) {
  const SQmBayInfo& info = theShip().Bay(bay).GetInfo();
  const double rollAngle = info.dRollAngle;
  const double rollPeriod = info.dRollPeriod;
  const double pitchAngle = info.dPitchAngle;
  const double pitchPeriod = info.dPitchPeriod;
  if (rollAngle == 0.0 || rollPeriod == 0.0 || pitchAngle == 0.0 || pitchPeriod == 0.0) return 0.0;
  const CaseFactors2018& f = LoadCaseFactors2018(Ship().nRuleEdition, c);
  const double L = Ship().dLength;
  const double kZ = VertPosFactor2018(xPrime);
  const double rollAcc = AngularAcc(rollAngle, rollPeriod);
  const double pitchAcc = PitchAngularAcc2018(L, pitchAngle, pitchPeriod);
  return kZ * (f.vHeave * HeaveAcc2018(info.nServiceRoute) + f.vRoll * rollAcc * std::fabs(y) -
               f.vPitch * pitchAcc * (xPrime - 0.45 * L));
}

void CalcLoadCase(int bay, int c, int route) {
  CTavoEntBay& bayNode = theShip().Bay(bay);
  const std::size_t slot = CheckedCaseSlot(c);
  const int edition = CheckedRuleEdition();
  CheckMirrorRows(bayNode);
  const bool formulas2018 = Uses2018Formulas(edition);
  if (formulas2018) CalcMotionParameters2018(bay);

  const double L = Ship().dLength;
  const double rollAxisZ = bayNode.GetInfo().dRollAxisZ;
  const std::size_t rowCount = bayNode.RowCount();
  for (std::size_t r = 0; r < rowCount; ++r) {
    CTavoEntRow& row = bayNode.Row(static_cast<std::int64_t>(r));
    const int endTier = row.GetInfo().nEndTier;
    for (int t = row.GetInfo().nFirstTier; t < endTier; ++t) {
      CTavoEntTier& tier = row.Tier(t);
      const SQmTierInfo& info = tier.GetInfo();
      if (info.dWeight == 0.0) continue;
      const double x = info.dCenterX;
      const double y = info.dCenterY;
      const double z = info.dCenterZ;
      double ax = 0.0;
      double ay = 0.0;
      double az = 0.0;
      if (formulas2018) {
        const double zPrime = z + rollAxisZ;
        const double xPrime = x + 0.45 * L;
        ax = LongAcc2018(bay, c, zPrime);
        ay = TransAcc2018(bay, c, xPrime, zPrime);
        az = VertAcc2018(bay, c, xPrime, y) - kGravity;
      } else {
        ax = LongAcc2015(bay, c, route, z);
        ay = TransAcc2015(bay, c, route, x, z);
        az = VertAcc2015(bay, c, route, x, y);
      }
      SQmOutputInfo& out = tier.Output();
      out.arrAccX[slot] = ax;
      out.arrAccY[slot] = ay;
      out.arrAccZ[slot] = az;
    }
  }

  MirrorVerticalAcc(bay, c);
}

void MirrorVerticalAcc(int bay, int c) {
  CTavoEntBay& bayNode = theShip().Bay(bay);
  const std::size_t slot = CheckedCaseSlot(c);
  CheckMirrorRows(bayNode);
  const std::int64_t n = static_cast<std::int64_t>(bayNode.RowCount());
  for (std::int64_t i = 0; i < n / 2; ++i) {
    CTavoEntRow& rowI = bayNode.Row(i);
    CTavoEntRow& rowJ = bayNode.Row(n - 1 - i);
    const int endTier = rowI.GetInfo().nEndTier;
    for (int t = rowI.GetInfo().nFirstTier; t < endTier; ++t) {
      double& azI = rowI.Tier(t).Output().arrAccZ[slot];
      double& azJ = rowJ.Tier(t).Output().arrAccZ[slot];
      if (std::fabs(azJ) >= std::fabs(azI))
        azI = azJ;
      else
        azJ = azI;
    }
  }
}

}  // namespace TavoCalc
