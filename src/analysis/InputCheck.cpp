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

#include "model/IndexCheck.h"

namespace TavoCalc {

namespace {

// Depth of the checked entries being run on this thread.
thread_local int g_entryDepth = 0;

// Where a field lives: "ship ", "bay 2 row 5 tier 3 corner 1: ", "bay 2 row 5
// tier 3: centre point ", as far as the indices given (-1: none). The text
// is made only for a message, so that the check of a valid bay stays cheap.
struct Place {
  bool ship = false;
  int bay = -1;
  std::int64_t row = -1;
  std::int64_t tier = -1;
  int corner = -1;
  const char* part = "";

  std::string Text() const {
    if (ship) return "ship ";
    if (bay < 0) return "";
    std::string text = "bay " + std::to_string(bay);
    if (row >= 0) text += " row " + std::to_string(row);
    if (tier >= 0) text += " tier " + std::to_string(tier);
    if (corner >= 0) text += " corner " + std::to_string(corner);
    return text + ": " + part;
  }
};

[[noreturn]] void Fail(const Place& where, const char* field, const char* requirement, double value) {
  std::ostringstream text;
  text << where.Text() << field << " must be " << requirement << " (is " << value << ")";
  AfxThrowInvalidArgException(text.str());
}

// A field and its value.
struct Field {
  const char* name;
  double value;
};

void RequireFinite(const Place& where, std::initializer_list<Field> fields) {
  for (const Field& f : fields)
    if (!std::isfinite(f.value)) Fail(where, f.name, "a finite number", f.value);
}

void RequireWeight(const Place& where, const char* field, double value) {
  if (!(std::isfinite(value) && value >= 0.0)) Fail(where, field, "a finite number of at least 0 t", value);
}

bool IsLoaded(const SQmTierInfo& tier) { return tier.dWeight != 0.0; }

// The fields the stack sums read of every tier between the lowest and the
// highest loaded tier.
void CheckStackTier(const Place& where, const SQmTierInfo& tier) {
  RequireFinite(where, {{"dConWidth", tier.dConWidth},
                        {"dConHeight", tier.dConHeight},
                        {"dGapBelowTier", tier.dGapBelowTier},
                        {"dRackStiffness1", tier.dRackStiffness1},
                        {"dRackStiffness2", tier.dRackStiffness2}});
}

void CheckPoint(const Place& where, const SQmPointInfo& point) {
  RequireFinite(where, {{"dX", point.dX}, {"dY", point.dY}, {"dZ", point.dZ}});
}

void CheckLashing(const Place& where, const SQmLashInfo& lash) {
  RequireFinite(where, {{"dRodE", lash.dRodE},
                        {"dRodArea", lash.dRodArea},
                        {"dRodDiameter", lash.dRodDiameter},
                        {"dUpperLength", lash.dUpperLength},
                        {"dLowerLength", lash.dLowerLength},
                        {"dUpperAngle", lash.dUpperAngle},
                        {"dLowerAngle", lash.dLowerAngle},
                        {"dKhUpper", lash.dKhUpper},
                        {"dKhLower", lash.dKhLower}});
}

void CheckLoadedTier(int bay, std::int64_t r, std::int64_t t, const CTavoEntTier& node) {
  const SQmTierInfo& tier = node.GetInfo();
  const Place where{false, bay, r, t};
  RequireWeight(where, "dWeight", tier.dWeight);
  RequireFinite(where, {{"dCenterX", tier.dCenterX},
                        {"dCenterY", tier.dCenterY},
                        {"dCenterZ", tier.dCenterZ},
                        {"dConLength", tier.dConLength}});
  CheckStackTier(where, tier);
  for (int c = 0; c < 4; ++c) CheckPoint({false, bay, r, t, c}, node.Corner(c).GetPointInfo());
  CheckPoint({false, bay, r, t, -1, "centre point "}, node.Center().GetPointInfo());
  for (int c = 0; c < 2; ++c) CheckLashing({false, bay, r, t, c}, node.Corner(c).GetLashInfo());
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
  RequireFinite({false, bay, r}, {{"dBaseZ", row.GetInfo().dBaseZ}});
  for (std::int64_t t = first; t <= last; ++t) {
    const CTavoEntTier& node = row.Tier(t);
    if (IsLoaded(node.GetInfo())) {
      CheckLoadedTier(bay, r, t, node);
    } else {
      CheckStackTier({false, bay, r, t}, node.GetInfo());
    }
  }
}

}  // namespace

void CheckBayInput(int bay) {
  const CTavoEntBay& node = theShip().Bay(bay);
  const SQmShipInfo& ship = theShip().GetInfo();
  RequireFinite(Place{true},
                {{"dDepth", ship.dDepth}, {"dDraught", ship.dDraught}, {"dBlockCoef", ship.dBlockCoef}});
  const SQmBayInfo& info = node.GetInfo();
  const bool onDeck = info.bOnDeck != 0;
  RequireFinite(Place{false, bay},
                {{"dRefX", info.dRefX},
                 {"dRollAxisZ", info.dRollAxisZ},
                 {onDeck ? "dDeckBaseZ" : "dHoldBaseZ", onDeck ? info.dDeckBaseZ : info.dHoldBaseZ},
                 {"dLashSupportStiffness", info.dLashSupportStiffness}});
  const auto rows = static_cast<std::int64_t>(node.RowCount());
  for (std::int64_t r = 0; r < rows; ++r) CheckRow(bay, r, node.Row(r));
}

CheckedEntry::CheckedEntry(int bay) {
  if (g_entryDepth == 0) CheckBayInput(bay);
  ++g_entryDepth;
}

CheckedEntry::CheckedEntry(int bay, int row, std::initializer_list<WeightArgument> weights) {
  if (g_entryDepth == 0 && row != -1) {
    CheckRowIndex(bay, row);
    for (const WeightArgument& weight : weights) RequireWeight({}, weight.name, weight.value);
    CheckBayInput(bay);
  }
  ++g_entryDepth;
}

CheckedEntry::~CheckedEntry() { --g_entryDepth; }

}  // namespace TavoCalc
