/*
 * Solves the chosen bays with the library and copies what it leaves in the global ship model into
 * plain result records, from which the verdicts and their sentences are derived. EvaluateModel
 * solves first and then reads bay by bay: ReadBay calls ReadStack, which calls ReadTier, and each
 * level takes its utilisation from the one below. The reading relies on theShip() still holding
 * the solved state, and messages reach the records through the session. AttachPlan works on
 * finished records. ShipResult::Verdict recomputes its answer at each call, so an attached plan
 * can turn a pass into an incomplete.
 */
#include <TavoCalcAPI/TavoCalcAPI.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <tuple>
#include <utility>

#include "Names.h"
#include "Results.h"
#include "ShipChecks.h"

namespace tavo_calc {

namespace {

// ReadBay compares a container's length with this by ==, so it has to be the very double the model
// holds; 13.716 would not match.
constexpr double kFortyFiveFootLength = 13.72;  // m, as the strength rules compare it

// Where an item's force, ratio and governing load case live in a tier's
// result record.
struct ItemFields {
  // Pointers to members let one loop in ReadItems serve the unlashed, End1 and End2 items alike,
  // though the record keeps each in fields of its own.
  const char* name;
  TavoCaseArray SQmOutputInfo::*force;
  TavoCaseArray SQmOutputInfo::*ratio;
  int SQmOutputInfo::*loadCase;
};

using O = SQmOutputInfo;

// The order matters: TierResult::governing is an index into it, and between equal ratios Worst
// keeps the earlier item.
const std::array<ItemFields, kUnlashedItems> kUnlashedFields = {{
    {"racking", &O::arrRackingForce, &O::arrRackingRatio, &O::nCaseRacking},
    {"shear", &O::arrShearForce, &O::arrShearRatio, &O::nCaseShear},
    {"corner load bottom", &O::arrCornerLoadBottom, &O::arrCornerLoadBottomRatio, &O::nCaseCornerLoadBottom},
    {"corner load top", &O::arrCornerLoadTop, &O::arrCornerLoadTopRatio, &O::nCaseCornerLoadTop},
    {"lifting", &O::arrLiftingForce, &O::arrLiftingRatio, &O::nCaseLifting},
}};

// The first five items stand as in the unlashed table and the two lashing items follow. An entry
// fewer than kEndItems would still compile, but would leave null member pointers that ReadItems
// then follows.
const std::array<ItemFields, kEndItems> kEnd1Fields = {{
    {"racking", &O::arrRackingForceEnd1, &O::arrRackingRatioEnd1, &O::nCaseRackingEnd1},
    {"shear", &O::arrShearForceEnd1, &O::arrShearRatioEnd1, &O::nCaseShearEnd1},
    {"corner load bottom", &O::arrCornerLoadBottomEnd1, &O::arrCornerLoadBottomRatioEnd1,
     &O::nCaseCornerLoadBottomEnd1},
    {"corner load top", &O::arrCornerLoadTopEnd1, &O::arrCornerLoadTopRatioEnd1, &O::nCaseCornerLoadTopEnd1},
    {"lifting", &O::arrLiftingForceEnd1, &O::arrLiftingRatioEnd1, &O::nCaseLiftingEnd1},
    {"upper lashing", &O::arrUpperLashForceEnd1, &O::arrUpperLashRatioEnd1, &O::nCaseUpperLashEnd1},
    {"lower lashing", &O::arrLowerLashForceEnd1, &O::arrLowerLashRatioEnd1, &O::nCaseLowerLashEnd1},
}};

// Same order as End1, so that a governing index means the same item whichever end it belongs to.
const std::array<ItemFields, kEndItems> kEnd2Fields = {{
    {"racking", &O::arrRackingForceEnd2, &O::arrRackingRatioEnd2, &O::nCaseRackingEnd2},
    {"shear", &O::arrShearForceEnd2, &O::arrShearRatioEnd2, &O::nCaseShearEnd2},
    {"corner load bottom", &O::arrCornerLoadBottomEnd2, &O::arrCornerLoadBottomRatioEnd2,
     &O::nCaseCornerLoadBottomEnd2},
    {"corner load top", &O::arrCornerLoadTopEnd2, &O::arrCornerLoadTopRatioEnd2, &O::nCaseCornerLoadTopEnd2},
    {"lifting", &O::arrLiftingForceEnd2, &O::arrLiftingRatioEnd2, &O::nCaseLiftingEnd2},
    {"upper lashing", &O::arrUpperLashForceEnd2, &O::arrUpperLashRatioEnd2, &O::nCaseUpperLashEnd2},
    {"lower lashing", &O::arrLowerLashForceEnd2, &O::arrLowerLashRatioEnd2, &O::nCaseLowerLashEnd2},
}};

// Fills one group of items from the library's record. The arrays hold one value per load case at 0
// to nCases - 1 and the governing value in the slot after them: with 4 cases, slot 4. nCases must
// therefore fit the rule edition that was solved.
template <std::size_t N>
void ReadItems(const SQmOutputInfo& out, const std::array<ItemFields, N>& fields, int edition, int nCases,
               std::array<ItemValue, N>& items) {
  for (std::size_t i = 0; i < N; ++i) {
    ItemValue& item = items[i];
    item.item = fields[i].name;
    item.ratio = (out.*fields[i].ratio)[static_cast<std::size_t>(nCases)];
    item.loadCase = out.*fields[i].loadCase;
    // A ratio of 0 has no governing case worth naming.
    item.caseName = item.ratio == 0.0 ? "" : LoadCaseName(edition, item.loadCase);
    // The force is that of the case governing the ratio, so the two belong together; it need not
    // be the largest force of the item. A case number outside 0 to nCases - 1 gives 0 instead of a
    // read at a wrong index.
    item.force = item.loadCase >= 0 && item.loadCase < nCases
                     ? (out.*fields[i].force)[static_cast<std::size_t>(item.loadCase)]
                     : 0.0;
  }
}

// The item with the largest magnitude of its ratio; a ratio that is not a
// number wins at once. Ties keep the first.
int Worst(const ItemValue* items, int count, double& utilisation) {
  // Needs at least one item, since items[0] is read before the loop. Ratios 0.4, -0.9, 0.9 give
  // index 1 and utilisation 0.9: the sign is dropped, and the later 0.9 is not larger.
  int worst = 0;
  utilisation = std::fabs(items[0].ratio);
  // Starts at 0 again so that a first ratio that is not a number also returns at once.
  for (int i = 0; i < count; ++i) {
    const double u = std::fabs(items[i].ratio);
    if (std::isnan(u)) {
      utilisation = u;
      return i;
    }
    if (u > utilisation) {
      utilisation = u;
      worst = i;
    }
  }
  return worst;
}

bool Lashes(const SQmLashInfo& lash) { return lash.bLashA != 0 || lash.bLashB != 0 || lash.bLashC != 0; }

// How the lashing of one corner was laid out, from the description.
using MethodKey = std::tuple<int, int, int>;  // row, tier, corner

// Keyed by row, tier and corner index, the way AddRods looks it up. A later lashing entry for the
// same corner replaces an earlier one. Without a description the map is empty and AddRods decides
// from the row's bridge tier.
std::map<MethodKey, LashGeometry> Methods(const BayDesc* bay) {
  std::map<MethodKey, LashGeometry> methods;
  if (!bay) return methods;
  for (std::size_t r = 0; r < bay->stacks.size(); ++r) {
    for (const LashingDesc& lash : bay->stacks[r].lashing) {
      for (const int c : lash.corners) methods[{static_cast<int>(r), lash.tier, c}] = lash.geometry;
    }
  }
  return methods;
}

// Works out the end points of the rods at both corners of a tier in the y-z plane, with the force
// in each. It reads y, width, height and zBottom from result, so these must be set before the
// call.
void AddRods(const CTavoEntTier& tier, const SQmRowInfo& row, int r, int nCases,
             const std::map<MethodKey, LashGeometry>& methods, TierResult& result) {
  const SQmOutputInfo& out = tier.GetOutput();
  const auto slot = static_cast<std::size_t>(nCases);
  // The larger of the two container ends, taken from the governing slot. Rods at both corners get
  // the same pair of forces, as the record keeps them per end and not per corner.
  const double upperForce = std::fmax(out.arrUpperLashForceEnd1[slot], out.arrUpperLashForceEnd2[slot]);
  const double lowerForce = std::fmax(out.arrLowerLashForceEnd1[slot], out.arrLowerLashForceEnd2[slot]);
  const double top = result.zBottom + result.height;
  const double gap = tier.GetInfo().dGapBelowTier;
  for (int c = 0; c < 2; ++c) {
    const SQmLashInfo& lash = tier.Corner(c).GetLashInfo();
    if (!Lashes(lash)) continue;
    const auto method = methods.find({r, result.index, c});
    // The description's word on the corner comes first; only a corner it does not mention falls
    // back on whether the row has a lashing bridge.
    const bool fromBridge =
        method != methods.end() ? method->second == LashGeometry::Bridge : row.nBridgeTier > 0;
    // Corner 0 is the one at the smaller y and its rod leans towards larger y; corner 1 mirrors
    // it. At y = 0 and a width of 2.4 the corners lie at -1.2 and +1.2, and each rod's foot lies
    // towards the other.
    const double corner = c == 0 ? result.y - 0.5 * result.width : result.y + 0.5 * result.width;
    const double across = c == 0 ? 1.0 : -1.0;  // the rod runs across the container end
    const double upperRise =
        lash.dUpperLength * std::sin(lash.dUpperAngle * 3.141592653589793 / 180.0) / 1000.0;
    // Found backwards from the upper rod, whose end is placed at the tier's top plus the gap. With
    // the top at 20.0, no gap and a rod of 4000 at 30 degrees the rise is 4.0 * 0.5 = 2.0, so the
    // foot lies at 18.0. The lower rod starts from the same level.
    const double bridgeLevel = top + gap - upperRise;
    for (int k = 0; k < 2; ++k) {
      const bool upper = k == 0;
      const double length = (upper ? lash.dUpperLength : lash.dLowerLength) / 1000.0;
      const double angle = (upper ? lash.dUpperAngle : lash.dLowerAngle) * 3.141592653589793 / 180.0;
      // A rod that is not fitted has length 0. The negated test also drops a length that is not a
      // number, which would spoil the drawing's coordinates.
      if (!(length > 0.0)) continue;
      Rod rod;
      rod.corner = c;
      rod.upper = upper;
      rod.force = upper ? upperForce : lowerForce;
      rod.yEnd = corner;
      rod.yFoot = corner + across * length * std::cos(angle);
      rod.zFoot = fromBridge ? bridgeLevel : result.zBottom;
      rod.zEnd = rod.zFoot + length * std::sin(angle);
      result.rods.push_back(rod);
    }
  }
}

// Reads one tier, whether or not it lies in the stack; only a tier in the stack is judged.
// lashedStack must be known beforehand, as it decides which items the tier is judged by.
TierResult ReadTier(const CTavoEntTier& tier, const SQmRowInfo& row, int r, int t, const SQmBayInfo& bay,
                    int edition, int nCases, bool lashedStack,
                    const std::map<MethodKey, LashGeometry>& methods) {
  const SQmTierInfo& info = tier.GetInfo();
  const SQmOutputInfo& out = tier.GetOutput();
  TierResult result;
  result.index = t;
  result.label = ToUtf8(info.strTierLabel);
  result.type = info.nContainerType;
  result.typeName = ToUtf8(info.strContainerName);
  result.weight = info.dWeight;
  result.wind = info.nWindRatio;
  // nEndTier is one past the last loaded tier and 0 for an empty row: first 1 and end 4 make tiers
  // 1, 2 and 3 the stack.
  result.inStack = row.nEndTier > 0 && t >= row.nFirstTier && t < row.nEndTier;
  ReadItems(out, kUnlashedFields, edition, nCases, result.unlashed);
  ReadItems(out, kEnd1Fields, edition, nCases, result.end1);
  ReadItems(out, kEnd2Fields, edition, nCases, result.end2);
  if (result.inStack) {
    if (lashedStack) {
      double u1 = 0.0;
      double u2 = 0.0;
      const int w1 = Worst(result.end1.data(), kEndItems, u1);
      const int w2 = Worst(result.end2.data(), kEndItems, u2);
      // End2 governs only when strictly worse, so 0.8 against 0.8 stays with End1. A value that is
      // not a number beats any other, and End1 is looked at first if both are so.
      const bool end2 = !std::isnan(u1) && (std::isnan(u2) || u2 > u1);
      result.basis = end2 ? Basis::End2 : Basis::End1;
      result.governing = end2 ? w2 : w1;
      result.utilisation = end2 ? u2 : u1;
    } else {
      result.basis = Basis::Unlashed;
      result.governing = Worst(result.unlashed.data(), kUnlashedItems, result.utilisation);
    }
    // Exactly 1.0 passes. Written as a negated <= so that a utilisation that is not a number
    // fails; a plain > 1.0 would let it pass.
    result.fail = !(result.utilisation <= 1.0);
  }
  result.width = info.dConWidth;
  result.height = info.dConHeight;
  result.y = info.dCenterY;
  // The centre's height is stored relative to the roll axis and in thousandths of the unit used
  // here. A dZ of 5000, an axis at 10.0 and a height of 2.6 give 5.0 + 10.0 - 1.3 = 13.7 for the
  // bottom.
  result.zBottom = tier.Center().GetPointInfo().dZ / 1000.0 + bay.dRollAxisZ - 0.5 * info.dConHeight;
  // Last, because the rods are placed from the width, height and position set just above.
  AddRods(tier, row, r, nCases, methods, result);
  return result;
}

// Reads one row and lets its worst tier stand for the stack. r is both the library's row index and
// the index kept in the record, by which descriptions and plans are matched later.
StackResult ReadStack(const CTavoEntRow& row, int r, const SQmBayInfo& bay, int edition, int nCases,
                      const std::map<MethodKey, LashGeometry>& methods) {
  const SQmRowInfo& info = row.GetInfo();
  StackResult stack;
  stack.index = r;
  stack.label = ToUtf8(info.strRowLabel);
  // A row label ends with the dot that joins it to a tier label, so "09." becomes "09".
  // Comparisons match stacks by this label, which makes the trimming part of the name.
  if (!stack.label.empty() && stack.label.back() == '.') stack.label.pop_back();
  stack.weight = info.dStackWeight;
  stack.maxUnlashed = info.dMaxRatioUnlashed;
  stack.maxLashed = info.dMaxRatioLashed;
  stack.empty = info.nEndTier == 0;
  stack.baseZ = info.dBaseZ;
  stack.bridgeTier = info.nBridgeTier;
  stack.bridgeZ = info.dBridgeZ / 1000.0 + bay.dRollAxisZ;
  // Has to be settled before the first ReadTier call. One lashed corner in the loaded tiers puts
  // the whole stack on the End1 and End2 items, its unlashed tiers included. In a bay flagged as
  // unlashed the rods do not count.
  if (bay.bUnlashed == 0) {
    for (int t = info.nFirstTier; t < info.nEndTier; ++t) {
      const CTavoEntTier& tier = row.Tier(t);
      if (Lashes(tier.Corner(0).GetLashInfo()) || Lashes(tier.Corner(1).GetLashInfo())) stack.lashed = true;
    }
  }
  // Tiers outside the stack are stored too, so that a tier's index equals its place in the vector;
  // GoverningTier depends on that.
  for (std::size_t t = 0; t < row.TierCount(); ++t) {
    stack.tiers.push_back(ReadTier(row.Tier(static_cast<std::int64_t>(t)), info, r, static_cast<int>(t), bay,
                                   edition, nCases, stack.lashed, methods));
    const TierResult& tier = stack.tiers.back();
    if (!tier.inStack) continue;
    if (stack.governingTier >= 0 && std::isnan(stack.utilisation)) continue;  // a NaN governs
    // The first tier in the stack is taken whatever its value, then only a strictly higher one
    // replaces it, so that the lowest of equal tiers governs.
    if (stack.governingTier < 0 || std::isnan(tier.utilisation) || tier.utilisation > stack.utilisation) {
      stack.governingTier = tier.index;
      stack.utilisation = tier.utilisation;
    }
  }
  // Without a governing tier the stack is empty and does not fail.
  stack.fail = stack.governingTier >= 0 && !(stack.utilisation <= 1.0);
  return stack;
}

// Rows whose every loaded tier carries long (two-tier) rods at both lashing
// corners and whose stack does not start at tier 0: the rows that the
// library's lashing pre-check refuses.
std::vector<int> LongLashedRows(const CTavoEntBay& bay) {
  std::vector<int> rows;
  for (std::size_t r = 0; r < bay.RowCount(); ++r) {
    const CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(r));
    const SQmRowInfo& info = row.GetInfo();
    // Must come before the loop below, which starts from allLong = true: an empty row has no tier
    // to disprove it and would be listed.
    if (info.nEndTier == 0 || info.nFirstTier == 0) continue;
    bool allLong = true;
    for (int t = info.nFirstTier; t < info.nEndTier && allLong; ++t) {
      const CTavoEntTier& tier = row.Tier(t);
      allLong = tier.Corner(0).GetLashInfo().nLashKind == 2 && tier.Corner(1).GetLashInfo().nLashKind == 2;
    }
    if (allLong) rows.push_back(static_cast<int>(r));
  }
  return rows;
}

// A lashing system that cannot be solved: the row is found by solving the
// rows one by one.
LibraryError SingularSystem(int b, const Place& bayPlace, const std::string& what, Session& session) {
  // Starts from the bay alone. If no single row repeats the numeric failure, the error keeps this
  // place and names no tiers.
  Place place = bayPlace;
  const CTavoEntBay& bay = theShip().Bay(b);
  std::string tiers;
  for (std::size_t r = 0; r < bay.RowCount(); ++r) {
    const CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(r));
    if (row.GetInfo().nEndTier == 0) continue;
    try {
      TavoOptStack::SolveForEachRow(b, static_cast<int>(r));
    } catch (const CNumericException&) {
      // The first row that fails is blamed and the search ends there. Its lowest lashed tier
      // becomes the place and all its lashed tiers go into the message. Other exceptions from a
      // trial solve are passed over, since the search is for the numeric one.
      place.row = static_cast<int>(r);
      const SQmRowInfo& info = row.GetInfo();
      for (int t = info.nFirstTier; t < info.nEndTier; ++t) {
        const CTavoEntTier& tier = row.Tier(t);
        if (!Lashes(tier.Corner(0).GetLashInfo()) && !Lashes(tier.Corner(1).GetLashInfo())) continue;
        if (place.tier < 0) place.tier = t;
        tiers += (tiers.empty() ? "" : ", ") + ToUtf8(tier.GetInfo().strTierLabel);
      }
      break;
    } catch (const std::exception&) {
    }
  }
  // Takes out and drops the messages gathered by now, so that those of the trial solves are not
  // reported as results of an evaluation.
  session.TakeWarnings();
  return LibraryError(place, what + (tiers.empty() ? "" : " (lashed tiers " + tiers + ")"),
                      ErrorKind::Numeric);
}

