// Ship motion of the container-securing rules: formula family of a rule
// edition, acceleration parameter, roll and pitch periods and amplitudes,
// service-route reduction factors, rotation axes and the longitudinal
// position factors of the accelerations.
//
// Lengths in m, angles in degrees, periods in s, accelerations in m/s². The
// functions read the ship record of theShip() and the bay record they are
// given.
#pragma once

#include <TavoCalcAPI/Records.h>

namespace TavoCalc {

constexpr double kGravity = 9.81;
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2.0 * kPi;
// Degrees to radians.
constexpr double kDegToRad = 0.017453292519943295;

// A value counts as zero when |v| < 1e-7.
bool CountsAsZero(double v);

// Editions 1 and above use the 2018 formulas, edition 0 the 2015 formulas.
inline bool Uses2018Formulas(int edition) { return edition >= 1; }
// Editions 2 and above use the 6 load cases, editions 0 and 1 the 24.
inline bool UsesSixCaseSet(int edition) { return edition >= 2; }

// Service-route reduction factors; 0 for route 13 ("User-Defined") and every
// index outside 0..12.
double RouteRollFactor(int route, double breadth);
double RoutePitchFactor(int route);
double RouteHeaveFactor(int route);

// Acceleration parameter a0.
double LengthFactor2015(double length);
double AccParam2015();
double AccParam2018();

// 2015 formulas: computed on every call and stored in the bay record as well
// (dRollPeriod, dRollAngle, dPitchPeriod, dPitchAngle).
double RollPeriod2015(SQmBayInfo& bay);
double RollAngle2015(SQmBayInfo& bay, int route);
double PitchPeriod2015(SQmBayInfo& bay);
double PitchAngle2015(SQmBayInfo& bay, int route);

// 2018 formulas: pure; CalcMotionParameters2018 stores the four bay values
// that the 2018 accelerations read.
double RollPeriod2018(double breadth, double gm);
double RollAngle2018(double rollFactor, double rollPeriod, double breadth);
double PitchPeriod2018(double length);
double PitchAngle2018(double pitchFactor, double length);
void CalcMotionParameters2018(SQmBayInfo& bay);

// The two factors of the vertical pitch acceleration of the 2015 formulas at
// x: (2 pi / pitch period)² times the pitch angle in radians (stores the
// bay's pitch values), and the lever max(|x|, 0.2 L).
double PitchVertAccFactor2015(SQmBayInfo& bay, int route);
double PitchVertAccLever2015(double x);
// Angular acceleration of a harmonic motion, rad/s².
double AngularAcc(double angle, double period);
double PitchAngularAcc2018(double length, double pitchAngle, double pitchPeriod);

// Position factors. The 2015 tables are read at (x + dRefX) / L, the 2018
// tables at x' / L with x' = x + 0.45 L. A ratio below -0.1 takes the value
// at -0.1, a ratio at or above 1.0 the value at 1.0.
double TransPosFactor2015(const SQmBayInfo& bay, double x);
double VertPosFactor2015(const SQmBayInfo& bay, double x);
double TransPosFactor2018(double xPrime);
double VertPosFactor2018(double xPrime);

// Translational acceleration amplitudes.
double SurgeAcc2015();
double SwayAcc2015();
double HeaveAcc2015(int route);
double SurgeAcc2018();
double SwayAcc2018();
double HeaveAcc2018(int route);

}  // namespace TavoCalc
