// Rule load cases and the accelerations of every loaded container position.
#include "rules/LoadCases.h"

#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Platform.h>
#include <TavoCalcAPI/Records.h>
#include <TavoCalcAPI/Rule.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

namespace {

// The terms of a load case's accelerations that are the same at every
// container position of the bay, in the order the formulas combine them.
// Computing the 2015 terms stores the bay's roll and pitch values, as the
// motion functions do on every call.
struct LongTerms2015 {
  double pitch;    // f.ex * pitch angle * (pitch frequency)², times the lever
  double surge;    // f.surge * surge acceleration
  double gravity;  // gravity component of the pitch angle
  double rollAxisZ;
  double om;
};

struct TransTerms2015 {
  double gravity;  // gravity component of the roll angle
  double sway;     // f.sway
  double swayAcc;
  double roll;  // f.roll
  double rollAngle;
  double omega2;  // (roll frequency)²
  double rollAxisZ;
  double om;
};

struct VertTerms2015 {
  double heave;  // f.heave * heave acceleration
  double roll;   // f.roll * roll angle * (roll frequency)², times |y|
  double ex;     // f.ex
  double pitch;  // pitch factor of the vertical pitch acceleration
};

// The bay's motion values that every load case of the 2015 formulas
// combines with its own factors. Taking them stores the bay's roll and pitch
// values.
struct Motion2015 {
  double pitchAngle;
  double pitchOmega;  // 2 pi / pitch period
  double rollAngle;
  double rollOmega;  // 2 pi / roll period
  double surgeAcc;
  double swayAcc;
  double heaveAcc;
  double pitchVertFactor;  // PitchVertAccFactor2015
  double rollAxisZ;
  double om;
};

Motion2015 MakeMotion2015(SQmBayInfo& bay, int route) {
  const SQmShipInfo& ship = Ship();
  Motion2015 m;
  m.pitchAngle = PitchAngle2015(bay, route);
  m.pitchOmega = kTwoPi / PitchPeriod2015(bay);
  m.rollAngle = RollAngle2015(bay, route);
  m.rollOmega = kTwoPi / RollPeriod2015(bay);
  m.surgeAcc = SurgeAcc2015();
  m.swayAcc = SwayAcc2015();
  m.heaveAcc = HeaveAcc2015(route);
  m.pitchVertFactor = PitchVertAccFactor2015(bay, route);
  m.rollAxisZ = bay.dRollAxisZ;
  m.om = TavoInterface::Rule::_2015::GetOm(ship.dDepth, ship.dDraught);
  return m;
}

LongTerms2015 MakeLongTerms2015(const Motion2015& m, const CaseFactors2015& f) {
  const double omega = m.pitchOmega;
  LongTerms2015 t;
  t.pitch = f.ex * m.pitchAngle * kDegToRad * (omega * omega);
  t.surge = f.surge * m.surgeAcc;
  t.gravity = kGravity * std::sin(f.pitch * m.pitchAngle * kDegToRad);
  t.rollAxisZ = m.rollAxisZ;
  t.om = m.om;
  return t;
}

TransTerms2015 MakeTransTerms2015(const Motion2015& m, const CaseFactors2015& f) {
  const double omega = m.rollOmega;
  TransTerms2015 t;
  t.rollAngle = m.rollAngle;
  t.gravity = kGravity * std::sin(f.ey * t.rollAngle * kDegToRad);
  t.sway = f.sway;
  t.swayAcc = m.swayAcc;
  t.roll = f.roll;
  t.omega2 = omega * omega;
  t.rollAxisZ = m.rollAxisZ;
  t.om = m.om;
  return t;
}

VertTerms2015 MakeVertTerms2015(const Motion2015& m, const CaseFactors2015& f) {
  const double omega = m.rollOmega;
  VertTerms2015 t;
  t.heave = f.heave * m.heaveAcc;
  t.roll = f.roll * m.rollAngle * kDegToRad * (omega * omega);
  t.ex = f.ex;
  t.pitch = m.pitchVertFactor;
  return t;
}

// Lever of the 2015 roll axis, as RollLever2015 computes it.
double Lever2015(double z, double rollAxisZ, double om) { return z + rollAxisZ - om; }

// The accelerations at a position given by its roll-axis lever (and, for
// the vertical one, |y| and the pitch lever), which all cases share.
double LongAcc2015AtLever(const LongTerms2015& t, double lever) {
  return t.pitch * lever + t.surge - t.gravity;
}

double TransAcc2015AtLever(const TransTerms2015& t, double kY, double lever) {
  return t.gravity + kY * t.sway * t.swayAcc - kY * t.roll * t.rollAngle * kDegToRad * t.omega2 * lever;
}

double VertAcc2015AtLever(const VertTerms2015& t, double kZ, double absY, double pitchLever) {
  return -kGravity + kZ * (t.heave + t.roll * absY - t.ex * (t.pitch * pitchLever));
}

double LongAcc2015(const LongTerms2015& t, double z) {
  return LongAcc2015AtLever(t, Lever2015(z, t.rollAxisZ, t.om));
}

double TransAcc2015(const TransTerms2015& t, double kY, double z) {
  return TransAcc2015AtLever(t, kY, Lever2015(z, t.rollAxisZ, t.om));
}

double VertAcc2015(const VertTerms2015& t, double kZ, double x, double y) {
  return VertAcc2015AtLever(t, kZ, std::fabs(y), PitchVertAccLever2015(x));
}

// The 2018 terms read the roll and pitch values stored in the bay; none is
// true when a value they need is 0 and the acceleration is 0.
struct LongTerms2018 {
  bool none;
  double constant;  // surge and gravity components
  double pitch;     // f.gPitch * pitch angular acceleration, times the lever
  double rollAxis;  // height of the 2018 roll axis
};

struct TransTerms2018 {
  bool none;
  double gravity;  // gravity component of the roll angle
  double sway;     // f.hSway
  double swayAcc;
  double roll;  // f.hRoll
  double rollAcc;
  double rollAxis;
};

struct VertTerms2018 {
  bool none;
  double heave;  // f.vHeave * heave acceleration
  double roll;   // f.vRoll * roll angular acceleration, times |y|
  double pitch;  // f.vPitch * pitch angular acceleration, times the lever
  double length;
};

// The bay's motion values that every load case of the 2018 formulas
// combines with its own factors, from the roll and pitch values stored in the
// bay. A family of terms is none when a value it needs is 0.
struct Motion2018 {
  bool pitchNone;
  bool rollNone;
  double sinPitch;  // of the pitch angle
  double sinRoll;   // of the roll angle
  double pitchAcc;  // pitch angular acceleration
  double rollAcc;   // roll angular acceleration
  double surgeAcc;
  double swayAcc;
  double heaveAcc;
  double rollAxis;  // height of the 2018 roll axis
  double length;
};

Motion2018 MakeMotion2018(const SQmBayInfo& info) {
  const double rollAngle = info.dRollAngle;
  const double rollPeriod = info.dRollPeriod;
  const double pitchAngle = info.dPitchAngle;
  const double pitchPeriod = info.dPitchPeriod;
  Motion2018 m;
  m.pitchNone = pitchAngle == 0.0 || pitchPeriod == 0.0;
  m.rollNone = rollAngle == 0.0 || rollPeriod == 0.0;
  m.length = Ship().dLength;
  m.sinPitch = std::sin(pitchAngle * kDegToRad);
  m.sinRoll = std::sin(rollAngle * kDegToRad);
  m.pitchAcc = PitchAngularAcc2018(m.length, pitchAngle, pitchPeriod);
  m.rollAcc = AngularAcc(rollAngle, rollPeriod);
  m.surgeAcc = SurgeAcc2018();
  m.swayAcc = SwayAcc2018();
  m.heaveAcc = HeaveAcc2018(info.nServiceRoute);
  m.rollAxis = Roll2018AxisHeight();
  return m;
}

LongTerms2018 MakeLongTerms2018(const Motion2018& m, const CaseFactors2018& f) {
  LongTerms2018 t{};
  t.none = m.pitchNone;
  if (t.none) return t;
  t.constant = f.gSurge * m.surgeAcc - f.gSin * kGravity * m.sinPitch;
  t.pitch = f.gPitch * m.pitchAcc;
  t.rollAxis = m.rollAxis;
  return t;
}

TransTerms2018 MakeTransTerms2018(const Motion2018& m, const CaseFactors2018& f) {
  TransTerms2018 t{};
  t.none = m.rollNone;
  if (t.none) return t;
  t.gravity = f.hSin * kGravity * m.sinRoll;
  t.sway = f.hSway;
  t.swayAcc = m.swayAcc;
  t.roll = f.hRoll;
  t.rollAcc = m.rollAcc;
  t.rollAxis = m.rollAxis;
  return t;
}

VertTerms2018 MakeVertTerms2018(const Motion2018& m, const CaseFactors2018& f) {
  VertTerms2018 t{};
  t.none = m.rollNone || m.pitchNone;
  if (t.none) return t;
  t.length = m.length;
  t.heave = f.vHeave * m.heaveAcc;
  t.roll = f.vRoll * m.rollAcc;
  t.pitch = f.vPitch * m.pitchAcc;
  return t;
}

double LongAcc2018(const LongTerms2018& t, double zPrime) {
  if (t.none) return 0.0;
  return t.constant + t.pitch * (zPrime - t.rollAxis);
}

double TransAcc2018(const TransTerms2018& t, double kY, double zPrime) {
  if (t.none) return 0.0;
  return t.gravity + kY * t.sway * t.swayAcc - kY * t.roll * t.rollAcc * (zPrime - t.rollAxis);
}

// The vertical acceleration at a position given by |y| and its pitch lever
// x' - 0.45 L, which all cases share.
double VertAcc2018AtLever(const VertTerms2018& t, double kZ, double absY, double pitchLever) {
  if (t.none) return 0.0;
  return kZ * (t.heave + t.roll * absY - t.pitch * pitchLever);
}

double VertAcc2018(const VertTerms2018& t, double kZ, double xPrime, double y) {
  return VertAcc2018AtLever(t, kZ, std::fabs(y), xPrime - 0.45 * t.length);
}

// The position factors of the last longitudinal position asked for: most
// containers of a bay share a position, and the factors depend on it alone.
class PositionFactors {
 public:
  explicit PositionFactors(bool formulas2018) : m_formulas2018(formulas2018) {}

