/*
 * Turns a ship's results into one JSON document, joining two sources: the result structures handed
 * in, and the raw records read from the library's ship object at the time of writing.
 * WriteJsonReport drives the work: ShipHead opens the document, BayHead opens a bay, StackJson
 * with TierJson builds one stack, and WriteAtDepth and WriteArray put the pieces into the stream
 * with matching indentation. The bay, row and tier indices in the results are used to look up the
 * library's entities, so the ship object must still hold the calculation that gave those results.
 * The verdict words come from three small functions, and the JSON parts outside the unnamed
 * namespace can be used by other reports too.
 */
#include <TavoCalcAPI/TavoCalcAPI.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "JsonParts.h"
#include "Names.h"
#include "Reports.h"

namespace tavo_calc {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Arrays are written up to the TOTAL slot; the slots above it stay 0.
ordered_json Slots(const TavoCaseArray& values, int nCases) {
  // Made an array from the start, so that a negative case count gives [] and not null.
  ordered_json out = ordered_json::array();
  // The load cases take slots 0 to nCases - 1 and the total takes slot nCases, hence the <=: with
  // 4 cases, slots 0 to 4 are written, five numbers in all. The second condition keeps the index
  // inside the array when the count is too large for it. The JSON library writes a number that is
  // not finite as null.
  for (int c = 0; c <= nCases && c < kTavoCaseSlots; ++c) out.push_back(values[static_cast<std::size_t>(c)]);
  return out;
}

// Copies the bay's library record under the library's own field names, with no scaling or
// rounding, so that a value in the report can be set beside the one in the record. The keys are
// part of the output format: renaming one changes what readers of the report find.
ordered_json BayRecord(const SQmBayInfo& b) {
  ordered_json j;
  j["szBayName"] = b.szBayName;
  j["dGM"] = b.dGM;
  j["dBayPosX"] = b.dBayPosX;
  j["nServiceRoute"] = b.nServiceRoute;
  j["bOnDeck"] = b.bOnDeck;
  j["dBottomGap"] = b.dBottomGap;
  j["dTierGap"] = b.dTierGap;
  j["dMaxLiftDisplacement"] = b.dMaxLiftDisplacement;
  j["dStackGap"] = b.dStackGap;
  j["dDeckBaseZ"] = b.dDeckBaseZ;
  j["dHoldBaseZ"] = b.dHoldBaseZ;
  j["dLashSupportStiffness"] = b.dLashSupportStiffness;
  j["bSecondStage"] = b.bSecondStage;
  j["dRefX"] = b.dRefX;
  j["dRollAxisZ"] = b.dRollAxisZ;
  j["nBayNo"] = b.nBayNo;
  // Texts go through ToUtf8 because the JSON library takes strings as UTF-8 and its dump throws on
  // bytes that are not.
  j["strBayText"] = ToUtf8(b.strBayText);
  j["nTotalRows"] = b.nTotalRows;
  j["nTotalTiers"] = b.nTotalTiers;
  j["bUnlashed"] = b.bUnlashed;
  j["bForward"] = b.bForward;
  j["dCogX"] = b.dCogX;
  j["dCogY"] = b.dCogY;
  j["dCogZ"] = b.dCogZ;
  j["dRollAngle"] = b.dRollAngle;
  j["dPitchAngle"] = b.dPitchAngle;
  j["dRollPeriod"] = b.dRollPeriod;
  j["dPitchPeriod"] = b.dPitchPeriod;
  j["dTotalWeight"] = b.dTotalWeight;
  j["dMeanUtilPercent"] = b.dMeanUtilPercent;
  j["nAllowLashForce"] = b.nAllowLashForce;
  j["nAllowCornerLoad"] = b.nAllowCornerLoad;
  j["nAllowCornerLoadHigh"] = b.nAllowCornerLoadHigh;
  j["nAllowShearForce"] = b.nAllowShearForce;
  return j;
}

// The row's record as the library holds it. StackJson puts it under "record", apart from the
// judged values, so the two maximum ratios here and the stack's "utilisation" stand side by side
// and neither replaces the other.
ordered_json RowRecord(const SQmRowInfo& r) {
  ordered_json j;
  j["dBaseZ"] = r.dBaseZ;
  j["nBridgeTier"] = r.nBridgeTier;
  j["dBridgeHeight"] = r.dBridgeHeight;
  j["nRowId"] = r.nRowId;
  j["strRowLabel"] = ToUtf8(r.strRowLabel);
  j["nFirstTier"] = r.nFirstTier;
  j["nEndTier"] = r.nEndTier;
  j["bMixedLength"] = r.bMixedLength;
  j["dStackWeight"] = r.dStackWeight;
  j["dMaxRatioUnlashed"] = r.dMaxRatioUnlashed;
  j["dMaxRatioLashed"] = r.dMaxRatioLashed;
  j["dBridgeInnerY"] = r.dBridgeInnerY;
  j["dBridgeOuterY"] = r.dBridgeOuterY;
  j["dBridgeZ"] = r.dBridgeZ;
  j["dBridgeX"] = r.dBridgeX;
  return j;
}

// The container's record for one tier. TierJson writes it for a tier outside the stack as well, so
// its presence does not mean that the tier was judged; "in_stack" tells that.
ordered_json TierRecord(const SQmTierInfo& t) {
  ordered_json j;
  j["nContainerType"] = t.nContainerType;
  j["dWeight"] = t.dWeight;
  j["nWindRatio"] = t.nWindRatio;
  j["strContainerName"] = ToUtf8(t.strContainerName);
  j["dConWidth"] = t.dConWidth;
  j["dConLength"] = t.dConLength;
  j["dConHeight"] = t.dConHeight;
  j["dGapBelowTier"] = t.dGapBelowTier;
  j["dGapBelowStack"] = t.dGapBelowStack;
  j["dRackStiffness1"] = t.dRackStiffness1;
  j["dRackStiffness2"] = t.dRackStiffness2;
  j["nLashState"] = t.nLashState;
  j["nTierId"] = t.nTierId;
  j["strTierLabel"] = ToUtf8(t.strTierLabel);
  j["dCenterX"] = t.dCenterX;
  j["dCenterY"] = t.dCenterY;
  j["dCenterZ"] = t.dCenterZ;
  j["bHighCornerLoad"] = t.bHighCornerLoad;
  return j;
}

// Position and lashing of one point of a tier. The lashing data sits in an object of its own, and
// it is written for the centre point too, since that point is read through the same type as the
// corners.
ordered_json PointRecord(const CTavoEntCorner& point) {
  const SQmPointInfo& p = point.GetPointInfo();
  const SQmLashInfo& l = point.GetLashInfo();
  ordered_json j;
  j["dX"] = p.dX;
  j["dY"] = p.dY;
  j["dZ"] = p.dZ;
  j["dW"] = p.dW;
  ordered_json lash;
  lash["nLashKind"] = l.nLashKind;
  lash["bLashA"] = l.bLashA;
  lash["bLashB"] = l.bLashB;
  lash["bLashC"] = l.bLashC;
  lash["bLashD"] = l.bLashD;
  lash["dRodE"] = l.dRodE;
  lash["dRodArea"] = l.dRodArea;
  lash["dRodDiameter"] = l.dRodDiameter;
  lash["dUpperLength"] = l.dUpperLength;
  lash["dLowerLength"] = l.dLowerLength;
  lash["dUpperAngle"] = l.dUpperAngle;
  lash["dLowerAngle"] = l.dLowerAngle;
  lash["nCornerId"] = l.nCornerId;
  lash["dKhUpper"] = l.dKhUpper;
  lash["dKhLower"] = l.dKhLower;
  lash["dUpperForceEnd2"] = l.dUpperForceEnd2;
  lash["dUpperForceEnd1"] = l.dUpperForceEnd1;
  lash["dLowerForceEnd2"] = l.dLowerForceEnd2;
  lash["dLowerForceEnd1"] = l.dLowerForceEnd1;
  j["lashing"] = lash;
  return j;
}

// Pairs a JSON key with a pointer to a member of the output record, so that OutputRecord can loop
// over tables and need not name each field. The compiler checks the member's type but not that the
// key matches it, so both must be changed together.
struct ArrayField {
  const char* name;
  TavoCaseArray SQmOutputInfo::*field;
};
// The same pairing for single integers, which are written whole and are not cut to the number of
// load cases.
struct IntField {
  const char* name;
  int SQmOutputInfo::*field;
};
// The same pairing for single doubles.
struct DoubleField {
  const char* name;
  double SQmOutputInfo::*field;
};

using O = SQmOutputInfo;

// First block of the output record: accelerations and forces, with one value for each load case
// and one for the total. The order of the entries is the order of the keys in the report, because
// ordered_json keeps the order of insertion.
const ArrayField kGroupA[] = {
    {"arrAccX", &O::arrAccX},
    {"arrAccY", &O::arrAccY},
    {"arrAccZ", &O::arrAccZ},
    {"arrWindForceSigned", &O::arrWindForceSigned},
    {"arrRackingForce", &O::arrRackingForce},
    {"arrShearForce", &O::arrShearForce},
    {"arrCornerLoadBottom", &O::arrCornerLoadBottom},
    {"arrCornerLoadTop", &O::arrCornerLoadTop},
    {"arrLiftingForce", &O::arrLiftingForce},
    {"arrRackingForceEnd2", &O::arrRackingForceEnd2},
    {"arrRackingForceEnd1", &O::arrRackingForceEnd1},
    {"arrShearForceEnd2", &O::arrShearForceEnd2},
    {"arrShearForceEnd1", &O::arrShearForceEnd1},
    {"arrCornerLoadTopEnd2", &O::arrCornerLoadTopEnd2},
    {"arrCornerLoadBottomEnd2", &O::arrCornerLoadBottomEnd2},
    {"arrCornerLoadTopEnd1", &O::arrCornerLoadTopEnd1},
    {"arrCornerLoadBottomEnd1", &O::arrCornerLoadBottomEnd1},
    {"arrLiftingForceEnd2", &O::arrLiftingForceEnd2},
    {"arrLiftingForceEnd1", &O::arrLiftingForceEnd1},
    {"arrUpperLashForceEnd1", &O::arrUpperLashForceEnd1},
    {"arrLowerLashForceEnd1", &O::arrLowerLashForceEnd1},
    {"arrUpperLashForceEnd2", &O::arrUpperLashForceEnd2},
    {"arrLowerLashForceEnd2", &O::arrLowerLashForceEnd2},
};

// Second block: single integers, copied as the library gives them. They are not translated to load
// case names here, unlike the "load_case" text in GoverningJson.
const IntField kCaseFields[] = {
    {"nCaseRacking", &O::nCaseRacking},
    {"nCaseShear", &O::nCaseShear},
    {"nCaseCornerLoadBottom", &O::nCaseCornerLoadBottom},
    {"nCaseCornerLoadTop", &O::nCaseCornerLoadTop},
    {"nCaseLifting", &O::nCaseLifting},
    {"nWorstUnlashed", &O::nWorstUnlashed},
    {"nCaseRackingEnd2", &O::nCaseRackingEnd2},
    {"nCaseShearEnd2", &O::nCaseShearEnd2},
    {"nCaseCornerLoadBottomEnd2", &O::nCaseCornerLoadBottomEnd2},
    {"nCaseCornerLoadTopEnd2", &O::nCaseCornerLoadTopEnd2},
    {"nCaseLiftingEnd2", &O::nCaseLiftingEnd2},
    {"nCaseUpperLashEnd2", &O::nCaseUpperLashEnd2},
    {"nCaseLowerLashEnd2", &O::nCaseLowerLashEnd2},
    {"nCaseRackingEnd1", &O::nCaseRackingEnd1},
    {"nCaseShearEnd1", &O::nCaseShearEnd1},
    {"nCaseCornerLoadBottomEnd1", &O::nCaseCornerLoadBottomEnd1},
    {"nCaseCornerLoadTopEnd1", &O::nCaseCornerLoadTopEnd1},
    {"nCaseLiftingEnd1", &O::nCaseLiftingEnd1},
    {"nCaseUpperLashEnd1", &O::nCaseUpperLashEnd1},
    {"nCaseLowerLashEnd1", &O::nCaseLowerLashEnd1},
    {"nWorstEnd2", &O::nWorstEnd2},
    {"nWorstEnd1", &O::nWorstEnd1},
};

// Third block: one number for the whole tier and not one for each load case.
const DoubleField kSummaryFields[] = {
    {"dMaxRatioUnlashed", &O::dMaxRatioUnlashed}, {"dMaxRatioEnd2", &O::dMaxRatioEnd2},
    {"dMaxRatioEnd1", &O::dMaxRatioEnd1},         {"dMaxRatioLashed", &O::dMaxRatioLashed},
    {"dLeastExcessRatio", &O::dLeastExcessRatio},
};

// Fourth block, again arrays over the load cases: the ratios first, then force components. It is
// apart from the first group so that the single values can stand between the two in the output.
const ArrayField kGroupB[] = {
    {"arrRackingRatio", &O::arrRackingRatio},
    {"arrShearRatio", &O::arrShearRatio},
    {"arrCornerLoadBottomRatio", &O::arrCornerLoadBottomRatio},
    {"arrCornerLoadTopRatio", &O::arrCornerLoadTopRatio},
    {"arrLiftingRatio", &O::arrLiftingRatio},
    {"arrRackingRatioEnd2", &O::arrRackingRatioEnd2},
    {"arrShearRatioEnd2", &O::arrShearRatioEnd2},
    {"arrCornerLoadBottomRatioEnd2", &O::arrCornerLoadBottomRatioEnd2},
    {"arrCornerLoadTopRatioEnd2", &O::arrCornerLoadTopRatioEnd2},
    {"arrLiftingRatioEnd2", &O::arrLiftingRatioEnd2},
    {"arrRackingRatioEnd1", &O::arrRackingRatioEnd1},
    {"arrShearRatioEnd1", &O::arrShearRatioEnd1},
    {"arrCornerLoadBottomRatioEnd1", &O::arrCornerLoadBottomRatioEnd1},
    {"arrCornerLoadTopRatioEnd1", &O::arrCornerLoadTopRatioEnd1},
    {"arrLiftingRatioEnd1", &O::arrLiftingRatioEnd1},
    {"arrUpperLashRatioEnd1", &O::arrUpperLashRatioEnd1},
    {"arrLowerLashRatioEnd1", &O::arrLowerLashRatioEnd1},
    {"arrUpperLashRatioEnd2", &O::arrUpperLashRatioEnd2},
    {"arrLowerLashRatioEnd2", &O::arrLowerLashRatioEnd2},
    {"arrTransverseInertiaForce", &O::arrTransverseInertiaForce},
    {"arrVerticalForce", &O::arrVerticalForce},
    {"arrLongitudinalInertiaForce", &O::arrLongitudinalInertiaForce},
    {"arrWindForce", &O::arrWindForce},
    {"arrTransverseForce", &O::arrTransverseForce},
    {"arrLongitudinalTopForce", &O::arrLongitudinalTopForce},
    {"arrTransverseShear", &O::arrTransverseShear},
    {"arrLongitudinalForce", &O::arrLongitudinalForce},
    {"arrTransverseShearEnd2", &O::arrTransverseShearEnd2},
    {"arrTransverseShearEnd1", &O::arrTransverseShearEnd1},
    {"arrUpperLashHorizontalEnd2", &O::arrUpperLashHorizontalEnd2},
    {"arrUpperLashHorizontalEnd1", &O::arrUpperLashHorizontalEnd1},
    {"arrUpperLashVerticalEnd1", &O::arrUpperLashVerticalEnd1},
    {"arrUpperLashVerticalEnd2", &O::arrUpperLashVerticalEnd2},
    {"arrLowerLashHorizontalEnd2", &O::arrLowerLashHorizontalEnd2},
    {"arrLowerLashHorizontalEnd1", &O::arrLowerLashHorizontalEnd1},
    {"arrLowerLashVerticalEnd1", &O::arrLowerLashVerticalEnd1},
    {"arrLowerLashVerticalEnd2", &O::arrLowerLashVerticalEnd2},
    {"arrLiftingReliefEnd1", &O::arrLiftingReliefEnd1},
    {"arrLiftingReliefEnd2", &O::arrLiftingReliefEnd2},
};

// Reads the fields through the member pointers in the four tables. The order of the loops fixes
// the order of the blocks, and a new field needs only a table entry. A key that stood in two
// tables would keep its first place but take the later value.
ordered_json OutputRecord(const SQmOutputInfo& out, int nCases) {
  ordered_json j;
  for (const ArrayField& f : kGroupA) j[f.name] = Slots(out.*f.field, nCases);
  for (const IntField& f : kCaseFields) j[f.name] = out.*f.field;
  for (const DoubleField& f : kSummaryFields) j[f.name] = out.*f.field;
  for (const ArrayField& f : kGroupB) j[f.name] = Slots(out.*f.field, nCases);
  return j;
}

// Joins the judged result of a tier with the library's entity for it. The caller must pass the
// entity that belongs to tier.index, as nothing here compares the two.
ordered_json TierJson(const StackResult& stack, const TierResult& tier, const CTavoEntTier& entity,
                      int nCases, bool evaluated) {
  ordered_json j;
  j["index"] = tier.index;
  j["label"] = tier.label;
  // An empty plan position means that no plan placed a container here; the three plan keys are
  // then left out, not written as empty strings.
  if (!tier.planPosition.empty()) {
    j["plan_position"] = tier.planPosition;
    j["container"] = tier.container;
    j["plan_details"] = tier.planDetails;
  }
  j["in_stack"] = tier.inStack;
  // A tier outside the stack has no utilisation, governing item or verdict, and the keys are
  // absent. Its record, output and points still follow, so a reader must test "in_stack" before
  // looking for a verdict.
  if (tier.inStack) {
    j["utilisation"] = tier.utilisation;
    j["governing"] = GoverningJson(tier);
    j["verdict"] = PositionVerdict(stack, tier, evaluated);
  }
  j["record"] = TierRecord(entity.GetInfo());
  j["output"] = OutputRecord(entity.GetOutput(), nCases);
  ordered_json points = ordered_json::array();
  // The centre point has the highest index written, so the loop includes it; with < it would be
  // lost from the report.
  for (int p = 0; p <= CTavoEntTier::kCenterPoint; ++p) points.push_back(PointRecord(entity.Point(p)));
  j["points"] = points;
  return j;
}

// Builds everything for one stack in memory; this is the largest piece that WriteJsonReport holds
// as JSON at a time.
ordered_json StackJson(const StackResult& stack, const CTavoEntRow& row, int nCases, bool evaluated) {
  ordered_json j;
  j["index"] = stack.index;
  j["label"] = stack.label;
  j["lashed"] = stack.lashed;
  AddStackVerdict(stack, evaluated, j);
  j["record"] = RowRecord(row.GetInfo());
  ordered_json tiers = ordered_json::array();
  for (const TierResult& tier : stack.tiers) {
    // The row is asked for the tier by its stored index and not by its place in the vector, so the
    // pairing holds even if the list does not start at 0 or skips tiers.
    tiers.push_back(TierJson(stack, tier, row.Tier(tier.index), nCases, evaluated));
  }
  j["tiers"] = tiers;
  return j;
}

// The bay without its stacks: the stacks are written one at a time.
ordered_json BayHead(const BayResult& bay, const CTavoEntBay& entity) {
  // The members written here must leave the object non-empty and must not include "stacks":
  // WriteJsonReport opens this object without its closing brace and adds that key itself.
  ordered_json j;
  j["index"] = bay.index;
  j["name"] = bay.name;
  j["location"] = bay.onDeck ? "deck" : "hold";
  j["evaluated"] = bay.evaluated;
  j["solve_result"] = bay.solveResult;
  j["lashed"] = bay.lashedBay;
  // The result holds the opposite flag, so it is turned round here: noMotion true gives false in
  // the report.
  j["ship_motion_applied"] = !bay.noMotion;
  j["verdict"] = BayVerdict(bay);
  j["failing_stacks"] = bay.failingStacks;
  j["failing_positions"] = bay.failingTiers;
  j["warnings"] = WarningsJson(bay.warnings);
  // The motion of the load cases (the record's roll values may be those of
  // the wind step).
  j["load_case_motion"] = {{"roll_angle", bay.rollAngle},
                           {"roll_period", bay.rollPeriod},
                           {"pitch_angle", bay.pitchAngle},
                           {"pitch_period", bay.pitchPeriod}};
  j["record"] = BayRecord(entity.GetInfo());
  return j;
}

// Writes value as dump(1) would inside a document, at the given depth: every
// line after the first indented by depth blanks (a JSON text holds no raw
// line break inside a string). An object is left open, without its closing
// brace, when open is set.
void WriteAtDepth(std::ostream& out, const ordered_json& value, int depth, bool open) {
  std::string text = value.dump(1);
  // This needs an object with at least one member. An empty one dumps as "{}", with no line break,
  // and the cut would take its opening brace as well.
  if (open) text.erase(text.size() - 2);  // "\n}"
  const std::string indent(static_cast<std::size_t>(depth), ' ');
  std::size_t from = 0;
  // Each pass writes one line with its break and then the indent for the next. At depth 2, an
  // object with one member goes out as the brace line, two blanks, the member line with its own
  // single blank, two blanks, and the closing brace: the member ends up 3 blanks in and the brace
  // 2.
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', from)) {
    out.write(text.data() + from, static_cast<std::streamsize>(at + 1 - from));
    out << indent;
    from = at + 1;
  }
  // The last line has no break after it, so the loop leaves it over; it is written without one so
  // that the caller can go on with a comma or a bracket.
  out.write(text.data() + from, static_cast<std::streamsize>(text.size() - from));
}

