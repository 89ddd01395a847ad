// The weight report box: every tier's weight from the top down, the verdict,
// the total weight and the height of the centre of gravity.
#include "optimise/OptimiseTestSupport.h"
#include "optimise/RowAccess.h"
#include "optimise/WeightReport.h"
#include "rules/StackLoads.h"

namespace optimise_test {
namespace {

class WeightReportTest : public OptimiseTest {
 protected:
  // A row of `tiers` positions with the given weights from the bottom and
  // centre heights z (m above the roll axis), the roll axis at rollAxisZ.
  int MakeRow(int tiers, const std::vector<double>& weights, const std::vector<double>& z, double rollAxisZ) {
    const int bay = MakeBay(1, static_cast<unsigned int>(tiers));
    SetWeights(bay, 0, weights);
    TavoCalc::PrepareRow(theShip().Bay(bay), theShip().Bay(bay).Row(0));
    for (std::size_t t = 0; t < z.size(); ++t)
      theShip().Bay(bay).Row(0).Tier(static_cast<int>(t)).Info().dCenterZ = z[t];
    theShip().Bay(bay).Info().dRollAxisZ = rollAxisZ;
    return bay;
  }
};

TEST_F(WeightReportTest, ListsTiersFromTheTopWithVerdictTotalAndCentreOfGravity) {
  // CoZ = (10 * 1.3 + 12 * 3.9 + 14 * 6.5) / 36 + 0.5 = 4.688889.
  const int bay = MakeRow(3, {10.0, 12.0, 14.0}, {1.3, 3.9, 6.5}, 0.5);
  TavoOptStack::AfxMessageBoxforWeight_PassFail(bay, 0, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            L"14.000000\n12.000000\n10.000000\n\n\nPASS\nTotal weight - 36.000000\nCoZ - 4.688889");
  EXPECT_DOUBLE_EQ(TavoCalc::CalcRowCoZ(TavoCalc::SearchRow(bay, 0)),
                   (10.0 * 1.3 + 12.0 * 3.9 + 14.0 * 6.5) / 36.0 + 0.5);
}

TEST_F(WeightReportTest, EmptyUpperPositionsAreListedAndAnyNonZeroPassIsPass) {
  // The worked example: 10, 12, 14 t, centre of gravity 5.2 m above the datum.
  const int bay = MakeRow(5, {10.0, 12.0, 14.0}, {4.7, 4.7, 4.7}, 0.5);
  TavoOptStack::AfxMessageBoxforWeight_PassFail(bay, 0, 5);
  TavoOptStack::AfxMessageBoxforWeight_PassFail(bay, 0, 0);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0],
            L"0.000000\n0.000000\n14.000000\n12.000000\n10.000000\n\n\nPASS\nTotal weight - 36.000000\nCoZ - "
            L"5.200000");
  EXPECT_EQ(messages[1],
            L"0.000000\n0.000000\n14.000000\n12.000000\n10.000000\n\n\nFAIL\nTotal weight - 36.000000\nCoZ - "
            L"5.200000");
}

TEST_F(WeightReportTest, RowWithoutWeightShowsTheRollAxisHeight) {
  const int bay = MakeRow(2, {0.0, 0.0}, {1.0, 3.0}, 11.25);
  EXPECT_EQ(TavoCalc::CalcRowCoZ(TavoCalc::SearchRow(bay, 0)), 11.25);
  TavoOptStack::AfxMessageBoxforWeight_PassFail(bay, 0, 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], L"0.000000\n0.000000\n\n\nFAIL\nTotal weight - 0.000000\nCoZ - 11.250000");
}

TEST_F(WeightReportTest, BadIndexRaisesBeforeAnythingIsShown) {
  const int bay = MakeRow(2, {5.0, 5.0}, {1.0, 3.0}, 1.0);
  EXPECT_THROW(TavoOptStack::AfxMessageBoxforWeight_PassFail(bay, 1, 1), CInvalidArgException);
  EXPECT_THROW(TavoOptStack::AfxMessageBoxforWeight_PassFail(bay + 1, 0, 1), CInvalidArgException);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace optimise_test
