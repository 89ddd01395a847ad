/*
 * Gathers what the lashing analysis needs from the ship's records into a StackView, and finds the
 * lashed tiers in it. Flags, geometry and stiffnesses are copied once, while the lashing records
 * are kept as pointers, so angles changed during an analysis are seen by the next read. The view
 * therefore depends on the ship's records staying in place.
 */
#include "analysis/LashedStack.h"

#include <cmath>

namespace TavoCalc {

double LashAngleToRadians(double degrees) { return (degrees * 3.141592653589793) / 180.0; }

bool IsFlagSetOnTier(const CTavoEntTier& tier, int SQmLashInfo::*flag) {
  return tier.Corner(0).GetLashInfo().*flag != 0 || tier.Corner(1).GetLashInfo().*flag != 0;
}

namespace {

// Compares with exactly 0, so a tiny angle on the first corner still wins over the second.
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
  // Without the test a negative difference would turn into a huge unsigned size.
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
    // From rule edition 1 the container width only decides between a fixed distance and 0: a width
    // of 2.4 gives 2.259, a width of 0 gives 0.
    if (view.ruleEdition >= 1) s.dist = std::fabs(info.dConWidth) >= 1e-07 ? 2.259 : 0.0;
    view.hasA = view.hasA || s.lashA;
    view.hasB = view.hasB || s.lashB;
    view.hasD = view.hasD || s.lashD;
    // Every tier is added, in ascending order and without gaps, because At finds a tier by its
    // index t - first.
    view.tiers.push_back(s);
  }
  return view;
}

LashedTierList FindLashedTiers(const StackView& stack) {
  LashedTierList list;
  // Runs upwards and stops at three entries, the size of the arrays in the solver steps.
  for (int t = stack.first; t < stack.end && list.count < 3; ++t) {
    if (stack.At(t).lashed) list.tier[list.count++] = t;
  }
  return list;
}

const CTavoEntTier* TierOrNull(const CTavoEntRow& row, int t) {
  // The negative case must be tested first, since the cast would turn it into a large index.
  if (t < 0 || static_cast<std::size_t>(t) >= row.TierCount()) return nullptr;
  return &row.Tier(t);
}

}  // namespace TavoCalc
