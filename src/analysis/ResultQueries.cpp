// Result queries of the structured interface.
#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Output.h>

#include <string>

namespace TavoInterface {
namespace Output {
namespace {

// Resolves the tier through the global ship model. The reference points into the model itself, so
// a query reads the results as they stand at the time of the call. Each query resolves its tier
// before it looks at the case index.
const CTavoEntTier& TierAt(int bay, int row, int tier) { return theShip().Bay(bay).Row(row).Tier(tier); }

// Guards every subscript into a case array: valid indices run from 0 to kTavoCaseSlots - 1, and
// the queries answer an index outside that range with zeros.
bool IsSlot(int index) { return index >= 0 && index < kTavoCaseSlots; }

// The total sits in the slot right after the load cases: with six cases, slots 0 to 5 belong to
// the cases and slot 6 to the total. The position therefore moves with the ship's rule edition.
int TotalSlot() { return TavoCatalog::CaseCount(theShip().GetInfo().nRuleEdition); }

// Short name of a load case in the list of the ship's rule edition.
std::wstring CaseName(int c) {
  const int edition = theShip().GetInfo().nRuleEdition;
  // A critical case index only has a meaning within one list, so the list is chosen by the number
  // of cases of the edition.
  return TavoCatalog::CaseCount(edition) == 6 ? TavoCatalog::LoadCaseShortName6(c)
                                              : TavoCatalog::LoadCaseShortName(c);
}

// Maps a selector to its per-case array inside out. The pointer is borrowed from the tier's
// output, and nullptr marks a selector without such an array. SPEC_WEIGHT is one of these, which
// is why Return_Value answers it beforehand.
const TavoCaseArray* SpectrumArray(const SQmOutputInfo& out, E_SPECTRUM_TYPE type) {
  switch (type) {
    case SPEC_ACC_X:
      return &out.arrAccX;
    case SPEC_ACC_Y:
      return &out.arrAccY;
    case SPEC_ACC_Z:
      return &out.arrAccZ;
    case SPEC_RACKING:
      return &out.arrRackingForce;
    case SPEC_SHEAR:
      return &out.arrShearForce;
    case SPEC_CORNER_BOTTOM:
      return &out.arrCornerLoadBottom;
    case SPEC_CORNER_TOP:
      return &out.arrCornerLoadTop;
    case SPEC_LIFTING:
      return &out.arrLiftingForce;
    case SPEC_RACKING_END2:
      return &out.arrRackingForceEnd2;
    case SPEC_SHEAR_END2:
      return &out.arrShearForceEnd2;
    case SPEC_CORNER_BOTTOM_END2:
      return &out.arrCornerLoadBottomEnd2;
    case SPEC_CORNER_TOP_END2:
      return &out.arrCornerLoadTopEnd2;
    case SPEC_LIFTING_END2:
      return &out.arrLiftingForceEnd2;
    case SPEC_RACKING_END1:
      return &out.arrRackingForceEnd1;
    case SPEC_SHEAR_END1:
      return &out.arrShearForceEnd1;
    case SPEC_CORNER_BOTTOM_END1:
      return &out.arrCornerLoadBottomEnd1;
    case SPEC_CORNER_TOP_END1:
      return &out.arrCornerLoadTopEnd1;
    case SPEC_LIFTING_END1:
      return &out.arrLiftingForceEnd1;
    case SPEC_WIND:
      return &out.arrWindForce;
    case SPEC_UPPER_LASH_END1:
      return &out.arrUpperLashForceEnd1;
    case SPEC_LOWER_LASH_END1:
      return &out.arrLowerLashForceEnd1;
    case SPEC_UPPER_LASH_END2:
      return &out.arrUpperLashForceEnd2;
    case SPEC_LOWER_LASH_END2:
      return &out.arrLowerLashForceEnd2;
    default:
      return nullptr;
  }
}

// Pairs a ratio array with the load case that governs it, so that one switch selects both and they
// cannot get out of step. The array stays owned by the tier's output.
struct RatioItem {
  const TavoCaseArray* ratios;
  int criticalCase;
};

// Fills item and returns true for a check that has one ratio per case. The tier-wide maxima and
// the lashing checks are not listed here; for them item stays untouched and the result is false.
bool SafetyRatio(const SQmOutputInfo& out, E_SAFETY_TYPE type, RatioItem& item) {
  switch (type) {
    case SAFE_RACKING:
      item = {&out.arrRackingRatio, out.nCaseRacking};
      return true;
    case SAFE_SHEAR:
      item = {&out.arrShearRatio, out.nCaseShear};
      return true;
    case SAFE_CORNER_BOTTOM:
      item = {&out.arrCornerLoadBottomRatio, out.nCaseCornerLoadBottom};
      return true;
    case SAFE_CORNER_TOP:
      item = {&out.arrCornerLoadTopRatio, out.nCaseCornerLoadTop};
      return true;
    case SAFE_LIFTING:
      item = {&out.arrLiftingRatio, out.nCaseLifting};
      return true;
    case SAFE_RACKING_END2:
      item = {&out.arrRackingRatioEnd2, out.nCaseRackingEnd2};
      return true;
    case SAFE_SHEAR_END2:
      item = {&out.arrShearRatioEnd2, out.nCaseShearEnd2};
      return true;
    case SAFE_CORNER_BOTTOM_END2:
      item = {&out.arrCornerLoadBottomRatioEnd2, out.nCaseCornerLoadBottomEnd2};
      return true;
    case SAFE_CORNER_TOP_END2:
      item = {&out.arrCornerLoadTopRatioEnd2, out.nCaseCornerLoadTopEnd2};
      return true;
    case SAFE_LIFTING_END2:
      item = {&out.arrLiftingRatioEnd2, out.nCaseLiftingEnd2};
      return true;
    case SAFE_RACKING_END1:
      item = {&out.arrRackingRatioEnd1, out.nCaseRackingEnd1};
      return true;
    case SAFE_SHEAR_END1:
      item = {&out.arrShearRatioEnd1, out.nCaseShearEnd1};
      return true;
    case SAFE_CORNER_BOTTOM_END1:
      item = {&out.arrCornerLoadBottomRatioEnd1, out.nCaseCornerLoadBottomEnd1};
      return true;
    case SAFE_CORNER_TOP_END1:
      item = {&out.arrCornerLoadTopRatioEnd1, out.nCaseCornerLoadTopEnd1};
      return true;
    case SAFE_LIFTING_END1:
      item = {&out.arrLiftingRatioEnd1, out.nCaseLiftingEnd1};
      return true;
    default:
      return false;
  }
}

}  // namespace

double Return_Value(int bay, int row, int tier, E_SPECTRUM_TYPE type, int index) {
  const CTavoEntTier& node = TierAt(bay, row, tier);
  if (!IsSlot(index)) return 0.0;
  // Weight is one number per tier, the same for every case, yet it comes after the slot check: an
  // index out of range gives 0 for the weight too.
  if (type == SPEC_WEIGHT) return node.GetInfo().dWeight;
  const TavoCaseArray* values = SpectrumArray(node.GetOutput(), type);
  return values ? (*values)[index] : 0.0;
}

void Return_LashingValue(int bay, int row, int tier, E_SPECTRUM_TYPE type, int index, double& first,
                         double& second) {
  const SQmOutputInfo& out = TierAt(bay, row, tier).GetOutput();
  if (!IsSlot(index)) {
    first = 0.0;
    second = 0.0;
    return;
  }
  // The upper-lash selector of an end fetches both rods of that end, the upper one into first and
  // the lower one into second.
  if (type == SPEC_UPPER_LASH_END1) {
    first = out.arrUpperLashForceEnd1[index];
    second = out.arrLowerLashForceEnd1[index];
  } else if (type == SPEC_UPPER_LASH_END2) {
    first = out.arrUpperLashForceEnd2[index];
    second = out.arrLowerLashForceEnd2[index];
  }
}

double Return_Safety(int bay, int row, int tier, E_SAFETY_TYPE type, int index, std::wstring& caseName) {
  const SQmOutputInfo& out = TierAt(bay, row, tier).GetOutput();
  // Cleared before any return, so a name from an earlier call never survives in the caller's
  // string.
  caseName.clear();
  if (!IsSlot(index)) return 0.0;
  // The two maxima are single values per tier: each valid index gives the same number, always
  // under the name TOTL.
  if (type == SAFE_TOTAL_UNLASHED || type == SAFE_TOTAL_LASHED) {
    caseName = L"TOTL";
    return type == SAFE_TOTAL_UNLASHED ? out.dMaxRatioUnlashed : out.dMaxRatioLashed;
  }
  RatioItem item{nullptr, 0};
  if (!SafetyRatio(out, type, item)) return 0.0;
  // Only the total slot carries a name, that of the governing case. With six cases, index 6
  // returns the total ratio and its case name, while index 2 returns its ratio with an empty name.
  if (index == TotalSlot()) caseName = CaseName(item.criticalCase);
  return (*item.ratios)[index];
}

void Return_LashingSafety(int bay, int row, int tier, E_SAFETY_TYPE type, int index, std::wstring& name1,
                          std::wstring& name2, double& first, double& second) {
  const SQmOutputInfo& out = TierAt(bay, row, tier).GetOutput();
  name1.clear();
  name2.clear();
  // All four outputs are reset before the slot and type checks, so an invalid index or a type
  // other than the two lashing checks yields empty names and zeros.
  first = 0.0;
  second = 0.0;
  if (!IsSlot(index)) return;
  const bool total = index == TotalSlot();
  if (type == SAFE_LASH_END1) {
    first = out.arrUpperLashRatioEnd1[index];
    second = out.arrLowerLashRatioEnd1[index];
    // The upper and the lower rod can reach their highest ratio in different load cases, so each
    // gets its own name.
    if (total) {
      name1 = CaseName(out.nCaseUpperLashEnd1);
      name2 = CaseName(out.nCaseLowerLashEnd1);
    }
  } else if (type == SAFE_LASH_END2) {
    first = out.arrUpperLashRatioEnd2[index];
    second = out.arrLowerLashRatioEnd2[index];
    if (total) {
      name1 = CaseName(out.nCaseUpperLashEnd2);
      name2 = CaseName(out.nCaseLowerLashEnd2);
    }
  }
}

}  // namespace Output
}  // namespace TavoInterface