  // Factors at x (the 2015 formulas) or x' (the 2018 formulas).
  void At(const SQmBayInfo& bay, double x) {
    if (m_known && x == m_x) return;
    m_kY = m_formulas2018 ? TransPosFactor2018(x) : TransPosFactor2015(bay, x);
    m_kZ = m_formulas2018 ? VertPosFactor2018(x) : VertPosFactor2015(bay, x);
    m_x = x;
    m_known = true;
  }
  double kY() const { return m_kY; }
  double kZ() const { return m_kZ; }

 private:
  bool m_formulas2018;
  bool m_known = false;
  double m_x = 0.0;
  double m_kY = 0.0;
  double m_kZ = 0.0;
};

}  // namespace

double LongAcc2015(CTavoEntBay& bayNode, int c, int route, double z) {
  return LongAcc2015(MakeLongTerms2015(MakeMotion2015(bayNode.Info(), route), LoadCaseFactors2015(c)), z);
}

double TransAcc2015(CTavoEntBay& bayNode, int c, int route, double x, double z) {
  const TransTerms2015 terms =
      MakeTransTerms2015(MakeMotion2015(bayNode.Info(), route), LoadCaseFactors2015(c));
  return TransAcc2015(terms, TransPosFactor2015(bayNode.GetInfo(), x), z);
}

