// The fields checked, and why each one: an evaluation of a bay reads them as
// numbers (directly, or through the coordinates and stiffnesses derived from
// them), so a value that is not finite there ends in results that are not
// numbers, which no maximum and no pass/fail test lets win.
//
// Ship:   dDepth, dDraught, dBlockCoef finite (the roll axis and the
//         acceleration parameter; dLength, dBreadth and the bay's dGM are
//         checked with the particulars).
// Bay:    dRefX, dRollAxisZ (the references of the coordinates), the base
//         level of its kind (dDeckBaseZ of a deck bay, dHoldBaseZ of a hold
//         bay) and dLashSupportStiffness finite.
// Row (one that holds a loaded tier): dBaseZ finite.
// Loaded tier (dWeight not 0, a NaN included):
//         dWeight finite and at least 0 t;
//         dCenterX, dCenterY, dCenterZ, dConWidth, dConLength, dConHeight,
//         dGapBelowTier, dRackStiffness1, dRackStiffness2 finite;
//         dX, dY, dZ of the four corner points and of the centre point finite;
//         in the lashing of corners 0 and 1 (the corners that carry lashing):
//         dRodE, dRodArea, dRodDiameter, dUpperLength, dLowerLength,
//         dUpperAngle, dLowerAngle, dKhUpper, dKhLower finite.
// Empty slot between loaded tiers of a stack: the stack sums read its
//         dConWidth, dConHeight, dGapBelowTier, dRackStiffness1 and
//         dRackStiffness2, which must be finite. Its other fields, and every
//         field of an empty tier above or below the stack, are not read (the
//         stack preparation resets the lashing of empty tiers).
#include "analysis/InputCheck.h"

#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Platform.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

