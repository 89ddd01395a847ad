#include "analysis/LashedStack.h"

#include <cmath>

namespace TavoCalc {

double LashAngleToRadians(double degrees) { return (degrees * 3.141592653589793) / 180.0; }

bool IsFlagSetOnTier(const CTavoEntTier& tier, int SQmLashInfo::*flag) {
  return tier.Corner(0).GetLashInfo().*flag != 0 || tier.Corner(1).GetLashInfo().*flag != 0;
}

namespace {

double FirstNonZero(double first, double second) { return first != 0.0 ? first : second; }

double LargerOf(double first, double second) { return second > first ? second : first; }

}  // namespace

double UpperAngleOf(const CTavoEntTier& tier) {
  return FirstNonZero(tier.Corner(0).GetLashInfo().dUpperAngle, tier.Corner(1).GetLashInfo().dUpperAngle);
}

double StackTier::UpperAngle() const { return FirstNonZero(lash[0]->dUpperAngle, lash[1]->dUpperAngle); }

double StackTier::LowerAngle() const { return FirstNonZero(lash[0]->dLowerAngle, lash[1]->dLowerAngle); }

double LowerAngleOf(const CTavoEntTier& tier) {
  return FirstNonZero(tier.Corner(0).GetLashInfo().dLowerAngle, tier.Corner(1).GetLashInfo().dLowerAngle);
}

double UpperStiffnessOf(const CTavoEntTier& tier) {
  return LargerOf(tier.Corner(0).GetLashInfo().dKhUpper, tier.Corner(1).GetLashInfo().dKhUpper);
}

double LowerStiffnessOf(const CTavoEntTier& tier) {
  return LargerOf(tier.Corner(0).GetLashInfo().dKhLower, tier.Corner(1).GetLashInfo().dKhLower);
}

StackView MakeStackView(int bay, int row) {
  StackView view;
  CTavoEntBay& bayNode = theShip().Bay(bay);
  CTavoEntRow& rowNode = bayNode.Row(row);
  view.bay = &bayNode.GetInfo();
  view.row = &rowNode;
  view.first = rowNode.GetInfo().nFirstTier;
  view.end = rowNode.GetInfo().nEndTier;
  view.ruleEdition = theShip().GetInfo().nRuleEdition;
  if (view.end > view.first) view.tiers.reserve(static_cast<std::size_t>(view.end - view.first));
  for (int t = view.first; t < view.end; ++t) {
    CTavoEntTier& tier = rowNode.Tier(t);
    const SQmTierInfo& info = tier.GetInfo();
    StackTier s;
    s.node = &tier;
    s.lash[0] = &tier.Corner(0).Lash();
    s.lash[1] = &tier.Corner(1).Lash();
    s.upperStiffness = UpperStiffnessOf(tier);
    s.lowerStiffness = LowerStiffnessOf(tier);
    s.lashA = IsFlagSetOnTier(tier, &SQmLashInfo::bLashA);
    s.lashB = IsFlagSetOnTier(tier, &SQmLashInfo::bLashB);
    s.lashB0 = tier.Corner(0).GetLashInfo().bLashB != 0;
    s.lashD = IsFlagSetOnTier(tier, &SQmLashInfo::bLashD);
    s.lashed = s.lashA || s.lashB || IsFlagSetOnTier(tier, &SQmLashInfo::bLashC);
    s.level = info.dConHeight + info.dGapBelowTier;
    s.dist = info.dConWidth;
    if (view.ruleEdition >= 1) s.dist = std::fabs(info.dConWidth) >= 1e-07 ? 2.259 : 0.0;
    view.hasA = view.hasA || s.lashA;
    view.hasB = view.hasB || s.lashB;
    view.hasD = view.hasD || s.lashD;
    view.tiers.push_back(s);
  }
  return view;
}

LashedTierList FindLashedTiers(const StackView& stack) {
  LashedTierList list;
  for (int t = stack.first; t < stack.end && list.count < 3; ++t) {
    if (stack.At(t).lashed) list.tier[list.count++] = t;
  }
  return list;
}

namespace {

VerticalTerms TermsOf(const StackTier& tier, int c) {
  const SQmOutputInfo& out = tier.node->GetOutput();
  VerticalTerms v;
  v.vertical = out.arrVerticalForce[c];
  v.net1 = v.vertical - out.arrUpperLashVerticalEnd1[c] - out.arrLowerLashVerticalEnd1[c];
  v.net2 = v.vertical - out.arrUpperLashVerticalEnd2[c] - out.arrLowerLashVerticalEnd2[c];
  v.transverse1 =
      out.arrTransverseForce[c] - out.arrUpperLashHorizontalEnd1[c] - out.arrLowerLashHorizontalEnd1[c];
  v.transverse2 =
      out.arrTransverseForce[c] - out.arrUpperLashHorizontalEnd2[c] - out.arrLowerLashHorizontalEnd2[c];
  v.level = tier.level;
  v.dist = tier.dist;
  v.lashA = tier.lashA;
  v.lashB0 = tier.lashB0;
  return v;
}

// The End2 sums (w2All, w2A, w2B, ot2) of the first of count tiers, written
// over those of sums; w2A and w2B only with selections.
void SumEnd2From(const VerticalTerms* terms, std::size_t count, bool withSelections, VerticalSums& sums) {
  double w2All = 0.0;
  double w2A = 0.0;
  double w2B = 0.0;
  double ot2 = 0.0;
  double lever = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const VerticalTerms& v = terms[i];
    lever += v.level;
    w2All += v.net2;
    if (withSelections) {
      w2A += v.lashA ? v.net2 : v.vertical;
      w2B += v.lashB0 ? v.net2 : v.vertical;
    }
    ot2 += v.transverse2 * lever / v.dist;
  }
  sums.w2All = w2All;
  sums.w2A = w2A;
  sums.w2B = w2B;
  sums.ot2 = ot2;
}

// The terms of every tier of the stack for case c, in the stack's room.
const std::vector<VerticalTerms>& GatherTerms(StackView& stack, int c) {
  std::vector<VerticalTerms>& terms = stack.termScratch;
  terms.clear();
  for (const StackTier& tier : stack.tiers) terms.push_back(TermsOf(tier, c));
  return terms;
}

}  // namespace

const std::vector<VerticalSums>& RecomputeEnd2VerticalSums(StackView& stack, int c) {
  const std::size_t n = stack.tiers.size();
  const std::vector<VerticalTerms>& terms = GatherTerms(stack, c);
  const bool withSelections = stack.hasA && stack.hasB;
  std::vector<VerticalSums>& sums = stack.sumScratch;
  if (sums.size() != n) sums.assign(n, VerticalSums{});
  for (std::size_t i = 0; i < n; ++i) SumEnd2From(terms.data() + i, n - i, withSelections, sums[i]);
  return sums;
}

const CTavoEntTier* TierOrNull(const CTavoEntRow& row, int t) {
  if (t < 0 || static_cast<std::size_t>(t) >= row.TierCount()) return nullptr;
  return &row.Tier(t);
}

}  // namespace TavoCalc