double VertAcc2015(CTavoEntBay& bayNode, int c, int route, double x, double y) {
  const VertTerms2015 terms =
      MakeVertTerms2015(MakeMotion2015(bayNode.Info(), route), LoadCaseFactors2015(c));
  return VertAcc2015(terms, VertPosFactor2015(bayNode.GetInfo(), x), x, y);
}

double LongAcc2018(const CTavoEntBay& bayNode, int c, double zPrime) {
  const CaseFactors2018& f = LoadCaseFactors2018(Ship().nRuleEdition, c);
  return LongAcc2018(MakeLongTerms2018(MakeMotion2018(bayNode.GetInfo()), f), zPrime);
}

double TransAcc2018(const CTavoEntBay& bayNode, int c, double xPrime, double zPrime) {
  const CaseFactors2018& f = LoadCaseFactors2018(Ship().nRuleEdition, c);
  const TransTerms2018 terms = MakeTransTerms2018(MakeMotion2018(bayNode.GetInfo()), f);
  return TransAcc2018(terms, TransPosFactor2018(xPrime), zPrime);
}

double VertAcc2018(const CTavoEntBay& bayNode, int c, double xPrime, double y) {
  const CaseFactors2018& f = LoadCaseFactors2018(Ship().nRuleEdition, c);
  const VertTerms2018 terms = MakeVertTerms2018(MakeMotion2018(bayNode.GetInfo()), f);
  return VertAcc2018(terms, VertPosFactor2018(xPrime), xPrime, y);
}