// A number that is not finite never reaches a report: it is an error naming
// the bay, row and tier.
void CheckFinite(const BayResult& bay, const Place& bayPlace) {
  // Row and tier are -1 for values of the bay as a whole. The first bad value throws, so one error
  // is raised however many there are.
  auto check = [&](double v, const std::string& what, int row, int tier) {
    if (std::isfinite(v)) return;
    Place place = bayPlace;
    place.row = row;
    place.tier = tier;
    throw LibraryError(place,
                       what + " is not a finite number (" + std::to_string(v) + "); nothing is reported");
  };
  check(bay.rollAngle, "the roll angle", -1, -1);
  check(bay.rollPeriod, "the roll period", -1, -1);
  check(bay.pitchAngle, "the pitch angle", -1, -1);
  check(bay.pitchPeriod, "the pitch period", -1, -1);
  check(bay.totalWeight, "the bay's total weight", -1, -1);
  check(bay.meanUtilPercent, "the bay's mean utilisation", -1, -1);
  for (const StackResult& stack : bay.stacks) {
    for (const TierResult& tier : stack.tiers) {
      // Only values that are judged or reported are checked: tiers outside the stack are skipped
      // here, and the End1 and End2 items below count only for a lashed stack.
      if (!tier.inStack) continue;
      const std::string where = " of tier " + tier.label;
      auto items = [&](const ItemValue* values, int count, const std::string& basis) {
        for (int i = 0; i < count; ++i) {
          check(values[i].ratio, "the " + basis + values[i].item + " ratio" + where, stack.index, tier.index);
          check(values[i].force, "the " + basis + values[i].item + " force" + where, stack.index, tier.index);
        }
      };
      items(tier.unlashed.data(), kUnlashedItems, "");
      if (stack.lashed) {
        items(tier.end1.data(), kEndItems, "End1 ");
        items(tier.end2.data(), kEndItems, "End2 ");
      }
      check(tier.utilisation, "the utilisation" + where, stack.index, tier.index);
    }
  }
}

