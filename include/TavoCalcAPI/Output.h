// Result queries: single results of a tier read by load-case slot without
// copying its whole output record.
//
// The index selects the slot of the 25-element result arrays: 0 .. nCases - 1
// a load case, nCases the TOTAL over all cases (nCases is 24 in the rule
// editions "Jul.01.2015" and "Jul.01.2018", 6 in the later ones). An index
// outside 0..24 selects nothing: the result is 0.0 and every output is empty
// (numbers 0.0, names ""), whatever the type.
// A bay, row or tier index outside its range raises CInvalidArgException.
#pragma once

#include <TavoCalcAPI/Export.h>

#include <cstdint>
#include <string>

namespace TavoInterface {
namespace Output {

// Force and acceleration arrays read by Return_Value and Return_LashingValue.
// The numeric values are part of the interface.
enum E_SPECTRUM_TYPE : std::int32_t {
  SPEC_WEIGHT = 0,  // the tier's container weight (at every slot 0..24)
  SPEC_ACC_X = 1,
  SPEC_ACC_Y = 2,
  SPEC_ACC_Z = 3,
  SPEC_RACKING = 4,
  SPEC_SHEAR = 5,
  SPEC_CORNER_BOTTOM = 6,
  SPEC_CORNER_TOP = 7,
  SPEC_LIFTING = 8,
  SPEC_RACKING_END2 = 9,
  SPEC_SHEAR_END2 = 10,
  SPEC_CORNER_BOTTOM_END2 = 11,
  SPEC_CORNER_TOP_END2 = 12,
  SPEC_LIFTING_END2 = 13,
  SPEC_RACKING_END1 = 14,
  SPEC_SHEAR_END1 = 15,
  SPEC_CORNER_BOTTOM_END1 = 16,
  SPEC_CORNER_TOP_END1 = 17,
  SPEC_LIFTING_END1 = 18,
  SPEC_WIND = 19,
  SPEC_UPPER_LASH_END1 = 20,
  SPEC_LOWER_LASH_END1 = 21,
  SPEC_UPPER_LASH_END2 = 22,
  SPEC_LOWER_LASH_END2 = 23,
};

// Utilisation ratios read by Return_Safety and Return_LashingSafety. The
// numeric values are part of the interface.
enum E_SAFETY_TYPE : std::int32_t {
  SAFE_RACKING = 0,
  SAFE_SHEAR = 1,
  SAFE_CORNER_BOTTOM = 2,
  SAFE_CORNER_TOP = 3,
  SAFE_LIFTING = 4,
  SAFE_RACKING_END2 = 5,
  SAFE_SHEAR_END2 = 6,
  SAFE_CORNER_BOTTOM_END2 = 7,
  SAFE_CORNER_TOP_END2 = 8,
  SAFE_LIFTING_END2 = 9,
  SAFE_RACKING_END1 = 10,
  SAFE_SHEAR_END1 = 11,
  SAFE_CORNER_BOTTOM_END1 = 12,
  SAFE_CORNER_TOP_END1 = 13,
  SAFE_LIFTING_END1 = 14,
  SAFE_TOTAL_UNLASHED = 15,  // the tier's highest unlashed ratio
  SAFE_TOTAL_LASHED = 16,    // the tier's highest lashed ratio
  SAFE_LASH_END1 = 17,       // upper and lower lashing ratios of End1
  SAFE_NONE = 18,
  SAFE_LASH_END2 = 19,  // upper and lower lashing ratios of End2
};

// SPEC_WEIGHT: the container weight; SPEC_ACC_X .. SPEC_LOWER_LASH_END2:
// element index of the array; any other type: 0.0.
TAVO_API double Return_Value(int bay, int row, int tier, E_SPECTRUM_TYPE type, int index);

// SPEC_UPPER_LASH_END1 (SPEC_UPPER_LASH_END2): first and second receive the
// upper and lower lashing force of End1 (End2) at index; any other type
// leaves both unchanged.
TAVO_API void Return_LashingValue(int bay, int row, int tier, E_SPECTRUM_TYPE type, int index, double& first,
                                  double& second);

// SAFE_TOTAL_UNLASHED / SAFE_TOTAL_LASHED: the tier's summary ratio with the
// name "TOTL". SAFE_RACKING .. SAFE_LIFTING_END1: element index of the ratio
// array; at the TOTAL slot caseName receives the short name of the governing
// load case, elsewhere it is emptied. Any other type: 0.0 and an empty name.
TAVO_API double Return_Safety(int bay, int row, int tier, E_SAFETY_TYPE type, int index,
                              std::wstring& caseName);

// SAFE_LASH_END1 / SAFE_LASH_END2: first and second receive the upper and
// lower lashing ratio at index; at the TOTAL slot name1 and name2 receive the
// short names of their governing load cases. Names and values are emptied
// first, so every other type returns empty names and zeros.
TAVO_API void Return_LashingSafety(int bay, int row, int tier, E_SAFETY_TYPE type, int index,
                                   std::wstring& name1, std::wstring& name2, double& first, double& second);

}  // namespace Output
}  // namespace TavoInterface
