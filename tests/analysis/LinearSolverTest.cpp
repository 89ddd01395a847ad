// Gauss-Jordan elimination with full pivoting and the singular-matrix error.
#include <TavoCalcAPI/Platform.h>
#include <gtest/gtest.h>

#include <string>

#include "analysis/LinearSolver.h"

namespace {

using TavoCalc::DoubleMatrix;

// Checks the Gauss-Jordan routine on systems small enough to verify by hand. Value lists fill the
// matrices row by row, and gaussj then overwrites both arguments: the first ends as the inverse,
// the second as the solution. Results are compared in the same row order. The last test takes the
// failure path, where the routine both writes to stderr and throws.
DoubleMatrix Make(int rows, int columns, std::initializer_list<double> values) {
  DoubleMatrix m(rows, columns);
  auto it = values.begin();
  // The list is read without a bound, so it must hold at least rows * columns values.
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) m[i][j] = *it++;
  return m;
}

void ExpectMatrix(const DoubleMatrix& m, std::initializer_list<double> expected, double tol = 1e-14) {
  auto it = expected.begin();
  for (int i = 0; i < m.Rows(); ++i)
    for (int j = 0; j < m.Columns(); ++j) EXPECT_NEAR(m[i][j], *it++, tol) << i << "," << j;
}

TEST(LinearSolver, OneByOneSystem) {
  DoubleMatrix a = Make(1, 1, {2.0});
  DoubleMatrix b = Make(1, 1, {4.0});
  TavoCalc::gaussj(a, b);
  EXPECT_EQ(a[0][0], 0.5);
  EXPECT_EQ(b[0][0], 2.0);
}

TEST(LinearSolver, SymmetricThreeByThreeGivesInverseAndSolution) {
  // [[4,1,2],[1,3,0],[2,0,5]]: determinant 43, inverse adj/43; b = (1,2,3).
  const DoubleMatrix original = Make(3, 3, {4, 1, 2, 1, 3, 0, 2, 0, 5});
  const DoubleMatrix rhs = Make(3, 1, {1, 2, 3});
  DoubleMatrix a = original;
  DoubleMatrix b = rhs;
  TavoCalc::gaussj(a, b);
  ExpectMatrix(
      a, {15.0 / 43, -5.0 / 43, -6.0 / 43, -5.0 / 43, 16.0 / 43, 2.0 / 43, -6.0 / 43, 2.0 / 43, 11.0 / 43});
  ExpectMatrix(b, {-13.0 / 43, 33.0 / 43, 31.0 / 43});
  DoubleMatrix p(3, 1);
  // rhs is still intact because gaussj worked on copies, so inverse times rhs must repeat the
  // solution. The first row gives (15 - 10 - 18) / 43 = -13/43.
  TavoCalc::MatrixVectorProduct(3, a, rhs, p);
  ExpectMatrix(p, {-13.0 / 43, 33.0 / 43, 31.0 / 43});
}

TEST(LinearSolver, RowExchangeStillLeavesTheInverse) {
  // [[0,2],[3,1]] needs a pivot off the diagonal; inverse [[-1/6,1/3],[1/2,0]].
  DoubleMatrix a = Make(2, 2, {0, 2, 3, 1});
  DoubleMatrix b = Make(2, 1, {4, 5});
  TavoCalc::gaussj(a, b);
  ExpectMatrix(a, {-1.0 / 6, 1.0 / 3, 0.5, 0.0});
  // By hand: 2y = 4 gives y = 2, then 3x + 2 = 5 gives x = 1.
  ExpectMatrix(b, {1.0, 2.0});
}

TEST(LinearSolver, CopiesAreIndependent) {
  DoubleMatrix a = Make(2, 2, {1, 2, 3, 4});
  DoubleMatrix copy = a;
  copy[0][0] = 9.0;
  EXPECT_EQ(a[0][0], 1.0);
  DoubleMatrix other(1, 1);
  // The assignment replaces the 1 x 1 shape as well as the contents.
  other = a;
  EXPECT_EQ(other.Rows(), 2);
  EXPECT_EQ(other[1][1], 4.0);
}

// values only refers to an array it does not own; that array lives as long as the cases table it
// initialises.
struct SingularCase {
  const char* name;
  int n;
  std::initializer_list<double> values;
};

TEST(LinearSolver, SingularMatrixReportsAndRaises) {
  // For [[1,1],[1,1]] the tie goes to the last element met, A[1][1]; the
  // remaining pivot A[0][0] has become exactly 0.
  const SingularCase cases[] = {{"zero", 1, {0.0}}, {"equal rows", 2, {1, 1, 1, 1}}};
  for (const SingularCase& c : cases) {
    DoubleMatrix a = Make(c.n, c.n, c.values);
    DoubleMatrix b(c.n, 1);
    testing::internal::CaptureStderr();
    try {
      TavoCalc::gaussj(a, b);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const CNumericException& e) {
      EXPECT_STREQ(e.what(), "gaussj: Singular Matrix") << c.name;
    }
    // Reading the text also ends the capture, so this must run in each pass before the next
    // capture starts.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Numerical Recipes run-time error...\ngaussj: Singular Matrix\n...now exiting to system...\n")
        << c.name;
  }
}

}  // namespace
