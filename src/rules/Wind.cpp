// Wind levels of the container positions and the wind force on them.
#include "rules/Wind.h"

#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Platform.h>
#include <TavoCalcAPI/Records.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "geometry/Coordinates.h"
#include "model/IndexCheck.h"
#include "platform/CaseLoops.h"
#include "rules/LoadCases.h"
#include "rules/Motion.h"

namespace TavoCalc {

namespace {

// Direction factor of the wind force: the sign of the case's sway and its
// share of the beam wind.
constexpr std::array<double, 24> kDirection2015 = {0.0,  0.0,  0.0,  0.0,  -0.5, -0.5, 0.5,  0.5,
                                                   1.0,  1.0,  -1.0, -1.0, -0.5, -0.5, 0.5,  0.5,
                                                   -1.0, -1.0, 1.0,  1.0,  0.5,  0.5,  -0.5, -0.5};
constexpr std::array<double, 24> kDirection2018 = {0.0,  0.0,  0.0,  0.0,  -0.5, -0.5, 0.5,  0.5,
                                                   1.0,  1.0,  -1.0, -1.0, -0.5, 0.5,  0.5,  -0.5,
                                                   -1.0, -1.0, 1.0,  1.0,  0.5,  0.5,  -0.5, -0.5};
constexpr std::array<double, 6> kDirection2018Six = {1.0, -1.0, -1.0, 1.0, 0.5, -0.5};

// Force coefficients of the 2015 and of the later rules.
constexpr double kWindCoefficient2015 = 8.25;
constexpr double kWindCoefficient2018 = 7.33;
// Square of the design wind speed, (m/s)².
constexpr double kWindSpeedSquared = 1296.0;

template <std::size_t N>
double FindDirection(const std::array<double, N>& table, int c) {
  if (c < 0 || c >= static_cast<int>(N)) return 0.0;
  return table[static_cast<std::size_t>(c)];
}

double DirectionFactor(int edition, int c) {
  if (edition == 0) return FindDirection(kDirection2015, c);
  if (UsesSixCaseSet(edition)) return FindDirection(kDirection2018Six, c);
  return FindDirection(kDirection2018, c);
}

double RollSign(int edition, int c) {
  if (edition == 0) return LoadCaseFactors2015(c).ey;
  return LoadCaseFactors2018(edition, c).hSin;
}

double RatioFactor(int edition, int windRatio) {
  if (edition == 0) return 1.0;
  if (windRatio == WindType::Percent80) return 0.8;
  if (windRatio == WindType::Percent50) return 0.5;
  return 1.0;
}

// Roll angle of the wind step. The later editions take the roll period of
// the 2015 formulas here. Both values are stored in the bay.
double WindRollAngle(CTavoEntBay& bay, int edition) {
  SQmBayInfo& info = bay.Info();
  const int route = info.nServiceRoute;
  if (edition == 0) return RollAngle2015(info, route);
  const double breadth = theShip().GetInfo().dBreadth;
  const double period = RollPeriod2015(info);
  const double angle = RollAngle2018(RouteRollFactor(route, breadth), period, breadth);
  info.dRollAngle = angle;
  return angle;
}

}  // namespace

double WindMidHeight(const CTavoEntBay& bay, int row, int tier) {
  const SQmTierInfo& info = bay.Row(row).Tier(tier).GetInfo();
  return info.dCenterZ + (0.5 - GetCogHeightRatio()) * info.dConHeight;
}

double WindTopLevel(const CTavoEntBay& bay, int row, int tier) {
  const SQmTierInfo& info = bay.Row(row).Tier(tier).GetInfo();
  return info.dCenterZ + (1.0 - GetCogHeightRatio()) * info.dConHeight;
}

double StackTopLevel(const CTavoEntBay& bay, int row) {
  const SQmRowInfo& rowInfo = bay.Row(row).GetInfo();
  if (rowInfo.nEndTier == 0) return rowInfo.dBaseZ - bay.GetInfo().dRollAxisZ;
  return WindTopLevel(bay, row, rowInfo.nEndTier - 1);
}

namespace {

// The wind forces of cases from .. to - 1, for each instruction set; internal
// to this file together with the choice between the versions.
TAVO_CASE_LOOPS void WindForceOfCases(const RowView& stack, int from, int to) {
  const CTavoEntBay& bayNode = stack.BayNode();
  const CTavoEntRow& rowNode = stack.Row();
  const std::size_t n = to > from ? CheckedCaseSlot(to - 1) + 1 : 0;
  const std::size_t b = to > from ? static_cast<std::size_t>(from) : 0;
  const int edition = CheckedRuleEdition();
  const bool onDeck = bayNode.GetInfo().bOnDeck != 0;
  const double coefficient = edition == 0 ? kWindCoefficient2015 : kWindCoefficient2018;
  const int first = rowNode.GetInfo().nFirstTier;
  const int end = rowNode.GetInfo().nEndTier;

  bool anyWind = false;
  for (int t = first; t < end; ++t) anyWind = anyWind || (onDeck && stack.Tier(t).GetInfo().nWindRatio != 0);

  // The roll term of every case is the same for every container of the row;
  // it is taken (and the bay's roll values stored, the same for every case)
  // when a container of the row catches the wind. Cases of the same roll
  // sign share one cosine.
  std::array<double, kTavoCaseSlots> direction{};
  std::array<double, kTavoCaseSlots> heel{};
  if (anyWind && n > b) {
    const double rollAngle = WindRollAngle(stack.BayNode(), edition);
    std::array<double, kTavoCaseSlots> signs{};
    std::array<double, kTavoCaseSlots> heels{};
    std::size_t distinct = 0;
    for (std::size_t s = b; s < n; ++s) {
      const int c = static_cast<int>(s);
      const double sign = RollSign(edition, c);
      direction[s] = DirectionFactor(edition, c);
      std::size_t i = 0;
      while (i < distinct && std::memcmp(&signs[i], &sign, sizeof sign) != 0) ++i;
      if (i == distinct) {
        signs[i] = sign;
        heels[i] = std::cos(sign * rollAngle * kDegToRad);
        ++distinct;
      }
      heel[s] = heels[i];
    }
  }

  for (int t = first; t < end; ++t) {
    CTavoEntTier& tier = stack.Tier(t);
    SQmOutputInfo& out = tier.Output();
    const SQmTierInfo& info = tier.GetInfo();
    if (!onDeck || info.nWindRatio == 0) {
      for (std::size_t s = b; s < n; ++s) out.arrWindForce[s] = 0.0;
      continue;
    }
    const double scaled = coefficient * RatioFactor(edition, info.nWindRatio);
    const double height = info.dConHeight;
    const double length = info.dConLength;
    for (std::size_t s = b; s < n; ++s) {
      const double force = scaled * direction[s] * height * length * kWindSpeedSquared * heel[s] * 1e-4 * 0.5;
      out.arrWindForceSigned[s] = force;
      out.arrWindForce[s] = std::fabs(force);
    }
  }
}

}  // namespace

void CalcWindForceOfCases(const RowView& stack, int cases) { WindForceOfCases(stack, 0, cases); }

void CalcWindForce(const RowView& stack, int c) {
  CheckedCaseSlot(c);
  CheckedRuleEdition();
  WindForceOfCases(stack, c, c + 1);
}

}  // namespace TavoCalc