// Writes the members of an array one at a time, each made by make(i), at
// depth + 1 inside an array whose opening bracket has been written.
template <typename Make>
void WriteArray(std::ostream& out, std::size_t count, int depth, Make make) {
  // An empty array is written as "[]" on one line, as dump does; the general path would put a line
  // break between the brackets.
  if (count == 0) {
    out << "[]";
    return;
  }
  const std::string inner(static_cast<std::size_t>(depth + 1), ' ');
  out << "[";
  for (std::size_t i = 0; i < count; ++i) {
    // The separator goes before a member and not after it, so no comma follows the last one. At
    // depth 3 the members start 4 blanks in and the closing bracket 3.
    out << (i == 0 ? "\n" : ",\n") << inner;
    // The value from make(i) is a temporary that is freed before the next one is made, which keeps
    // memory use to one member.
    WriteAtDepth(out, make(i), depth + 1, false);
  }
  out << "\n" << std::string(static_cast<std::size_t>(depth), ' ') << "]";
}

}  // namespace

// The order of the tests is the rule: without an evaluation nothing else counts, and a failure
// outranks a gap in the plan. A bay with 2 failing tiers and an incomplete plan is "FAIL"; with 0
// failing tiers it is "INCOMPLETE", never "PASS".
const char* BayVerdict(const BayResult& bay) {
  if (!bay.evaluated) return "NOT EVALUATED";
  if (bay.failingTiers > 0) return "FAIL";
  return bay.PlanIncomplete() ? "INCOMPLETE" : "PASS";
}

