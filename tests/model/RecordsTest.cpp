// Defaults, reset and assignment rules of the records.
#include <TavoCalcAPI/Records.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Records, NewTierHoldsTheDefaultContainer) {
  const SQmTierInfo tier;
  EXPECT_EQ(tier.nContainerType, 14);
  EXPECT_EQ(tier.strContainerName, L"40'x8'x8'");
  // Dimensions are in metres: 40 ft is 12.192 m, and 8 ft is 2.438 m to the millimetre.
  EXPECT_DOUBLE_EQ(tier.dConWidth, 2.438);
  EXPECT_DOUBLE_EQ(tier.dConLength, 12.192);
  EXPECT_DOUBLE_EQ(tier.dConHeight, 2.438);
  EXPECT_DOUBLE_EQ(tier.dRackStiffness1, 3.5);
  EXPECT_DOUBLE_EQ(tier.dRackStiffness2, 15.4);
  EXPECT_EQ(tier.dWeight, 0.0);
  EXPECT_EQ(tier.nWindRatio, 0);
  EXPECT_EQ(tier.nTierId, 0);
  EXPECT_FALSE(tier.bHighCornerLoad);
}

TEST(Records, NewBayHoldsTheDefaultAllowablesAndFlags) {
  const SQmBayInfo bay;
  EXPECT_EQ(bay.nAllowLashForce, 250);
  EXPECT_EQ(bay.nAllowCornerLoad, 848);
  EXPECT_EQ(bay.nAllowCornerLoadHigh, 1100);
  EXPECT_EQ(bay.nAllowShearForce, 150);
  EXPECT_EQ(bay.bOnDeck, 1);
  EXPECT_EQ(bay.bSecondStage, 1);
  EXPECT_EQ(bay.bUnlashed, 1);
  EXPECT_EQ(bay.nItemCount, 0);
  EXPECT_TRUE(bay.arrItemName.empty());
}

TEST(Records, NewShipAndLashingDefaults) {
  const SQmShipInfo ship;
  EXPECT_EQ(ship.nRuleEdition, 3);
  EXPECT_EQ(ship.nBayCount, 0);
  EXPECT_TRUE(ship.szShipName.empty());

  const SQmLashInfo lash;
  EXPECT_EQ(lash.dLashValue1, 700.0);
  EXPECT_EQ(lash.dLashValue4, 700.0);
  // These fields start at 0. dLashValue1 and dLashValue4 are left out because they default to 700.
  // A failure in this loop shows the value but not the field's name.
  for (double v : {lash.dRodE, lash.dRodArea, lash.dRodDiameter, lash.dUpperLength, lash.dLowerLength,
                   lash.dUpperAngle, lash.dLowerAngle, lash.dLashValue2, lash.dLashValue3, lash.dLashValue5,
                   lash.dLashValue6, lash.dKhUpper, lash.dKhLower, lash.dUpperForceEnd1, lash.dUpperForceEnd2,
                   lash.dLowerForceEnd1, lash.dLowerForceEnd2}) {
    EXPECT_EQ(v, 0.0);
  }
  EXPECT_EQ(lash.nLashKind, 0);
  EXPECT_EQ(lash.nCornerId, 0);
  EXPECT_FALSE(lash.bLashExtra);
}

// Fields are first given values that differ from their defaults, so the checks prove that Init()
// restores them. The flags are set to false because their default is true.
TEST(Records, NewOutputHoldsTrueFlagsAndZeros) {
  SQmOutputInfo out;
  out.arrAccX[3] = 5;
  out.arrLiftingReliefEnd2[24] = 150;
  out.nWorstEnd1 = 4;
  out.dLeastExcessRatio = 2;
  out.bOutFlag1 = false;
  out.Init();
  EXPECT_TRUE(out.bOutFlag1);
  EXPECT_TRUE(out.bOutFlag2);
  EXPECT_EQ(out.arrAccX[3], 0.0);
  EXPECT_EQ(out.arrLiftingReliefEnd2[24], 0.0);
  EXPECT_EQ(out.nWorstEnd1, 0);
  EXPECT_EQ(out.dLeastExcessRatio, 0.0);
}

