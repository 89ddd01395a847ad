// Roll-axis and pitch-axis positions of the rule editions.
#include <TavoCalcAPI/Rule.h>
#include <gtest/gtest.h>

namespace {

struct AxisCase {
  double a;
  double b;
  double expected;
};

TEST(RuleAxes, GetOmTakesTheLowerCandidate) {
  const AxisCase cases[] = {
      {20.0, 12.0, 10.0},  // D/2 wins
      {20.0, 4.0, 7.0},    // D/4 + T/2 wins
      {20.0, 10.0, 10.0},  // both equal
      {0.0, 12.0, 0.0},    // D counts as zero
      {20.0, 5e-8, 0.0},   // T counts as zero
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(TavoInterface::Rule::_2015::GetOm(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(RuleAxes, GetOxIsFortyFivePercentOfLength) {
  EXPECT_DOUBLE_EQ(TavoInterface::Rule::_2015::GetOx(300.0), 135.0);
  EXPECT_DOUBLE_EQ(TavoInterface::Rule::_2015::GetOx(9e-8), 0.0);
  EXPECT_DOUBLE_EQ(TavoInterface::Rule::_2015::GetOx(-100.0), -45.0);
}

TEST(RuleAxes, GetRAveragesBreadthAndDraughtTerms) {
  const AxisCase cases[] = {
      {32.0, 12.0, 14.0},
      {48.2, 14.5, 18.585},
      {0.0, 12.0, 0.0},
      {32.0, 0.0, 0.0},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(TavoInterface::Rule::_2018::GetR(c.a, c.b), c.expected, 1e-12) << c.a << " " << c.b;
}

}  // namespace
