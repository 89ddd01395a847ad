// Result queries by load-case slot, with the names of the governing cases.
#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Output.h>
#include <TavoCalcAPI/Platform.h>
#include <gtest/gtest.h>

#include <string>

#include "StackFixture.h"
#include "analysis/Evaluation.h"

namespace {

using namespace TavoTest;
using namespace TavoInterface::Output;

// One evaluated tier: case 9 governs the top corner load, case 2 the upper
// lashing of End1, case 4 the lower lashing of End2 (all within six cases).
CTavoEntTier& EvaluatedTier(int edition) {
  StackPlan plan;
  plan.edition = edition;
  plan.tiers = {{21.5}};
  plan.end = 1;
  CTavoEntRow& row = BuildStack(plan);
  SQmOutputInfo& o = row.Tier(0).Output();
  o.Init();
  // Case 9 lies beyond the cases of a six-case edition. There the 0.6 of case 2 governs instead,
  // so the same input shows whether the right case count was used.
  o.arrCornerLoadTopRatio[9] = 0.8;
  o.arrCornerLoadTopRatio[2] = 0.6;
  o.arrUpperLashRatioEnd1[2] = 0.9;
  o.arrLowerLashRatioEnd1[1] = 0.3;
  o.arrLowerLashRatioEnd2[4] = 0.7;
  o.arrRackingForce[3] = -55.0;
  o.arrUpperLashForceEnd1[1] = 11.0;
  o.arrLowerLashForceEnd1[1] = 12.0;
  o.arrUpperLashForceEnd2[1] = 21.0;
  o.arrLowerLashForceEnd2[1] = 22.0;
  // This writes the TOTAL slots and governing case numbers that the queries read, so it must
  // follow the assignments above.
  TavoCalc::EvaluateTier(row.Tier(0).Output(), TavoCatalog::CaseCount(theShip().GetInfo().nRuleEdition));
  return row.Tier(0);
}

// The slot is checked even for the weight, which is the same in every case: 17 gives 21.5 but 25
// gives 0.0. Unknown types and slots outside 0 to 24 yield 0.0, whereas a row or tier that does
// not exist raises.
TEST(ReturnValue, WeightArraysAndUnknownTypes) {
  EvaluatedTier(0);
  EXPECT_EQ(Return_Value(0, 0, 0, SPEC_WEIGHT, 17), 21.5);
  EXPECT_EQ(Return_Value(0, 0, 0, SPEC_RACKING, 3), -55.0);
  EXPECT_EQ(Return_Value(0, 0, 0, SPEC_RACKING, 24), -55.0);
  EXPECT_EQ(Return_Value(0, 0, 0, SPEC_LOWER_LASH_END2, 1), 22.0);
  EXPECT_EQ(Return_Value(0, 0, 0, static_cast<E_SPECTRUM_TYPE>(24), 1), 0.0);
  EXPECT_EQ(Return_Value(0, 0, 0, static_cast<E_SPECTRUM_TYPE>(-1), 1), 0.0);
  EXPECT_EQ(Return_Value(0, 0, 0, SPEC_WEIGHT, 25), 0.0);
  EXPECT_EQ(Return_Value(0, 0, 0, SPEC_RACKING, -1), 0.0);
  EXPECT_THROW(Return_Value(0, 0, 1, SPEC_WEIGHT, 0), CInvalidArgException);
  EXPECT_THROW(Return_Value(0, 1, 0, SPEC_WEIGHT, 0), CInvalidArgException);
}

// The upper-lash type of an end selects both values, upper first and lower second. A lower-lash
// type leaves the arguments as they were, which the -1.0 shows, while a slot out of range sets
// both to 0.0.
TEST(ReturnLashingValue, UpperAndLowerOfEachEnd) {
  EvaluatedTier(0);
  double first = -1.0, second = -1.0;
  Return_LashingValue(0, 0, 0, SPEC_UPPER_LASH_END1, 1, first, second);
  EXPECT_EQ(first, 11.0);
  EXPECT_EQ(second, 12.0);
  Return_LashingValue(0, 0, 0, SPEC_UPPER_LASH_END2, 1, first, second);
  EXPECT_EQ(first, 21.0);
  EXPECT_EQ(second, 22.0);
  first = second = -1.0;
  Return_LashingValue(0, 0, 0, SPEC_LOWER_LASH_END1, 1, first, second);
  EXPECT_EQ(first, -1.0);
  EXPECT_EQ(second, -1.0);
  Return_LashingValue(0, 0, 0, SPEC_UPPER_LASH_END1, 99, first, second);
  EXPECT_EQ(first, 0.0);
  EXPECT_EQ(second, 0.0);
}

// A case name is given at the TOTAL slot, where it tells which case governed; at a single case the
// name is cleared. The two summary types ignore the slot, so 7 and 0 both return the tier's
// maximum, named TOTL. SAFE_LASH_END1 stands for a pair of ratios and gives 0.0 here.
TEST(ReturnSafety, CaseNameAtTheTotalOfA24CaseEdition) {
  EvaluatedTier(0);
  std::wstring name = L"old";
  EXPECT_EQ(Return_Safety(0, 0, 0, SAFE_CORNER_TOP, 24, name), 0.8);
  EXPECT_EQ(name, L"BSRL2");
  EXPECT_EQ(Return_Safety(0, 0, 0, SAFE_CORNER_TOP, 2, name), 0.6);
  EXPECT_EQ(name, L"");
  const double unlashed = Return_Safety(0, 0, 0, SAFE_TOTAL_UNLASHED, 7, name);
  EXPECT_EQ(unlashed, 0.8);
  EXPECT_EQ(name, L"TOTL");
  EXPECT_EQ(Return_Safety(0, 0, 0, SAFE_TOTAL_LASHED, 0, name), 0.9);
  EXPECT_EQ(name, L"TOTL");
  name = L"old";
  EXPECT_EQ(Return_Safety(0, 0, 0, SAFE_LASH_END1, 24, name), 0.0);
  EXPECT_EQ(name, L"");
  name = L"old";
  EXPECT_EQ(Return_Safety(0, 0, 0, SAFE_CORNER_TOP, 25, name), 0.0);
  EXPECT_EQ(name, L"");
}

TEST(ReturnSafety, SixCaseEditionTotalAtSlot6WithItsOwnNames) {
  CTavoEntTier& tier = EvaluatedTier(3);
  // Set after the evaluation. Slot 24 can still be read in a six-case edition, but it is no TOTAL
  // there: 0.25 comes back as stored, without a case name.
  tier.Output().arrCornerLoadTopRatio[24] = 0.25;  // a stale value in the unused slot
  std::wstring name;
  // Case 2 of the six cases is "BSHA1" (in the 24-case list it would be "HSVA3").
  EXPECT_EQ(Return_Safety(0, 0, 0, SAFE_CORNER_TOP, 6, name), 0.6);
  EXPECT_EQ(name, L"BSHA1");
  name = L"old";
  EXPECT_EQ(Return_Safety(0, 0, 0, SAFE_CORNER_TOP, 24, name), 0.25);
  EXPECT_EQ(name, L"");
  EXPECT_EQ(Return_Safety(0, 0, 0, SAFE_CORNER_TOP, 2, name), 0.6);
  EXPECT_EQ(name, L"");
}

// The upper and lower lashing of an end can be governed by different cases, hence two names: for
// End1 case 2 with 0.9 and case 1 with 0.3.
TEST(ReturnLashingSafety, PairsAndTheirCases) {
  EvaluatedTier(2);
  std::wstring n1 = L"x", n2 = L"y";
  double first = -1.0, second = -1.0;
  Return_LashingSafety(0, 0, 0, SAFE_LASH_END1, 6, n1, n2, first, second);
  EXPECT_EQ(first, 0.9);
  EXPECT_EQ(second, 0.3);
  EXPECT_EQ(n1, L"BSHA1");  // case 2 of the six
  EXPECT_EQ(n2, L"BSRL2");  // case 1
  Return_LashingSafety(0, 0, 0, SAFE_LASH_END2, 6, n1, n2, first, second);
  EXPECT_EQ(first, 0.0);
  EXPECT_EQ(second, 0.7);
  // The upper lashing of End2 has no ratio set, so its TOTAL is 0.0 and its governing case is 0,
  // whose name is still returned.
  EXPECT_EQ(n1, L"BSRL1");
  EXPECT_EQ(n2, L"OSPH1");
  Return_LashingSafety(0, 0, 0, SAFE_LASH_END1, 2, n1, n2, first, second);
  EXPECT_EQ(first, 0.9);
  EXPECT_EQ(n1, L"");
  // Types that are not a lashing end clear all four outputs, so nothing of an earlier call
  // remains.
  for (E_SAFETY_TYPE type : {SAFE_NONE, SAFE_TOTAL_UNLASHED, SAFE_RACKING}) {
    n1 = L"x";
    n2 = L"y";
    first = second = -1.0;
    Return_LashingSafety(0, 0, 0, type, 6, n1, n2, first, second);
    EXPECT_EQ(n1, L"");
    EXPECT_EQ(n2, L"");
    EXPECT_EQ(first, 0.0);
    EXPECT_EQ(second, 0.0);
  }
  Return_LashingSafety(0, 0, 0, SAFE_LASH_END1, -3, n1, n2, first, second);
  EXPECT_EQ(first, 0.0);
  EXPECT_EQ(n1, L"");
}

}  // namespace
