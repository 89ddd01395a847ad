// Vector algebra and copy rules of the point entity.
#include <TavoCalcAPI/Entities.h>
#include <gtest/gtest.h>

namespace {

// Compares all four components, so each vector test also pins what happens to the weight dW.
// EXPECT_DOUBLE_EQ allows a few units in the last place, which absorbs the rounding in results
// such as 0.6 and 0.8.
void ExpectPoint(const CTavoEntCorner& c, double x, double y, double z, double w) {
  const SQmPointInfo& p = c.GetPointInfo();
  EXPECT_DOUBLE_EQ(p.dX, x);
  EXPECT_DOUBLE_EQ(p.dY, y);
  EXPECT_DOUBLE_EQ(p.dZ, z);
  EXPECT_DOUBLE_EQ(p.dW, w);
}

}  // namespace

TEST(Corner, CrossProductIsAntisymmetric) {
  const CTavoEntCorner a(1, 2, 3, 7), b(4, 5, 6, 9);
  // Worked out: x = 2*6 - 3*5 = -3, y = 3*4 - 1*6 = 6, z = 1*5 - 2*4 = -3. The weights 7 and 9
  // take no part.
  ExpectPoint(a ^ b, -3, 6, -3, 0);
  ExpectPoint(b.Cross(a), 3, -6, 3, 0);
}

TEST(Corner, SumDifferenceAndScaleDropTheWeight) {
  const CTavoEntCorner a(1, 2, 3, 7), b(4, 5, 6, 9);
  ExpectPoint(a + b, 5, 7, 9, 0);
  ExpectPoint(a.Minus(b), -3, -3, -3, 0);
  ExpectPoint(a * 2, 2, 4, 6, 0);
}

TEST(Corner, DivisionByZeroReturnsACopy) {
  const CTavoEntCorner a(1, 2, 3, 5);
  // A zero divisor hands back the operand with its weight 5 intact, whereas an ordinary division
  // sets the weight to 0.
  ExpectPoint(a / 0, 1, 2, 3, 5);
  ExpectPoint(a / 2, 0.5, 1, 1.5, 0);
}

TEST(Corner, AverageIsWeightedByW) {
  const CTavoEntCorner a(0, 0, 0, 1), b(10, 10, 10, 3);
  // Each coordinate is (0*1 + 10*3) / (1 + 3) = 7.5, and the result carries the summed weight 4.
  ExpectPoint(a.Average(b), 7.5, 7.5, 7.5, 4);
  const CTavoEntCorner c(1, 2, 3, 0), d(9, 9, 9, 0);
  // With a weight sum of 0 there is nothing to divide by, so the first operand comes back.
  ExpectPoint(c.Average(d), 1, 2, 3, 0);
}

TEST(Corner, NormalizeMagnitudeAndDistance) {
  ExpectPoint(CTavoEntCorner(0, 0, 0, 2).ReturnNormalize(), 0, 0, 0, 0);
  ExpectPoint(CTavoEntCorner(3, 0, 4, 2).ReturnNormalize(), 0.6, 0, 0.8, 0);
  EXPECT_DOUBLE_EQ(CTavoEntCorner(3, 0, 4).Magnitude(), 5.0);
  EXPECT_DOUBLE_EQ(CTavoEntCorner(1, 1, 1).Distance(CTavoEntCorner(4, 1, 5)), 5.0);
}

TEST(Corner, IsSameUsesTheSinglePrecisionTolerance) {
  const CTavoEntCorner a(0, 0, 0);
  // The float nearest to 0.1 lies slightly above the double 0.1, so an offset of exactly 0.1 still
  // passes a strict comparison.
  EXPECT_TRUE(a.IsSame(CTavoEntCorner(0.1, 0, 0)));
  EXPECT_FALSE(a.IsSame(CTavoEntCorner(0, 0.1000001, 0)));
  EXPECT_FALSE(a.IsSame(CTavoEntCorner(0, 0, 1), 1.0));  // strict comparison
  EXPECT_TRUE(a.IsSame(CTavoEntCorner(0, 0, 0.99), 1.0));
}

TEST(Corner, CopyConstructionDropsTheLashingWhileAssignmentCopiesIt) {
  CTavoEntCorner source(1, 2, 3, 1);
  source.Lash().dRodE = 140;
  source.Lash().bLashExtra = true;
  const CTavoEntCorner copy(source);
  ExpectPoint(copy, 1, 2, 3, 1);
  EXPECT_EQ(copy.GetLashInfo().dRodE, 0.0);
  EXPECT_EQ(copy.GetLashInfo().dLashValue1, 700.0);

  CTavoEntCorner target;
  target = source;
  EXPECT_EQ(target.GetLashInfo().dRodE, 140.0);
  // Assignment takes over the rod data but not bLashExtra, so the target keeps its own default
  // false.
  EXPECT_FALSE(target.GetLashInfo().bLashExtra);
}