// The test for a governing tier comes before the test for evaluation, so a stack without one reads
// "EMPTY" or "INCOMPLETE" even in a bay that was not evaluated. After that the order is as for a
// bay.
const char* StackVerdict(const StackResult& stack, bool bayEvaluated) {
  if (!stack.GoverningTier()) return stack.incomplete ? "INCOMPLETE" : "EMPTY";
  if (!bayEvaluated) return "NOT EVALUATED";
  if (stack.fail) return "FAIL";
  return stack.incomplete ? "INCOMPLETE" : "PASS";
}

// Judges the tier by its own flag and not by the stack's: in a failing stack, a tier that does not
// fail itself still reads "PASS", or "INCOMPLETE" if the stack lacks containers. TierJson calls it
// only for tiers in the stack.
const char* PositionVerdict(const StackResult& stack, const TierResult& tier, bool bayEvaluated) {
  if (!bayEvaluated) return "NOT EVALUATED";
  if (tier.fail) return "FAIL";
  return stack.incomplete ? "INCOMPLETE" : "PASS";
}

ordered_json WarningsJson(const std::vector<Warning>& list) {
  // Starting from an array makes an empty list come out as [] and not as null.
  ordered_json warnings = ordered_json::array();
  for (const Warning& w : list) {
    ordered_json item;
    item["place"] = w.place.Describe();
    item["text"] = w.text;
    warnings.push_back(item);
  }
  return warnings;
}