namespace {

// The terms of one load case for every container position of the bay.
struct CaseTerms2015 {
  LongTerms2015 longitudinal;
  TransTerms2015 transverse;
  VertTerms2015 vertical;
};

struct CaseTerms2018 {
  LongTerms2018 longitudinal;
  TransTerms2018 transverse;
  VertTerms2018 vertical;
};

CaseTerms2015 MakeCaseTerms(const Motion2015& m, int c) {
  const CaseFactors2015& f = LoadCaseFactors2015(c);
  return {MakeLongTerms2015(m, f), MakeTransTerms2015(m, f), MakeVertTerms2015(m, f)};
}

CaseTerms2018 MakeCaseTerms(const Motion2018& m, int edition, int c) {
  const CaseFactors2018& f = LoadCaseFactors2018(edition, c);
  return {MakeLongTerms2018(m, f), MakeTransTerms2018(m, f), MakeVertTerms2018(m, f)};
}

// Row i and row n - 1 - i of every pair the selection takes, tier by tier
// over the loaded range of row i, for cases firstCase .. endCase - 1; the
// pairs have been checked.
void MirrorCases(CTavoEntBay& bayNode, int firstCase, int endCase, RowSelection rows) {
  const std::int64_t n = static_cast<std::int64_t>(bayNode.RowCount());
  for (std::int64_t i = 0; i < n / 2; ++i) {
    if (!rows.Takes(i, n)) continue;
    CTavoEntRow& rowI = bayNode.Row(i);
    CTavoEntRow& rowJ = bayNode.Row(n - 1 - i);
    const int endTier = rowI.GetInfo().nEndTier;
    for (int t = rowI.GetInfo().nFirstTier; t < endTier; ++t) {
      TavoCaseArray& accI = rowI.Tier(t).Output().arrAccZ;
      TavoCaseArray& accJ = rowJ.Tier(t).Output().arrAccZ;
      // Both rows take the larger one; chosen without branching, as the
      // winning row changes from case to case.
      for (int c = firstCase; c < endCase; ++c) {
        double& azI = accI[static_cast<std::size_t>(c)];
        double& azJ = accJ[static_cast<std::size_t>(c)];
        const double larger = std::fabs(azJ) >= std::fabs(azI) ? azJ : azI;
        azI = larger;
        azJ = larger;
      }
    }
  }
}

// Cases firstCase .. endCase - 1, each written as CalcLoadCase writes it. A
// case writes its own slot only, so the cases are taken side by side, tier
// by tier. Making a pass checks every index and takes the bay's motion
// values before the first acceleration is written; Compute then writes the
// positions of the rows it is given and equalises their pairs. A position's
// accelerations depend on the position alone and the mirroring on its pair
// alone, so the pairs may be computed in any order and at any time. With an
// imposed transverse acceleration, arrAccY takes that value in place of the
// computed one.
class LoadCasePass {
 public:
  LoadCasePass(CTavoEntBay& bayNode, int firstCase, int endCase, int route,
               std::optional<double> imposedTransAcc)
      : m_bayNode(bayNode), m_firstCase(firstCase), m_endCase(endCase), m_imposedTransAcc(imposedTransAcc) {
    for (int c = firstCase; c < endCase; ++c) CheckedCaseSlot(c);
    const int edition = CheckedRuleEdition();
    CheckMirrorRows(m_bayNode);
    // Whether the bay holds any loaded position at all decides on the motion
    // values. Every tier of every loaded range is looked up here, so that a
    // bad range raises before anything is written.
    bool bayLoaded = false;
    const std::size_t rowCount = m_bayNode.RowCount();
    for (std::size_t r = 0; r < rowCount; ++r) {
      CTavoEntRow& row = m_bayNode.Row(static_cast<std::int64_t>(r));
      const int endTier = row.GetInfo().nEndTier;
      for (int t = row.GetInfo().nFirstTier; t < endTier; ++t) {
        if (row.Tier(t).GetInfo().dWeight != 0.0) bayLoaded = true;
      }
    }

    m_formulas2018 = Uses2018Formulas(edition);
    if (m_formulas2018) CalcMotionParameters2018(m_bayNode.Info());
    // The 2015 motion values store the bay's roll and pitch values, which a
    // bay without a loaded position keeps as they are.
    if (bayLoaded) {
      if (m_formulas2018) {
        m_motion2018 = MakeMotion2018(m_bayNode.GetInfo());
        for (int c = firstCase; c < endCase; ++c)
          m_terms2018[static_cast<std::size_t>(c - firstCase)] =
              MakeCaseTerms(m_motion2018, Ship().nRuleEdition, c);
      } else {
        m_motion2015 = MakeMotion2015(m_bayNode.Info(), route);
        for (int c = firstCase; c < endCase; ++c)
          m_terms2015[static_cast<std::size_t>(c - firstCase)] = MakeCaseTerms(m_motion2015, c);
      }
    }
    m_length = Ship().dLength;
    m_rollAxisZ = m_bayNode.GetInfo().dRollAxisZ;
  }

