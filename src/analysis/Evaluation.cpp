/*
 * Turns the forces stored in a tier's results into utilisation ratios, then condenses the load
 * cases into totals, governing cases and summary ratios. The ratio functions fill the slots of
 * single cases and may be called case by case or over a range. EvaluateTier then reads those slots
 * and writes the slot after the last case, so forces and ratios of every case must be in place
 * before it runs. EvaluateRow applies it to the loaded tiers of a stack and carries their highest
 * ratios up to the row. The tables of member pointers decide which arrays take part, and
 * ClearEvaluatedFields walks the same tables to undo the evaluation.
 */
#include "analysis/Evaluation.h"

#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Entities.h>

#include <cmath>
#include <cstddef>

#include "platform/CaseLoops.h"

namespace TavoCalc {
namespace {

// Racking and lifting are held to these fixed allowables in both the unlashed and the lashed
// ratios, whereas shear, corner loads and lashing take theirs from the bay.
constexpr double kAllowRacking = 150.0;
constexpr double kAllowLifting = 250.0;
// Tier lengths are compared with these two by exact equality, so a length that differs in the last
// digit gets no special top corner allowable.
constexpr double kFortyFiveFootLength = 13.72;
constexpr double kFortyFootLength = 12.192;
// Its negative is the starting value of the maxima below. A NaN never compares greater, so a group
// holding nothing but NaN keeps -1e19 and item 0.
constexpr double kBound = 1e19;

// The count follows from the rule edition of the current ship. It is also the index of the TOTAL
// slot, because the cases occupy 0 to count - 1.
int CaseCountOfShip() { return TavoCatalog::CaseCount(theShip().GetInfo().nRuleEdition); }

// The ratios of cases from .. to - 1, side by side: the force over its
// allowable; for a compressive corner load (CompressionRatios) the magnitude,
// 0 unless the load is negative; for a tensile force (TensionRatios) 0
// unless the force is positive. The quotient is taken for every case and kept
// only where the force has the counted sign.
void SignedRatios(TavoCaseArray& ratio, const TavoCaseArray& force, double allowable, CaseRange range) {
  // The sign of the force survives: -75 against 150 gives -0.5. Whoever picks the governing case
  // must therefore compare magnitudes.
  for (std::size_t c = range.from; c < range.to; ++c) ratio[c] = force[c] / allowable;
}

void CompressionRatios(TavoCaseArray& ratio, const TavoCaseArray& force, double allowable, CaseRange range) {
  for (std::size_t c = range.from; c < range.to; ++c) {
    const double q = std::fabs(force[c]) / allowable;
    // With an allowable of 400, a load of -200 gives 0.5 and a load of +200 gives 0. A NaN load
    // fails the test and also gives 0.
    ratio[c] = force[c] < 0.0 ? q : 0.0;
  }
}

void TensionRatios(TavoCaseArray& ratio, const TavoCaseArray& force, double allowable, CaseRange range) {
  for (std::size_t c = range.from; c < range.to; ++c) {
    const double q = force[c] / allowable;
    // The mirror image of the compressive case: with 250 allowed, a force of 100 gives 0.4 and a
    // force of -100 gives 0.
    ratio[c] = force[c] > 0.0 ? q : 0.0;
  }
}

// Which case governs depends on how the force acts: by size where either direction counts, the
// most negative for compressive corner loads, the most positive for lifting.
enum class Rule { LargestMagnitude, Smallest, Largest };

// A pointer to member names the array without tying it to one tier, so a single constant table
// serves the results of every tier.
struct ValueTotal {
  TavoCaseArray SQmOutputInfo::*array;
  Rule rule;
};

// The arrays that get a TOTAL value, in the order they are evaluated.
constexpr ValueTotal kValueTotals[] = {
    {&SQmOutputInfo::arrAccX, Rule::LargestMagnitude},
    {&SQmOutputInfo::arrAccY, Rule::LargestMagnitude},
    {&SQmOutputInfo::arrAccZ, Rule::LargestMagnitude},
    {&SQmOutputInfo::arrWindForce, Rule::LargestMagnitude},
    {&SQmOutputInfo::arrRackingForce, Rule::LargestMagnitude},
    {&SQmOutputInfo::arrShearForce, Rule::LargestMagnitude},
    {&SQmOutputInfo::arrCornerLoadBottom, Rule::Smallest},
    {&SQmOutputInfo::arrCornerLoadTop, Rule::Smallest},
    {&SQmOutputInfo::arrLiftingForce, Rule::Largest},
    {&SQmOutputInfo::arrRackingForceEnd2, Rule::LargestMagnitude},
    {&SQmOutputInfo::arrShearForceEnd2, Rule::LargestMagnitude},
    {&SQmOutputInfo::arrCornerLoadBottomEnd2, Rule::Smallest},
    {&SQmOutputInfo::arrCornerLoadTopEnd2, Rule::Smallest},
    {&SQmOutputInfo::arrLiftingForceEnd2, Rule::Largest},
    {&SQmOutputInfo::arrRackingForceEnd1, Rule::LargestMagnitude},
    {&SQmOutputInfo::arrShearForceEnd1, Rule::LargestMagnitude},
    {&SQmOutputInfo::arrCornerLoadBottomEnd1, Rule::Smallest},
    {&SQmOutputInfo::arrCornerLoadTopEnd1, Rule::Smallest},
    {&SQmOutputInfo::arrLiftingForceEnd1, Rule::Largest},
};

// Pairs a ratio array with the field that receives the index of its governing case. The two must
// belong to the same item and end, since nothing checks the pairing.
struct RatioTotal {
  TavoCaseArray SQmOutputInfo::*array;
  int SQmOutputInfo::*criticalCase;
};

// All of these are chosen by magnitude. Only racking and shear ratios can be negative under
// positive allowables; for the others the largest magnitude is simply the largest value.
constexpr RatioTotal kRatioTotals[] = {
    {&SQmOutputInfo::arrRackingRatio, &SQmOutputInfo::nCaseRacking},
    {&SQmOutputInfo::arrShearRatio, &SQmOutputInfo::nCaseShear},
    {&SQmOutputInfo::arrCornerLoadBottomRatio, &SQmOutputInfo::nCaseCornerLoadBottom},
    {&SQmOutputInfo::arrCornerLoadTopRatio, &SQmOutputInfo::nCaseCornerLoadTop},
    {&SQmOutputInfo::arrLiftingRatio, &SQmOutputInfo::nCaseLifting},
    {&SQmOutputInfo::arrRackingRatioEnd2, &SQmOutputInfo::nCaseRackingEnd2},
    {&SQmOutputInfo::arrShearRatioEnd2, &SQmOutputInfo::nCaseShearEnd2},
    {&SQmOutputInfo::arrCornerLoadBottomRatioEnd2, &SQmOutputInfo::nCaseCornerLoadBottomEnd2},
    {&SQmOutputInfo::arrCornerLoadTopRatioEnd2, &SQmOutputInfo::nCaseCornerLoadTopEnd2},
    {&SQmOutputInfo::arrLiftingRatioEnd2, &SQmOutputInfo::nCaseLiftingEnd2},
    {&SQmOutputInfo::arrUpperLashRatioEnd2, &SQmOutputInfo::nCaseUpperLashEnd2},
    {&SQmOutputInfo::arrLowerLashRatioEnd2, &SQmOutputInfo::nCaseLowerLashEnd2},
    {&SQmOutputInfo::arrRackingRatioEnd1, &SQmOutputInfo::nCaseRackingEnd1},
    {&SQmOutputInfo::arrShearRatioEnd1, &SQmOutputInfo::nCaseShearEnd1},
    {&SQmOutputInfo::arrCornerLoadBottomRatioEnd1, &SQmOutputInfo::nCaseCornerLoadBottomEnd1},
    {&SQmOutputInfo::arrCornerLoadTopRatioEnd1, &SQmOutputInfo::nCaseCornerLoadTopEnd1},
    {&SQmOutputInfo::arrLiftingRatioEnd1, &SQmOutputInfo::nCaseLiftingEnd1},
    {&SQmOutputInfo::arrUpperLashRatioEnd1, &SQmOutputInfo::nCaseUpperLashEnd1},
    {&SQmOutputInfo::arrLowerLashRatioEnd1, &SQmOutputInfo::nCaseLowerLashEnd1},
};

// These totals take the largest force and record no case. The governing case of a lashing rod
// comes from its ratio array in the table above.
constexpr TavoCaseArray SQmOutputInfo::*kLashForceTotals[] = {
    &SQmOutputInfo::arrUpperLashForceEnd1,
    &SQmOutputInfo::arrLowerLashForceEnd1,
    &SQmOutputInfo::arrUpperLashForceEnd2,
    &SQmOutputInfo::arrLowerLashForceEnd2,
};

// The seven items of one container end in the order of the worst-item index.
constexpr TavoCaseArray SQmOutputInfo::*kEnd2Items[] = {
    &SQmOutputInfo::arrRackingRatioEnd2,          &SQmOutputInfo::arrShearRatioEnd2,
    &SQmOutputInfo::arrCornerLoadBottomRatioEnd2, &SQmOutputInfo::arrCornerLoadTopRatioEnd2,
    &SQmOutputInfo::arrLiftingRatioEnd2,          &SQmOutputInfo::arrUpperLashRatioEnd2,
    &SQmOutputInfo::arrLowerLashRatioEnd2,
};

// The order must match the End2 table item for item, because the position found here is stored as
// the worst-item index: 0 is racking and 6 the lower lashing in both.
constexpr TavoCaseArray SQmOutputInfo::*kEnd1Items[] = {
    &SQmOutputInfo::arrRackingRatioEnd1,          &SQmOutputInfo::arrShearRatioEnd1,
    &SQmOutputInfo::arrCornerLoadBottomRatioEnd1, &SQmOutputInfo::arrCornerLoadTopRatioEnd1,
    &SQmOutputInfo::arrLiftingRatioEnd1,          &SQmOutputInfo::arrUpperLashRatioEnd1,
    &SQmOutputInfo::arrLowerLashRatioEnd1,
};

struct EndSummary {
  double maxRatio;
  int worst;
  double leastExcess;  // smallest ratio above 1.0; 10000.0 when none is
};

// Reads only the TOTAL slots, so the ratio totals must already be written. Totals of 0.8, 1.2,
// 1.05 and four zeros give maxRatio 1.2, worst 1 and leastExcess 1.05.
EndSummary SummariseEnd(const SQmOutputInfo& out, const TavoCaseArray SQmOutputInfo::*const (&items)[7],
                        int total) {
  EndSummary s{-kBound, 0, 10000.0};
  for (int i = 0; i < 7; ++i) {
    const double v = (out.*items[i])[total];
    // The strict comparison leaves the lowest index in place when two items tie.
    if (v > s.maxRatio) {
      s.maxRatio = v;
      s.worst = i;
    }
  }
  for (int i = 0; i < 7; ++i) {
    const double v = (out.*items[i])[total];
    // A ratio of exactly 1.0 is within the allowable and does not count as an excess.
    if (v > 1.0 && v < s.leastExcess) s.leastExcess = v;
  }
  return s;
}

}  // namespace

namespace {

// The unlashed ratios of cases from .. to - 1, for each instruction set;
// internal to this file together with the choice between the versions.
TAVO_CASE_LOOPS void UnlashedRatiosOfCases(const SQmBayInfo& b, const CTavoEntRow& rowNode,
                                           CTavoEntTier& tierNode, int tier, CaseRange range) {
  const SQmRowInfo& r = rowNode.GetInfo();
  const SQmTierInfo& info = tierNode.GetInfo();
  SQmOutputInfo& out = tierNode.Output();
  const double allowShear = static_cast<double>(b.nAllowShearForce);
  // Only the bottom corner load can take the higher allowable of the bay; the top corner load
  // starts from the ordinary one below.
  const double allowBottom =
      static_cast<double>(info.bHighCornerLoad ? b.nAllowCornerLoadHigh : b.nAllowCornerLoad);

  // The allowable of a compressive top corner load. A 45-foot container
  // inside a stack of mixed lengths carries its top corner load on other
  // posts than the 40-foot container above or below; the rule depends on the
  // lengths of the stack only, not on the case.
  double allowTop = static_cast<double>(b.nAllowCornerLoad);
  // Leaving out the lowest and highest loaded tier keeps tier + 1 and tier - 1 inside the loaded
  // range. With 13.72 both above and below, none of the three cases applies and the bay's own
  // allowable stays.
  if (info.dConLength == kFortyFiveFootLength && tier != r.nFirstTier && tier != r.nEndTier - 1) {
    const double above = rowNode.Tier(tier + 1).GetInfo().dConLength;
    const double below = rowNode.Tier(tier - 1).GetInfo().dConLength;
    if (above == kFortyFootLength && below == kFortyFiveFootLength) allowTop = 269.0;
    if (above == kFortyFootLength && below == kFortyFootLength) allowTop = 404.0;
    if (above == kFortyFiveFootLength && below == kFortyFootLength) allowTop = 404.0;
  }

  // The forces of these cases must already be in the output. Slots outside the range are left
  // alone, so the cases may be computed in separate pieces.
  SignedRatios(out.arrRackingRatio, out.arrRackingForce, kAllowRacking, range);
  SignedRatios(out.arrShearRatio, out.arrShearForce, allowShear, range);
  CompressionRatios(out.arrCornerLoadBottomRatio, out.arrCornerLoadBottom, allowBottom, range);
  CompressionRatios(out.arrCornerLoadTopRatio, out.arrCornerLoadTop, allowTop, range);
  TensionRatios(out.arrLiftingRatio, out.arrLiftingForce, kAllowLifting, range);
}

// The range is half open: case 3 becomes 3 to 4. The single-case functions thus run the same loops
// as the range functions and need no arithmetic of their own.
CaseRange OneCase(int c) { return CaseRange{static_cast<std::size_t>(c), static_cast<std::size_t>(c) + 1}; }

}  // namespace

void ComputeUnlashedRatios(const SQmBayInfo& b, const CTavoEntRow& rowNode, CTavoEntTier& tierNode, int tier,
                           int c) {
  UnlashedRatiosOfCases(b, rowNode, tierNode, tier, OneCase(c));
}

void ComputeUnlashedRatiosOfCases(const SQmBayInfo& b, const CTavoEntRow& rowNode, CTavoEntTier& tierNode,
                                  int tier, CaseRange range) {
  UnlashedRatiosOfCases(b, rowNode, tierNode, tier, range);
}

namespace {

// The lashed ratios of cases from .. to - 1, for each instruction set;
// internal to this file together with the choice between the versions.
TAVO_CASE_LOOPS void LashedRatiosOfCases(const SQmBayInfo& b, CTavoEntTier& tierNode, CaseRange range) {
  const SQmTierInfo& info = tierNode.GetInfo();
  SQmOutputInfo& out = tierNode.Output();
  const double allowShear = static_cast<double>(b.nAllowShearForce);
  const double allowCorner = static_cast<double>(b.nAllowCornerLoad);
  const double allowCornerHigh = static_cast<double>(b.nAllowCornerLoadHigh);
  const double allowLash = static_cast<double>(b.nAllowLashForce);

  // Each ratio is formed for every case in turn, so that the cases are
  // computed side by side.
  const auto signedRatio = [range](TavoCaseArray& ratio, const TavoCaseArray& force, double allowable) {
    SignedRatios(ratio, force, allowable, range);
  };
  const auto compression = [range](TavoCaseArray& ratio, const TavoCaseArray& force, double allowable) {
    CompressionRatios(ratio, force, allowable, range);
  };
  const auto tension = [range](TavoCaseArray& ratio, const TavoCaseArray& force, double allowable) {
    TensionRatios(ratio, force, allowable, range);
  };

  signedRatio(out.arrRackingRatioEnd2, out.arrRackingForceEnd2, kAllowRacking);
  signedRatio(out.arrShearRatioEnd2, out.arrShearForceEnd2, allowShear);
  compression(out.arrCornerLoadBottomRatioEnd2, out.arrCornerLoadBottomEnd2, allowCornerHigh);
  compression(out.arrCornerLoadTopRatioEnd2, out.arrCornerLoadTopEnd2, allowCorner);
  tension(out.arrLiftingRatioEnd2, out.arrLiftingForceEnd2, kAllowLifting);

  signedRatio(out.arrRackingRatioEnd1, out.arrRackingForceEnd1, kAllowRacking);
  signedRatio(out.arrShearRatioEnd1, out.arrShearForceEnd1, allowShear);
  compression(out.arrCornerLoadBottomRatioEnd1, out.arrCornerLoadBottomEnd1,
              info.bHighCornerLoad ? allowCornerHigh : allowCorner);
  compression(out.arrCornerLoadTopRatioEnd1, out.arrCornerLoadTopEnd1, allowCorner);
  tension(out.arrLiftingRatioEnd1, out.arrLiftingForceEnd1, kAllowLifting);

  // Only a positive rod force uses up the allowable, and all four rods share the same one. A rod
  // with zero or negative force gets ratio 0.
  tension(out.arrUpperLashRatioEnd1, out.arrUpperLashForceEnd1, allowLash);
  tension(out.arrLowerLashRatioEnd1, out.arrLowerLashForceEnd1, allowLash);
  tension(out.arrUpperLashRatioEnd2, out.arrUpperLashForceEnd2, allowLash);
  tension(out.arrLowerLashRatioEnd2, out.arrLowerLashForceEnd2, allowLash);
}

}  // namespace

void ComputeLashedRatios(const SQmBayInfo& b, CTavoEntTier& tierNode, int c) {
  LashedRatiosOfCases(b, tierNode, OneCase(c));
}

void ComputeLashedRatiosOfCases(const SQmBayInfo& b, CTavoEntTier& tierNode, CaseRange range) {
  LashedRatiosOfCases(b, tierNode, range);
}

// The cases scanned are 0 to total - 1, so the slot being written is never among its own
// candidates and evaluating twice gives the same result.
void EvaluateTier(SQmOutputInfo& out, int total) {
  for (const ValueTotal& v : kValueTotals) {
    TavoCaseArray& values = out.*v.array;
    int chosen = 0;
    switch (v.rule) {
      case Rule::LargestMagnitude:
        chosen = CaseOfLargestMagnitude(values, total);
        break;
      case Rule::Smallest:
        chosen = CaseOfSmallest(values, total);
        break;
      case Rule::Largest:
        chosen = CaseOfLargest(values, total);
        break;
    }
    // The value is copied with its sign. Bottom corner loads of -200, -350 and 40 give a total of
    // -350 from case 1.
    values[total] = values[chosen];
  }

  for (const RatioTotal& r : kRatioTotals) {
    TavoCaseArray& values = out.*r.array;
    // Ratios of 0.4, -0.9 and 0.7 choose case 1 and leave -0.9 in the TOTAL slot.
    const int chosen = CaseOfLargestMagnitude(values, total);
    values[total] = values[chosen];
    out.*r.criticalCase = chosen;
  }

  for (TavoCaseArray SQmOutputInfo::*array : kLashForceTotals) {
    TavoCaseArray& values = out.*array;
    values[total] = values[CaseOfLargest(values, total)];
  }

  // Magnitudes are needed here because the racking and shear totals may be negative: a total of
  // -0.9 has to outrank one of 0.7. The position in this list is the index stored as the worst
  // item.
  const double unlashed[] = {
      std::fabs(out.arrRackingRatio[total]),          std::fabs(out.arrShearRatio[total]),
      std::fabs(out.arrCornerLoadBottomRatio[total]), std::fabs(out.arrCornerLoadTopRatio[total]),
      std::fabs(out.arrLiftingRatio[total]),
  };
  double maxUnlashed = -kBound;
  int worstUnlashed = 0;
  for (int i = 0; i < 5; ++i) {
    if (unlashed[i] > maxUnlashed) {
      maxUnlashed = unlashed[i];
      worstUnlashed = i;
    }
  }
  out.dMaxRatioUnlashed = maxUnlashed;
  out.nWorstUnlashed = worstUnlashed;

  // Must follow the ratio loop above, since both summaries are built from the TOTAL slots it
  // fills.
  const EndSummary end2 = SummariseEnd(out, kEnd2Items, total);
  const EndSummary end1 = SummariseEnd(out, kEnd1Items, total);
  out.dMaxRatioEnd2 = end2.maxRatio;
  out.nWorstEnd2 = end2.worst;
  out.dMaxRatioEnd1 = end1.maxRatio;
  out.nWorstEnd1 = end1.worst;
  out.dMaxRatioLashed = out.dMaxRatioEnd1 < out.dMaxRatioEnd2 ? out.dMaxRatioEnd2 : out.dMaxRatioEnd1;
  const double leastExcess = end1.leastExcess < end2.leastExcess ? end2.leastExcess : end1.leastExcess;
  out.dLeastExcessRatio = leastExcess == 10000.0 ? 1.0 : leastExcess;
}

// The ratios and forces of the single cases stay as they are. An array added to one of the tables
// is cleared without further change, but a new summary field has to be added here by hand.
void ClearEvaluatedFields(SQmOutputInfo& out) {
  // The slot is found from the ship's present rule edition, so this must run under the edition
  // with which the tier was evaluated; another case count would clear a different slot.
  const auto total = static_cast<std::size_t>(CaseCountOfShip());
  for (const ValueTotal& v : kValueTotals) (out.*v.array)[total] = 0.0;
  for (const RatioTotal& r : kRatioTotals) {
    (out.*r.array)[total] = 0.0;
    out.*r.criticalCase = 0;
  }
  for (TavoCaseArray SQmOutputInfo::*array : kLashForceTotals) (out.*array)[total] = 0.0;
  out.dMaxRatioUnlashed = 0.0;
  out.nWorstUnlashed = 0;
  out.dMaxRatioEnd2 = 0.0;
  out.nWorstEnd2 = 0;
  out.dMaxRatioEnd1 = 0.0;
  out.nWorstEnd1 = 0;
  out.dMaxRatioLashed = 0.0;
  out.dLeastExcessRatio = 0.0;
}

double EvaluatedRackingRatioTotal(const CTavoEntRow& rowNode, int t) {
  const SQmRowInfo& r = rowNode.GetInfo();
  const int total = CaseCountOfShip();
  const TavoCaseArray& values = rowNode.Tier(t).GetOutput().arrRackingRatio;
  // EvaluateRow passes over tiers outside the loaded range, so whatever their slot holds now is
  // also what it would hold afterwards.
  if (t < r.nFirstTier || t >= r.nEndTier) return values[static_cast<std::size_t>(total)];
  // Repeats the choice EvaluateTier makes for this array, sign included. A change to the rule
  // there has to be made here too.
  return values[static_cast<std::size_t>(CaseOfLargestMagnitude(values, total))];
}

// The ratios of every case must have been computed for the loaded tiers first; this only condenses
// them.
void EvaluateRow(CTavoEntRow& rowNode) {
  SQmRowInfo& r = rowNode.Info();

  double weight = 0.0;
  // The range runs from the first loaded tier up to, but not including, nEndTier. Tiers of 20, 0
  // and 15 give a stack weight of 35.
  for (int t = r.nFirstTier; t < r.nEndTier; ++t) weight += rowNode.Tier(t).GetInfo().dWeight;
  r.dStackWeight = weight;

  // A stack without loaded tiers keeps -1e19 in both fields, with a weight of 0, so a reader of
  // these ratios must expect that value.
  r.dMaxRatioUnlashed = -kBound;
  r.dMaxRatioLashed = -kBound;
  // The case count is looked up only when there is a tier to evaluate; for an empty stack the 0 is
  // never used, as the loop does not run.
  const int total = r.nFirstTier < r.nEndTier ? CaseCountOfShip() : 0;
  for (int t = r.nFirstTier; t < r.nEndTier; ++t) {
    SQmOutputInfo& out = rowNode.Tier(t).Output();
    // Sets the tier's two summary ratios, which the next lines compare, so it has to come first.
    EvaluateTier(out, total);
    if (out.dMaxRatioUnlashed > r.dMaxRatioUnlashed) r.dMaxRatioUnlashed = out.dMaxRatioUnlashed;
    if (out.dMaxRatioLashed > r.dMaxRatioLashed) r.dMaxRatioLashed = out.dMaxRatioLashed;
  }
}

}  // namespace TavoCalc