// Adds to an object that the caller has begun, so the keys land after those already in it. With no
// governing tier, only "verdict" is added.
void AddStackVerdict(const StackResult& stack, bool evaluated, ordered_json& j) {
  if (const TierResult* tier = stack.GoverningTier()) {
    j["utilisation"] = stack.utilisation;
    j["governing_tier"] = tier->label;
    if (!tier->planPosition.empty()) {
      j["governing_position"] = tier->planPosition;
      j["governing_container"] = tier->container;
    }
    j["governing"] = GoverningJson(*tier);
  }
  j["verdict"] = StackVerdict(stack, evaluated);
}

ordered_json GoverningJson(const TierResult& tier) {
  const ItemValue* item = tier.Governing();
  // Becomes a JSON null, so the "governing" key stays in the report with no object behind it.
  if (!item) return nullptr;
  ordered_json j;
  j["basis"] = BasisName(tier.basis);
  j["item"] = item->item;
  j["ratio"] = item->ratio;
  j["load_case"] = item->caseName;
  j["force"] = item->force;
  return j;
}

ordered_json ProvenanceJson(const Provenance& run) {
  ordered_json j;
  j["tool"] = run.tool;
  j["tool_version"] = run.toolVersion;
  j["library"] = "TavoCalcAPI";
  j["library_version"] = run.libraryVersion;
  ordered_json inputs = ordered_json::array();
  // In the braces each inner pair starts with a string, so the JSON library builds an object with
  // two members and not an array of arrays.
  for (const InputFile& input : run.inputs)
    inputs.push_back({{"path", input.path}, {"sha256", input.sha256}});
  j["inputs"] = inputs;
  j["rule_edition"] = run.ruleEdition;
  // The number above is for programs and the name for people; both come from the same value, so
  // they agree.
  j["rule_edition_name"] = NameOf(RuleEditionNames(), run.ruleEdition);
  j["date"] = run.date;
  return j;
}