Place BayPlace(int b) {
  Place place;
  place.bay = b;
  place.bayName = theShip().Bay(b).GetInfo().szBayName;
  return place;
}

// The exception the evaluation of bay b raised, as the error of that bay.
[[noreturn]] void RaiseBayError(int b, const std::exception_ptr& failure, Session& session) {
  // Must be called after SolveBays has returned, as a numeric failure makes SingularSystem solve
  // rows again. Handlers are tried in order, so the numeric one stands before the general one.
  // Something thrown that is not a std::exception leaves unchanged.
  const Place place = BayPlace(b);
  try {
    std::rethrow_exception(failure);
  } catch (const CNumericException& e) {
    throw SingularSystem(b, place, e.what(), session);
  } catch (const std::exception& e) {
    throw LibraryError(place, e.what(), KindOf(e));
  }
}

// Reads the results of bay b, which Solve has evaluated with the return
// solveResult and the messages warnings.
BayResult ReadBay(int b, int solveResult, std::vector<Warning> warnings, const BayDesc* description) {
  // Needs the bay solved and the model untouched since. description may be null; it serves only to
  // tell how the rods were laid out.
  const SQmShipInfo& ship = TavoInterface::Ship::GetInfo();
  const Place place = BayPlace(b);

  BayResult result;
  result.index = b;
  result.solveResult = solveResult;
  result.warnings = std::move(warnings);

  const CTavoEntBay& bay = theShip().Bay(b);
  const SQmBayInfo& info = bay.GetInfo();
  result.name = info.szBayName;
  result.number = info.nBayNo;
  result.onDeck = info.bOnDeck != 0;
  result.positionX = info.dBayPosX;
  result.gm = info.dGM;
  result.serviceRoute = info.nServiceRoute;
  result.noMotion = info.nServiceRoute == ZeroMotionRoute();
  result.ruleEdition = ship.nRuleEdition;
  // The case count follows from the rule edition and fixes which slot of the result arrays is the
  // governing one, so it is needed before any stack is read.
  result.caseCount = CaseCount(ship.nRuleEdition);
  result.lashedBay = info.bUnlashed == 0;
  result.totalWeight = info.dTotalWeight;
  result.meanUtilPercent = info.dMeanUtilPercent;
  // The motion the load cases used; the bay record may hold the roll values
  // of the wind step instead.
  const TavoInterface::Rule::Motion motion = TavoInterface::Rule::GetLoadCaseMotion(b);
  result.rollAngle = motion.rollAngle;
  result.rollPeriod = motion.rollPeriod;
  result.pitchAngle = motion.pitchAngle;
  result.pitchPeriod = motion.pitchPeriod;
  result.rollAxisZ = info.dRollAxisZ;
  result.baseZ = result.onDeck ? info.dDeckBaseZ : info.dHoldBaseZ;
  result.allowLashForce = info.nAllowLashForce;
  result.allowCornerLoad = info.nAllowCornerLoad;
  result.allowCornerLoadHigh = info.nAllowCornerLoadHigh;
  result.allowShearForce = info.nAllowShearForce;
  // Any container with weight counts, in the stack or not; the outer loop stops after the first
  // row that holds one.
  for (std::size_t r = 0; r < bay.RowCount() && !result.has45Foot; ++r) {
    const CTavoEntRow& row = bay.Row(static_cast<std::int64_t>(r));
    for (std::size_t t = 0; t < row.TierCount(); ++t) {
      const SQmTierInfo& tier = row.Tier(static_cast<std::int64_t>(t)).GetInfo();
      if (tier.dWeight > 0.0 && tier.dConLength == kFortyFiveFootLength) result.has45Foot = true;
    }
  }

  const auto methods = Methods(description);
  double weight = 0.0;
  for (std::size_t r = 0; r < bay.RowCount(); ++r) {
    result.stacks.push_back(ReadStack(bay.Row(static_cast<std::int64_t>(r)), static_cast<int>(r), info,
                                      ship.nRuleEdition, result.caseCount, methods));
    const StackResult& stack = result.stacks.back();
    for (const TierResult& tier : stack.tiers) {
      // Summed over all tiers, loaded stack or not, with negative weights left out so that they
      // cannot cancel real ones. The sum only has to tell an empty bay from one that holds weight.
      weight += tier.weight > 0.0 ? tier.weight : 0.0;
      if (tier.inStack && tier.fail) ++result.failingTiers;
    }
    if (stack.fail) ++result.failingStacks;
  }
  // Solve declines a bay that holds weight when its lashing arrangement is
  // refused; its results are then the reset ones and judge nothing.
  result.evaluated = result.solveResult == 1 || weight == 0.0;
  if (!result.evaluated) {
    // Offers a likely reason for the refusal as a warning on each such row. The row number can
    // index the stacks directly, because one was added for every row.
    for (const int r : LongLashedRows(bay)) {
      Place rowPlace = place;
      rowPlace.row = r;
      result.warnings.push_back(Warning{rowPlace,
                                        "stack " + result.stacks[static_cast<std::size_t>(r)].label +
                                            " carries long (two-tier) rods only and starts above tier 0",
                                        ""});
    }
  }
  // Runs even for a bay that was declined, and throws instead of returning, so no caller receives
  // a record with such a number in it.
  CheckFinite(result, place);
  return result;
}