namespace TavoCalc {

namespace {

// Depth of the checked entries being run.
int g_entryDepth = 0;

[[noreturn]] void Fail(const std::string& where, const char* field, const char* requirement, double value) {
  std::ostringstream text;
  text << where << field << " must be " << requirement << " (is " << value << ")";
  AfxThrowInvalidArgException(text.str());
}

void RequireFinite(const std::string& where, const char* field, double value) {
  if (!std::isfinite(value)) Fail(where, field, "a finite number", value);
}

void RequireWeight(const std::string& where, const char* field, double value) {
  if (!(std::isfinite(value) && value >= 0.0)) Fail(where, field, "a finite number of at least 0 t", value);
}

std::string BayPlace(int bay) { return "bay " + std::to_string(bay) + ": "; }

std::string RowPlace(int bay, std::int64_t row) {
  return "bay " + std::to_string(bay) + " row " + std::to_string(row) + ": ";
}

std::string TierPlace(int bay, std::int64_t row, std::int64_t tier) {
  return "bay " + std::to_string(bay) + " row " + std::to_string(row) + " tier " + std::to_string(tier) +
         ": ";
}

std::string CornerPlace(int bay, std::int64_t row, std::int64_t tier, int corner) {
  return "bay " + std::to_string(bay) + " row " + std::to_string(row) + " tier " + std::to_string(tier) +
         " corner " + std::to_string(corner) + ": ";
}

bool IsLoaded(const SQmTierInfo& tier) { return tier.dWeight != 0.0; }

// The fields the stack sums read of every tier between the lowest and the
// highest loaded tier.
void CheckStackTier(const std::string& where, const SQmTierInfo& tier) {
  RequireFinite(where, "dConWidth", tier.dConWidth);
  RequireFinite(where, "dConHeight", tier.dConHeight);
  RequireFinite(where, "dGapBelowTier", tier.dGapBelowTier);
  RequireFinite(where, "dRackStiffness1", tier.dRackStiffness1);
  RequireFinite(where, "dRackStiffness2", tier.dRackStiffness2);
}

void CheckPoint(const std::string& where, const SQmPointInfo& point) {
  RequireFinite(where, "dX", point.dX);
  RequireFinite(where, "dY", point.dY);
  RequireFinite(where, "dZ", point.dZ);
}

void CheckLashing(const std::string& where, const SQmLashInfo& lash) {
  RequireFinite(where, "dRodE", lash.dRodE);
  RequireFinite(where, "dRodArea", lash.dRodArea);
  RequireFinite(where, "dRodDiameter", lash.dRodDiameter);
  RequireFinite(where, "dUpperLength", lash.dUpperLength);
  RequireFinite(where, "dLowerLength", lash.dLowerLength);
  RequireFinite(where, "dUpperAngle", lash.dUpperAngle);
  RequireFinite(where, "dLowerAngle", lash.dLowerAngle);
  RequireFinite(where, "dKhUpper", lash.dKhUpper);
  RequireFinite(where, "dKhLower", lash.dKhLower);
}

void CheckLoadedTier(int bay, std::int64_t r, std::int64_t t, const CTavoEntTier& node) {
  const SQmTierInfo& tier = node.GetInfo();
  const std::string where = TierPlace(bay, r, t);
  RequireWeight(where, "dWeight", tier.dWeight);
  RequireFinite(where, "dCenterX", tier.dCenterX);
  RequireFinite(where, "dCenterY", tier.dCenterY);
  RequireFinite(where, "dCenterZ", tier.dCenterZ);
  RequireFinite(where, "dConLength", tier.dConLength);
  CheckStackTier(where, tier);
  for (int c = 0; c < 4; ++c) CheckPoint(CornerPlace(bay, r, t, c), node.Corner(c).GetPointInfo());
  CheckPoint(TierPlace(bay, r, t) + "centre point ", node.Center().GetPointInfo());
  for (int c = 0; c < 2; ++c) CheckLashing(CornerPlace(bay, r, t, c), node.Corner(c).GetLashInfo());
}

void CheckRow(int bay, std::int64_t r, const CTavoEntRow& row) {
  const auto tiers = static_cast<std::int64_t>(row.TierCount());
  std::int64_t first = -1;
  std::int64_t last = -1;
  for (std::int64_t t = 0; t < tiers; ++t) {
    if (!IsLoaded(row.Tier(t).GetInfo())) continue;
    if (first < 0) first = t;
    last = t;
  }
  if (first < 0) return;
  RequireFinite(RowPlace(bay, r), "dBaseZ", row.GetInfo().dBaseZ);
  for (std::int64_t t = first; t <= last; ++t) {
    const CTavoEntTier& node = row.Tier(t);
    if (IsLoaded(node.GetInfo())) {
      CheckLoadedTier(bay, r, t, node);
    } else {
      CheckStackTier(TierPlace(bay, r, t), node.GetInfo());
    }
  }
}

}  // namespace

void CheckBayInput(int bay) {
  const CTavoEntBay& node = theShip().Bay(bay);
  const SQmShipInfo& ship = theShip().GetInfo();
  RequireFinite("ship ", "dDepth", ship.dDepth);
  RequireFinite("ship ", "dDraught", ship.dDraught);
  RequireFinite("ship ", "dBlockCoef", ship.dBlockCoef);
  const SQmBayInfo& info = node.GetInfo();
  const std::string where = BayPlace(bay);
  RequireFinite(where, "dRefX", info.dRefX);
  RequireFinite(where, "dRollAxisZ", info.dRollAxisZ);
  if (info.bOnDeck != 0) {
    RequireFinite(where, "dDeckBaseZ", info.dDeckBaseZ);
  } else {
    RequireFinite(where, "dHoldBaseZ", info.dHoldBaseZ);
  }
  RequireFinite(where, "dLashSupportStiffness", info.dLashSupportStiffness);
  const auto rows = static_cast<std::int64_t>(node.RowCount());
  for (std::int64_t r = 0; r < rows; ++r) CheckRow(bay, r, node.Row(r));
}

CheckedEntry::CheckedEntry(int bay) {
  if (g_entryDepth == 0) CheckBayInput(bay);
  ++g_entryDepth;
}

CheckedEntry::CheckedEntry(int bay, int row, std::initializer_list<WeightArgument> weights) {
  if (g_entryDepth == 0 && row != -1) {
    theShip().Bay(bay).Row(row);  // raises for a bad index
    for (const WeightArgument& weight : weights) RequireWeight("", weight.name, weight.value);
    CheckBayInput(bay);
  }
  ++g_entryDepth;
}

CheckedEntry::~CheckedEntry() { --g_entryDepth; }

}  // namespace TavoCalc
