// The view of a row's loaded tiers: which tiers it holds, the terms it reads
// once from each tier, and the two levers across the stack.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "rules/RowView.h"
#include "rules/RulesTestSupport.h"
#include "rules/StackLoads.h"

namespace {

using namespace rules_test;
using TavoCalc::RowTier;
using TavoCalc::RowView;

constexpr double kLeverAcrossStack = 2.259;

// A deck row of the given tiers, loaded range first .. end - 1; every tier
// 2.5 m high over a gap of 0.1 m, as wide as given.
CTavoEntRow& Row(int edition, int tiers, int first, int end, double width) {
  ResetShip(Particulars(edition));
  const int bay = AddStackedBay(StandardBay(true), 1, static_cast<unsigned int>(tiers));
  CTavoEntRow& row = theShip().Bay(bay).Row(0);
  for (int t = 0; t < tiers; ++t) {
    SQmTierInfo& info = row.Tier(t).Info();
    info.dConWidth = width;
    info.dConHeight = 2.5;
    info.dGapBelowTier = 0.1;
  }
  row.Info().nFirstTier = first;
  row.Info().nEndTier = end;
  return row;
}

RowView ViewOf(CTavoEntRow& row, int edition) { return RowView(theShip().Bay(0), row, edition); }

// The unlashed corner loads take no lever from a width that counts as zero;
// the lashed overturning moment of edition 0 divides by the width as it is.
TEST(RowView, LeversAcrossTheStackByEditionAndWidth) {
  struct Case {
    int edition;
    double width;
    double lever;
    double dist;
  };
  const Case cases[] = {
      {0, 2.438, 2.438, 2.438}, {0, 5e-8, 0.0, 5e-8},  // counts as zero: the two differ
      {0, 0.0, 0.0, 0.0},       {1, 2.438, kLeverAcrossStack, kLeverAcrossStack},
      {3, 5e-8, 0.0, 0.0},      {3, -1.0, kLeverAcrossStack, kLeverAcrossStack},
  };
  for (const Case& c : cases) {
    CTavoEntRow& row = Row(c.edition, 2, 0, 2, c.width);
    const RowView view = ViewOf(row, c.edition);
    for (int t = 0; t < 2; ++t) {
      EXPECT_EQ(view.At(t).lever, c.lever) << c.edition << " " << c.width;
      EXPECT_EQ(view.At(t).dist, c.dist) << c.edition << " " << c.width;
    }
  }
}

TEST(RowView, HoldsTheLoadedRangeWithTheTermsOfEachTier) {
  CTavoEntRow& row = Row(3, 5, 1, 4, 2.438);
  SQmLashInfo& lowest0 = row.Tier(1).Corner(0).Lash();
  SQmLashInfo& lowest1 = row.Tier(1).Corner(1).Lash();
  lowest0.bLashA = 1;
  lowest1.bLashB = 1;  // cross lashing on corner 1 only
  lowest0.dKhUpper = 300.0;
  lowest1.dKhUpper = 500.0;
  lowest0.dKhLower = 40.0;
  lowest1.dKhLower = 40.0;
  row.Tier(2).Corner(1).Lash().bLashD = 1;
  row.Tier(3).Corner(0).Lash().bLashC = 1;
  row.Tier(0).Corner(0).Lash().bLashA = 1;  // below the loaded range: not read

  const RowView view = ViewOf(row, 3);
  EXPECT_EQ(view.First(), 1);
  EXPECT_EQ(view.End(), 4);
  EXPECT_EQ(view.Size(), 3u);
  EXPECT_EQ(&view.Tier(2), &row.Tier(2));
  EXPECT_EQ(view.At(1).lash[1], &lowest1);

  const RowTier& lowest = view.At(1);
  EXPECT_TRUE(lowest.lashA && lowest.lashB && lowest.lashed);
  EXPECT_FALSE(lowest.lashB0 || lowest.lashD);
  EXPECT_EQ(lowest.upperStiffness, 500.0);
  EXPECT_EQ(lowest.lowerStiffness, 40.0);
  EXPECT_EQ(lowest.level, 2.5 + 0.1);
  EXPECT_TRUE(view.At(2).lashD);
  EXPECT_FALSE(view.At(2).lashed);  // lifting relief alone is no lashing
  EXPECT_TRUE(view.At(3).lashed);
  EXPECT_TRUE(view.HasA() && view.HasB() && view.HasD());

  // The angles are read from the corners as they are now.
  lowest0.dUpperAngle = 0.0;
  lowest1.dUpperAngle = 35.0;
  EXPECT_EQ(lowest.UpperAngle(), 35.0);
  lowest0.dUpperAngle = 40.0;
  EXPECT_EQ(lowest.UpperAngle(), 40.0);
}

// Stacks taller than the view keeps in itself: every tier is still there.
TEST(RowView, TallStacksAndEmptyRows) {
  const int tiers = static_cast<int>(RowView::kInlineTiers) + 4;
  CTavoEntRow& row = Row(1, tiers, 0, tiers, 2.438);
  row.Tier(tiers - 1).Corner(0).Lash().bLashB = 1;
  const RowView view = ViewOf(row, 1);
  ASSERT_EQ(view.Size(), static_cast<std::size_t>(tiers));
  for (int t = 0; t < tiers; ++t) EXPECT_EQ(&view.Tier(t), &row.Tier(t));
  EXPECT_TRUE(view.At(tiers - 1).lashB0);
  EXPECT_TRUE(view.HasB());
  EXPECT_FALSE(view.HasA());

  CTavoEntRow& empty = Row(1, 3, 0, 0, 2.438);
  const RowView none = ViewOf(empty, 1);
  EXPECT_EQ(none.Size(), 0u);
  EXPECT_FALSE(none.HasA() || none.HasB() || none.HasD());
}

// The bay's views: one for every row with a loaded tier, in row order.
TEST(RowView, ViewsOfTheLoadedRowsOfABay) {
  ResetShip(Particulars(3));
  const int bay = AddStackedBay(StandardBay(true), 4, 3);
  SetContainer(bay, 1, 0, k40ft, 10.0);
  SetContainer(bay, 3, 1, k40ft, 12.0);
  ASSERT_TRUE(TavoCalc::PrepareBay(theShip().Bay(bay)));
  const std::vector<RowView> rows = TavoCalc::ViewLoadedRows(theShip().Bay(bay), 3);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(&rows[0].Row(), &theShip().Bay(bay).Row(1));
  EXPECT_EQ(&rows[1].Row(), &theShip().Bay(bay).Row(3));
  EXPECT_EQ(rows[1].First(), 1);
  EXPECT_EQ(rows[1].End(), 2);
}

}  // namespace