// Init() is a partial reset of a bay. The item lists, nItemCount and the extra values survive,
// while the text, the allowables and dGM return to their defaults. Code that needs a bay with
// nothing left over must start from a new SQmBayInfo.
TEST(Records, BayInitKeepsStoredListsAndValues) {
  SQmBayInfo bay;
  bay.arrItemName = {L"a", L"b"};
  bay.arrItemValue1 = {1, 2};
  bay.arrItemValue2 = {3, 4};
  bay.nItemCount = 2;
  bay.dExtra4 = 4;
  bay.dExtra5 = 5;
  bay.nExtraInt = 6;
  bay.dExtra6 = 7;
  bay.strBayText = L"text";
  bay.nAllowLashForce = 1;
  bay.dGM = 2.5;
  bay.Init();
  EXPECT_EQ(bay.arrItemName.size(), 2u);
  EXPECT_EQ(bay.arrItemValue2[1], 4.0);
  // The count is kept along with the lists, so it still matches their two entries.
  EXPECT_EQ(bay.nItemCount, 2);
  EXPECT_EQ(bay.dExtra4, 4.0);
  EXPECT_EQ(bay.dExtra5, 5.0);
  EXPECT_EQ(bay.nExtraInt, 6);
  EXPECT_EQ(bay.dExtra6, 7.0);
  EXPECT_TRUE(bay.strBayText.empty());
  EXPECT_EQ(bay.nAllowLashForce, 250);
  EXPECT_EQ(bay.dGM, 0.0);
}

TEST(Records, RowInitKeepsIdentityAndUnlashedMaximum) {
  SQmRowInfo row;
  row.nRowId = 703;
  row.strRowLabel = L"03.";
  row.dMaxRatioUnlashed = 0.8;
  row.dMaxRatioLashed = 0.9;
  row.nEndTier = 3;
  row.dRowExtra = 1;
  row.Init();
  EXPECT_EQ(row.nRowId, 703);
  EXPECT_EQ(row.strRowLabel, L"03.");
  // Of the two maxima, the unlashed one survives Init() and the lashed one is cleared, so a caller
  // cannot rely on Init() to start both afresh.
  EXPECT_EQ(row.dMaxRatioUnlashed, 0.8);
  EXPECT_EQ(row.dMaxRatioLashed, 0.0);
  EXPECT_EQ(row.nEndTier, 0);
  // Init() does clear dRowExtra, unlike assignment, which leaves the target's value alone.
  EXPECT_EQ(row.dRowExtra, 0.0);
}

// What identifies the tier, along with the flag, the gap and the legacy wind value, stays through
// Init(). The weight and the container type do not: type 1 goes back to the default 14.
TEST(Records, TierInitKeepsIdentityAndStoredValues) {
  SQmTierInfo tier;
  tier.nTierId = 703082;
  tier.strTierLabel = L"03.82";
  tier.bTierFlag = true;
  tier.dGapBelowTier = 0.01;
  tier.nLegacyWindFlag = 2;
  tier.dWeight = 20;
  tier.nContainerType = 1;
  tier.Init();
  EXPECT_EQ(tier.nTierId, 703082);
  EXPECT_EQ(tier.strTierLabel, L"03.82");
  EXPECT_TRUE(tier.bTierFlag);
  EXPECT_EQ(tier.dGapBelowTier, 0.01);
  EXPECT_EQ(tier.nLegacyWindFlag, 2);
  EXPECT_EQ(tier.dWeight, 0.0);
  EXPECT_EQ(tier.nContainerType, 14);
}

TEST(Records, RowAssignmentKeepsTargetExtraWhileCopyConstructionCopiesIt) {
  SQmRowInfo source;
  source.dRowExtra = 9;
  source.nRowId = 12;
  source.dBaseZ = 3.5;
  SQmRowInfo target;
  target.dRowExtra = 4;
  // Assignment and copy construction differ on purpose of this check: the target keeps its own
  // dRowExtra 4, whereas the constructed copy below receives the source's 9.
  target = source;
  EXPECT_EQ(target.dRowExtra, 4.0);
  EXPECT_EQ(target.nRowId, 12);
  EXPECT_EQ(target.dBaseZ, 3.5);
  const SQmRowInfo copy(source);
  EXPECT_EQ(copy.dRowExtra, 9.0);
}

TEST(Records, LashingAssignmentKeepsTargetExtraFlag) {
  SQmLashInfo source;
  source.bLashExtra = true;
  source.dUpperForceEnd1 = 12;
  source.nCornerId = 7;
  SQmLashInfo target;
  target = source;
  EXPECT_FALSE(target.bLashExtra);
  EXPECT_EQ(target.dUpperForceEnd1, 12.0);
  EXPECT_EQ(target.nCornerId, 7);
  target.bLashExtra = true;
  // Assigning a new record is therefore no full reset of a lashing: the flag stays true although
  // the right-hand side holds false.
  target = SQmLashInfo();
  EXPECT_TRUE(target.bLashExtra);
}

