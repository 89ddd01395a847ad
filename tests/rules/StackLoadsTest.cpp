// Stack preparation, the lashing pre-check and the build-up of container and
// stack forces on deck and in the hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rules/LoadCases.h"
#include "rules/RulesTestSupport.h"
#include "rules/StackLoads.h"
#include "support/RowViewOf.h"

namespace {

using TavoTestSupport::RowViewOf;

using namespace rules_test;
using namespace TavoCalc;

// The stack-force tests write their inputs into this slot by hand instead of running the load
// cases, so the results depend only on those numbers. It lies beyond the six cases edition 3 runs,
// but the tests that use it run editions 0 and 1.
constexpr int kCase = 9;

// Resets the ship before adding the bay, so a test that calls this in a loop starts each pass from
// new positions. References into the ship and bay indexes should be taken after the call, not
// carried over from an earlier one.
int StackBay(int edition, bool onDeck, unsigned int rows, unsigned int tiers) {
  Particulars particulars;
  particulars.edition = edition;
  ResetShip(particulars);
  return AddStackedBay(StandardBay(onDeck), rows, tiers);
}

// Tiers 1 and 2 of 0 .. 3 are loaded, which covers a gap below the stack and an empty tier above
// it. The lashing of tier 3 must be cleared, that of tier 1 kept.
TEST(PrepareRow, FindsTheLoadedRangeAndResetsTheLashingOfEmptyTiers) {
  const int bay = StackBay(3, true, 2, 4);
  SetContainer(bay, 0, 1, k40ft, 10.0);
  SetContainer(bay, 0, 2, k40ft, 12.0);
  // Bound before the preparation, so the checks below read the same record after it was reset in
  // place.
  SQmLashInfo& lash = TierAt(bay, 0, 3).Corner(2).Lash();
  const int cornerId = lash.nCornerId;
  lash.nLashKind = 2;
  lash.dUpperLength = 3000.0;
  TierAt(bay, 0, 1).Corner(0).Lash().nLashKind = 2;  // a loaded tier keeps its lashing

  EXPECT_TRUE(PrepareBay(theShip().Bay(bay)));
  const SQmRowInfo& row = theShip().Bay(bay).Row(0).GetInfo();
  EXPECT_EQ(row.nFirstTier, 1);
  // The end is one past the highest loaded tier: 2 + 1 = 3.
  EXPECT_EQ(row.nEndTier, 3);
  EXPECT_TRUE(TierAt(bay, 0, 1).GetInfo().bHighCornerLoad);
  EXPECT_FALSE(TierAt(bay, 0, 2).GetInfo().bHighCornerLoad);
  EXPECT_EQ(lash.nLashKind, 0);
  EXPECT_EQ(lash.dUpperLength, 0.0);
  // The reset clears the lashing input but must keep the corner's identity.
  EXPECT_EQ(lash.nCornerId, cornerId);
  EXPECT_EQ(TierAt(bay, 0, 1).Corner(0).Lash().nLashKind, 2);

  // A row without containers gets the empty range 0 .. 0, so a loop from first to end does
  // nothing.
  const SQmRowInfo& empty = theShip().Bay(bay).Row(1).GetInfo();
  EXPECT_EQ(empty.nFirstTier, 0);
  EXPECT_EQ(empty.nEndTier, 0);
}

// The higher allowable corner load follows the lowest container when the
// stowage changes: a tier that was lowest once does not keep it.
TEST(PrepareRow, MarksOnlyTheLowestLoadedTierAfterTheStowageChanged) {
  const int bay = StackBay(3, true, 1, 3);
  SetContainer(bay, 0, 1, k40ft, 10.0);
  SetContainer(bay, 0, 2, k40ft, 12.0);
  PrepareBay(theShip().Bay(bay));
  EXPECT_TRUE(TierAt(bay, 0, 1).GetInfo().bHighCornerLoad);
  // The loaded range now begins at tier 0 instead of 1. The second preparation must therefore
  // clear the flag the first one set on tier 1, not only set a new one.
  SetContainer(bay, 0, 0, k40ft, 14.0);
  PrepareBay(theShip().Bay(bay));
  EXPECT_TRUE(TierAt(bay, 0, 0).GetInfo().bHighCornerLoad);
  EXPECT_FALSE(TierAt(bay, 0, 1).GetInfo().bHighCornerLoad);
  EXPECT_FALSE(TierAt(bay, 0, 2).GetInfo().bHighCornerLoad);
}

// Only a shorter container below a longer one marks the row: 20-foot under 40-foot does, the
// reverse order does not, and neither does a single 20-foot container.
TEST(PrepareRow, MarksHoldStacksOfShortUnderLongContainers) {
  const int bay = StackBay(3, false, 3, 2);
  SetContainer(bay, 0, 0, k20ft, 10.0);
  SetContainer(bay, 0, 1, k40ft, 10.0);
  SetContainer(bay, 1, 0, k40ft, 10.0);
  SetContainer(bay, 1, 1, k20ft, 10.0);
  SetContainer(bay, 2, 0, k20ft, 10.0);
  PrepareBay(theShip().Bay(bay));
  EXPECT_TRUE(theShip().Bay(bay).Row(0).GetInfo().bMixedLength);
  EXPECT_FALSE(theShip().Bay(bay).Row(1).GetInfo().bMixedLength);
  EXPECT_FALSE(theShip().Bay(bay).Row(2).GetInfo().bMixedLength);
}

// Three 40-foot containers on deck, edition 0 (k = 0.33, lever = width
// 2.438 m = height): F_y = 1, 10, 100, W = 1000, 3000, 5000, F_x = 2, 4, 6,
// corner forces -50, -40, -30, bottom to top.
TEST(CalcStackForces, BuildsTheThreeTierDeckStack) {
  const int bay = StackBay(0, true, 1, 3);
  for (int t = 0; t < 3; ++t) SetContainer(bay, 0, t, 14, 10.0);
  PrepareBay(theShip().Bay(bay));
  const double fy[] = {1.0, 10.0, 100.0};
  const double wind[] = {1000.0, 3000.0, 5000.0};
  const double fx[] = {2.0, 4.0, 6.0};
  const double vertical[] = {-50.0, -40.0, -30.0};
  for (int t = 0; t < 3; ++t) {
    SQmOutputInfo& o = OutputAt(bay, 0, t);
    o.arrTransverseInertiaForce[kCase] = fy[t];
    o.arrWindForce[kCase] = wind[t];
    o.arrLongitudinalInertiaForce[kCase] = fx[t];
    o.arrVerticalForce[kCase] = vertical[t];
  }
  // A marker: the top of a tier takes the bottom load of the tier above, and the top tier has none
  // to take from.
  OutputAt(bay, 0, 2).arrCornerLoadTop[kCase] = 123.0;

  CalcStackForces(RowViewOf(bay, 0), kCase);

  struct Expected {
    double transverse, longitudinalTop, racking, transverseShear, longitudinal, shear, bottom, lifting;
  };
  // Transverse force: k of the tier's own F_y, 1 - k of the one above, and half of both winds.
  // Tier 0: 0.33 * 1 + 0.67 * 10 + 500 + 1500 = 2007.03. The longitudinal top force shares F_x the
  // same way: 0.66 + 2.68 = 3.34. Racking adds the transverse forces from the top down: 2533,
  // 6603.3, 8610.33. The shears take 0.55 of all loads from the tier upwards, for tier 2 0.55 *
  // (100 + 5000) = 2805 and 0.55 * 6 = 3.3; the shear force is the root of the sum of their
  // squares.
  const Expected e[] = {
      {2007.03, 3.34, 8610.33, 5011.05, 6.6, 5011.054346392583, -17866.63, 17626.63},
      {4070.3, 5.34, 6603.3, 4460.5, 5.5, 4460.503390874173, -9206.3, 9066.3},
      {2533.0, 1.98, 2533.0, 2805.0, 3.3, 2805.001941175799, -2563.0, 2503.0},
  };
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE("tier " + std::to_string(t));
    const SQmOutputInfo& o = OutputAt(bay, 0, t);
    EXPECT_NEAR(o.arrTransverseForce[kCase], e[t].transverse, 1e-9);
    EXPECT_NEAR(o.arrLongitudinalTopForce[kCase], e[t].longitudinalTop, 1e-12);
    EXPECT_NEAR(o.arrRackingForce[kCase], e[t].racking, 1e-9);
    EXPECT_NEAR(o.arrTransverseShear[kCase], e[t].transverseShear, 1e-9);
    EXPECT_NEAR(o.arrLongitudinalForce[kCase], e[t].longitudinal, 1e-12);
    EXPECT_NEAR(o.arrShearForce[kCase], e[t].shear, 1e-9);
    // Lever and height are equal, so each racking force enters the overturning unchanged. Tier 1:
    // the corner forces sum to -30 - 40 = -70 and the overturning to 2533 + 6603.3 = 9136.3,
    // giving -9206.3 at the bottom and 9066.3 for lifting.
    EXPECT_NEAR(o.arrCornerLoadBottom[kCase], e[t].bottom, 1e-9);
    EXPECT_NEAR(o.arrLiftingForce[kCase], e[t].lifting, 1e-9);
  }
  EXPECT_NEAR(OutputAt(bay, 0, 0).arrCornerLoadTop[kCase], -9206.3, 1e-9);
  EXPECT_NEAR(OutputAt(bay, 0, 1).arrCornerLoadTop[kCase], -2563.0, 1e-9);
  EXPECT_EQ(OutputAt(bay, 0, 2).arrCornerLoadTop[kCase], 123.0);  // the top tier's stays
}

