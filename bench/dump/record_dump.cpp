// Developer check of unchanged results: builds many varied bays through the
// public interface (every rule edition, deck and hold, second stage on and
// off, lifting relief, lashing bridges, long lashings, empty positions,
// wind, 45-foot containers, support stiffness), evaluates them with Solve,
// SolveForEachRow, the weight searches and the hold capacity table, places
// bays of mixed container types after re-typings of single positions and
// after every other writer of the placement inputs, and writes every field
// of every record, every table entry and every message text to standard
// output, floating-point values as hexfloat.
//
// Run it before and after a change of the computing code and compare the two
// outputs byte for byte: any difference is a changed result.
#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cinttypes>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "../BenchShip.h"

namespace {

// Every writer prints to this one stream, messages and errors included, so a message stands in the
// output at the point of the run where it arose.
std::FILE* g_out = stdout;

// --- writing fields ----------------------------------------------------------

void Put(const char* name, double v) { std::fprintf(g_out, "%s=%a\n", name, v); }
// The type of a record field picks the overload. Changing a field from int to double therefore
// changes its text, for example from 3 to a hexfloat, even when its value stays the same.
void Put(const char* name, int v) { std::fprintf(g_out, "%s=%d\n", name, v); }
// A pointer would choose this overload too, because pointer to bool is a standard conversion and
// ranks before the one to std::string or std::wstring. Wrap raw text in a string object first, or
// the output shows only 1.
void Put(const char* name, bool v) { std::fprintf(g_out, "%s=%d\n", name, v ? 1 : 0); }
void Put(const char* name, const std::string& v) { std::fprintf(g_out, "%s=\"%s\"\n", name, v.c_str()); }
// Writes each character as its hex code, so the output needs no locale and no conversion of wide
// characters: L"A1" comes out as "41,31,".
void Put(const char* name, const std::wstring& v) {
  std::fprintf(g_out, "%s=\"", name);
  for (wchar_t c : v) std::fprintf(g_out, "%lx,", static_cast<unsigned long>(c));
  std::fprintf(g_out, "\"\n");
}
// Writes the elements on one line in index order, each followed by a comma, so the place in the
// list gives the index. The exact form of %a is left to the C library, so two outputs compare well
// only when both come from the same one.
void Put(const char* name, const TavoCaseArray& v) {
  std::fprintf(g_out, "%s=", name);
  for (double d : v) std::fprintf(g_out, "%a,", d);
  std::fprintf(g_out, "\n");
}
// The length isn't written, but it shows in the number of commas. An empty list still gives a line
// with the name.
void Put(const char* name, const std::vector<double>& v) {
  std::fprintf(g_out, "%s=", name);
  for (double d : v) std::fprintf(g_out, "%a,", d);
  std::fprintf(g_out, "\n");
}
// Writes one line per string under the same name. Unlike the number lists, an empty list leaves no
// line at all.
void Put(const char* name, const std::vector<std::wstring>& v) {
  for (const std::wstring& s : v) Put(name, s);
}

// Indices that a record doesn't have stay at -1, so every heading has the same shape: bay 0 gives
// "[bay 0 -1 -1 -1]", and corner 2 of tier 1 in row 3 gives "[corner 0 3 1 2]".
void Head(const char* what, int a = -1, int b = -1, int c = -1, int d = -1) {
  std::fprintf(g_out, "[%s %d %d %d %d]\n", what, a, b, c, d);
}

// The fields are listed by hand here and in the functions below. A field added to a record must be
// added to its list as well, or a change of its value goes unseen in the comparison. A new,
// renamed or moved line makes outputs from before and after it differ even if no result changed.
void DumpShip(const SQmShipInfo& s) {
  Put("nRuleEdition", s.nRuleEdition);
  Put("szShipName", s.szShipName);
  Put("dLength", s.dLength);
  Put("dBreadth", s.dBreadth);
  Put("dDepth", s.dDepth);
  Put("dDraught", s.dDraught);
  Put("dBlockCoef", s.dBlockCoef);
  Put("nBayCount", s.nBayCount);
}

void DumpBay(const SQmBayInfo& b) {
  Put("szBayName", b.szBayName);
  Put("dGM", b.dGM);
  Put("dBayPosX", b.dBayPosX);
  Put("nServiceRoute", b.nServiceRoute);
  Put("bOnDeck", b.bOnDeck);
  Put("dBottomGap", b.dBottomGap);
  Put("dTierGap", b.dTierGap);
  Put("dMaxLiftDisplacement", b.dMaxLiftDisplacement);
  Put("dStackGap", b.dStackGap);
  Put("dDeckBaseZ", b.dDeckBaseZ);
  Put("dHoldBaseZ", b.dHoldBaseZ);
  Put("dLashSupportStiffness", b.dLashSupportStiffness);
  Put("bSecondStage", b.bSecondStage);
  Put("dExtra1", b.dExtra1);
  Put("dExtra2", b.dExtra2);
  Put("dExtra3", b.dExtra3);
  Put("dRefX", b.dRefX);
  Put("dRollAxisZ", b.dRollAxisZ);
  Put("nBayNo", b.nBayNo);
  Put("strBayText", b.strBayText);
  Put("nTotalRows", b.nTotalRows);
  Put("nTotalTiers", b.nTotalTiers);
  Put("bUnlashed", b.bUnlashed);
  Put("bForward", b.bForward);
  Put("dCogX", b.dCogX);
  Put("dCogY", b.dCogY);
  Put("dCogZ", b.dCogZ);
  Put("dRollAngle", b.dRollAngle);
  Put("dPitchAngle", b.dPitchAngle);
  Put("dRollPeriod", b.dRollPeriod);
  Put("dPitchPeriod", b.dPitchPeriod);
  Put("dTotalWeight", b.dTotalWeight);
  Put("dMeanUtilPercent", b.dMeanUtilPercent);
  Put("nAllowLashForce", b.nAllowLashForce);
  Put("nAllowCornerLoad", b.nAllowCornerLoad);
  Put("nAllowCornerLoadHigh", b.nAllowCornerLoadHigh);
  Put("nAllowShearForce", b.nAllowShearForce);
  Put("dExtra4", b.dExtra4);
  Put("dExtra5", b.dExtra5);
  // The count is written apart from the three lists that follow, so a count that no longer agrees
  // with their lengths shows up too.
  Put("nItemCount", b.nItemCount);
  Put("arrItemName", b.arrItemName);
  Put("arrItemValue1", b.arrItemValue1);
  Put("arrItemValue2", b.arrItemValue2);
  Put("nExtraInt", b.nExtraInt);
  Put("dExtra6", b.dExtra6);
}

void DumpRow(const SQmRowInfo& r) {
  Put("dBaseZ", r.dBaseZ);
  Put("nBridgeTier", r.nBridgeTier);
  Put("dBridgeHeight", r.dBridgeHeight);
  Put("nRowId", r.nRowId);
  Put("strRowLabel", r.strRowLabel);
  Put("nFirstTier", r.nFirstTier);
  Put("nEndTier", r.nEndTier);
  Put("bMixedLength", r.bMixedLength);
  Put("dStackWeight", r.dStackWeight);
  Put("dMaxRatioUnlashed", r.dMaxRatioUnlashed);
  Put("dMaxRatioLashed", r.dMaxRatioLashed);
  Put("dBridgeInnerY", r.dBridgeInnerY);
  Put("dBridgeOuterY", r.dBridgeOuterY);
  Put("dBridgeZ", r.dBridgeZ);
  Put("dBridgeX", r.dBridgeX);
  Put("dRowExtra", r.dRowExtra);
}

void DumpTier(const SQmTierInfo& t) {
  Put("nContainerType", t.nContainerType);
  Put("dWeight", t.dWeight);
  Put("nWindRatio", t.nWindRatio);
  Put("strContainerName", t.strContainerName);
  Put("dConWidth", t.dConWidth);
  Put("dConLength", t.dConLength);
  Put("dConHeight", t.dConHeight);
  Put("dGapBelowTier", t.dGapBelowTier);
  Put("dGapBelowStack", t.dGapBelowStack);
  Put("dRackStiffness1", t.dRackStiffness1);
  Put("dRackStiffness2", t.dRackStiffness2);
  Put("nLashState", t.nLashState);
  Put("nTierId", t.nTierId);
  Put("strTierLabel", t.strTierLabel);
  Put("bTierFlag", t.bTierFlag);
  Put("dCenterX", t.dCenterX);
  Put("dCenterY", t.dCenterY);
  Put("dCenterZ", t.dCenterZ);
  Put("bHighCornerLoad", t.bHighCornerLoad);
  Put("nTierExtra1", t.nTierExtra1);
  Put("nTierExtra2", t.nTierExtra2);
  Put("nLegacyWindFlag", t.nLegacyWindFlag);
}

// Writes no heading of its own. Which point it is follows from the heading before it and from the
// order in which the caller writes the points.
void DumpPoint(const SQmPointInfo& p) {
  Put("dX", p.dX);
  Put("dY", p.dY);
  Put("dZ", p.dZ);
  Put("dW", p.dW);
}

void DumpLash(const SQmLashInfo& l) {
  Put("nLashKind", l.nLashKind);
  Put("bLashA", l.bLashA);
  Put("bLashB", l.bLashB);
  Put("bLashC", l.bLashC);
  Put("bLashD", l.bLashD);
  Put("dRodE", l.dRodE);
  Put("dRodArea", l.dRodArea);
  Put("dRodDiameter", l.dRodDiameter);
  Put("dUpperLength", l.dUpperLength);
  Put("dLowerLength", l.dLowerLength);
  Put("dUpperAngle", l.dUpperAngle);
  Put("dLowerAngle", l.dLowerAngle);
  Put("dLashValue1", l.dLashValue1);
  Put("dLashValue2", l.dLashValue2);
  Put("dLashValue3", l.dLashValue3);
  Put("dLashValue4", l.dLashValue4);
  Put("dLashValue5", l.dLashValue5);
  Put("dLashValue6", l.dLashValue6);
  Put("nCornerId", l.nCornerId);
  Put("dKhUpper", l.dKhUpper);
  Put("dKhLower", l.dKhLower);
  Put("dUpperForceEnd2", l.dUpperForceEnd2);
  Put("dUpperForceEnd1", l.dUpperForceEnd1);
  Put("dLowerForceEnd2", l.dLowerForceEnd2);
  Put("dLowerForceEnd1", l.dLowerForceEnd1);
  Put("bLashExtra", l.bLashExtra);
}

// Holds the results of one tier: whole arrays per quantity, the numbers of the governing cases and
// the ratios. DumpModel calls it only for the full dump, so results left over from an earlier
// Solve don't appear in the placement dumps.
void DumpOutput(const SQmOutputInfo& o) {
  Put("arrAccX", o.arrAccX);
  Put("arrAccY", o.arrAccY);
  Put("arrAccZ", o.arrAccZ);
  Put("arrWindForceSigned", o.arrWindForceSigned);
  Put("arrRackingForce", o.arrRackingForce);
  Put("arrShearForce", o.arrShearForce);
  Put("arrCornerLoadBottom", o.arrCornerLoadBottom);
  Put("arrCornerLoadTop", o.arrCornerLoadTop);
  Put("arrLiftingForce", o.arrLiftingForce);
  Put("arrRackingForceEnd2", o.arrRackingForceEnd2);
  Put("arrRackingForceEnd1", o.arrRackingForceEnd1);
  Put("arrShearForceEnd2", o.arrShearForceEnd2);
  Put("arrShearForceEnd1", o.arrShearForceEnd1);
  Put("arrCornerLoadTopEnd2", o.arrCornerLoadTopEnd2);
  Put("arrCornerLoadBottomEnd2", o.arrCornerLoadBottomEnd2);
  Put("arrCornerLoadTopEnd1", o.arrCornerLoadTopEnd1);
  Put("arrCornerLoadBottomEnd1", o.arrCornerLoadBottomEnd1);
  Put("arrLiftingForceEnd2", o.arrLiftingForceEnd2);
  Put("arrLiftingForceEnd1", o.arrLiftingForceEnd1);
  Put("arrUpperLashForceEnd1", o.arrUpperLashForceEnd1);
  Put("arrLowerLashForceEnd1", o.arrLowerLashForceEnd1);
  Put("arrUpperLashForceEnd2", o.arrUpperLashForceEnd2);
  Put("arrLowerLashForceEnd2", o.arrLowerLashForceEnd2);
  Put("bOutFlag1", o.bOutFlag1);
  Put("bOutFlag2", o.bOutFlag2);
  Put("nCaseRacking", o.nCaseRacking);
  Put("nCaseShear", o.nCaseShear);
  Put("nCaseCornerLoadBottom", o.nCaseCornerLoadBottom);
  Put("nCaseCornerLoadTop", o.nCaseCornerLoadTop);
  Put("nCaseLifting", o.nCaseLifting);
  Put("nWorstUnlashed", o.nWorstUnlashed);
  Put("nCaseRackingEnd2", o.nCaseRackingEnd2);
  Put("nCaseShearEnd2", o.nCaseShearEnd2);
  Put("nCaseCornerLoadBottomEnd2", o.nCaseCornerLoadBottomEnd2);
  Put("nCaseCornerLoadTopEnd2", o.nCaseCornerLoadTopEnd2);
  Put("nCaseLiftingEnd2", o.nCaseLiftingEnd2);
  Put("nCaseUpperLashEnd2", o.nCaseUpperLashEnd2);
  Put("nCaseLowerLashEnd2", o.nCaseLowerLashEnd2);
  Put("nCaseRackingEnd1", o.nCaseRackingEnd1);
  Put("nCaseShearEnd1", o.nCaseShearEnd1);
  Put("nCaseCornerLoadBottomEnd1", o.nCaseCornerLoadBottomEnd1);
  Put("nCaseCornerLoadTopEnd1", o.nCaseCornerLoadTopEnd1);
  Put("nCaseLiftingEnd1", o.nCaseLiftingEnd1);
  Put("nCaseUpperLashEnd1", o.nCaseUpperLashEnd1);
  Put("nCaseLowerLashEnd1", o.nCaseLowerLashEnd1);
  Put("nWorstEnd2", o.nWorstEnd2);
  Put("nWorstEnd1", o.nWorstEnd1);
  Put("dMaxRatioUnlashed", o.dMaxRatioUnlashed);
  Put("dMaxRatioEnd2", o.dMaxRatioEnd2);
  Put("dMaxRatioEnd1", o.dMaxRatioEnd1);
  Put("dMaxRatioLashed", o.dMaxRatioLashed);
  Put("dLeastExcessRatio", o.dLeastExcessRatio);
  Put("arrRackingRatio", o.arrRackingRatio);
  Put("arrShearRatio", o.arrShearRatio);
  Put("arrCornerLoadBottomRatio", o.arrCornerLoadBottomRatio);
  Put("arrCornerLoadTopRatio", o.arrCornerLoadTopRatio);
  Put("arrLiftingRatio", o.arrLiftingRatio);
  Put("arrRackingRatioEnd2", o.arrRackingRatioEnd2);
  Put("arrShearRatioEnd2", o.arrShearRatioEnd2);
  Put("arrCornerLoadBottomRatioEnd2", o.arrCornerLoadBottomRatioEnd2);
  Put("arrCornerLoadTopRatioEnd2", o.arrCornerLoadTopRatioEnd2);
  Put("arrLiftingRatioEnd2", o.arrLiftingRatioEnd2);
  Put("arrRackingRatioEnd1", o.arrRackingRatioEnd1);
  Put("arrShearRatioEnd1", o.arrShearRatioEnd1);
  Put("arrCornerLoadBottomRatioEnd1", o.arrCornerLoadBottomRatioEnd1);
  Put("arrCornerLoadTopRatioEnd1", o.arrCornerLoadTopRatioEnd1);
  Put("arrLiftingRatioEnd1", o.arrLiftingRatioEnd1);
  Put("arrUpperLashRatioEnd1", o.arrUpperLashRatioEnd1);
  Put("arrLowerLashRatioEnd1", o.arrLowerLashRatioEnd1);
  Put("arrUpperLashRatioEnd2", o.arrUpperLashRatioEnd2);
  Put("arrLowerLashRatioEnd2", o.arrLowerLashRatioEnd2);
  Put("arrTransverseInertiaForce", o.arrTransverseInertiaForce);
  Put("arrVerticalForce", o.arrVerticalForce);
  Put("arrLongitudinalInertiaForce", o.arrLongitudinalInertiaForce);
  Put("arrWindForce", o.arrWindForce);
  Put("arrTransverseForce", o.arrTransverseForce);
  Put("arrLongitudinalTopForce", o.arrLongitudinalTopForce);
  Put("arrTransverseShear", o.arrTransverseShear);
  Put("arrLongitudinalForce", o.arrLongitudinalForce);
  Put("arrReserved", o.arrReserved);
  Put("arrTransverseShearEnd2", o.arrTransverseShearEnd2);
  Put("arrTransverseShearEnd1", o.arrTransverseShearEnd1);
  Put("arrUpperLashHorizontalEnd2", o.arrUpperLashHorizontalEnd2);
  Put("arrUpperLashHorizontalEnd1", o.arrUpperLashHorizontalEnd1);
  Put("arrUpperLashVerticalEnd1", o.arrUpperLashVerticalEnd1);
  Put("arrUpperLashVerticalEnd2", o.arrUpperLashVerticalEnd2);
  Put("arrLowerLashHorizontalEnd2", o.arrLowerLashHorizontalEnd2);
  Put("arrLowerLashHorizontalEnd1", o.arrLowerLashHorizontalEnd1);
  Put("arrLowerLashVerticalEnd1", o.arrLowerLashVerticalEnd1);
  Put("arrLowerLashVerticalEnd2", o.arrLowerLashVerticalEnd2);
  Put("arrLiftingReliefEnd1", o.arrLiftingReliefEnd1);
  Put("arrLiftingReliefEnd2", o.arrLiftingReliefEnd2);
}

// Serves the four corners and the centre alike, so the centre is written with a lashing record as
// well.
void DumpCorner(const CTavoEntCorner& c) {
  DumpPoint(c.GetPointInfo());
  DumpLash(c.GetLashInfo());
}

// Every record of the model; with placementOnly, only the placement records:
// ship, bays, rows, tiers and their points.
void DumpModel(bool placementOnly = false) {
  // Walks the model as it stands at the moment of the call and takes all counts from it, so bays
  // added or removed since the last dump are accounted for.
  CTavoEntShip& ship = theShip();
  Head(placementOnly ? "placement" : "ship");
  DumpShip(ship.GetInfo());
  for (std::size_t b = 0; b < ship.BayCount(); ++b) {
    const CTavoEntBay& bay = ship.Bay(static_cast<std::int64_t>(b));
    Head("bay", static_cast<int>(b));
    DumpBay(bay.GetInfo());
    for (std::size_t r = 0; r < bay.RowCount(); ++r) {
      const CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(r));
      Head("row", static_cast<int>(b), static_cast<int>(r));
      DumpRow(row.GetInfo());
      for (std::size_t t = 0; t < row.TierCount(); ++t) {
        const CTavoEntTier& tier = row.Tier(static_cast<std::int64_t>(t));
        Head("tier", static_cast<int>(b), static_cast<int>(r), static_cast<int>(t));
        DumpTier(tier.GetInfo());
        // The loop includes kCenterPoint, so the centre comes last. The points have no headings
        // here and only their order tells them apart. The continue skips the lashings and the
        // output record.
        if (placementOnly) {
          for (int k = 0; k <= CTavoEntTier::kCenterPoint; ++k) DumpPoint(tier.Point(k).GetPointInfo());
          continue;
        }
        for (int k = 0; k < 4; ++k) {
          Head("corner", static_cast<int>(b), static_cast<int>(r), static_cast<int>(t), k);
          DumpCorner(tier.Corner(k));
        }
        Head("center", static_cast<int>(b), static_cast<int>(r), static_cast<int>(t));
        DumpCorner(tier.Center());
        Head("output", static_cast<int>(b), static_cast<int>(r), static_cast<int>(t));
        DumpOutput(tier.GetOutput());
      }
    }
  }
}