// What a stowage plan says of the container at each position.
void CopyPlanFields(const BayDesc& description, BayResult& bay) {
  for (StackResult& stack : bay.stacks) {
    // Matched by index. The model may have more rows or tiers than the description, and those keep
    // the plan fields they had.
    if (stack.index >= static_cast<int>(description.stacks.size())) continue;
    const StackDesc& s = description.stacks[static_cast<std::size_t>(stack.index)];
    for (TierResult& tier : stack.tiers) {
      if (tier.index >= static_cast<int>(s.tiers.size())) continue;
      const TierDesc& t = s.tiers[static_cast<std::size_t>(tier.index)];
      tier.planPosition = t.planPosition;
      tier.container = t.container;
      tier.planDetails = t.planDetails;
    }
  }
}

}  // namespace

const char* BasisName(Basis basis) {
  switch (basis) {
    case Basis::Unlashed:
      return "unlashed";
    case Basis::End1:
      return "End1";
    case Basis::End2:
      return "End2";
  }
  return "";
}

const ItemValue* TierResult::Items() const {
  switch (basis) {
    case Basis::Unlashed:
      return unlashed.data();
    case Basis::End1:
      return end1.data();
    case Basis::End2:
      return end2.data();
  }
  return unlashed.data();
}

int TierResult::ItemCount() const { return basis == Basis::Unlashed ? kUnlashedItems : kEndItems; }