TEST(CalcStackForces, LaterEditionsUseTheFixedLeverAcrossTheStack) {
  for (int edition : {0, 1}) {
    SCOPED_TRACE("edition " + std::to_string(edition));
    const int bay = StackBay(edition, true, 1, 1);
    SetContainer(bay, 0, 0, 11, 10.0);  // 40'x2.5x2.5: 2.5 m wide and high
    PrepareBay(theShip().Bay(bay));
    SQmOutputInfo& o = OutputAt(bay, 0, 0);
    o.arrTransverseInertiaForce[kCase] = 10.0;
    o.arrVerticalForce[kCase] = -20.0;
    CalcStackForces(RowViewOf(bay, 0), kCase);
    // The tier's own share of F_y = 10 is 0.33 in edition 0 and 0.45 in edition 1; with a single
    // tier nothing comes from above.
    const double transverse = edition == 0 ? 3.3 : 4.5;
    // Racking times height over lever. Edition 0 divides 2.5 by the width 2.5 and keeps 3.3;
    // edition 1 gives 4.5 * 2.5 / 2.259, about 4.98.
    const double overturning = edition == 0 ? transverse : transverse * 2.5 / 2.259;
    EXPECT_NEAR(o.arrTransverseForce[kCase], transverse, 1e-12);
    EXPECT_NEAR(o.arrCornerLoadBottom[kCase], -20.0 - overturning, 1e-12);
    EXPECT_NEAR(o.arrLiftingForce[kCase], -20.0 + overturning, 1e-12);
  }
}