// --- messages and errors ----------------------------------------------------

void OnMessage(const wchar_t* text, unsigned int type, void* /*user*/) {
  std::fprintf(g_out, "message %u ", type);
  // The text is wrapped in std::wstring because the bare pointer would be taken for a bool.
  Put("text", std::wstring(text));
}

// Calls f and writes its result as one line. An exception derived from std::exception becomes a
// line of the output as well, so a failing call is compared like a result and the run goes on. The
// result line is written after the call, so messages raised inside f stand before it. f must
// return something that converts to int.
template <typename F>
void Run(const char* what, F f) {
  try {
    const int rc = f();
    std::fprintf(g_out, "%s -> %d\n", what, rc);
  } catch (const std::exception& e) {
    std::fprintf(g_out, "%s raised %s\n", what, e.what());
  }
}

// --- building bays -------------------------------------------------------------

// A small fixed-seed generator, so that every run builds the same bays.
class Random {
 public:
  // The seed goes through one step of the recurrence, so even seed 0 doesn't start from state 0.
  // The arithmetic is unsigned and wraps modulo 2^64, which the language defines, so the sequence
  // is the same on every platform.
  explicit Random(std::uint64_t seed) : m_state(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
  // Returns the upper 31 bits of the new state, a value from 0 to 2^31 - 1. The low bits of such a
  // generator repeat after short periods and are dropped.
  std::uint32_t Next() {
    m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(m_state >> 33);
  }
  // Both ends are included: Int(1, 3) with a draw of 7 gives 1 + 7 % 3 = 2. hi must not be below
  // lo, since Int(0, -1) would divide by zero. Callers that pass a count minus one therefore need
  // a count of at least 1.
  int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1)); }
  // Dividing by 2^31 gives a fraction from 0 up to but not including 1. A draw of 1073741824 is
  // 0.5, so Real(2.0, 30.0) returns 16.0.
  double Real(double lo, double hi) { return lo + (hi - lo) * (Next() / 2147483648.0); }
  // Takes one draw whatever the percentage. Chance(30) is true for the values 0 to 29 of 0 to 99.
  bool Chance(int percent) { return Int(0, 99) < percent; }

 private:
  // One object feeds the whole run, so a draw that is added, dropped or moved changes all inputs
  // after it. No call here takes more than one draw among its arguments. Keep it so: C++ leaves
  // the order of evaluating arguments open, and two draws could change places between compilers.
  std::uint64_t m_state;
};

