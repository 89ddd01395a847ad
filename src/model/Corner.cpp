// The point entity of a tier and its vector algebra on x, y, z.
#include <TavoCalcAPI/Entities.h>

#include <cmath>

CTavoEntCorner::CTavoEntCorner() = default;

// Only the point is filled from the arguments; the lashing keeps its default state.
CTavoEntCorner::CTavoEntCorner(double x, double y, double z, double w) {
  m_point.dX = x;
  m_point.dY = y;
  m_point.dZ = z;
  m_point.dW = w;
}

// Copies the point alone and leaves the lashing at its defaults, whereas assignment carries both.
// Returning or passing a corner by copy therefore loses its lashing.
CTavoEntCorner::CTavoEntCorner(const CTavoEntCorner& other) : m_point(other.m_point) {}

// The lashing goes through SQmLashInfo::operator=, which leaves bLashExtra of the target as it
// was.
CTavoEntCorner& CTavoEntCorner::operator=(const CTavoEntCorner& other) {
  if (this == &other) return *this;
  m_point = other.m_point;
  m_lash = other.m_lash;
  return *this;
}

CTavoEntCorner::~CTavoEntCorner() = default;

// The corner id survives this reset, since SQmLashInfo::Init keeps nCornerId.
void CTavoEntCorner::Init() {
  m_point.Init();
  m_lash.Init();
}

// The weights are not added: the result takes the constructor's default weight, as it does in
// Minus, Cross and Scale.
CTavoEntCorner CTavoEntCorner::Plus(const CTavoEntCorner& b) const {
  return CTavoEntCorner(m_point.dX + b.m_point.dX, m_point.dY + b.m_point.dY, m_point.dZ + b.m_point.dZ);
}

CTavoEntCorner CTavoEntCorner::operator+(const CTavoEntCorner& b) const { return Plus(b); }

CTavoEntCorner CTavoEntCorner::Minus(const CTavoEntCorner& b) const {
  return CTavoEntCorner(m_point.dX - b.m_point.dX, m_point.dY - b.m_point.dY, m_point.dZ - b.m_point.dZ);
}

CTavoEntCorner CTavoEntCorner::operator-(const CTavoEntCorner& b) const { return Minus(b); }

// The order of the operands matters, as swapping them flips the sign: (1,0,0) with (0,1,0) gives
// (0,0,1), the reverse gives (0,0,-1).
CTavoEntCorner CTavoEntCorner::Cross(const CTavoEntCorner& b) const {
  const SQmPointInfo& a = m_point;
  const SQmPointInfo& c = b.m_point;
  return CTavoEntCorner(a.dY * c.dZ - a.dZ * c.dY, a.dZ * c.dX - a.dX * c.dZ, a.dX * c.dY - a.dY * c.dX);
}

CTavoEntCorner CTavoEntCorner::operator^(const CTavoEntCorner& b) const { return Cross(b); }

CTavoEntCorner CTavoEntCorner::Scale(double s) const {
  return CTavoEntCorner(s * m_point.dX, s * m_point.dY, s * m_point.dZ);
}

CTavoEntCorner CTavoEntCorner::operator*(double s) const { return Scale(s); }

// A zero divisor returns the point unchanged with its weight, while any other divisor goes through
// Scale and drops the weight.
CTavoEntCorner CTavoEntCorner::operator/(double s) const {
  if (s == 0) return CTavoEntCorner(*this);
  return Scale(1 / s);
}

// Weighted mean of both points: x = 0 with weight 1 and x = 10 with weight 3 give 30 / 4 = 7.5.
// The result carries the summed weight 4, so further points can be averaged in. If the weights sum
// to zero, this point is returned as it is.
CTavoEntCorner CTavoEntCorner::Average(const CTavoEntCorner& b) const {
  const SQmPointInfo& a = m_point;
  const SQmPointInfo& c = b.m_point;
  const double w = a.dW + c.dW;
  if (w == 0) return CTavoEntCorner(*this);
  return CTavoEntCorner((a.dX * a.dW + c.dX * c.dW) / w, (a.dY * a.dW + c.dY * c.dW) / w,
                        (a.dZ * a.dW + c.dZ * c.dW) / w, w);
}

// A zero vector has no direction; the default point is returned to avoid dividing 0 by 0.
CTavoEntCorner CTavoEntCorner::ReturnNormalize() const {
  const double m = Magnitude();
  if (m == 0) return CTavoEntCorner();
  return CTavoEntCorner(m_point.dX / m, m_point.dY / m, m_point.dZ / m);
}

double CTavoEntCorner::Magnitude() const {
  return std::sqrt(std::pow(m_point.dY, 2.0) + std::pow(m_point.dX, 2.0) + std::pow(m_point.dZ, 2.0));
}

double CTavoEntCorner::Distance(const CTavoEntCorner& b) const {
  return std::sqrt(std::pow(m_point.dY - b.m_point.dY, 2.0) + std::pow(m_point.dX - b.m_point.dX, 2.0) +
                   std::pow(m_point.dZ - b.m_point.dZ, 2.0));
}

// Each axis is tested on its own and the bound is strict, so a tolerance of 0 makes even identical
// points differ.
bool CTavoEntCorner::IsSame(const CTavoEntCorner& b, double tol) const {
  // A NaN difference fails every comparison and so makes the points differ.
  return std::fabs(m_point.dX - b.m_point.dX) < tol && std::fabs(m_point.dY - b.m_point.dY) < tol &&
         std::fabs(m_point.dZ - b.m_point.dZ) < tol;
}

// The float 0.1f widens to slightly more than the double 0.1, so a difference of exactly 0.1 still
// counts as the same point.
bool CTavoEntCorner::IsSame(const CTavoEntCorner& b) const { return IsSame(b, static_cast<double>(0.1f)); }