// A hold stack of a 20-foot, a 30-foot and a 40-foot container (bottom to
// top; bMixedLength), a_x = 1, a_y = 2, a_z = -10, weights 20, 15, 10.
TEST(HoldStack, ShortLongAndThirtyFootContainers) {
  const int bay = StackBay(1, false, 2, 3);
  SetContainer(bay, 0, 0, k20ft, 20.0);
  SetContainer(bay, 0, 1, k30ft, 15.0);
  SetContainer(bay, 0, 2, k40ft, 10.0);
  // The same 20-foot container without a longer one above it, to compare the two transverse
  // factors.
  SetContainer(bay, 1, 0, k20ft, 20.0);
  PrepareBay(theShip().Bay(bay));
  for (int r = 0; r < 2; ++r)
    for (int t = 0; t < 3; ++t) {
      SQmOutputInfo& o = OutputAt(bay, r, t);
      o.arrAccX[kCase] = 1.0;
      o.arrAccY[kCase] = 2.0;
      o.arrAccZ[kCase] = -10.0;
    }
  // Markers that show whether the 30-foot position is written at all.
  SQmOutputInfo& thirty = OutputAt(bay, 0, 1);
  thirty.arrTransverseInertiaForce[kCase] = thirty.arrVerticalForce[kCase] = 77.0;

  CalcContainerEndForces(RowViewOf(bay, 0), kCase);
  CalcContainerEndForces(RowViewOf(bay, 1), kCase);
  // Factor * weight * a_y: 0.25 * 20 * 2 = 10 here, 0.35 * 20 * 2 = 14 in the unmixed row.
  EXPECT_DOUBLE_EQ(OutputAt(bay, 0, 0).arrTransverseInertiaForce[kCase], 10.0);  // 0.25: mixed stack
  EXPECT_DOUBLE_EQ(OutputAt(bay, 1, 0).arrTransverseInertiaForce[kCase], 14.0);  // 0.35
  EXPECT_DOUBLE_EQ(OutputAt(bay, 0, 2).arrTransverseInertiaForce[kCase], 0.0);   // cell guides
  // A quarter of weight * a_z goes to each corner: 20 * -10 / 4 = -50. The longitudinal force is
  // half of weight * a_x: 20 * 1 / 2 = 10.
  EXPECT_DOUBLE_EQ(OutputAt(bay, 0, 0).arrVerticalForce[kCase], -50.0);
  EXPECT_DOUBLE_EQ(OutputAt(bay, 0, 2).arrVerticalForce[kCase], -25.0);
  EXPECT_DOUBLE_EQ(OutputAt(bay, 0, 0).arrLongitudinalInertiaForce[kCase], 10.0);
  EXPECT_DOUBLE_EQ(OutputAt(bay, 0, 2).arrLongitudinalInertiaForce[kCase], 5.0);
  EXPECT_EQ(thirty.arrTransverseInertiaForce[kCase], 77.0);  // the 30-foot position gets none
  EXPECT_EQ(thirty.arrVerticalForce[kCase], 77.0);
  EXPECT_EQ(thirty.arrLongitudinalInertiaForce[kCase], 0.0);

  // The stack forces, from the reset state of the 30-foot position.
  thirty.arrTransverseInertiaForce[kCase] = thirty.arrVerticalForce[kCase] = 0.0;
  // Racking and bottom load of the 30-foot position must survive the build-up, so they get a value
  // the stack could not produce.
  thirty.arrRackingForce[kCase] = thirty.arrCornerLoadBottom[kCase] = 99.0;
  // Unlike the markers above, these must be overwritten: in the hold the shear force is set to
  // zero on every tier, the 30-foot one included.
  for (int t = 0; t < 3; ++t) OutputAt(bay, 0, t).arrShearForce[kCase] = 55.0;
  CalcStackForces(RowViewOf(bay, 0), kCase);
  const SQmOutputInfo& bottom = OutputAt(bay, 0, 0);
  const SQmOutputInfo& top = OutputAt(bay, 0, 2);
  // 0.45 * 10 from the container itself and nothing from the 30-foot position above, whose inertia
  // force was set back to zero.
  EXPECT_NEAR(bottom.arrTransverseForce[kCase], 4.5, 1e-12);
  EXPECT_NEAR(bottom.arrRackingForce[kCase], 4.5, 1e-12);
  EXPECT_EQ(thirty.arrRackingForce[kCase], 99.0);
  EXPECT_EQ(top.arrRackingForce[kCase], 0.0);
  // The sum runs through the skipped position: -50 + 0 - 25 = -75, without the 99 stored there.
  EXPECT_DOUBLE_EQ(bottom.arrCornerLoadBottom[kCase], -75.0);
  EXPECT_EQ(thirty.arrCornerLoadBottom[kCase], 99.0);
  EXPECT_DOUBLE_EQ(top.arrCornerLoadBottom[kCase], -25.0);
  // The top load is copied from the bottom load of the tier above, so the kept marker 99 shows up
  // here.
  EXPECT_EQ(bottom.arrCornerLoadTop[kCase], 99.0);
  EXPECT_DOUBLE_EQ(thirty.arrCornerLoadTop[kCase], -25.0);
  for (int t = 0; t < 3; ++t) {
    const SQmOutputInfo& o = OutputAt(bay, 0, t);
    EXPECT_EQ(o.arrShearForce[kCase], 0.0) << t;
    EXPECT_EQ(o.arrTransverseShear[kCase], 0.0) << t;
    EXPECT_EQ(o.arrLongitudinalForce[kCase], 0.0) << t;
    EXPECT_EQ(o.arrLiftingForce[kCase], 0.0) << t;
  }
}