// Tells BuildAndSolve and its helpers what kind of bays to make. main fills one of these by
// position for the hold table, so a field inserted or moved here must be followed there.
struct Variant {
  int edition;
  bool onDeck;
  bool secondStage;
  bool lashed;
  bool bridges;
  // Allows a nonzero bLashD, which LashBay then draws for about 40 percent of the lashings.
  bool liftingRelief;
  // Allows nLashKind 2 for about 30 percent of the lashings. Otherwise the kind is 0 or 1.
  bool longLashings;
  // Acts in two places: when set, FillBay stores nWindRatio 0 everywhere and BuildAndSolve calls
  // ApplyWindEffect before Solve. When clear, FillBay draws ratios from 0 to 3 and that call is
  // left out.
  bool wind;
  bool support;
  int rows;
  int tiers;
};

void SetParticulars(Random& rnd, int edition) {
  SQmShipInfo ship;
  ship.nRuleEdition = edition;
  ship.dLength = rnd.Real(150.0, 380.0);
  ship.dBreadth = rnd.Real(28.0, 60.0);
  ship.dDepth = rnd.Real(16.0, 32.0);
  // The draught is a share of the depth, so it stays below it: a depth of 20 m and a factor of 0.5
  // give 10 m.
  ship.dDraught = ship.dDepth * rnd.Real(0.4, 0.7);
  ship.dBlockCoef = rnd.Real(0.55, 0.75);
  SetShipData(&ship);
}