ordered_json WholeShipJson(const ShipVerdict& verdict) {
  ordered_json whole;
  whole["verdict"] = verdict.Word();
  whole["bays"] = verdict.bays;
  whole["loaded_stacks"] = verdict.loadedStacks;
  whole["failing_stacks"] = verdict.failingStacks;
  whole["failing_bays"] = verdict.failingBays;
  ordered_json failing = ordered_json::array();
  for (const StackName& s : verdict.failing) failing.push_back({{"bay", s.bay}, {"stack", s.stack}});
  whole["failing"] = failing;
  whole["not_evaluated_bays"] = verdict.notEvaluatedBays;
  // True only when the list of bays without motion is empty; a single such bay makes it false for
  // the whole ship.
  whole["ship_motion_applied"] = verdict.noMotionBays.empty();
  whole["no_motion_bays"] = verdict.noMotionBays;
  // The verdict covers the selected bays only when this is not empty.
  whole["not_selected_bays"] = verdict.notSelectedBays;
  // For a ship that does not come from a plan these keys are left out, so that a reader does not
  // take a count of 0 for a statement about a plan.
  if (verdict.fromPlan) {
    whole["plan_containers"] = verdict.planContainers;
    whole["not_evaluated_containers"] = verdict.notEvaluatedContainers;
    whole["plan_not_whole"] = verdict.planNotWhole;
  }
  whole["text"] = verdict.Text();
  return whole;
}

