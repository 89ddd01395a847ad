// The capacity table of a hold stack against transverse acceleration.
#include <TavoCalcAPI/OptStack.h>

#include <cstring>

#include "optimise/HoldCapacity.h"
#include "optimise/OptimiseTestSupport.h"
#include "optimise/RowAccess.h"

namespace optimise_test {
namespace {

using Table = double[5][TavoOptStack::kHoldCapacityColumns];

// Hand calculation of one entry. A hold stack of 20-foot containers of w t
// in tiers 0 .. i - 1 under a top container of 30.5 t in tier i, at the
// transverse acceleration a: each 20-foot container takes |share x a x w|
// (share 0.35; 0.25 when the top one is a 40-foot container, which takes
// nothing), and the racking force of tier 0, the largest, is
// share x a x w x (i - 1 + k) plus the top container's force, k the height
// ratio of the centre of gravity (0.33 in edition 0, 0.45 after). w starts
// at 30.5 and comes down in half tonnes until that force is at most 150 kN.
double ExpectedEntry(int i, double a, int mode, double k) {
  const double share = mode == 0 ? 0.35 : 0.25;
  const double top = mode == 0 ? 0.35 * a * 30.5 : 0.0;
  double w = 30.5;
  while (share * a * w * (i - 1 + k) + top > 150.0) w -= 0.5;
  return (mode == 0 ? 30.5 : 0.0) + i * w;
}

class HoldCapacityTest : public OptimiseTest {
 protected:
  // A hold row of five positions with the host's own containers.
  int HostRow(int edition) {
    const int bay = MakeBay(2, 5, false, edition);
    const int types[] = {kType40, kType20, kType40, 2, kType20};
    const double weights[] = {5.0, 6.0, 7.0, 8.0, 0.0};
    for (int t = 0; t < 5; ++t) SetContainer(bay, 0, t, types[t], weights[t]);
    SetWeights(bay, 1, {10.0, 10.0});
    return bay;
  }
  static void ExpectHostRowRestored(int bay) {
    const int types[] = {kType40, kType20, kType40, 2, kType20};
    const double weights[] = {5.0, 6.0, 7.0, 8.0, 0.0};
    for (int t = 0; t < 5; ++t) {
      const SQmTierInfo& tier = TavoInterface::Row::GetTierInfo(bay, 0, t);
      EXPECT_EQ(tier.nContainerType, types[t]) << t;
      EXPECT_EQ(tier.dWeight, weights[t]) << t;
      EXPECT_EQ(tier.dConLength, TavoCatalog::ContainerType(types[t]).length / 1000.0) << t;
    }
  }
  // The mean TOTAL transverse acceleration of the row with every position
  // at 24 t of its own container type.
  static double FilledRowMeanAcc(int bay, int edition) {
    const std::vector<double> saved = Weights(bay, 0);
    SetWeights(bay, 0, std::vector<double>(5, 24.0));
    TavoOptStack::SolveForEachRow(bay, 0);
    double sum = 0.0;
    for (int t = 0; t < 5; ++t) sum += Output(bay, 0, t).arrAccY[TavoCatalog::CaseCount(edition)];
    SetWeights(bay, 0, saved);
    return sum / 5;
  }
};

TEST_F(HoldCapacityTest, FillsRowsOneToNMinusOneAndRestoresTheRow) {
  struct Case {
    int edition;
    double k;
  };
  for (const Case c : {Case{0, 0.33}, Case{3, 0.45}}) {
    for (const int mode : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "edition " << c.edition << " mode " << mode);
      const int bay = HostRow(c.edition);
      const double expectedAvg = FilledRowMeanAcc(bay, c.edition);
      Table table;
      for (auto& row : table)
        for (double& entry : row) entry = -1.0;
      double avg = 0.0;
      EXPECT_EQ(TavoOptStack::FindMaxStackArrangementInHold(bay, 0, 5, mode, table, avg), 1);
      for (const double entry : table[0]) EXPECT_EQ(entry, -1.0);  // row 0 is not written
      for (int i = 1; i < 5; ++i) {
        double a = 2.5;
        for (int j = 0; j < TavoOptStack::kHoldCapacityColumns; ++j) {
          EXPECT_EQ(table[i][j], ExpectedEntry(i, a, mode, c.k)) << "i " << i << " j " << j;
          a += 0.1;
        }
      }
      // Row 4 at 6.0 m/s^2 needed lowering.
      EXPECT_LT(table[4][35], mode == 0 ? 152.5 : 122.0);
      EXPECT_DOUBLE_EQ(avg, expectedAvg);
      EXPECT_NE(avg, 0.0);
      ExpectHostRowRestored(bay);
      EXPECT_TRUE(messages.empty());
      ResetAll();
    }
  }
}

TEST_F(HoldCapacityTest, RowsOutsideTheSearchedPairEndWithTheLastTrialsAcceleration) {
  // Three hold rows: row 0 is searched, row 2 is its mirror, row 1 stands
  // between them. Every trial is a calculation of the bay at the trial's
  // transverse acceleration, so the loaded positions of row 1 end with the
  // acceleration of the last entry, 2.5 m/s^2 plus 35 steps of 0.1.
  const int bay = MakeBay(3, 5, false, 3, kType20);
  SetWeights(bay, 1, {12.0, 12.0});
  ASSERT_EQ(TavoOptStack::SolveForEachRow(bay, 1), 1);  // row 1 prepared: tiers 0 and 1 loaded
  ASSERT_NE(Output(bay, 1, 0).arrAccY[0], 6.0);
  Table table;
  double avg = 0.0;
  ASSERT_EQ(TavoOptStack::FindMaxStackArrangementInHold(bay, 0, 5, 0, table, avg), 1);
  double last = 2.5;
  for (int j = 1; j < TavoOptStack::kHoldCapacityColumns; ++j) last += 0.1;
  for (int t = 0; t < 2; ++t) {
    for (int c = 0; c < 24; ++c)
      EXPECT_EQ(Output(bay, 1, t).arrAccY[c], last) << "tier " << t << " case " << c;
  }
  EXPECT_EQ(Output(bay, 1, 2).arrAccY[0], 0.0);  // empty: no acceleration
}

TEST_F(HoldCapacityTest, SmallTableWritesNothingButStillSetsTheMeanAcceleration) {
  const int bay = HostRow(3);
  const double expectedAvg = FilledRowMeanAcc(bay, 3);
  double avg = 0.0;
  EXPECT_EQ(TavoOptStack::FindMaxStackArrangementInHold(bay, 0, 1, 0, nullptr, avg), 1);
  EXPECT_DOUBLE_EQ(avg, expectedAvg);
  ExpectHostRowRestored(bay);
}

TEST_F(HoldCapacityTest, TooManyTableRowsAreRejectedBeforeAnythingChanges) {
  const int bay = HostRow(3);
  Table table;
  std::memset(table, 0, sizeof table);
  double avg = 7.0;
  EXPECT_THROW(TavoOptStack::FindMaxStackArrangementInHold(bay, 0, 6, 0, table, avg), CInvalidArgException);
  EXPECT_THROW(TavoOptStack::FindMaxStackArrangementInHold(bay, 0, 3, 0, nullptr, avg), CInvalidArgException);
  EXPECT_EQ(avg, 7.0);
  EXPECT_EQ(table[1][0], 0.0);
  ExpectHostRowRestored(bay);
}

TEST_F(HoldCapacityTest, RowMinusOneIsReported) {
  const int bay = HostRow(3);
  double avg = 7.0;
  EXPECT_EQ(TavoOptStack::FindMaxStackArrangementInHold(bay, -1, 3, 0, nullptr, avg), 0);
  EXPECT_EQ(messages, std::vector<std::wstring>{L"Please Check Input Value"});
  EXPECT_EQ(avg, 7.0);
}

TEST_F(HoldCapacityTest, BayWithoutTiersGivesMeanAccelerationZero) {
  const int bay = MakeBay(1, 0, false);
  double avg = 7.0;
  EXPECT_EQ(TavoOptStack::FindMaxStackArrangementInHold(bay, 0, 0, 0, nullptr, avg), 1);
  EXPECT_EQ(avg, 0.0);
}

TEST_F(HoldCapacityTest, LoweringStopsAtZeroAndTheNextEntryStartsFromTheGivenTier) {
  // At 20 m/s^2 the top container alone racks tier 0 beyond the allowable
  // (0.35 x 20 x 30.5 = 213.5 kN): the two test containers below come down to
  // 0 t, not below; the entry is the top container's 30.5 t.
  const int bay = HostRow(3);
  EXPECT_EQ(TavoCalc::TestStackCapacity(TavoCalc::SearchRow(bay, 0), 2, 20.0, 0, 0), 30.5);
  EXPECT_EQ(Weights(bay, 0), (std::vector<double>{0.0, 0.0, 30.5, 0.0, 0.0}));
  EXPECT_EQ(RowInfo(bay, 0).nFirstTier, 2);
  // The next entry builds its stack from tier 0 again.
  EXPECT_EQ(TavoCalc::TestStackCapacity(TavoCalc::SearchRow(bay, 0), 2, 2.5, 0, 0),
            ExpectedEntry(2, 2.5, 0, 0.45));
  EXPECT_EQ(RowInfo(bay, 0).nFirstTier, 0);
}

}  // namespace
}  // namespace optimise_test