int AddRandomBay(Random& rnd, const Variant& v) {
  SQmBayInfo in;
  in.dGM = rnd.Real(0.5, 4.0);
  // The range doesn't depend on the ship length, which may be as short as 150 m, so some bays lie
  // behind the origin or beyond dLength.
  in.dBayPosX = rnd.Real(-10.0, 340.0);
  in.nServiceRoute = rnd.Int(0, 13);
  in.bOnDeck = v.onDeck ? 1 : 0;
  in.dDeckBaseZ = rnd.Real(20.0, 32.0);
  in.dHoldBaseZ = rnd.Real(1.0, 3.0);
  // Half of the bays use the fixed gap of 25.0, the others any value up to 80.0. The two gaps
  // below are zero in about 70 percent of the bays.
  in.dStackGap = rnd.Chance(50) ? 25.0 : rnd.Real(0.0, 80.0);
  in.dBottomGap = rnd.Chance(30) ? rnd.Real(0.0, 40.0) : 0.0;
  in.dTierGap = rnd.Chance(30) ? rnd.Real(0.0, 20.0) : 0.0;
  in.bSecondStage = v.secondStage ? 1 : 0;
  in.dLashSupportStiffness = v.support ? rnd.Real(5.0, 200.0) : 0.0;
  int count = 0;
  AddBayData(&in, &count);
  // AddBayData hands back the number of bays through count, so the new bay, being the last, has
  // the index count - 1. The rows and tiers must be created before SetStackData can address a
  // position.
  const int bay = count - 1;
  CreateStack(static_cast<unsigned int>(v.rows), static_cast<unsigned int>(v.tiers), &bay);
  return bay;
}

// FillBay draws from this list twice: once with a bound computed from its size and once with the
// fixed bound 14 for its 15 entries. Changing the length means changing that second bound too.
const int kTypes[] = {0, 1, 2, 3, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 24};