TEST(BuildBayStackLoads, RunsTheEditionsCasesOnLoadedRowsOnly) {
  const int bay = StackBay(3, true, 3, 2);
  SetContainer(bay, 0, 0, k40ft, 20.0, 1);
  SetContainer(bay, 2, 0, k40ft, 20.0, 1);
  PrepareBay(theShip().Bay(bay));
  // The accelerations must be there first, since the container forces are built from them. Edition
  // 3 has six cases, 0 .. 5.
  for (int c = 0; c < 6; ++c) CalcLoadCase(theShip().Bay(bay), c, 0);
  // Placed in the row without containers, for which ViewLoadedRows gives no view.
  OutputAt(bay, 1, 0).arrRackingForce[0] = 42.0;
  BuildBayStackLoads(ViewLoadedRows(theShip().Bay(bay), theShip().GetInfo().nRuleEdition));
  const SQmOutputInfo& o = OutputAt(bay, 0, 0);
  for (int c = 0; c < 6; ++c) {
    EXPECT_NE(o.arrVerticalForce[c], 0.0) << c;
    EXPECT_NE(o.arrWindForce[c], 0.0) << c;
    EXPECT_NE(o.arrRackingForce[c], 0.0) << c;
  }
  // Slots past the edition's last case are not touched and keep their initial zero.
  for (int c = 6; c < kTavoCaseSlots; ++c) EXPECT_EQ(o.arrVerticalForce[c], 0.0) << c;
  EXPECT_EQ(OutputAt(bay, 1, 0).arrRackingForce[0], 42.0);  // the empty row is skipped
}