  // The loaded positions of the selected rows, then the mirroring of their
  // pairs.
  void Compute(RowSelection rows) {
    PositionFactors factors(m_formulas2018);
    const std::size_t rowCount = m_bayNode.RowCount();
    for (std::size_t r = 0; r < rowCount; ++r) {
      if (!rows.Takes(static_cast<std::int64_t>(r), static_cast<std::int64_t>(rowCount))) continue;
      CTavoEntRow& row = m_bayNode.Row(static_cast<std::int64_t>(r));
      const int endTier = row.GetInfo().nEndTier;
      for (int t = row.GetInfo().nFirstTier; t < endTier; ++t) {
        CTavoEntTier& tier = row.Tier(t);
        if (tier.GetInfo().dWeight == 0.0) continue;
        ComputePosition(tier, factors);
      }
    }
    MirrorCases(m_bayNode, m_firstCase, m_endCase, rows);
  }

 private:
  void ComputePosition(CTavoEntTier& tier, PositionFactors& factors) const {
    const SQmTierInfo& info = tier.GetInfo();
    const double x = info.dCenterX;
    const double y = info.dCenterY;
    const double z = info.dCenterZ;
    SQmOutputInfo& out = tier.Output();
    if (m_formulas2018) {
      const double zPrime = z + m_rollAxisZ;
      const double xPrime = x + 0.45 * m_length;
      factors.At(m_bayNode.GetInfo(), xPrime);
      // What every case's vertical acceleration takes from the position.
      const double absY = std::fabs(y);
      const double pitchLever = xPrime - 0.45 * m_motion2018.length;
      for (int c = m_firstCase; c < m_endCase; ++c) {
        const CaseTerms2018& t = m_terms2018[static_cast<std::size_t>(c - m_firstCase)];
        const std::size_t slot = static_cast<std::size_t>(c);
        out.arrAccX[slot] = LongAcc2018(t.longitudinal, zPrime);
        out.arrAccY[slot] =
            m_imposedTransAcc ? *m_imposedTransAcc : TransAcc2018(t.transverse, factors.kY(), zPrime);
        out.arrAccZ[slot] = VertAcc2018AtLever(t.vertical, factors.kZ(), absY, pitchLever) - kGravity;
      }
    } else {
      factors.At(m_bayNode.GetInfo(), x);
      // What every case takes from the position.
      const double lever = Lever2015(z, m_motion2015.rollAxisZ, m_motion2015.om);
      const double absY = std::fabs(y);
      const double pitchLever = PitchVertAccLever2015(x);
      for (int c = m_firstCase; c < m_endCase; ++c) {
        const CaseTerms2015& t = m_terms2015[static_cast<std::size_t>(c - m_firstCase)];
        const std::size_t slot = static_cast<std::size_t>(c);
        out.arrAccX[slot] = LongAcc2015AtLever(t.longitudinal, lever);
        out.arrAccY[slot] =
            m_imposedTransAcc ? *m_imposedTransAcc : TransAcc2015AtLever(t.transverse, factors.kY(), lever);
        out.arrAccZ[slot] = VertAcc2015AtLever(t.vertical, factors.kZ(), absY, pitchLever);
      }
    }
  }