void FillBay(Random& rnd, int bay, const Variant& v) {
  const int height = v.tiers;
  for (int r = 0; r < v.rows; ++r) {
    // Rows of various heights, some empty, some with gaps.
    const int loaded = rnd.Chance(8) ? 0 : rnd.Int(1, height);
    const int type = kTypes[rnd.Int(0, static_cast<int>(sizeof kTypes / sizeof kTypes[0]) - 1)];
    for (int t = 0; t < height; ++t) {
      SQmTierInfo tier;
      // About one position in ten draws its own type, so rows of one type get single containers of
      // another size in between.
      tier.nContainerType = rnd.Chance(10) ? kTypes[rnd.Int(0, 14)] : type;
      // Weight 0.0 marks an empty position. With 5 tiers and loaded = 3, tiers 3 and 4 get 0.0,
      // and tiers 0 to 2 draw 2 to 30, except for the 5 percent that stay empty as gaps. The
      // position is stored in either case, so an empty one has a container type too.
      tier.dWeight = t < loaded && !rnd.Chance(5) ? rnd.Real(2.0, 30.0) : 0.0;
      tier.nWindRatio = v.wind ? 0 : rnd.Int(0, 3);
      SetStackData(bay, r, t, &tier);
    }
  }
}

void SetBridges(Random& rnd, int bay, const Variant& v) {
  for (int r = 0; r < v.rows; ++r) {
    if (!rnd.Chance(60)) continue;
    // Reads the record, changes two fields and stores it again, so the other fields of the row
    // keep their values. A fresh record would overwrite them with defaults.
    SQmRowInfo row =
        TavoInterface::Bay::GetRowInfo(static_cast<unsigned int>(bay), static_cast<unsigned int>(r));
    row.nBridgeTier = rnd.Int(1, 2);
    row.dBridgeHeight = rnd.Real(1000.0, 4000.0);
    TavoInterface::Bay::SetRowInfo(static_cast<unsigned int>(bay), static_cast<unsigned int>(r), row);
  }
  // Called once after the loop, when the bridge tier and height of all chosen rows are in the
  // model. The call takes only the bay index, so it can know them from nowhere else.
  TavoInterface::Bay::SetLashingBridgeData(static_cast<unsigned int>(bay));
}

void LashBay(Random& rnd, int bay, const Variant& v) {
  for (int r = 0; r < v.rows; ++r) {
    if (rnd.Chance(15)) continue;
    const int lashedTiers = rnd.Int(1, 3);
    // The second condition matters for low bays: lashedTiers = 3 with 2 tiers lashes only tiers 0
    // and 1.
    for (int t = 0; t < lashedTiers && t < v.tiers; ++t) {
      for (int k = 0; k < 4; ++k) {
        // Corners 0 and 1 are lashed in each chosen tier, corners 2 and 3 only in about 30 percent
        // of the cases, so the two pairs often differ.
        if (k >= 2 && !rnd.Chance(30)) continue;
        SQmLashInfo lash;
        // One index for all three rod properties below, so modulus, area and diameter belong to
        // the same equipment. It is drawn independently of the lashing kind, so unusual pairs
        // occur as well.
        const int equipment = rnd.Int(0, 4);
        lash.nLashKind = v.longLashings && rnd.Chance(30) ? 2 : rnd.Int(0, 1);
        lash.bLashA = rnd.Chance(50) ? 1 : 0;
        lash.bLashB = rnd.Chance(70) ? 1 : 0;
        lash.bLashC = t == 0 && rnd.Chance(60) ? 1 : 0;
        lash.bLashD = v.liftingRelief && rnd.Chance(40) ? rnd.Int(1, 2) : 0;
        lash.dRodE = TavoInterface::Lash::Get_Er(equipment);
        lash.dRodArea = TavoInterface::Lash::Get_Area(equipment);
        lash.dRodDiameter = TavoInterface::Lash::Get_OldDia(equipment);
        // The first store must come before the geometry calls. They receive only the position and
        // the variables for their results, so kind and flags reach them through the model alone.
        SetLashData(bay, r, t, k, &lash);
        const auto b = static_cast<unsigned int>(bay);
        const auto ur = static_cast<unsigned int>(r);
        const auto ut = static_cast<unsigned int>(t);
        const auto uk = static_cast<unsigned int>(k);
        try {
          // The bridge geometry is chosen per lashing without looking at whether SetBridges gave
          // this row a bridge, so rows without one are tried too. The second draw is taken only
          // for variants with bridges.
          if (v.bridges && rnd.Chance(50)) {
            TavoInterface::Lash::CalcLengthUsingLashingBridge(b, ur, ut, uk, lash.dUpperLength,
                                                              lash.dLowerLength);
            TavoInterface::Lash::CalcAngleUsingLashingBridge(b, ur, ut, uk, lash.dUpperAngle,
                                                             lash.dLowerAngle);
          } else {
            TavoInterface::Lash::CalcLengthUsingConGeometry(b, ur, ut, uk, lash.dUpperLength,
                                                            lash.dLowerLength);
            TavoInterface::Lash::CalcAngleUsingConGeometry(b, ur, ut, uk, lash.dUpperAngle, lash.dLowerAngle);
          }
        } catch (const std::exception& e) {
          // The record keeps what was computed before the exception: if the angle call raises, the
          // lengths of the call before it stay. The store below still runs.
          std::fprintf(g_out, "lash geometry raised %s\n", e.what());
        }
        // The second store brings the lengths and angles into the model. Until then they exist
        // only in the local record.
        SetLashData(bay, r, t, k, &lash);
      }
    }
  }
  // Runs once, after all lashings of the bay are stored. An exception from it is caught in
  // BuildAndSolve.
  ApplyLashing(bay);
}

// Starts from an empty model, then builds and solves one bay after another. A second bay is added
// only after the first was solved, so the dump that follows also shows whether adding it touched
// the results of the first.
void BuildAndSolve(Random& rnd, const Variant& v, int bays) {
  ResetAll();
  SetParticulars(rnd, v.edition);
  for (int i = 0; i < bays; ++i) {
    const int bay = AddRandomBay(rnd, v);
    FillBay(rnd, bay, v);
    if (v.bridges) {
      // An exception ends the draws of this helper early. If a change of the computing code raises
      // at another place or no longer raises, all later inputs shift, and the outputs differ from
      // there to the end. The first difference is then the one to look at.
      try {
        SetBridges(rnd, bay, v);
      } catch (const std::exception& e) {
        std::fprintf(g_out, "bridges raised %s\n", e.what());
      }
    }
    if (v.lashed) {
      try {
        LashBay(rnd, bay, v);
      } catch (const std::exception& e) {
        std::fprintf(g_out, "lashing raised %s\n", e.what());
      }
    }
    // The comma operator gives Run its int, so this line reads "-> 1" unless the call raises. Wind
    // comes before Solve, which has to find the model complete.
    if (v.wind) Run("ApplyWindEffect", [&] { return ApplyWindEffect(bay), 1; });
    Run("Solve", [&] { return Solve(bay); });
  }
}

