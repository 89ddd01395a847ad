#include "analysis/LinearSolver.h"

#include <TavoCalcAPI/Platform.h>

#include <array>
#include <cmath>
#include <iostream>
#include <mutex>
#include <utility>
#include <vector>

namespace TavoCalc {

DoubleMatrix::DoubleMatrix(int rows, int columns)
    : m_rows(rows),
      m_columns(columns),
      m_data(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)) {}

void NumericFatalError(std::string message) {
  // Bays solved on several threads at once: the three lines stay together.
  static std::mutex linesMutex;
  const std::lock_guard<std::mutex> lock(linesMutex);
  std::cerr << "Numerical Recipes run-time error..." << std::endl;
  std::cerr << message << std::endl;
  std::cerr << "...now exiting to system..." << std::endl;
  throw CNumericException(message);
}

namespace {

// n integers starting at 0.
using IndexArray = SmallBuffer<int, 8>;

}  // namespace

void gaussj(DoubleMatrix& a, DoubleMatrix& b) {
  if (!GaussJordan(a, b)) NumericFatalError("gaussj: Singular Matrix");
}

bool GaussJordan(DoubleMatrix& a, DoubleMatrix& b) {
  const int n = a.Rows();
  const int m = b.Columns();
  const auto count = static_cast<std::size_t>(n > 0 ? n : 0);
  IndexArray pivotRow(count);
  IndexArray pivotColumn(count);
  IndexArray useCount(count);

  // The pivot position of a pass; a pass that finds no candidate (all NaN)
  // keeps the previous one.
  int r = 0;
  int c = 0;
  for (int i = 0; i < n; ++i) {
    // The pivot is the largest remaining element; among equal magnitudes the
    // one met last in row-major order wins, a NaN never does.
    double largest = 0.0;
    for (int j = 0; j < n; ++j) {
      if (useCount[j] == 1) continue;
      for (int k = 0; k < n; ++k) {
        if (useCount[k] != 0) continue;
        if (std::fabs(a[j][k]) >= largest) {
          largest = std::fabs(a[j][k]);
          r = j;
          c = k;
        }
      }
    }
    ++useCount[c];
    if (r != c) {
      for (int k = 0; k < n; ++k) std::swap(a[r][k], a[c][k]);
      for (int k = 0; k < m; ++k) std::swap(b[r][k], b[c][k]);
    }
    pivotRow[i] = r;
    pivotColumn[i] = c;
    if (a[c][c] == 0.0) return false;

    const double inverse = 1.0 / a[c][c];
    a[c][c] = 1.0;
    for (int k = 0; k < n; ++k) a[c][k] *= inverse;
    for (int k = 0; k < m; ++k) b[c][k] *= inverse;

    for (int l = 0; l < n; ++l) {
      if (l == c) continue;
      const double d = a[l][c];
      a[l][c] = 0.0;
      for (int k = 0; k < n; ++k) a[l][k] -= a[c][k] * d;
      for (int k = 0; k < m; ++k) b[l][k] -= b[c][k] * d;
    }
  }

  for (int l = n - 1; l >= 0; --l) {
    if (pivotRow[l] == pivotColumn[l]) continue;
    for (int k = 0; k < n; ++k) std::swap(a[k][pivotRow[l]], a[k][pivotColumn[l]]);
  }
  return true;
}

void MatrixVectorProduct(int n, const DoubleMatrix& m, const DoubleMatrix& r, DoubleMatrix& p) {
  for (int i = 0; i < n; ++i) {
    p[i][0] = 0.0;
    for (int j = 0; j < n; ++j) p[i][0] += m[i][j] * r[j][0];
  }
}

}  // namespace TavoCalc
