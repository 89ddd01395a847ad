// Shared terms of the lashed-stack analysis and its second stage: the lashing
// angles of a tier as read from its corners 0 and 1, the list of lashed tiers
// of a stack.
#pragma once

#include <TavoCalcAPI/Entities.h>

#include <array>

#include "rules/RowView.h"

namespace TavoCalc {

// Degrees to radians, (a * pi) / 180.
double LashAngleToRadians(double degrees);

// Angle of the upper (lower) lashing of the tier, degrees: corner 0's unless
// that is exactly 0, then corner 1's.
double UpperAngleOf(const CTavoEntTier& tier);
double LowerAngleOf(const CTavoEntTier& tier);

// Up to three lashed tiers of a stack in ascending order; unused entries -1.
struct LashedTierList {
  std::array<int, 3> tier{{-1, -1, -1}};
  int count = 0;
};

// The lowest three tiers of the stack on which bLashA, bLashB or bLashC is
// set; later lashed tiers are ignored.
LashedTierList FindLashedTiers(const RowView& stack);

// Tier index t of the row's tier array, or null when the array has no such
// tier.
const CTavoEntTier* TierOrNull(const CTavoEntRow& row, int t);

}  // namespace TavoCalc