void DumpCapacityTable(int bay, int row, int n, int mode) {
  // All entries start at -1.0, so those the search leaves alone can be told from computed ones in
  // the output. avg starts the same way.
  std::vector<double> storage(static_cast<std::size_t>(n) * TavoOptStack::kHoldCapacityColumns, -1.0);
  // Views the flat vector as n rows of kHoldCapacityColumns entries, so table[2][1] is storage[2 *
  // kHoldCapacityColumns + 1]. The vector must not be resized while the pointer is in use. n must
  // cover the rows that the search writes.
  auto* table = reinterpret_cast<double(*)[TavoOptStack::kHoldCapacityColumns]>(storage.data());
  double avg = -1.0;
  Run("FindMaxStackArrangementInHold",
      [&] { return TavoOptStack::FindMaxStackArrangementInHold(bay, row, n, mode, table, avg); });
  // Written even when the search raised, and then shows how far it got.
  Put("avg", avg);
  Put("table", storage);
}

// --- placement after changes of single positions -------------------------------

// Any type of the catalogue: heights from 8 ft to 9 ft 6.5 in, lengths from
// 20 to 53 ft, widths of 8 ft, 8 ft 6 in, 2.5 m and 2.6 m.
int AnyType(Random& rnd) { return rnd.Int(0, 24); }

// Starts from a fresh record, so all other fields go into SetStackData with their defaults,
// whatever the position held before.
int StoreType(int bay, int row, int tier, int type, double weight, int wind) {
  SQmTierInfo in;
  in.nContainerType = type;
  in.dWeight = weight;
  in.nWindRatio = wind;
  return SetStackData(bay, row, tier, &in);
}

// A position of bay b drawn at random.
struct Position {
  int bay;
  int row;
  int tier;
};

// Draws the bay, then a row of that bay, then a tier of that row, with counts read from the model
// at each call. It needs at least one bay, and at least one row and tier in each.
Position AnyPosition(Random& rnd, int bays) {
  const int b = rnd.Int(0, bays - 1);
  const CTavoEntBay& bay = theShip().Bay(b);
  const int r = rnd.Int(0, static_cast<int>(bay.RowCount()) - 1);
  return {b, r, rnd.Int(0, static_cast<int>(bay.Row(r).TierCount()) - 1)};
}