TEST(Records, BayAssignmentCopiesListsByValue) {
  SQmBayInfo source;
  source.arrItemName = {L"x"};
  source.arrItemValue1 = {1.5};
  SQmBayInfo copy;
  copy = source;
  // Changes one list in place and lengthens another, so storage shared with the source would show
  // in either check.
  copy.arrItemName[0] = L"y";
  copy.arrItemValue1.push_back(2);
  EXPECT_EQ(source.arrItemName[0], L"x");
  EXPECT_EQ(source.arrItemValue1.size(), 1u);
}

TEST(Records, SelfAssignmentChangesNothing) {
  SQmRowInfo row;
  row.dRowExtra = 2;
  row.nRowId = 5;
  SQmRowInfo& alias = row;
  // The alias makes source and target the same object. The field that assignment skips and the one
  // it copies must both come through unchanged.
  row = alias;
  EXPECT_EQ(row.dRowExtra, 2.0);
  EXPECT_EQ(row.nRowId, 5);
  SQmLashInfo lash;
  lash.bLashExtra = true;
  lash.dRodE = 3;
  SQmLashInfo& lashAlias = lash;
  lash = lashAlias;
  EXPECT_TRUE(lash.bLashExtra);
  EXPECT_EQ(lash.dRodE, 3.0);
}

namespace {

// Copies the lashing's rod fields into the type that CompareLashingRod() takes, so an unmodified
// result matches its lashing. A compared field left out here would keep whatever a new
// STavoLashData holds and could spoil the match.
STavoLashData RodOf(const SQmLashInfo& lash) {
  STavoLashData rod;
  rod.nLashKind = lash.nLashKind;
  rod.bLashA = lash.bLashA;
  rod.bLashB = lash.bLashB;
  rod.bLashC = lash.bLashC;
  rod.bLashD = lash.bLashD;
  rod.dRodE = lash.dRodE;
  rod.dRodArea = lash.dRodArea;
  rod.dRodDiameter = lash.dRodDiameter;
  rod.dUpperLength = lash.dUpperLength;
  rod.dLowerLength = lash.dLowerLength;
  rod.dUpperAngle = lash.dUpperAngle;
  rod.dLowerAngle = lash.dLowerAngle;
  return rod;
}

}  // namespace

TEST(Records, CompareLashingRodIgnoresAreaOnly) {
  SQmLashInfo lash;
  lash.nLashKind = 1;
  lash.bLashA = 1;
  lash.dRodE = 140;
  lash.dRodArea = 452.4;
  lash.dRodDiameter = 24;
  lash.dUpperLength = 3000;
  lash.dUpperAngle = 40;
  STavoLashData rod = RodOf(lash);
  EXPECT_TRUE(lash.CompareLashingRod(rod));
  // The area drops from 452.4 to 1 and the rod still matches, because the area takes no part in
  // the comparison.
  rod.dRodArea = 1;
  EXPECT_TRUE(lash.CompareLashingRod(rod));

  // Pairs a label for the failure message with a change to one field. The lambdas capture nothing,
  // so they convert to plain function pointers.
  struct Change {
    const char* field;
    void (*apply)(STavoLashData&);
  };
  // Each entry must produce a value different from the lashing set up above: A goes from 1 to 0,
  // while B, C and D go from 0 to 1. The comparison is exact, so the next double above 40 and
  // 1e-300 against 0 both count as differences. NaN is unequal to every number and must fail too;
  // a test of the form |a - b| > tolerance would let it pass.
  const Change changes[] = {
      {"kind", [](STavoLashData& r) { r.nLashKind = 2; }},
      {"A", [](STavoLashData& r) { r.bLashA = 0; }},
      {"B", [](STavoLashData& r) { r.bLashB = 1; }},
      {"C", [](STavoLashData& r) { r.bLashC = 1; }},
      {"D", [](STavoLashData& r) { r.bLashD = 1; }},
      {"E", [](STavoLashData& r) { r.dRodE = 141; }},
      {"diameter", [](STavoLashData& r) { r.dRodDiameter = 25; }},
      {"upper length", [](STavoLashData& r) { r.dUpperLength = 3000.5; }},
      {"lower length", [](STavoLashData& r) { r.dLowerLength = 1; }},
      {"upper angle", [](STavoLashData& r) { r.dUpperAngle = std::nextafter(40.0, 41.0); }},
      {"lower angle", [](STavoLashData& r) { r.dLowerAngle = 1e-300; }},
      {"NaN", [](STavoLashData& r) { r.dUpperAngle = std::numeric_limits<double>::quiet_NaN(); }},
  };
  for (const Change& change : changes) {
    // A new copy for each entry keeps changes from adding up, so a failure to detect one field
    // cannot be hidden by an earlier change.
    STavoLashData other = RodOf(lash);
    change.apply(other);
    EXPECT_FALSE(lash.CompareLashingRod(other)) << change.field;
  }
}