// Marks corner k of tier t as reached by the lashing of tier t - 1, of the
// given kind.
void Lash(int bay, int row, int t, int kind, int lowerLashing = 0) {
  // Needs t of at least 1, because the lashing is written one tier lower than the mark. Tier t
  // itself may be empty.
  for (int k : {0, 1}) {
    TierAt(bay, row, t).Corner(k).Point().dW = 1.0;
    SQmLashInfo& lash = TierAt(bay, row, t - 1).Corner(k).Lash();
    lash.nLashKind = kind;
    lash.bLashC = lowerLashing;
  }
}

TEST(LashingArrangementPasses, UnmarkedBayPassesWithoutLookingAtLashings) {
  const int bay = StackBay(3, true, 1, 3);
  for (int t = 1; t < 3; ++t) SetContainer(bay, 0, t, k40ft, 10.0);
  PrepareBay(theShip().Bay(bay));
  // Lashings are entered, but no corner point carries a mark, and the marks decide whether the bay
  // counts as lashed.
  for (int t = 1; t < 3; ++t) TierAt(bay, 0, t).Corner(0).Lash().nLashKind = 2;
  // Starts at the opposite value, so the 1 below proves that the check wrote it.
  BayInfo(bay).bUnlashed = 0;
  MessageCapture messages;
  EXPECT_TRUE(LashingArrangementPasses(theShip().Bay(bay)));
  EXPECT_EQ(BayInfo(bay).bUnlashed, 1);
  EXPECT_TRUE(messages.Texts().empty());
}

TEST(LashingArrangementPasses, WritesTheLashStateOfTheTierBelowAMarkedCorner) {
  const int bay = StackBay(3, true, 3, 3);
  for (int r = 0; r < 3; ++r)
    for (int t = 0; t < 3; ++t) SetContainer(bay, r, t, k40ft, 10.0);
  PrepareBay(theShip().Bay(bay));
  Lash(bay, 0, 1, 0);
  Lash(bay, 1, 1, 0, 1);
  Lash(bay, 2, 1, 2);
  Lash(bay, 2, 2, 0);
  // A leftover state on a tier with no marked corner above it; the check must bring it back to 0.
  TierAt(bay, 1, 2).Info().nLashState = 5;
  EXPECT_TRUE(LashingArrangementPasses(theShip().Bay(bay)));
  EXPECT_EQ(BayInfo(bay).bUnlashed, 0);
  // Kind 0 gives 11, or 12 when bLashC is set as in row 1; kind 2 gives 21. Row 2 has both kinds,
  // which shows that each tier is judged on its own lashing.
  EXPECT_EQ(TierAt(bay, 0, 0).GetInfo().nLashState, 11);
  EXPECT_EQ(TierAt(bay, 1, 0).GetInfo().nLashState, 12);
  EXPECT_EQ(TierAt(bay, 2, 0).GetInfo().nLashState, 21);
  EXPECT_EQ(TierAt(bay, 2, 1).GetInfo().nLashState, 11);
  EXPECT_EQ(TierAt(bay, 1, 2).GetInfo().nLashState, 0);
}