// One bay after another filled position by position in a random order with
// mixed container types; then a random sequence of re-typings and of the other
// writers of the placement inputs, each followed by SetStackData of a random
// position, the placement records written after every step.
void PlacementSequence(Random& rnd, int index) {
  std::fprintf(g_out, "=== placement %d\n", index);
  ResetAll();
  // Edition and number of bays both follow the index: 5 gives edition 1 and two bays. Even
  // editions therefore come with one bay, odd ones with two.
  SetParticulars(rnd, index % 4);
  const int bays = 1 + index % 2;
  for (int b = 0; b < bays; ++b) {
    // The fields not set below stay zero or false, so AddRandomBay leaves out the second stage and
    // the support stiffness.
    Variant v{};
    v.onDeck = rnd.Chance(60);
    v.rows = rnd.Int(1, 7);
    v.tiers = rnd.Int(1, 5);
    const int bay = AddRandomBay(rnd, v);
    std::vector<Position> order;
    for (int r = 0; r < v.rows; ++r) {
      for (int t = 0; t < v.tiers; ++t) order.push_back({bay, r, t});
    }
    // Shuffles from the end: with 3 positions, i = 3 swaps the last with any of the three, then i
    // = 2 swaps the middle one with itself or the first. It's written out because the order
    // produced by std::shuffle may differ between standard libraries.
    for (std::size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[rnd.Next() % i]);
    for (const Position& p : order) {
      // Mostly one type per row, as stowage has them, with others between.
      const int type = rnd.Chance(60) ? 15 + p.row % 3 : AnyType(rnd);
      const double weight = rnd.Real(2.0, 30.0);
      StoreType(p.bay, p.row, p.tier, type, weight, rnd.Int(0, 3));
    }
  }
  // The state before step 0, so that a difference from the filling isn't mistaken for one from a
  // step.
  DumpModel(true);

  for (int step = 0; step < 16; ++step) {
    const Position p = AnyPosition(rnd, bays);
    // Picks the writer to try. 16 has no case label and falls to the default branch, so a new case
    // needs a higher upper bound here.
    const int what = rnd.Int(0, 16);
    std::fprintf(g_out, "step %d: %d at %d %d %d\n", step, what, p.bay, p.row, p.tier);
    const auto ub = static_cast<unsigned int>(p.bay);
    switch (what) {
      case 0:  // re-type a tier
        Run("SetStackData", [&] { return StoreType(p.bay, p.row, p.tier, AnyType(rnd), 10.0, 0); });
        break;
      case 1: {  // re-type tier 0: the row distances change with its width
        const int wide = rnd.Int(11, 13);
        // Either one of the types 11 to 13 or the one six below it, 5 to 7: wide = 12 gives 12 or
        // 6.
        const int type = rnd.Chance(50) ? wide : wide - 6;
        Run("SetStackData", [&] { return StoreType(p.bay, p.row, 0, type, 8.0, 1); });
        break;
      }
      case 2: {  // weight and wind only: nothing moves
        const SQmTierInfo& now = TavoInterface::Row::GetTierInfo(p.bay, p.row, p.tier);
        // The present type is passed by value and so read before the store. Weight and wind are
        // the only inputs that can differ.
        Run("SetStackData", [&] { return StoreType(p.bay, p.row, p.tier, now.nContainerType, 3.5, 2); });
        break;
      }
      case 3:
        Run("AdjustZposOfStack", [&] { return AdjustZposOfStack(p.bay, p.row, rnd.Real(1.0, 30.0)), 1; });
        break;
      case 4: {  // a whole record with other dimensions and centre
        // Changes a copy and hands it back whole. This call and others made without Run leave no
        // line of their own. Their effect shows in the DumpModel at the end of the step.
        SQmTierInfo record = TavoInterface::Row::GetTierInfo(p.bay, p.row, p.tier);
        record.dConHeight = rnd.Real(2.0, 3.0);
        record.dConLength = rnd.Chance(50) ? 6.058 : 13.72;
        record.dConWidth = rnd.Chance(50) ? 2.438 : 2.6;
        record.dCenterZ = -1.0;
        record.dGapBelowTier = 0.5;
        TavoInterface::Row::SetTierInfo(p.bay, p.row, p.tier, record);
        break;
      }
      case 5: {  // bay position and gaps
        SQmBayInfo record = TavoInterface::Ship::GetBayInfo(ub);
        record.dBayPosX = rnd.Real(-10.0, 340.0);
        record.dTierGap = rnd.Real(0.0, 20.0);
        record.dBottomGap = rnd.Real(0.0, 40.0);
        record.dStackGap = rnd.Real(0.0, 80.0);
        // Flips the flag between 0 and 1.
        record.bForward = 1 - record.bForward;
        TavoInterface::Ship::SetBayInfo(ub, record);
        break;
      }
      case 6: {  // ship length and rule edition
        SQmShipInfo record = theShip().GetInfo();
        record.dLength = rnd.Real(150.0, 380.0);
        record.nRuleEdition = rnd.Int(0, 3);
        SetShipData(&record);
        break;
      }
      case 7: {  // writes through the pointer to the tier record
        // Changes the record in place without any setter being called. The SetStackData at the end
        // of the step then shows how the next placement deals with inputs that changed
        // unannounced.
        SQmTierInfo* tier = GetStackDataW(p.bay, p.row, p.tier);
        tier->dConHeight = rnd.Real(2.0, 3.0);
        tier->dConWidth = rnd.Chance(50) ? 2.438 : 2.5;
        tier->dCenterY = 99.0;
        break;
      }
      case 8: {  // placement of the whole ship with a row count of its own
        const unsigned int rows = TavoInterface::Ship::GetCntOfTotalRow(ub);
        // The count never falls to 0: one row becomes 2 without a draw, and 5 rows become 4 in
        // about 70 percent of the cases and 6 otherwise.
        TavoInterface::Ship::SetCntOfTotalRow(ub, rows > 1 && rnd.Chance(70) ? rows - 1 : rows + 1);
        Run("ReSetCoordinate", [&] { return TavoInterface::Ship::ReSetCoordinate(), 1; });
        // Written at once, because the SetStackData at the end of the step may move positions
        // again.
        DumpModel(true);
        break;
      }
      case 9: {  // another type without placement
        SQmTierInfo record = TavoInterface::Row::GetTierInfo(p.bay, p.row, p.tier);
        record.nContainerType = AnyType(rnd);
        TavoInterface::Row::SetTierInfo(p.bay, p.row, p.tier, record);
        // SetContainerProp receives only the position, so the new type must be in the record
        // before the call.
        TavoInterface::Row::SetContainerProp(p.bay, p.row, p.tier);
        break;
      }
      case 10: {  // points written directly
        SQmPointInfo point;
        point.dX = 1.0;
        point.dY = 2.0;
        point.dZ = 3.0;
        // One random corner and the centre get the same point, and the other corners keep theirs,
        // so the dump shows which points the next placement writes anew.
        TavoInterface::Geom::SetCornerPointInfo(p.bay, p.row, p.tier, rnd.Int(0, 3), point);
        TavoInterface::Geom::SetCenterPointInfo(p.bay, p.row, p.tier, point);
        break;
      }
      case 11: {  // writes through the pointer to the bay record
        SQmBayInfo* bay = GetBayDataW(p.bay);
        bay->dRollAxisZ = rnd.Real(5.0, 15.0);
        bay->dRefX = rnd.Real(50.0, 150.0);
        bay->bForward = 1 - bay->bForward;
        break;
      }
      case 12:
        Run("ApplyWindEffect", [&] { return ApplyWindEffect(p.bay), 1; });
        break;
      case 13: {  // writes through the pointer to the ship record
        SQmShipInfo* ship = GetShipDataW();
        ship->dLength = rnd.Real(150.0, 380.0);
        ship->nRuleEdition = rnd.Int(0, 3);
        break;
      }
      case 14:  // a copy of the bay, then a change of the copy
        TavoInterface::Ship::CopyAndAddBay(ub);
        Run("SetStackData", [&] {
          // The copy is the last bay, and it has the same rows and tiers as its source, so the row
          // and tier of p are valid in it.
          return StoreType(static_cast<int>(theShip().BayCount()) - 1, p.row, p.tier, AnyType(rnd), 5.0, 0);
        });
        DumpModel(true);
        // Removing the copy brings the ship back to the number of bays that AnyPosition and the
        // Solve loop at the end count on.
        TavoInterface::Ship::RemoveBayAt(static_cast<unsigned int>(theShip().BayCount()) - 1);
        break;
      case 15:  // a type outside the catalogue changes nothing
        // 25 is one above the highest type that AnyType draws.
        Run("SetStackData", [&] { return StoreType(p.bay, p.row, p.tier, 25, 5.0, 0); });
        break;
      default: {  // a row base and bay gaps at once, through the pointers
        GetBayDataW(p.bay)->dTierGap = rnd.Real(0.0, 20.0);
        SQmRowInfo row = TavoInterface::Bay::GetRowInfo(ub, static_cast<unsigned int>(p.row));
        row.dBaseZ = rnd.Real(1.0, 30.0);
        TavoInterface::Bay::SetRowInfo(ub, static_cast<unsigned int>(p.row), row);
        break;
      }
    }
    // A second position, drawn independently of the first, so the store below often lands in
    // another row or bay than the change. Half of the time it keeps its type, and only weight and
    // wind are new.
    const Position q = AnyPosition(rnd, bays);
    const SQmTierInfo& now = TavoInterface::Row::GetTierInfo(q.bay, q.row, q.tier);
    const int type = rnd.Chance(50) ? now.nContainerType : AnyType(rnd);
    Run("SetStackData", [&] { return StoreType(q.bay, q.row, q.tier, type, 12.0, 0); });
    DumpModel(true);
  }
  // The bays are solved only now, after all 16 steps, so the full dump also shows results computed
  // from the placement that the steps left behind.
  for (int b = 0; b < bays; ++b) Run("Solve", [&] { return Solve(b); });
  DumpModel();
}

}  // namespace

