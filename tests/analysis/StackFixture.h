// Hand-built stacks for the analysis tests: one bay of one row whose tiers,
// corner lashings and per-case loads are set directly in the model, the way
// the stack-load build-up leaves them. The loads are the simple functions of
// tier and case that reference/lashed_stack.py uses for the expected figures.
#pragma once

#include <TavoCalcAPI/Entities.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace TavoTest {

struct CornerPlan {
  int a = 0, b = 0, c = 0, d = 0;
  double ku = 0.0, kl = 0.0, angleUpper = 0.0, angleLower = 0.0;
  double rodE = 0.0, rodArea = 0.0, upperLength = 0.0;
};

// The rod of the cross-lashing tests (E, area, upper length).
struct Rod {
  double e = 0.0, area = 0.0, length = 0.0;
};
inline constexpr Rod kRod{98.0, 452.0, 3200.0};

inline CornerPlan LashA(double ku = 7.0, double kl = 5.0, double up = 42.0, double low = 60.0, int c = 0) {
  CornerPlan s;
  s.a = 1;
  s.c = c;
  s.ku = ku;
  s.kl = kl;
  s.angleUpper = up;
  s.angleLower = low;
  return s;
}

inline CornerPlan LashB(Rod rod = kRod) {
  CornerPlan s;
  s.b = 1;
  s.ku = 7.0;
  s.kl = 5.0;
  s.angleUpper = 42.0;
  s.angleLower = 60.0;
  s.rodE = rod.e;
  s.rodArea = rod.area;
  s.upperLength = rod.length;
  return s;
}

struct TierPlan {
  double weight;
  CornerPlan c0{};
  CornerPlan c1{};
};

// TF = (tf0 - tf1 t) s, TI = (ti0 - ti1 t) s, VF = -(vf0 + vf1 t)(2 - s) with
// s = 1 + 0.05 c.
struct LoadShape {
  double tf0 = 90.0, tf1 = 8.0, ti0 = 70.0, ti1 = 5.0, vf0 = 40.0, vf1 = 2.0;
};

struct StackPlan {
  std::vector<TierPlan> tiers;
  int first = 0;
  int end = 0;
  int edition = 0;
  double support = 0.0;
  int secondStage = 1;
  double maxLift = 0.0;
  LoadShape shape{};
};

inline void SetCorner(CTavoEntCorner& corner, const CornerPlan& s) {
  SQmLashInfo& l = corner.Lash();
  l.bLashA = s.a;
  l.bLashB = s.b;
  l.bLashC = s.c;
  l.bLashD = s.d;
  l.dKhUpper = s.ku;
  l.dKhLower = s.kl;
  l.dUpperAngle = s.angleUpper;
  l.dLowerAngle = s.angleLower;
  l.dRodE = s.rodE;
  l.dRodArea = s.rodArea;
  l.dUpperLength = s.upperLength;
}

// Writes the loads of every case slot 0..23 of the tiers first..end-1.
inline void MakeLoads(CTavoEntRow& row, int first, int end, const LoadShape& shape) {
  for (int c = 0; c < 24; ++c) {
    const double scale = 1.0 + 0.05 * c;
    for (int t = first; t < end; ++t) {
      SQmOutputInfo& o = row.Tier(t).Output();
      o.arrTransverseForce[c] = (shape.tf0 - shape.tf1 * t) * scale;
      o.arrTransverseInertiaForce[c] = (shape.ti0 - shape.ti1 * t) * scale;
      o.arrWindForce[c] = 6.0 * scale;
      o.arrLongitudinalForce[c] = (8.0 - 0.5 * t) * scale;
      o.arrVerticalForce[c] = -(shape.vf0 + shape.vf1 * t) * (2.0 - scale);
      o.arrCornerLoadBottom[c] = -(300.0 - 20.0 * t) * scale;
      o.arrLiftingForce[c] = (40.0 - 5.0 * t) * scale;
    }
    for (int t = first; t < end; ++t) {
      double sum = 0.0;
      for (int u = t; u < end; ++u) sum += row.Tier(u).GetOutput().arrTransverseForce[c];
      row.Tier(t).Output().arrRackingForce[c] = sum;
    }
  }
}