// Points into this record's own arrays, so it holds only as long as the tier does. Null for a tier
// that was not judged, which callers have to test.
const ItemValue* TierResult::Governing() const { return governing >= 0 ? Items() + governing : nullptr; }

const TierResult* StackResult::GoverningTier() const {
  return governingTier >= 0 ? &tiers[static_cast<std::size_t>(governingTier)] : nullptr;
}

// Empty stacks are passed over and the first of equal ones is kept; null when no stack is loaded.
// Once a utilisation that is not a number is found, nothing can outrank it and the search ends.
const StackResult* BayResult::HighestStack() const {
  const StackResult* highest = nullptr;
  for (const StackResult& stack : stacks) {
    if (!stack.GoverningTier()) continue;
    if (highest && std::isnan(highest->utilisation)) break;
    if (!highest || std::isnan(stack.utilisation) || stack.utilisation > highest->utilisation)
      highest = &stack;
  }
  return highest;
}

ShipVerdict ShipResult::Verdict() const {
  ShipVerdict verdict;
  verdict.bays = static_cast<int>(bays.size());
  verdict.notSelectedBays = notSelectedBays;
  for (const BayResult& bay : bays) {
    if (!bay.evaluated) verdict.notEvaluatedBays.push_back(bay.name);
    if (bay.noMotion) verdict.noMotionBays.push_back(bay.name);
    bool bayFails = false;
    for (const StackResult& stack : bay.stacks) {
      // A stack without a governing tier is empty and does not enter the count. Stacks of a bay
      // that was not evaluated do count as loaded.
      if (!stack.GoverningTier()) continue;
      ++verdict.loadedStacks;
      if (!stack.fail) continue;
      ++verdict.failingStacks;
      verdict.failing.push_back(StackName{bay.name, stack.label});
      bayFails = true;
    }
    if (bayFails) verdict.failingBays.push_back(bay.name);
  }
  // Only a result with an attached plan can be incomplete; without one these fields keep their
  // initial values.
  if (plan) {
    verdict.fromPlan = true;
    verdict.planContainers = plan->containers;
    verdict.notEvaluatedContainers = plan->notEvaluated.size();
    verdict.planNotWhole = plan->notWhole;
  }
  // The order is the rule: a failure or an unevaluated bay outweighs an incomplete plan, and that
  // outweighs a pass. With 12 loaded stacks, none failing and 3 containers not evaluated, the
  // outcome is incomplete. If no branch applies, the initial outcome stands.
  if (verdict.failingStacks > 0 || !verdict.notEvaluatedBays.empty()) {
    verdict.outcome = ShipVerdict::Outcome::Fail;
  } else if (verdict.notEvaluatedContainers > 0 || !verdict.planNotWhole.empty()) {
    verdict.outcome = ShipVerdict::Outcome::Incomplete;
  } else if (verdict.loadedStacks > 0) {
    verdict.outcome = ShipVerdict::Outcome::Pass;
  }
  return verdict;
}

