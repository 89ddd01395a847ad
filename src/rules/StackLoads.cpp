// Forces on the containers of a stack and their build-up down the stack.
#include "rules/StackLoads.h"

#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Platform.h>
#include <TavoCalcAPI/Records.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/Evaluation.h"
#include "geometry/Coordinates.h"
#include "model/IndexCheck.h"
#include "model/SmallBuffer.h"
#include "platform/CaseLoops.h"
#include "rules/LoadCases.h"
#include "rules/Motion.h"
#include "rules/Wind.h"

namespace TavoCalc {

const wchar_t* const kLongLashingMessage =
    L" Short(1 tier) lashing is need at the row with long(2 tier) lashing. ";

namespace {

constexpr int kLongLashKind = 2;
// Hold containers shorter than this carry their own share of the racking.
constexpr double kShortContainerLength = 7.0;
// Hold containers longer than this lean on the cell guides.
constexpr double kLongContainerLength = 10.0;

bool IsLongLashed(const CTavoEntTier& tier) {
  return tier.Corner(0).GetLashInfo().nLashKind == kLongLashKind &&
         tier.Corner(1).GetLashInfo().nLashKind == kLongLashKind;
}

bool IsMidLengthInHold(bool onDeck, double length) {
  return !onDeck && length >= kShortContainerLength && length <= kLongContainerLength;
}

}  // namespace

bool PrepareRow(const CTavoEntBay& bayNode, CTavoEntRow& rowNode) {
  SQmRowInfo& info = rowNode.Info();
  info.nFirstTier = 0;
  info.nEndTier = 0;

  bool loadedMet = false;
  const std::size_t tierCount = rowNode.TierCount();
  for (std::size_t i = 0; i < tierCount; ++i) {
    const int t = static_cast<int>(i);
    CTavoEntTier& tier = rowNode.Tier(t);
    const bool loaded = tier.GetInfo().dWeight != 0.0;
    // Only the lowest loaded tier has the higher allowable corner load; a
    // mark left by an earlier stowage of the stack is cleared.
    const bool lowest = loaded && !loadedMet;
    tier.Info().bHighCornerLoad = lowest;
    if (lowest) {
      info.nFirstTier = t;
      loadedMet = true;
    }
    if (loaded) {
      info.nEndTier = t + 1;
    } else {
      for (int k = 0; k < 4; ++k) tier.Corner(k).Lash().Init();
    }
  }

  if (info.nFirstTier == 0 && info.nEndTier == 0) return true;
  if (bayNode.GetInfo().bOnDeck) return true;

  info.bMixedLength = false;
  if (rowNode.Tier(info.nFirstTier).GetInfo().dConLength < kLongContainerLength &&
      rowNode.Tier(info.nEndTier - 1).GetInfo().dConLength > kLongContainerLength)
    info.bMixedLength = true;
  return true;
}

bool PrepareBay(CTavoEntBay& bayNode) {
  bool allPrepared = true;
  const std::size_t rowCount = bayNode.RowCount();
  for (std::size_t r = 0; r < rowCount; ++r) {
    if (!PrepareRow(bayNode, bayNode.Row(static_cast<std::int64_t>(r)))) allPrepared = false;
  }
  return allPrepared;
}

bool RowPassesLongLashingRule(const CTavoEntRow& rowNode) {
  const int first = rowNode.GetInfo().nFirstTier;
  const int end = rowNode.GetInfo().nEndTier;
  if (end <= first) return true;
  for (int t = first; t < end; ++t) {
    if (!IsLongLashed(rowNode.Tier(t))) return true;
  }
  return first == 0;
}

void CheckLowestTierUnmarked(const CTavoEntRow& rowNode) {
  if (rowNode.TierCount() == 0) return;
  for (int k = 0; k < 4; ++k) {
    // The lashing would belong to the tier below the stack, which does not
    // exist: the error names that tier.
    if (rowNode.Tier(0).Corner(k).GetPointInfo().dW == 1.0)
      ThrowIndexOutOfRange(-1, rowNode.TierCount(), "tier");
  }
}

bool SetRowLashStates(CTavoEntRow& rowNode) {
  const auto tiers = static_cast<std::int64_t>(rowNode.TierCount());
  for (std::int64_t t = 0; t < tiers; ++t) rowNode.Tier(t).Info().nLashState = 0;
  bool marked = false;
  // A lashing that ends at a corner of tier t belongs to tier t - 1.
  for (std::int64_t t = 0; t < tiers; ++t) {
    for (int k = 0; k < 4; ++k) {
      if (rowNode.Tier(t).Corner(k).GetPointInfo().dW != 1.0) continue;
      // On the lowest tier it would belong to the tier below the stack.
      if (t == 0) ThrowIndexOutOfRange(-1, rowNode.TierCount(), "tier");
      marked = true;
      CTavoEntTier& below = rowNode.Tier(t - 1);
      const bool noLowerLashing =
          below.Corner(0).GetLashInfo().bLashC == 0 && below.Corner(1).GetLashInfo().bLashC == 0;
      const int kindCode = below.Corner(k).GetLashInfo().nLashKind != kLongLashKind ? 10 : 20;
      below.Info().nLashState = kindCode + (noLowerLashing ? 1 : 2);
    }
  }
  return marked;
}

bool LashingArrangementPasses(CTavoEntBay& bayNode) {
  SQmBayInfo& bayInfo = bayNode.Info();
  const std::size_t rowCount = bayNode.RowCount();

  for (std::size_t r = 0; r < rowCount; ++r)
    CheckLowestTierUnmarked(bayNode.Row(static_cast<std::int64_t>(r)));

  bayInfo.bUnlashed = 1;
  for (std::size_t r = 0; r < rowCount; ++r) {
    if (SetRowLashStates(bayNode.Row(static_cast<std::int64_t>(r)))) bayInfo.bUnlashed = 0;
  }

  if (bayInfo.bUnlashed == 1) return true;

  for (std::size_t r = 0; r < rowCount; ++r) {
    if (!RowPassesLongLashingRule(bayNode.Row(static_cast<std::int64_t>(r)))) return false;
  }
  return true;
}

std::vector<RowView> ViewLoadedRows(CTavoEntBay& bayNode, int ruleEdition) {
  std::vector<RowView> rows;
  const std::size_t rowCount = bayNode.RowCount();
  rows.reserve(rowCount);
  for (std::size_t r = 0; r < rowCount; ++r) {
    CTavoEntRow& rowNode = bayNode.Row(static_cast<std::int64_t>(r));
    if (rowNode.GetInfo().nEndTier != 0) rows.emplace_back(bayNode, rowNode, ruleEdition);
  }
  return rows;
}

void BuildBayStackLoads(const std::vector<RowView>& rows) {
  for (const RowView& row : rows) BuildRowStackLoads(row);
}

void BuildRowStackLoads(const RowView& stack) {
  const int caseCount = TavoCatalog::CaseCount(CheckedRuleEdition());
  // No step of a case reads what another case writes, so every step is
  // taken for all cases before the next step.
  CalcContainerEndForcesOfCases(stack, caseCount);
  CalcWindForceOfCases(stack, caseCount);
  CalcStackForcesOfCases(stack, caseCount);
}

namespace {

// The end forces of cases from .. to - 1, for each instruction set; internal
// to this file together with the choice between the versions.
TAVO_CASE_LOOPS void ContainerEndForcesOfCases(const RowView& stack, int from, int to) {
  const CTavoEntBay& bayNode = stack.BayNode();
  const CTavoEntRow& rowNode = stack.Row();
  const std::size_t end = to > from ? CheckedCaseSlot(to - 1) + 1 : 0;
  const std::size_t begin = to > from ? static_cast<std::size_t>(from) : 0;
  const bool onDeck = bayNode.GetInfo().bOnDeck != 0;
  const bool mixedLength = rowNode.GetInfo().bMixedLength;

  const int endTier = rowNode.GetInfo().nEndTier;
  for (int t = rowNode.GetInfo().nFirstTier; t < endTier; ++t) {
    CTavoEntTier& tier = stack.Tier(t);
    const SQmTierInfo& info = tier.GetInfo();
    const double length = info.dConLength;
    if (IsMidLengthInHold(onDeck, length)) continue;

    SQmOutputInfo& out = tier.Output();
    const double w = info.dWeight;
    if (onDeck || length < kShortContainerLength) {
      const double share = onDeck ? 0.5 : (mixedLength ? 0.25 : 0.35);
      for (std::size_t s = begin; s < end; ++s)
        out.arrTransverseInertiaForce[s] = std::fabs(share * out.arrAccY[s] * w);
    } else {
      for (std::size_t s = begin; s < end; ++s) out.arrTransverseInertiaForce[s] = 0.0;
    }
    for (std::size_t s = begin; s < end; ++s) out.arrVerticalForce[s] = 0.25 * out.arrAccZ[s] * w;
    for (std::size_t s = begin; s < end; ++s)
      out.arrLongitudinalInertiaForce[s] = std::fabs(0.5 * out.arrAccX[s] * w);
  }
}

}  // namespace

void CalcContainerEndForcesOfCases(const RowView& stack, int cases) {
  ContainerEndForcesOfCases(stack, 0, cases);
}

void CalcContainerEndForces(const RowView& stack, int c) {
  CheckedCaseSlot(c);
  ContainerEndForcesOfCases(stack, c, c + 1);
}

namespace {

// The stack forces of cases from .. to - 1, for each instruction set;
// internal to this file together with the choice between the versions.
TAVO_CASE_LOOPS void StackForcesOfCases(const RowView& tiers, int from, int to) {
  const CTavoEntBay& bayNode = tiers.BayNode();
  const CTavoEntRow& rowNode = tiers.Row();
  const std::size_t n = to > from ? CheckedCaseSlot(to - 1) + 1 : 0;
  const std::size_t b = to > from ? static_cast<std::size_t>(from) : 0;
  const double k = GetCogHeightRatio();
  const bool onDeck = bayNode.GetInfo().bOnDeck != 0;
  const int first = rowNode.GetInfo().nFirstTier;
  const int top = rowNode.GetInfo().nEndTier - 1;

  // Each step is taken for every case before the next step; every sum of a
  // case is accumulated in the same order as for that case alone.
  // 1. Forces carried at the top of each container.
  for (int t = first; t <= top; ++t) {
    SQmOutputInfo& o = tiers.Out(t);
    if (t < top) {
      const SQmOutputInfo& above = tiers.Out(t + 1);
      for (std::size_t s = b; s < n; ++s)
        o.arrTransverseForce[s] = k * o.arrTransverseInertiaForce[s] +
                                  (1.0 - k) * above.arrTransverseInertiaForce[s] +
                                  0.5 * (o.arrWindForce[s] + above.arrWindForce[s]);
      for (std::size_t s = b; s < n; ++s)
        o.arrLongitudinalTopForce[s] =
            k * o.arrLongitudinalInertiaForce[s] + (1.0 - k) * above.arrLongitudinalInertiaForce[s];
    } else {
      for (std::size_t s = b; s < n; ++s)
        o.arrTransverseForce[s] = k * o.arrTransverseInertiaForce[s] + 0.5 * o.arrWindForce[s];
      for (std::size_t s = b; s < n; ++s) o.arrLongitudinalTopForce[s] = k * o.arrLongitudinalInertiaForce[s];
    }
  }

  // 2. Racking and shear, written from the top down; every sum runs upwards.
  for (int t = top; t >= first; --t) {
    SQmOutputInfo& o = tiers.Out(t);
    // Sums of the cases of the range; only their slots are written and read.
    double racking[kTavoCaseSlots];
    for (std::size_t s = b; s < n; ++s) racking[s] = 0.0;
    for (int u = t; u <= top; ++u) {
      const SQmOutputInfo& ou = tiers.Out(u);
      for (std::size_t s = b; s < n; ++s) racking[s] += ou.arrTransverseForce[s];
    }
    if (onDeck) {
      double transverse[kTavoCaseSlots];
      for (std::size_t s = b; s < n; ++s) transverse[s] = 0.0;
      double longitudinal[kTavoCaseSlots];
      for (std::size_t s = b; s < n; ++s) longitudinal[s] = 0.0;
      for (int u = t; u <= top; ++u) {
        const SQmOutputInfo& ou = tiers.Out(u);
        for (std::size_t s = b; s < n; ++s)
          transverse[s] += ou.arrTransverseInertiaForce[s] + ou.arrWindForce[s];
        for (std::size_t s = b; s < n; ++s) longitudinal[s] += ou.arrLongitudinalInertiaForce[s];
      }
      for (std::size_t s = b; s < n; ++s) {
        o.arrRackingForce[s] = racking[s];
        o.arrTransverseShear[s] = 0.55 * transverse[s];
        o.arrLongitudinalForce[s] = 0.55 * longitudinal[s];
        o.arrShearForce[s] = std::sqrt(o.arrTransverseShear[s] * o.arrTransverseShear[s] +
                                       o.arrLongitudinalForce[s] * o.arrLongitudinalForce[s]);
      }
    } else {
      const double length = tiers.Info(t).dConLength;
      if (length < kShortContainerLength) {
        for (std::size_t s = b; s < n; ++s) o.arrRackingForce[s] = racking[s];
      } else if (length > kLongContainerLength) {
        for (std::size_t s = b; s < n; ++s) o.arrRackingForce[s] = 0.0;
      }
      for (std::size_t s = b; s < n; ++s) {
        o.arrShearForce[s] = 0.0;
        o.arrTransverseShear[s] = 0.0;
        o.arrLongitudinalForce[s] = 0.0;
      }
    }
  }

  // 3. Corner-post loads: the vertical forces from d upwards and the
  // overturning moment of the transverse forces about the bottom of d.
  for (int d = first; d <= top; ++d) {
    // Both sums of a case run upwards from d, the vertical one and the
    // overturning one, each in its own loop over the cases.
    double vertical[kTavoCaseSlots];
    for (std::size_t s = b; s < n; ++s) vertical[s] = 0.0;
    double overturning[kTavoCaseSlots];
    for (std::size_t s = b; s < n; ++s) overturning[s] = 0.0;
    double height = 0.0;
    for (int j = d; j <= top; ++j) {
      const SQmOutputInfo& oj = tiers.Out(j);
      for (std::size_t s = b; s < n; ++s) vertical[s] += oj.arrVerticalForce[s];
      height += tiers.At(j).level;
      const double lever = tiers.At(j).lever;
      for (std::size_t s = b; s < n; ++s) overturning[s] += oj.arrTransverseForce[s] * height / lever;
    }
    SQmOutputInfo& o = tiers.Out(d);
    if (onDeck) {
      for (std::size_t s = b; s < n; ++s) {
        o.arrCornerLoadBottom[s] = vertical[s] - overturning[s];
        o.arrLiftingForce[s] = vertical[s] + overturning[s];
      }
    } else {
      const double length = tiers.Info(d).dConLength;
      if (length < kShortContainerLength || length > kLongContainerLength) {
        for (std::size_t s = b; s < n; ++s) o.arrCornerLoadBottom[s] = vertical[s];
      }
      for (std::size_t s = b; s < n; ++s) o.arrLiftingForce[s] = 0.0;
    }
  }

  // 4. The corner load at the top of a container is the bottom load of the
  // container above.
  for (int t = first; t < top; ++t) {
    const SQmOutputInfo& above = tiers.Out(t + 1);
    SQmOutputInfo& o = tiers.Out(t);
    for (std::size_t s = b; s < n; ++s) o.arrCornerLoadTop[s] = above.arrCornerLoadBottom[s];
  }

  // 5. Unlashed utilisation ratios of every loaded tier, in ascending order.
  for (int t = first; t <= top; ++t)
    ComputeUnlashedRatiosOfCases(bayNode.GetInfo(), rowNode, tiers.Tier(t), t, CaseRange{b, n});
}

}  // namespace

void CalcStackForcesOfCases(const RowView& stack, int cases) { StackForcesOfCases(stack, 0, cases); }

void CalcStackForces(const RowView& stack, int c) {
  CheckedCaseSlot(c);
  CheckedRuleEdition();
  StackForcesOfCases(stack, c, c + 1);
}

}  // namespace TavoCalc
