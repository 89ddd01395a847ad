/*
 * Flattens a row's loaded range into one slot per tier, combining the lashing records of corners 0
 * and 1. Flags, stiffnesses and geometry are copied once by the constructor, while the angle
 * getters follow stored pointers to the live records. A later change to the loaded range, a flag
 * or a stiffness therefore needs a new view.
 */
#include "rules/RowView.h"

#include <cmath>

#include "rules/Motion.h"

namespace TavoCalc {
namespace {

// Lever across the stack of the later editions, m.
constexpr double kLeverAcrossStack = 2.259;

// The test is exact, so even a tiny non-zero first value wins; 0 and 42 give 42.
double FirstNonZero(double first, double second) { return first != 0.0 ? first : second; }

double LargerOf(double first, double second) { return second > first ? second : first; }

// An empty or reversed range gives 0, because a negative difference cast to size_t would become a
// huge count. Tiers 2 to 5 (end excluded) give 3.
std::size_t LoadedCount(const CTavoEntRow& row) {
  const SQmRowInfo& info = row.GetInfo();
  return info.nEndTier > info.nFirstTier ? static_cast<std::size_t>(info.nEndTier - info.nFirstTier) : 0;
}

}  // namespace

bool IsFlagSetOnTier(const CTavoEntTier& tier, int SQmLashInfo::*flag) {
  return tier.Corner(0).GetLashInfo().*flag != 0 || tier.Corner(1).GetLashInfo().*flag != 0;
}

double UpperStiffnessOf(const CTavoEntTier& tier) {
  return LargerOf(tier.Corner(0).GetLashInfo().dKhUpper, tier.Corner(1).GetLashInfo().dKhUpper);
}

double LowerStiffnessOf(const CTavoEntTier& tier) {
  return LargerOf(tier.Corner(0).GetLashInfo().dKhLower, tier.Corner(1).GetLashInfo().dKhLower);
}

double RowTier::UpperAngle() const { return FirstNonZero(lash[0]->dUpperAngle, lash[1]->dUpperAngle); }

double RowTier::LowerAngle() const { return FirstNonZero(lash[0]->dLowerAngle, lash[1]->dLowerAngle); }

RowView::RowView(CTavoEntBay& bay, CTavoEntRow& row, int ruleEdition)
    : m_bay(&bay),
      m_row(&row),
      m_first(row.GetInfo().nFirstTier),
      m_end(row.GetInfo().nEndTier),
      m_ruleEdition(ruleEdition),
      m_tiers(LoadedCount(row)) {
  // Runs over the range that sized m_tiers, which keeps At(t) within the buffer.
  for (int t = m_first; t < m_end; ++t) {
    CTavoEntTier& tier = row.Tier(t);
    const SQmTierInfo& info = tier.GetInfo();
    RowTier& s = At(t);
    s.node = &tier;
    s.lash[0] = &tier.Corner(0).Lash();
    s.lash[1] = &tier.Corner(1).Lash();
    s.upperStiffness = UpperStiffnessOf(tier);
    s.lowerStiffness = LowerStiffnessOf(tier);
    s.lashA = IsFlagSetOnTier(tier, &SQmLashInfo::bLashA);
    s.lashB = IsFlagSetOnTier(tier, &SQmLashInfo::bLashB);
    // With bLashB on corner 1 alone, lashB is true and lashB0 false.
    s.lashB0 = tier.Corner(0).GetLashInfo().bLashB != 0;
    s.lashD = IsFlagSetOnTier(tier, &SQmLashInfo::bLashD);
    // bLashD alone does not make a tier lashed.
    s.lashed = s.lashA || s.lashB || IsFlagSetOnTier(tier, &SQmLashInfo::bLashC);
    s.level = info.dConHeight + info.dGapBelowTier;
    const double width = info.dConWidth;
    s.lever = CountsAsZero(width) ? 0.0 : (ruleEdition == 0 ? width : kLeverAcrossStack);
    s.dist = width;
    if (ruleEdition >= 1) s.dist = std::fabs(width) >= 1e-07 ? kLeverAcrossStack : 0.0;
    m_hasA = m_hasA || s.lashA;
    m_hasB = m_hasB || s.lashB;
    m_hasD = m_hasD || s.lashD;
  }
}

}  // namespace TavoCalc
