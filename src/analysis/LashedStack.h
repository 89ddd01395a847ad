// Shared terms of the lashed-stack analysis and its second stage: the lashing
// data of a tier as read from its corners 0 and 1, the list of lashed tiers of
// a stack.
#pragma once

#include <TavoCalcAPI/Entities.h>

#include <array>
#include <vector>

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

// One tier of a stack as the analysis reads it. The lashing flags, the
// geometry and the lashing stiffnesses do not change during an analysis; the
// lashing angles may (a corner with lifting relief has its own set to 0), so
// they are read from the corners' records each time.
struct StackTier {
  CTavoEntTier* node = nullptr;
  SQmLashInfo* lash[2] = {nullptr, nullptr};  // the lashing records of corners 0 and 1
  bool lashA = false;                         // bLashA on corner 0 or 1
  bool lashB = false;                         // bLashB on corner 0 or 1
  bool lashB0 = false;                        // bLashB on corner 0
  bool lashD = false;                         // bLashD on corner 0 or 1
  bool lashed = false;                        // bLashA, bLashB or bLashC on corner 0 or 1
  double level = 0.0;                         // dConHeight + dGapBelowTier
  double dist = 0.0;                          // corner distance of the overturning moment
  double upperStiffness = 0.0;                // UpperStiffnessOf the tier
  double lowerStiffness = 0.0;                // LowerStiffnessOf the tier

  // UpperAngleOf and LowerAngleOf the tier, as its corners hold them now.
  double UpperAngle() const;
  double LowerAngle() const;
};

// The loaded tiers nFirstTier .. nEndTier - 1 of a row, checked once.
struct StackView {
  const SQmBayInfo* bay = nullptr;
  CTavoEntRow* row = nullptr;
  int first = 0;
  int end = 0;
  int ruleEdition = 0;
  bool hasA = false, hasB = false, hasD = false;  // any tier of the stack
  std::vector<StackTier> tiers;                   // index t - first
  // Room for one value per tier, reused by the steps of the second stage.
  std::vector<double> tierScratch;

  StackTier& At(int t) { return tiers[static_cast<std::size_t>(t - first)]; }
  const StackTier& At(int t) const { return tiers[static_cast<std::size_t>(t - first)]; }
  SQmOutputInfo& Out(int t) { return At(t).node->Output(); }
  const SQmOutputInfo& Out(int t) const { return At(t).node->GetOutput(); }
};

// Checks the bay and row indices and every tier of the stack.
StackView MakeStackView(int bay, int row);

// The lowest three tiers of the stack on which bLashA, bLashB or bLashC is
// set; later lashed tiers are ignored.
LashedTierList FindLashedTiers(const StackView& stack);

// Tier index t of the row's tier array, or null when the array has no such
// tier.
const CTavoEntTier* TierOrNull(const CTavoEntRow& row, int t);

}  // namespace TavoCalc