// Replaces the model by a ship with one deck bay holding the stack as row 0.
inline CTavoEntRow& BuildStack(const StackPlan& plan) {
  CTavoEntShip& ship = theShip();
  ship.Init();
  ship.Info().nRuleEdition = plan.edition;
  ship.Info().dLength = 300.0;
  ship.Info().dBreadth = 48.0;
  CTavoEntBay& bay = ship.AppendBay();
  bay.Info().dGM = 2.0;
  bay.Info().dLashSupportStiffness = plan.support;
  bay.Info().bSecondStage = plan.secondStage;
  bay.Info().dMaxLiftDisplacement = plan.maxLift;
  CTavoEntRow& row = bay.AppendRow();
  for (const TierPlan& t : plan.tiers) {
    CTavoEntTier& tier = row.AppendTier();
    SQmTierInfo& info = tier.Info();
    info.dWeight = t.weight;
    info.dConHeight = 2.591;
    info.dGapBelowTier = 0.0;
    info.dConWidth = 2.438;
    info.dRackStiffness1 = 3.5;
    info.dRackStiffness2 = 15.4;
    SetCorner(tier.Corner(0), t.c0);
    SetCorner(tier.Corner(1), t.c1);
  }
  row.Info().nFirstTier = plan.first;
  row.Info().nEndTier = plan.end;
  MakeLoads(row, plan.first, plan.end, plan.shape);
  return row;
}

// One expected value: tier, load case, result array, figure.
struct Expected {
  int tier;
  int c;
  TavoCaseArray SQmOutputInfo::*array;
  double value;
};

// Agreement to about 1e-9, relative to the size of the figure.
inline void ExpectFigures(const CTavoEntRow& row, const Expected* begin, const Expected* end) {
  for (const Expected* e = begin; e != end; ++e) {
    const double actual = (row.Tier(e->tier).GetOutput().*(e->array))[e->c];
    EXPECT_NEAR(actual, e->value, 1e-9 * std::max(1.0, std::fabs(e->value)))
        << "tier " << e->tier << " case " << e->c;
  }
}

template <std::size_t N>
void ExpectFigures(const CTavoEntRow& row, const Expected (&table)[N]) {
  ExpectFigures(row, table, table + N);
}

// Short names of the result arrays used in the tables of expected figures.
inline constexpr auto UF1 = &SQmOutputInfo::arrUpperLashForceEnd1;
inline constexpr auto LF1 = &SQmOutputInfo::arrLowerLashForceEnd1;
inline constexpr auto UF2 = &SQmOutputInfo::arrUpperLashForceEnd2;
inline constexpr auto LF2 = &SQmOutputInfo::arrLowerLashForceEnd2;
inline constexpr auto UH2 = &SQmOutputInfo::arrUpperLashHorizontalEnd2;
inline constexpr auto UV1 = &SQmOutputInfo::arrUpperLashVerticalEnd1;
inline constexpr auto UV2 = &SQmOutputInfo::arrUpperLashVerticalEnd2;
inline constexpr auto LH2 = &SQmOutputInfo::arrLowerLashHorizontalEnd2;
inline constexpr auto LV2 = &SQmOutputInfo::arrLowerLashVerticalEnd2;
inline constexpr auto RF1 = &SQmOutputInfo::arrRackingForceEnd1;
inline constexpr auto RF2 = &SQmOutputInfo::arrRackingForceEnd2;
inline constexpr auto SF1 = &SQmOutputInfo::arrShearForceEnd1;
inline constexpr auto SF2 = &SQmOutputInfo::arrShearForceEnd2;
inline constexpr auto CLB1 = &SQmOutputInfo::arrCornerLoadBottomEnd1;
inline constexpr auto CLB2 = &SQmOutputInfo::arrCornerLoadBottomEnd2;
inline constexpr auto CLT1 = &SQmOutputInfo::arrCornerLoadTopEnd1;
inline constexpr auto CLT2 = &SQmOutputInfo::arrCornerLoadTopEnd2;
inline constexpr auto LIFT1 = &SQmOutputInfo::arrLiftingForceEnd1;
inline constexpr auto LIFT2 = &SQmOutputInfo::arrLiftingForceEnd2;

}  // namespace TavoTest
