// The loaded tiers of a row as the force build-up, the lashed analysis, its
// second stage and the weight searches read them: the tier nodes with the
// terms of each tier that do not change while the row is evaluated.
#pragma once

#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Records.h>

#include <cstddef>

#include "model/SmallBuffer.h"

namespace TavoCalc {

// True when the flag (bLashA, bLashB, bLashC or bLashD) is non-zero on corner
// 0 or corner 1 of the tier.
bool IsFlagSetOnTier(const CTavoEntTier& tier, int SQmLashInfo::*flag);

// Horizontal stiffness of the upper (lower) lashing of the tier: the larger of
// corner 0's and corner 1's (corner 0's on equal values).
double UpperStiffnessOf(const CTavoEntTier& tier);
double LowerStiffnessOf(const CTavoEntTier& tier);

// One loaded tier of a row. The lashing flags, the geometry and the lashing
// stiffnesses do not change while the row is evaluated; the lashing angles
// may (a corner with lifting relief has its own set to 0), so they are read
// from the corners' records each time.
struct RowTier {
  CTavoEntTier* node = nullptr;
  SQmLashInfo* lash[2] = {nullptr, nullptr};  // the lashing records of corners 0 and 1
  bool lashA = false;                         // bLashA on corner 0 or 1
  bool lashB = false;                         // bLashB on corner 0 or 1
  bool lashB0 = false;                        // bLashB on corner 0
  bool lashD = false;                         // bLashD on corner 0 or 1
  bool lashed = false;                        // bLashA, bLashB or bLashC on corner 0 or 1
  double level = 0.0;                         // dConHeight + dGapBelowTier
  // Lever across the stack of the unlashed corner-post loads, m: 0 for a
  // width that counts as zero, else the width (edition 0) or 2.259 m.
  double lever = 0.0;
  // Corner distance of the lashed overturning moment, m: the width as it is
  // (edition 0), else 2.259 m or 0 for a width that counts as zero. The two
  // differ in edition 0 for a width that counts as zero without being 0.
  double dist = 0.0;
  double upperStiffness = 0.0;  // UpperStiffnessOf the tier
  double lowerStiffness = 0.0;  // LowerStiffnessOf the tier

  // The angle of the upper (lower) lashing as the corners hold it now,
  // degrees: corner 0's unless that is exactly 0, then corner 1's.
  double UpperAngle() const;
  double LowerAngle() const;
};

// The loaded tiers nFirstTier .. nEndTier - 1 of a row with its bay, read
// once from the nodes; the row's loaded range must be set (PrepareRow).
class RowView {
 public:
  // The usual stacks are kept in the view itself, taller ones on the heap.
  static constexpr std::size_t kInlineTiers = 16;

  RowView(CTavoEntBay& bay, CTavoEntRow& row, int ruleEdition);
  RowView(const RowView&) = delete;
  RowView& operator=(const RowView&) = delete;
  RowView(RowView&&) = default;

  CTavoEntBay& BayNode() const { return *m_bay; }
  const SQmBayInfo& Bay() const { return m_bay->GetInfo(); }
  CTavoEntRow& Row() const { return *m_row; }
  int First() const { return m_first; }
  int End() const { return m_end; }
  int RuleEdition() const { return m_ruleEdition; }
  // Whether any loaded tier carries bLashA, bLashB or bLashD.
  bool HasA() const { return m_hasA; }
  bool HasB() const { return m_hasB; }
  bool HasD() const { return m_hasD; }
  // The number of loaded tiers; Index(t) = t - First() addresses them.
  std::size_t Size() const { return m_tiers.size(); }

  RowTier& At(int t) { return m_tiers[Index(t)]; }
  const RowTier& At(int t) const { return m_tiers[Index(t)]; }
  RowTier& AtIndex(std::size_t i) { return m_tiers[i]; }
  const RowTier& AtIndex(std::size_t i) const { return m_tiers[i]; }
  CTavoEntTier& Tier(int t) const { return *m_tiers[Index(t)].node; }
  SQmOutputInfo& Out(int t) const { return m_tiers[Index(t)].node->Output(); }
  const SQmTierInfo& Info(int t) const { return m_tiers[Index(t)].node->GetInfo(); }

 private:
  std::size_t Index(int t) const { return static_cast<std::size_t>(t - m_first); }

  CTavoEntBay* m_bay;
  CTavoEntRow* m_row;
  int m_first;
  int m_end;
  int m_ruleEdition;
  bool m_hasA = false;
  bool m_hasB = false;
  bool m_hasD = false;
  SmallBuffer<RowTier, kInlineTiers> m_tiers;
};

}  // namespace TavoCalc
