// Rule load cases and the accelerations of every loaded container position.
//
// A load case c combines heave, pitch, roll, surge and sway with fixed
// fractions and signs. Editions 0 and 1 know 24 cases, editions 2 and above
// 6; a case index beyond the edition's table has all factors 0.
#pragma once

#include <TavoCalcAPI/Entities.h>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace TavoCalc {

// The result-array slot of load case c; raises CInvalidArgException outside
// the slots of the result arrays.
std::size_t CheckedCaseSlot(int c);

// Factors of a load case in the 2015 formulas.
struct CaseFactors2015 {
  double ex;  // pitch motion (also the sign of the vertical pitch term)
  double surge;
  double pitch;  // pitch angle in the gravity component
  double ey;     // roll angle in the gravity component
  double sway;
  double roll;
  double heave;
};

// Factors of a load case in the 2018 formulas.
struct CaseFactors2018 {
  double gSin;  // longitudinal: gravity component of the pitch angle
  double gSurge;
  double gPitch;
  double hSin;  // transverse: gravity component of the roll angle
  double hSway;
  double hRoll;
  double vHeave;  // vertical
  double vRoll;
  double vPitch;
};

const CaseFactors2015& LoadCaseFactors2015(int c);
// The 24-case table for edition 1, the 6-case table for editions 2 and above.
const CaseFactors2018& LoadCaseFactors2018(int edition, int c);

// Accelerations of the 2015 formulas (edition 0) at a container centre x, y,
// z (z from the bay's roll axis). They compute and store the bay's roll and
// pitch values on every call.
double LongAcc2015(CTavoEntBay& bay, int c, int route, double z);
double TransAcc2015(CTavoEntBay& bay, int c, int route, double x, double z);
double VertAcc2015(CTavoEntBay& bay, int c, int route, double x, double y);

// Accelerations of the 2018 formulas (editions 1 and above), reading the roll
// and pitch values stored in the bay by CalcMotionParameters2018. zPrime is
// the height above the base line, xPrime the distance from the aft end of L.
// VertAcc2018 excludes gravity.
double LongAcc2018(const CTavoEntBay& bay, int c, double zPrime);
double TransAcc2018(const CTavoEntBay& bay, int c, double xPrime, double zPrime);
double VertAcc2018(const CTavoEntBay& bay, int c, double xPrime, double y);

// Writes slot c of arrAccX, arrAccY and arrAccZ of every loaded position of
// the bay, then equalises the vertical accelerations of mirrored rows. route
// is the bay's nServiceRoute. Raises CInvalidArgException for a slot outside
// the result arrays, a negative rule edition or a mirror row that lacks a
// tier (see MirrorVerticalAcc).
void CalcLoadCase(CTavoEntBay& bay, int c, int route);
// Cases 0 .. caseCount - 1, as CalcLoadCase for c = 0, 1, ... in turn leaves
// them, in one pass over the container positions.
void CalcLoadCases(CTavoEntBay& bay, int caseCount, int route);
// As CalcLoadCases, then arrAccY of every case of every loaded position set
// to transAcc; the transverse accelerations that value replaces are not
// computed.
void CalcLoadCasesAtTransAcc(CTavoEntBay& bay, int caseCount, int route, double transAcc);

// The rows of a bay whose positions a pass over the load cases computes:
// every row, only a row and its mirror row (the pair the vertical
// accelerations are equalised in), or every row but that pair.
struct RowSelection {
  enum class Kind { All, Pair, AllButPair };
  Kind kind = Kind::All;
  std::int64_t row = -1;

  bool Takes(std::int64_t r, std::int64_t rowCount) const {
    if (kind == Kind::All) return true;
    const bool inPair = r == row || r == rowCount - 1 - row;
    return kind == Kind::Pair ? inPair : !inPair;
  }
};
// As CalcLoadCasesAtTransAcc on the selected rows only; the accelerations of
// the other rows stay as they are. A position's accelerations depend on the
// position alone and the mirroring on its pair alone, so the two selections
// of a pair together leave what CalcLoadCasesAtTransAcc leaves. Every check
// is made on the whole bay.
void CalcLoadCasesAtTransAcc(CTavoEntBay& bay, int caseCount, int route, double transAcc, RowSelection rows);

// The load cases 0 .. caseCount - 1 of a bay, as CalcLoadCases leaves them,
// computed one pair of mirrored rows at a time. Making it checks what
// CalcLoadCases checks and takes the bay's motion values (storing them in the
// bay as CalcLoadCases does) before anything is written; ComputePair(row)
// then writes the positions of row and of its mirror row and equalises the
// pair. Each pair is computed once, in any order, and the bay must not change
// in between.
class BayLoadCases {
 public:
  BayLoadCases(CTavoEntBay& bay, int caseCount, int route);
  BayLoadCases(const BayLoadCases&) = delete;
  BayLoadCases& operator=(const BayLoadCases&) = delete;
  ~BayLoadCases();

  void ComputePair(std::int64_t row);

 private:
  struct Pass;
  std::unique_ptr<Pass> m_pass;
};

// Row i and row n - 1 - i get the vertical acceleration of larger magnitude,
// tier by tier over the loaded range of row i (row n - 1 - i wins ties).
// Raises CInvalidArgException before any change when row n - 1 - i lacks a
// tier of that range; CalcLoadCase checks this before its first write too.
void MirrorVerticalAcc(CTavoEntBay& bay, int c);

}  // namespace TavoCalc
