/*
 * Stateless lookups on tier and row data: nothing is cached, so an angle set to 0 during the
 * analysis shows in the next read.
 */
#include "analysis/LashedStack.h"

namespace TavoCalc {

double LashAngleToRadians(double degrees) { return (degrees * 3.141592653589793) / 180.0; }

namespace {

// Corner angles 0 and 45 give 45; two zeros give 0.
double FirstNonZero(double first, double second) { return first != 0.0 ? first : second; }

}  // namespace

double UpperAngleOf(const CTavoEntTier& tier) {
  return FirstNonZero(tier.Corner(0).GetLashInfo().dUpperAngle, tier.Corner(1).GetLashInfo().dUpperAngle);
}

double LowerAngleOf(const CTavoEntTier& tier) {
  return FirstNonZero(tier.Corner(0).GetLashInfo().dLowerAngle, tier.Corner(1).GetLashInfo().dLowerAngle);
}

LashedTierList FindLashedTiers(const RowView& stack) {
  LashedTierList list;
  // Stopping at three keeps the write below inside the list's fixed array.
  for (int t = stack.First(); t < stack.End() && list.count < 3; ++t) {
    if (stack.At(t).lashed) list.tier[list.count++] = t;
  }
  return list;
}

const CTavoEntTier* TierOrNull(const CTavoEntRow& row, int t) {
  if (t < 0 || static_cast<std::size_t>(t) >= row.TierCount()) return nullptr;
  return &row.Tier(t);
}

}  // namespace TavoCalc