  CTavoEntBay& m_bayNode;
  int m_firstCase;
  int m_endCase;
  std::optional<double> m_imposedTransAcc;
  bool m_formulas2018 = false;
  Motion2015 m_motion2015{};
  Motion2018 m_motion2018{};
  std::array<CaseTerms2015, kTavoCaseSlots> m_terms2015{};
  std::array<CaseTerms2018, kTavoCaseSlots> m_terms2018{};
  double m_length = 0.0;
  double m_rollAxisZ = 0.0;
};

void CalcLoadCaseRange(CTavoEntBay& bayNode, int firstCase, int endCase, int route,
                       std::optional<double> imposedTransAcc, RowSelection rows = {}) {
  LoadCasePass(bayNode, firstCase, endCase, route, imposedTransAcc).Compute(rows);
}

}  // namespace

struct BayLoadCases::Pass : LoadCasePass {
  using LoadCasePass::LoadCasePass;
};

BayLoadCases::BayLoadCases(CTavoEntBay& bay, int caseCount, int route)
    : m_pass(std::make_unique<Pass>(bay, 0, caseCount, route, std::nullopt)) {}

BayLoadCases::~BayLoadCases() = default;

void BayLoadCases::ComputePair(std::int64_t row) {
  m_pass->Compute(RowSelection{RowSelection::Kind::Pair, row});
}

void CalcLoadCase(CTavoEntBay& bay, int c, int route) {
  CalcLoadCaseRange(bay, c, c + 1, route, std::nullopt);
}

void CalcLoadCases(CTavoEntBay& bay, int caseCount, int route) {
  CalcLoadCaseRange(bay, 0, caseCount, route, std::nullopt);
}

void CalcLoadCasesAtTransAcc(CTavoEntBay& bay, int caseCount, int route, double transAcc) {
  CalcLoadCaseRange(bay, 0, caseCount, route, transAcc);
}

void CalcLoadCasesAtTransAcc(CTavoEntBay& bay, int caseCount, int route, double transAcc, RowSelection rows) {
  CalcLoadCaseRange(bay, 0, caseCount, route, transAcc, rows);
}

void MirrorVerticalAcc(CTavoEntBay& bayNode, int c) {
  CheckedCaseSlot(c);
  CheckMirrorRows(bayNode);
  MirrorCases(bayNode, c, c + 1, RowSelection{});
}

}  // namespace TavoCalc
