// Shared terms of the lashed-stack analysis and its second stage: the lashing
// data of a tier as read from its corners 0 and 1, the list of lashed tiers of
// a stack and the vertical sums of the overturning check.
#pragma once

#include <TavoCalcAPI/Entities.h>

#include <array>

namespace TavoCalc {

// Degrees to radians, (a * pi) / 180.
double LashAngleToRadians(double degrees);

// True when the flag (bLashA, bLashB, bLashC or bLashD) is non-zero on corner
// 0 or corner 1 of the tier.
bool IsFlagSetOnTier(const CTavoEntTier& tier, int SQmLashInfo::*flag);

// Angle of the upper (lower) lashing of the tier, degrees: corner 0's unless
// that is exactly 0, then corner 1's.
double UpperAngleOf(const CTavoEntTier& tier);
double LowerAngleOf(const CTavoEntTier& tier);

// Horizontal stiffness of the upper (lower) lashing of the tier: the larger of
// corner 0's and corner 1's (corner 0's on equal values).
double UpperStiffnessOf(const CTavoEntTier& tier);
double LowerStiffnessOf(const CTavoEntTier& tier);

// Up to three lashed tiers of a stack in ascending order; unused entries -1.
struct LashedTierList {
  std::array<int, 3> tier{{-1, -1, -1}};
  int count = 0;
};

// The lowest three tiers of the stack (nFirstTier .. nEndTier - 1) on which
// bLashA, bLashB or bLashC is set; later lashed tiers are ignored.
LashedTierList FindLashedTiers(const CTavoEntRow& row);

// Whether bLashA, bLashB, bLashD are set on any tier of the stack.
struct StackFlags {
  bool hasA = false;
  bool hasB = false;
  bool hasD = false;
};
StackFlags FindStackFlags(const CTavoEntRow& row);

// Sums over the tiers s = t .. nEndTier - 1 for tier t and case c: the
// vertical forces with and without the lashings' vertical pull (everywhere,
// only at tiers with bLashA, only at tiers whose corner 0 has bLashB) and the
// overturning reactions of both container ends.
struct VerticalSums {
  double w = 0.0;
  double w1All = 0.0, w2All = 0.0;
  double w1A = 0.0, w2A = 0.0;
  double w1B = 0.0, w2B = 0.0;
  double ot1 = 0.0, ot2 = 0.0;
};
VerticalSums ComputeVerticalSums(const CTavoEntRow& row, int t, int c, int ruleEdition);

// Reads tier index t of the row's tier array, or null when the array has no
// such tier.
const CTavoEntTier* TierOrNull(const CTavoEntRow& row, int t);

}  // namespace TavoCalc
