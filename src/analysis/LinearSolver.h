// Dense linear algebra for the lashing systems of a container stack: a small
// matrix of doubles, Gauss-Jordan elimination with full pivoting and the
// matrix-vector product that recovers the solution from the inverse.
#pragma once

#include <cstddef>
#include <string>

#include "model/SmallBuffer.h"

namespace TavoCalc {

// A rows x columns matrix of doubles in one contiguous row-major block.
// m[i] is a pointer to the first element of row i; indices are 0-based. The
// small systems of the lashing analysis live in the matrix itself, larger
// ones on the heap.
class DoubleMatrix {
 public:
  DoubleMatrix(int rows, int columns);

  int Rows() const { return m_rows; }
  int Columns() const { return m_columns; }

  double* operator[](int row) { return m_data.data() + static_cast<std::size_t>(row) * m_columns; }
  const double* operator[](int row) const {
    return m_data.data() + static_cast<std::size_t>(row) * m_columns;
  }

 private:
  int m_rows;
  int m_columns;
  SmallBuffer<double, 16> m_data;
};

// Reports an unrecoverable numerical failure: writes the three lines
// "Numerical Recipes run-time error...", message and "...now exiting to
// system..." to standard error, each flushed, then raises CNumericException
// with message as its text. The host process and its model survive.
[[noreturn]] void NumericFatalError(std::string message);

// Gauss-Jordan elimination with full pivoting. a is n x n, b is n x m. On
// return a holds the inverse of the matrix passed in and column k of b the
// solution for right-hand side k. An exactly zero pivot is singular and ends
// in NumericFatalError("gaussj: Singular Matrix").
void gaussj(DoubleMatrix& a, DoubleMatrix& b);

// The elimination of gaussj without the report: false, with a and b as far
// as the elimination got, when a pivot is exactly zero.
bool GaussJordan(DoubleMatrix& a, DoubleMatrix& b);

// p[i][0] = sum over j = 0..n-1 of m[i][j] * r[j][0], accumulated from 0.0
// in increasing j, for i = 0..n-1.
void MatrixVectorProduct(int n, const DoubleMatrix& m, const DoubleMatrix& r, DoubleMatrix& p);

}  // namespace TavoCalc