ordered_json PlanJson(const PlanSummary& plan) {
  ordered_json p;
  p["source"] = plan.source;
  p["version"] = plan.version;
  p["vessel"] = plan.vessel;
  p["voyage"] = plan.voyage;
  p["containers"] = plan.containers;
  ordered_json missing = ordered_json::array();
  for (const NotEvaluated& n : plan.notEvaluated) {
    ordered_json item;
    item["position"] = n.position;
    item["container"] = n.container;
    item["reason"] = n.reason;
    item["segment"] = n.segment;
    // A negative index means that the container has no such place, and the key is omitted. Index 0
    // is a real place, hence >= 0: bay 0 with stack -1 gives "bay": 0 and no "row".
    if (n.bay >= 0) item["bay"] = n.bay;
    if (n.stack >= 0) item["row"] = n.stack;
    missing.push_back(item);
  }
  p["not_evaluated"] = missing;
  p["not_whole"] = plan.notWhole;
  p["warnings"] = plan.warnings;
  return p;
}

// WriteJsonReport leaves this object open and adds "bays" and "plan" after its members, so neither
// key may be set here.
ordered_json ShipHead(const ShipResult& result, const Provenance& run) {
  ordered_json j;
  j["format"] = "tavo-calc results 1";
  j["provenance"] = ProvenanceJson(run);
  ordered_json ship;
  ship["name"] = result.name;
  ship["rule_edition"] = result.ruleEdition;
  ship["rule_edition_name"] = NameOf(RuleEditionNames(), result.ruleEdition);
  ship["length"] = result.length;
  ship["breadth"] = result.breadth;
  ship["depth"] = result.depth;
  ship["draught"] = result.draught;
  ship["block_coefficient"] = result.blockCoef;
  const int nCases = CaseCount(result.ruleEdition);
  ordered_json cases = ordered_json::array();
  for (int c = 0; c < nCases; ++c) cases.push_back(LoadCaseName(result.ruleEdition, c));
  ship["load_cases"] = cases;
  // The total's index in the arrays equals the number of load cases, as the cases count from 0:
  // with 4 cases it is 4. StackJson cuts the arrays by the bay's own case count, which has to
  // agree with this one for the slot to exist.
  ship["total_slot"] = nCases;
  j["ship"] = ship;
  // Worked out once and used for both the short word and the full object, so the two cannot
  // differ.
  const ShipVerdict verdict = result.Verdict();
  j["verdict"] = verdict.Word();
  j["whole_ship"] = WholeShipJson(verdict);
  return j;
}