// True for everything but a pass, so also for an incomplete plan and for a ship without a loaded
// stack.
bool ShipResult::AnyFailure() const { return Verdict().outcome != ShipVerdict::Outcome::Pass; }

const char* ShipVerdict::Word() const {
  switch (outcome) {
    case Outcome::Pass:
      return "PASS";
    case Outcome::Fail:
      return "FAIL";
    case Outcome::Incomplete:
      return "INCOMPLETE";
    case Outcome::NoLoadedStack:
      return "NO VERDICT";
  }
  return "NO VERDICT";
}

// Builds the one-line verdict. The optional parts each begin with "; " or are empty, so they can
// be joined in any number without further tests.
std::string ShipVerdict::Text() const {
  auto list = [](const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
  };
  const std::string bayCount = std::to_string(bays) + (bays == 1 ? " bay" : " bays");
  const std::string noMotion =
      noMotionBays.empty() ? "" : "; NO SHIP MOTION was applied in bays: " + list(noMotionBays);
  const std::string notSelected =
      notSelectedBays.empty() ? "" : "; not selected, so not judged: " + list(notSelectedBays);
  std::string notWhole;
  for (const std::string& reason : planNotWhole) notWhole += "; " + reason;
  const std::string notEvaluated = notEvaluatedContainers == 0
                                       ? ""
                                       : "; " + std::to_string(notEvaluatedContainers) + " of " +
                                             std::to_string(planContainers) +
                                             " containers of the plan not evaluated";
  std::string text = std::string(notSelectedBays.empty() ? "Whole ship: " : "Selected bays: ") + Word();
  // substr(2) cuts the "; " at the front of the joined reasons. It needs them not to be empty,
  // which holds because Verdict sets this outcome only when at least one of the two is present.
  if (outcome == Outcome::Incomplete) {
    // "INCOMPLETE, <why>; <why>; the 12 loaded stacks evaluated in 4 bays pass"
    text += ", " + (notWhole + notEvaluated).substr(2) + "; ";
    text += loadedStacks == 0
                ? "no loaded stack in the " + bayCount + " evaluated"
                : "the " + std::to_string(loadedStacks) + " loaded stacks evaluated in " + bayCount + " pass";
    return text + noMotion + notSelected;
  }
  if (outcome == Outcome::Pass) {
    return text + ", all " + std::to_string(loadedStacks) + " loaded stacks in " + bayCount + " pass" +
           noMotion + notSelected;
  }
  if (outcome == Outcome::NoLoadedStack) {
    return text + ", no loaded stack in the " + bayCount + " evaluated" + noMotion + notSelected;
  }
  // What is left is a failure. It may come from unevaluated bays alone, which reads "0 of 12
  // loaded stacks fail", with the list of failing bays left out and the unevaluated ones named
  // after it.
  text += ", " + std::to_string(failingStacks) + " of " + std::to_string(loadedStacks) + " loaded stacks " +
          (failingStacks == 1 ? "fails" : "fail");
  if (!failingBays.empty()) {
    std::vector<std::string> stacks;
    for (const StackName& s : failing) stacks.push_back(s.bay + " " + s.stack);
    text += "; failing bays: " + list(failingBays) + "; failing stacks: " + list(stacks);
  }
  if (!notEvaluatedBays.empty()) text += "; bays not evaluated: " + list(notEvaluatedBays);
  return text + notWhole + notEvaluated + noMotion + notSelected;
}