int main(int argc, char** argv) {
  // The argument sets the number of random variants. The later parts go on with the same
  // generator, so two outputs are comparable only if both runs had the same count. With 0 the
  // variants are skipped and the later parts still run.
  const int count = argc > 1 ? std::stoi(argv[1]) : 400;
  // Set before the first model is built, so that messages from the building calls are written too.
  TavoSetMessageHandler(&OnMessage, nullptr);
  Random rnd(20261218);

  for (int i = 0; i < count; ++i) {
    Variant v{};
    v.edition = i % 4;
    v.onDeck = rnd.Chance(75);
    v.secondStage = rnd.Chance(50);
    // Lashings and bridges are for deck bays only. For a hold bay the second draw is skipped in
    // both lines.
    v.lashed = v.onDeck && rnd.Chance(85);
    v.bridges = v.onDeck && rnd.Chance(30);
    v.liftingRelief = rnd.Chance(30);
    v.longLashings = rnd.Chance(25);
    v.wind = rnd.Chance(70);
    v.support = rnd.Chance(30);
    v.rows = rnd.Int(1, 24);
    v.tiers = rnd.Int(1, 11);
    std::fprintf(g_out, "=== variant %d\n", i);
    // Every seventh variant, from 0 on, gets two bays.
    BuildAndSolve(rnd, v, 1 + (i % 7 == 0 ? 1 : 0));
    DumpModel();

    // Per-row evaluation and the searches on some variants.
    const int row = rnd.Int(0, v.rows - 1);
    if (i % 3 == 0) {
      Run("SolveForEachRow", [&] { return TavoOptStack::SolveForEachRow(0, row); });
      Run("IsSucess_UnLashedCondition", [&] { return TavoOptStack::IsSucess_UnLashedCondition(0, row); });
      Run("IsSucess_LashedCondition", [&] { return TavoOptStack::IsSucess_LashedCondition(0, row); });
      DumpModel();
    }
    if (i % 10 == 1 && v.onDeck && v.tiers >= 2) {
      const double target = rnd.Real(40.0, 250.0);
      if (v.lashed) {
        Run("FindOptimumWeightForLashedCondtion",
            [&] { return TavoOptStack::FindOptimumWeightForLashedCondtion(0, row, target, 30.0, 5.0); });
      } else {
        Run("FindOptimumWeightForUnLashedCondtion",
            [&] { return TavoOptStack::FindOptimumWeightForUnLashedCondtion(0, row, target, 30.0, 5.0); });
      }
      DumpModel();
    }
    if (i % 10 == 4 && !v.onDeck) {
      Run("FindOptimumWeightForInHoldCondtion",
          [&] { return TavoOptStack::FindOptimumWeightForInHoldCondtion(0, row, 30.0, 28.0); });
      DumpModel();
    }
    if (i % 10 == 6 && !v.onDeck) {
      // Alternates the mode: variants 6 and 26 use 0, variant 16 uses 1.
      DumpCapacityTable(0, row, v.tiers, i % 20 < 10 ? 0 : 1);
      DumpModel();
    }
    // The same search as above, but with a fixed target of 120.0. Variant 31 can run both, one
    // after the other.
    if (i % 13 == 5 && v.onDeck && !v.lashed && v.tiers >= 2) {
      Run("FindOptimumWeightForUnLashedCondtion",
          [&] { return TavoOptStack::FindOptimumWeightForUnLashedCondtion(0, row, 120.0, 30.0, 5.0); });
      DumpModel();
    }
  }

  // Fixed hold bays for the capacity table in every edition and mode, and
  // the in-hold search.
  for (int edition = 0; edition < 4; ++edition) {
    for (int mode = 0; mode < 2; ++mode) {
      std::fprintf(g_out, "=== hold table %d %d\n", edition, mode);
      // Filled in the order of the fields: the edition, eight flags, then 8 rows and 9 tiers. Only
      // this shape is fixed. Types, weights and gaps still come from the generator.
      Variant v{edition, false, false, false, false, false, false, false, false, 8, 9};
      BuildAndSolve(rnd, v, 1);
      // The table gets 9 rows, the number of tiers set above.
      DumpCapacityTable(0, 5, 9, mode);
      DumpModel();
      Run("FindOptimumWeightForInHoldCondtion",
          [&] { return TavoOptStack::FindOptimumWeightForInHoldCondtion(0, 3, 30.0, 30.0); });
      DumpModel();
    }
  }

  // The benchmark's deck bay in every edition: uniform 40-foot stacks with
  // cross lashings at the bottom, 45-foot on one stack, second stage on.
  for (int edition = 0; edition < 4; ++edition) {
    for (int second = 0; second < 2; ++second) {
      std::fprintf(g_out, "=== deck bay %d %d\n", edition, second);
      TavoBench::NewShip(edition);
      SQmBayInfo in;
      in.dGM = 2.0;
      in.dBayPosX = 220.0;
      in.dDeckBaseZ = 31.0;
      in.dStackGap = 25.0;
      in.bSecondStage = second;
      int n = 0;
      AddBayData(&in, &n);
      // NewShip has just emptied the model, so the bay added above has index 0.
      const int bay = 0;
      CreateStack(24, 10, &bay);
      for (int r = 0; r < 24; ++r) {
        for (int t = 0; t < 10; ++t) {
          SQmTierInfo tier;
          // Stack 7 has another container type than its neighbours, which puts one stack of
          // different size among uniform ones.
          tier.nContainerType = r == 7 ? 19 : 15;
          // Lighter towards the top: 26.0 at tier 0 down to 26.0 - 1.5 * 9 = 12.5 at tier 9.
          tier.dWeight = 26.0 - 1.5 * t;
          SetStackData(0, r, t, &tier);
        }
        for (int t = 0; t < 2; ++t) {
          for (int k = 0; k < 2; ++k) {
            SQmLashInfo lash;
            lash.nLashKind = 1;
            lash.bLashB = 1;
            lash.bLashC = t == 0 ? 1 : 0;
            // Set only at the bottom tier of stacks 0, 5, 10, 15 and 20, so stacks with and
            // without it stand side by side in one bay.
            lash.bLashD = (r % 5 == 0 && t == 0) ? 1 : 0;
            lash.dRodE = TavoInterface::Lash::Get_Er(1);
            lash.dRodArea = TavoInterface::Lash::Get_Area(1);
            lash.dRodDiameter = TavoInterface::Lash::Get_OldDia(1);
            SetLashData(0, r, t, k, &lash);
            TavoInterface::Lash::CalcLengthUsingConGeometry(0, r, t, k, lash.dUpperLength, lash.dLowerLength);
            TavoInterface::Lash::CalcAngleUsingConGeometry(0, r, t, k, lash.dUpperAngle, lash.dLowerAngle);
            SetLashData(0, r, t, k, &lash);
          }
        }
      }
      // Same order as in BuildAndSolve: lashings, wind, then Solve.
      ApplyLashing(0);
      ApplyWindEffect(0);
      Run("Solve", [&] { return Solve(0); });
      DumpModel();
      // Evaluates row 3 once more after the whole bay was solved. The dumps before and after it
      // show what the per-row path changes.
      Run("SolveForEachRow", [&] { return TavoOptStack::SolveForEachRow(0, 3); });
      DumpModel();
    }
  }

  // Placement after single changes of positions and of the placement inputs.
  for (int i = 0; i < 40; ++i) PlacementSequence(rnd, i);
  return 0;
}