// The document is written bay by bay and stack by stack, so that no more
// than one stack's records are held as JSON at a time; the text is the same
// as that of the whole document dumped at once.
void WriteJsonReport(const ShipResult& result, const Provenance& run, std::ostream& out) {
  // Leaves the outer brace open; the last line of this function closes it. In between, every piece
  // begins with its own comma, which is correct because the head always has members.
  WriteAtDepth(out, ShipHead(result, run), 0, true);
  out << ",\n \"bays\": ";
  if (result.bays.empty()) {
    out << "[]";
  } else {
    out << "[";
    for (std::size_t b = 0; b < result.bays.size(); ++b) {
      const BayResult& bay = result.bays[b];
      // Fetched by the bay's own index, since the results may cover only selected bays and b is
      // then not the library's number.
      const CTavoEntBay& entity = theShip().Bay(bay.index);
      out << (b == 0 ? "\n  " : ",\n  ");
      // The depths follow the nesting: the bay's brace stands 2 blanks in, its members 3, which is
      // why "stacks" is written with 3 blanks and its array with depth 3.
      WriteAtDepth(out, BayHead(bay, entity), 2, true);
      out << ",\n   \"stacks\": ";
      // The lambda holds references to bay and entity; this is sound because WriteArray calls it
      // before returning and does not keep it.
      WriteArray(out, bay.stacks.size(), 3, [&](std::size_t s) {
        const StackResult& stack = bay.stacks[s];
        return StackJson(stack, entity.Row(stack.index), bay.caseCount, bay.evaluated);
      });
      out << "\n  }";
    }
    out << "\n ]";
  }
  // Without a plan the key is absent, not null.
  if (result.plan) {
    out << ",\n \"plan\": ";
    WriteAtDepth(out, PlanJson(*result.plan), 1, false);
  }
  out << "\n}\n";
}

// Gives the same text as WriteJsonReport but holds all of it in memory, so for a large ship
// writing straight to a stream costs less.
std::string JsonReport(const ShipResult& result, const Provenance& run) {
  std::ostringstream out;
  WriteJsonReport(result, run, out);
  return out.str();
}

}  // namespace tavo_calc