// Empty when the plan is complete, so callers can use it as a test. One container gives "1
// container of the plan is not evaluated".
std::string PlanSummary::IncompleteText() const {
  std::string text;
  if (!notEvaluated.empty()) {
    text = std::to_string(notEvaluated.size()) + (notEvaluated.size() == 1 ? " container" : " containers") +
           (notEvaluated.size() == 1 ? " of the plan is not evaluated" : " of the plan are not evaluated");
  }
  if (!notWhole.empty())
    text += (text.empty() ? "" : "; ") + std::string("the plan may not list every container on board");
  return text;
}

void AttachPlan(ShipResult& result, const PlanSummary& plan) {
  // If the plan may lack containers, no stack can be known to be complete, so every one is marked,
  // not just those named further down.
  if (!plan.notWhole.empty()) {
    for (BayResult& bay : result.bays) {
      bay.planNotWhole = true;
      for (StackResult& stack : bay.stacks) stack.incomplete = true;
    }
  }
  // To be called once per result, since the count of each bay is added to. A container with a
  // negative bay belongs to none of them and shows only in the ship's verdict.
  for (const NotEvaluated& n : plan.notEvaluated) {
    for (BayResult& bay : result.bays) {
      if (n.bay < 0 || bay.index != n.bay) continue;
      ++bay.planNotEvaluated;
      // The old mark is kept by the or; otherwise a later container of another stack would clear
      // it.
      for (StackResult& stack : bay.stacks) stack.incomplete = stack.incomplete || stack.index == n.stack;
    }
  }
  result.plan = plan;
}