TEST(LashingArrangementPasses, LongLashedRowMustStartAtTheBottom) {
  for (int firstTier : {1, 0}) {
    SCOPED_TRACE("first tier " + std::to_string(firstTier));
    const int bay = StackBay(3, true, 3, 6);
    for (int t = 0; t < 3; ++t) SetContainer(bay, 0, t, k40ft, 10.0);          // row 0: short lashing
    for (int t = firstTier; t < 5; ++t) SetContainer(bay, 1, t, k40ft, 10.0);  // row 1: long lashing only
    PrepareBay(theShip().Bay(bay));                                            // row 2: empty
    Lash(bay, 0, 1, 1);
    // The last pass marks tier 5, which holds no container, so that the lashing of the top
    // container on tier 4 counts too.
    for (int t = firstTier; t < 5; ++t) Lash(bay, 1, t + 1, 2);
    // The message is the caller's (Solve shows it after its reset).
    MessageCapture messages;
    // Both passes differ only in the lowest tier of row 1: starting at tier 1 fails, starting at
    // tier 0 passes.
    EXPECT_EQ(LashingArrangementPasses(theShip().Bay(bay)), firstTier == 0);
    EXPECT_TRUE(messages.Texts().empty());
  }
}

TEST(LashingArrangementPasses, MarkOnTheLowestTierRaisesBeforeAnythingChanges) {
  const int bay = StackBay(3, true, 2, 2);
  for (int r = 0; r < 2; ++r)
    for (int t = 0; t < 2; ++t) SetContainer(bay, r, t, k40ft, 10.0);
  PrepareBay(theShip().Bay(bay));
  // Working row by row would turn the state 5 of this row's lowest tier into 11 before the bad
  // mark in row 1 is found.
  Lash(bay, 0, 1, 0);  // an ordinary mark in the row before
  TierAt(bay, 0, 0).Info().nLashState = 5;
  BayInfo(bay).bUnlashed = 7;
  // A mark refers to the tier below, and tier 0 has none. Corner 3 shows that the search is not
  // limited to the corners 0 and 1 that Lash marks.
  TierAt(bay, 1, 0).Corner(3).Point().dW = 1.0;
  EXPECT_THROW(LashingArrangementPasses(theShip().Bay(bay)), CInvalidArgException);
  EXPECT_EQ(BayInfo(bay).bUnlashed, 7);
  EXPECT_EQ(TierAt(bay, 0, 0).GetInfo().nLashState, 5);
}

TEST(StackLoads, RejectANegativeEditionAndForeignSlots) {
  const int bay = StackBay(1, true, 1, 2);
  SetContainer(bay, 0, 0, k40ft, 10.0);
  PrepareBay(theShip().Bay(bay));
  // kTavoCaseSlots is one past the last valid slot, and -1 one before the first.
  EXPECT_THROW(CalcStackForces(RowViewOf(bay, 0), kTavoCaseSlots), CInvalidArgException);
  EXPECT_THROW(CalcContainerEndForces(RowViewOf(bay, 0), -1), CInvalidArgException);
  theShip().Info().nRuleEdition = -1;
  // An input that would show in the output: with the 0.45 of edition 1 the transverse force would
  // become 1.35, so the zero at the end proves that nothing was written before the exception.
  OutputAt(bay, 0, 0).arrTransverseInertiaForce[0] = 3.0;
  EXPECT_THROW(BuildRowStackLoads(RowViewOf(bay, 0)), CInvalidArgException);
  EXPECT_THROW(CalcStackForces(RowViewOf(bay, 0), 0), CInvalidArgException);
  EXPECT_EQ(OutputAt(bay, 0, 0).arrTransverseForce[0], 0.0);
}

}  // namespace
