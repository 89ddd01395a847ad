// Forces on the containers of a stack and their build-up down the stack.
//
// Forces in kN (t x m/s²), container dimensions in m. A hold position from
// 7.0 m to 10.0 m long (the 30-foot types) gets none of the container forces.
#pragma once

#include <vector>

#include "rules/RowView.h"

namespace TavoCalc {

// The message of a row whose loaded tiers all carry the long (two-tier)
// lashing without starting at tier 0.
extern const wchar_t* const kLongLashingMessage;

// PrepareRow for every row of the bay; true when every row reports true.
bool PrepareBay(CTavoEntBay& bay);
// Finds the loaded tier range nFirstTier..nEndTier - 1, marks the lowest
// loaded tier with bHighCornerLoad (and no other tier), resets the corner lashings of empty
// tiers and, in a hold bay, decides bMixedLength. Always true.
bool PrepareRow(const CTavoEntBay& bay, CTavoEntRow& row);

// True when the loaded tiers of the row are not all long-lashed (corners 0
// and 1 of kind 2), or start at tier 0, or when the row has no loaded tier.
bool RowPassesLongLashingRule(const CTavoEntRow& row);

// Raises CInvalidArgException when a corner of the row's lowest tier carries
// the lashing mark: the lashing it names would belong to a tier below the
// stack. Changes nothing.
void CheckLowestTierUnmarked(const CTavoEntRow& row);

// Sets the nLashState of every tier of the row from the marked corners (a
// lashing that ends at a corner of tier t belongs to tier t - 1); true when
// a corner of the row is marked. A mark on the row's lowest tier raises
// CInvalidArgException as CheckLowestTierUnmarked does, after the reset.
bool SetRowLashStates(CTavoEntRow& row);

// Sets bUnlashed and every tier's nLashState from the marked corners; when
// the bay is lashed, returns false at the first row that fails the
// long-lashing rule (the caller shows kLongLashingMessage, once it has reset
// the bay's results). A marked corner on a row's lowest tier raises
// CInvalidArgException before anything changes.
bool LashingArrangementPasses(CTavoEntBay& bay);

// The views of the bay's rows that hold a loaded tier, in row order, made
// once for the evaluation of the bay after its rows are prepared.
std::vector<RowView> ViewLoadedRows(CTavoEntBay& bay, int ruleEdition);

// BuildRowStackLoads for every row of rows.
void BuildBayStackLoads(const std::vector<RowView>& rows);
// For every load case of the rule edition: container end forces, wind
// forces, stack forces, each step for all cases at once.
void BuildRowStackLoads(const RowView& row);

// Inertia forces per container end and per corner, load case c.
void CalcContainerEndForces(const RowView& row, int c);
// CalcContainerEndForces for cases 0 .. cases - 1 (at most 25); the cases
// side by side.
void CalcContainerEndForcesOfCases(const RowView& row, int cases);
// Transverse and longitudinal forces carried down the stack, racking and
// shear forces and corner-post loads, load case c; then the unlashed ratios
// of every loaded tier.
void CalcStackForces(const RowView& row, int c);
// CalcStackForces for cases 0 .. cases - 1 (at most 25): each step is taken
// for every case before the next step, and each case's values are formed by
// the same operations in the same order as CalcStackForces forms them.
void CalcStackForcesOfCases(const RowView& row, int cases);

}  // namespace TavoCalc