ShipResult EvaluateModel(Session& session, const std::vector<int>& bays, const ShipDesc* description,
                         int threads) {
  const SQmShipInfo& ship = TavoInterface::Ship::GetInfo();
  ShipResult result;
  result.name = ship.szShipName;
  result.ruleEdition = ship.nRuleEdition;
  result.length = ship.dLength;
  result.breadth = ship.dBreadth;
  result.depth = ship.dDepth;
  result.draught = ship.dDraught;
  result.blockCoef = ship.dBlockCoef;

  // Every bay evaluated once, on the threads; the library hands the messages
  // over bay by bay in the order of the list, each naming its bay.
  std::vector<int> distinct;
  // A bay asked for twice is solved once but reported twice: bays 3, 1, 3 are solved as 3, 1 and
  // give three records, the first and last from the same return value.
  for (const int b : bays) {
    if (std::find(distinct.begin(), distinct.end(), b) == distinct.end()) distinct.push_back(b);
  }
  session.SetPlace(Place{});
  std::vector<int> returns;
  std::exception_ptr failure;
  // The exception is held back because returns may show which bay raised it, and an error naming
  // that bay tells more than the bare exception.
  try {
    TavoInterface::Ship::SolveBays(distinct, threads, returns);
  } catch (...) {
    failure = std::current_exception();
  }
  // No returns at all means that the failure belongs to no bay. It is thrown again inside
  // session.Call, so that it takes the same path as other library errors.
  if (failure && returns.empty()) session.Call([&] { std::rethrow_exception(failure); });
  std::vector<Warning> warnings = session.TakeWarnings();

  for (const int b : bays) {
    const auto i =
        static_cast<std::size_t>(std::find(distinct.begin(), distinct.end(), b) - distinct.begin());
    // -1 marks a bay whose evaluation raised. Bays listed before it have been read by then, but
    // their records are lost with the throw.
    if (returns[i] == -1) RaiseBayError(b, failure, session);  // the first bay that raised
    std::vector<Warning> own;
    for (const Warning& warning : warnings) {
      if (warning.place.bay == b) own.push_back(warning);
    }
    // Null without a description or when it has fewer bays than the model; the bay is then read
    // without rod layouts and plan fields.
    const BayDesc* bay = description && b < static_cast<int>(description->bays.size())
                             ? &description->bays[static_cast<std::size_t>(b)]
                             : nullptr;
    result.bays.push_back(ReadBay(b, returns[i], std::move(own), bay));
    if (bay) CopyPlanFields(*bay, result.bays.back());
  }
  // Reached only if no listed bay was marked as raising, so a failure still held here must not be
  // lost behind results that look complete.
  if (failure) session.Call([&] { std::rethrow_exception(failure); });  // raised outside the bays
  // Bays left out are recorded by name, because the verdict's text speaks of the whole ship only
  // when this list is empty.
  for (std::size_t b = 0; b < theShip().BayCount(); ++b) {
    if (std::find(bays.begin(), bays.end(), static_cast<int>(b)) == bays.end()) {
      result.notSelectedBays.push_back(theShip().Bay(static_cast<std::int64_t>(b)).GetInfo().szBayName);
    }
  }
  return result;
}

}  // namespace tavo_calc
