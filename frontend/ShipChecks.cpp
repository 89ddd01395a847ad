/*
 * Checks a filled ship description from the outside in and throws an InputError at the first value
 * that fails, so a message names one place and one limit. CheckShip takes the ship record first,
 * because the limits of base levels, positions, GM and stack widths are derived from its depth,
 * length and breadth. It then walks the bays, and within each one the stacks, tiers and lashings,
 * building the path of a value on the way down. CheckMotion is a separate pass that looks at
 * service routes alone. The description is read and not changed.
 */
#include "ShipChecks.h"

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "Names.h"
#include "ShipParser.h"

namespace tavo_calc {

namespace {

std::string Format(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

// An empty unit adds no trailing blank, as for the block coefficient. The pointer is dereferenced,
// so it must not be null.
std::string WithUnit(double v, const char* unit) {
  return Format(v) + (*unit ? std::string(" ") + unit : "");
}

// A value checked against its range; every message names the unit.
class Value {
 public:
  // The finite test sits in the constructor so that a value with no limit chained to it still
  // refuses NaN and infinity. It uses m_path, as path has been moved from by then. The unit is
  // kept as a bare pointer and must outlive the object, which the literals passed here do.
  Value(double v, std::string path, const char* unit) : m_v(v), m_path(std::move(path)), m_unit(unit) {
    if (!std::isfinite(v)) throw InputError(m_path, "expected a finite number, found " + Format(v));
  }
  // Each check returns the object, so limits chain and the first one that fails decides the
  // message. That is why Positive stands before AtLeast below: a zero or negative value gets the
  // plainer text.
  const Value& Positive() const {
    if (!(m_v > 0.0)) Fail("must be greater than 0");
    return *this;
  }
  const Value& NonNegative() const {
    if (!(m_v >= 0.0)) Fail("must be 0 or more");
    return *this;
  }
  // name, when given, says what the limit is: "must be less than the
  // depth (14.2 m)".
  const Value& AtLeast(double lo, const std::string& name = "") const {
    if (!(m_v >= lo)) Fail("must be at least " + Limit(lo, name));
    return *this;
  }
  const Value& AtMost(double hi, const std::string& name = "") const {
    if (!(m_v <= hi)) Fail("must be at most " + Limit(hi, name));
    return *this;
  }
  // The limit itself is refused here, whereas AtLeast and AtMost accept theirs: with a depth of
  // 14.2 m, a draught of 14.2 m fails.
  const Value& Below(double hi, const std::string& name) const {
    if (!(m_v < hi)) Fail("must be less than " + Limit(hi, name));
    return *this;
  }

 private:
  std::string Limit(double limit, const std::string& name) const {
    return name.empty() ? WithUnit(limit, m_unit) : name + " (" + WithUnit(limit, m_unit) + ")";
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw InputError(m_path, what + ", found " + WithUnit(m_v, m_unit));
  }
  double m_v;
  std::string m_path;
  const char* m_unit;
};

std::string Key(const std::string& path, const std::string& key) { return path + "." + key; }
std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

void CheckIndex(int index, const NameList& list, const std::string& path) {
  const int count = static_cast<int>(list.names.size());
  if (index < 0 || index >= count) {
    throw InputError(path, list.what + " index " + std::to_string(index) + " out of range 0.." +
                               std::to_string(count - 1));
  }
}

// A name stands on one line of every report (a CSV comment line, a table
// header): a control character such as a line break would split it.
void CheckName(const std::string& name, const std::string& path) {
  for (const char ch : name) {
    // Where char is signed, the bytes of a multi-byte UTF-8 letter are negative and would pass for
    // control characters in the comparison with 0x20. The cast keeps such names acceptable.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F) {
      // The code is at most 0x7F, so the text is six characters, such as "U+000A" for a line feed,
      // and fits with its terminator.
      char code[8];
      std::snprintf(code, sizeof code, "U+%04X", c);
      throw InputError(
          path, std::string("a name is one line of text; this one holds the control character ") + code);
    }
  }
}

void CheckShipRecord(const ShipDesc& ship) {
  CheckName(ship.name, "ship.name");
  CheckIndex(ship.ruleEdition, RuleEditionNames(), "ship.rule_edition");
  Value(ship.length, "ship.length", "m").AtLeast(kMinLength).AtMost(kMaxLength);
  Value(ship.breadth, "ship.breadth", "m").AtLeast(kMinBreadth).AtMost(kMaxBreadth);
  Value(ship.depth, "ship.depth", "m").AtLeast(kMinDepth).AtMost(kMaxDepth);
  // Comes after the depth check, so the limit it is compared with is itself known to be plausible.
  Value(ship.draught, "ship.draught", "m").Positive().Below(ship.depth, "the depth");
  Value(ship.blockCoef, "ship.block_coefficient", "").AtLeast(kMinBlockCoef).AtMost(kMaxBlockCoef);
}

// With a depth of 14.2 m, a deck base may lie from 14.2 to 20.2 m, both ends included, and a hold
// base from 0 to just below 14.2 m.
void CheckBase(double z, bool onDeck, const ShipDesc& ship, const std::string& path) {
  const Value value(z, path, "m");
  value.NonNegative();
  if (onDeck) {
    value.AtLeast(ship.depth, "the depth: a deck stack stands on the hatch covers or the deck")
        .AtMost(ship.depth + kDeckHeight,
                "the depth plus " + WithUnit(kDeckHeight, "m") + " for hatch coamings and covers");
  } else {
    value.Below(ship.depth, "the depth: a hold stack stands below the deck");
  }
}

void CheckLashing(const LashingDesc& lash, const std::string& path) {
  CheckIndex(lash.kind, LashEquipNames(), Key(path, "kind"));
  // Rod data left out of the description comes from the equipment catalogue, so a missing value is
  // passed over and not treated as 0.
  if (lash.rodE) {
    Value(*lash.rodE, Key(path, "rod.E"), "kN/mm²").Positive().AtLeast(kMinRodModulus).AtMost(kMaxRodModulus);
  }
  if (lash.rodArea) {
    Value(*lash.rodArea, Key(path, "rod.area"), "mm²").Positive().AtLeast(kMinRodArea).AtMost(kMaxRodArea);
  }
  if (lash.rodDiameter) {
    Value(*lash.rodDiameter, Key(path, "rod.diameter"), "mm")
        .Positive()
        .AtLeast(kMinRodDiameter)
        .AtMost(kMaxRodDiameter);
  }
  // The other geometries take their lengths and angles from elsewhere and leave these fields at 0,
  // which would fail the limits below.
  if (lash.geometry != LashGeometry::Given) return;
  auto rod = [&](double length, double angle, const char* which) {
    Value(length, Key(path, std::string("geometry.") + which + "_length"), "mm")
        .Positive()
        .AtLeast(kMinRodLength)
        .AtMost(kMaxRodLength);
    const std::string anglePath = Key(path, std::string("geometry.") + which + "_angle");
    // NaN also enters this branch, as its comparisons are false. The Value then reports it as not
    // finite, and a finite angle goes on to the message about the range.
    if (!(angle > 0.0 && angle < 90.0)) {
      Value(angle, anglePath, "degrees");
      throw InputError(anglePath, "must lie between 0 and 90 degrees, found " + Format(angle));
    }
    // The upper end is settled above, so the lower limit is what remains: 45 degrees written in
    // radians, 0.785, passes the test above and is stopped here.
    Value(angle, anglePath, "degrees").AtLeast(kMinRodAngle);
  };
  // Flags A and B use the upper rod, C the lower one. A rod without its flag is not checked, since
  // its fields may still hold 0.
  if (lash.flagA || lash.flagB) rod(lash.upperLength, lash.upperAngle, "upper");
  if (lash.flagC) rod(lash.lowerLength, lash.lowerAngle, "lower");
}

// The width the stacks of a bay take across the ship, m.
double StackWidths(const BayDesc& bay) {
  double width = 0.0;
  for (const StackDesc& stack : bay.stacks) {
    // A stack is as wide as its widest tier, empty positions included, as the weight is not looked
    // at. Three stacks of 2438 mm with gaps of 80 mm take 7.314 + 0.160 = 7.474 m.
    double widest = 0.0;
    for (const TierDesc& tier : stack.tiers) {
      // CheckBay calls this before it has checked the tier types, so an index outside the table
      // must be skipped here. It adds no width, and the tier loop reports it later.
      if (tier.type >= 0 && tier.type < static_cast<int>(ContainerTypeTable.size())) {
        widest = std::max(widest, ContainerTypeTable[static_cast<std::size_t>(tier.type)].width);
      }
    }
    width += widest / 1000.0;
  }
  // The size is unsigned, so without the test for an empty bay the subtraction would wrap round to
  // a huge number of gaps.
  const double gaps = bay.stacks.empty() ? 0.0 : static_cast<double>(bay.stacks.size() - 1) * bay.stackGap;
  return width + gaps / 1000.0;
}

void CheckBay(const BayDesc& bay, const ShipDesc& ship, const std::string& path) {
  CheckName(bay.name, Key(path, "name"));
  Value(bay.positionX, Key(path, "position"), "m")
      .AtLeast(kMinPositionRatio * ship.length, "-0.1 L, measured from the aft end of the rule length L")
      .Below(kMaxPositionRatio * ship.length, "the rule length L");
  Value(bay.gm, Key(path, "gm"), "m")
      .Positive()
      .AtLeast(kMinGm, "the least GM the intact stability criteria allow")
      .AtMost(kMaxGmRatio * ship.breadth, "half the breadth");
  CheckIndex(bay.serviceRoute, ServiceRouteNames(), Key(path, "service_route"));
  Value(bay.bottomGap, Key(path, "bottom_gap"), "mm").NonNegative().AtMost(kMaxBottomGap);
  Value(bay.tierGap, Key(path, "tier_gap"), "mm").NonNegative().AtMost(kMaxTierGap);
  Value(bay.stackGap, Key(path, "stack_gap"), "mm").NonNegative().AtMost(kMaxStackGap);
  // Both levels are checked in either case, but the one the stacks stand on gets the strict limits
  // of CheckBase. The other has a range that includes 0, the value the parser fills in when the
  // file omits it.
  if (bay.onDeck) {
    CheckBase(bay.deckBaseZ, true, ship, Key(path, "deck_base_z"));
    Value(bay.holdBaseZ, Key(path, "hold_base_z"), "m").NonNegative().Below(ship.depth, "the depth");
  } else {
    // Not the level of this bay's stacks.
    Value(bay.deckBaseZ, Key(path, "deck_base_z"), "m")
        .NonNegative()
        .AtMost(ship.depth + kDeckHeight, "the depth plus " + WithUnit(kDeckHeight, "m"));
    CheckBase(bay.holdBaseZ, false, ship, Key(path, "hold_base_z"));
  }
  Value(bay.maxLiftDisplacement, Key(path, "max_lift_displacement"), "mm").NonNegative();
  Value(bay.lashSupportStiffness, Key(path, "lash_support_stiffness"), "kN/mm").NonNegative();
  auto allowable = [&](int v, const char* key) {
    Value(v, Key(path, std::string("allowables.") + key), "kN").Positive().AtMost(kMaxAllowable);
  };
  allowable(bay.allowLashForce, "lashing_force");
  allowable(bay.allowCornerLoad, "corner_load");
  allowable(bay.allowCornerLoadHigh, "corner_load_high");
  allowable(bay.allowShearForce, "shear_force");
  // The gaps were checked above, so none of them is negative and could shrink the total.
  const double width = StackWidths(bay);
  if (width > ship.breadth) {
    throw InputError(Key(path, "stacks"),
                     std::to_string(bay.stacks.size()) + " stacks take " + WithUnit(width, "m") +
                         " with their gaps, more than the breadth " + WithUnit(ship.breadth, "m"));
  }
  for (std::size_t r = 0; r < bay.stacks.size(); ++r) {
    const StackDesc& stack = bay.stacks[r];
    const std::string stackPath = Index(Key(path, "stacks"), r);
    if (stack.baseZ) CheckBase(*stack.baseZ, bay.onDeck, ship, Key(stackPath, "base_z"));
    // 0 means no bridge, and the height is then ignored. A negative tier comes in here and fails
    // the range test.
    if (stack.bridgeTier != 0) {
      const std::string bridge = Key(stackPath, "bridge");
      if (!bay.onDeck) throw InputError(bridge, "lashing bridges stand on deck; this is a hold bay");
      if (stack.bridgeTier < 1 || stack.bridgeTier > bay.tiersPerStack) {
        throw InputError(Key(bridge, "tier"), "must lie between 1 and " + std::to_string(bay.tiersPerStack) +
                                                  ", found " + std::to_string(stack.bridgeTier));
      }
      // The limits grow with the tier: a bridge at tier 2 must be 2000 to 6000 mm high.
      Value(stack.bridgeHeight, Key(bridge, "height"), "mm")
          .Positive()
          .AtLeast(kMinBridgeHeightPerTier * stack.bridgeTier,
                   WithUnit(kMinBridgeHeightPerTier, "mm") + " per tier below the bridge")
          .AtMost(kMaxBridgeHeightPerTier * stack.bridgeTier,
                  WithUnit(kMaxBridgeHeightPerTier, "mm") + " per tier below the bridge");
    }
    for (std::size_t t = 0; t < stack.tiers.size(); ++t) {
      const TierDesc& tier = stack.tiers[t];
      const std::string tierPath = Index(Key(stackPath, "tiers"), t);
      CheckIndex(tier.type, ContainerTypeNames(), Key(tierPath, "type"));
      if (tier.wind) CheckIndex(*tier.wind, WindRatioNames(), Key(tierPath, "wind"));
      Value(tier.weight, tierPath, "t").NonNegative();
      if (tier.weight > kMaxContainerWeight) {
        throw InputError(tierPath, "a container of " + Format(tier.weight) +
                                       " t? Weights are in tonnes (at most " + Format(kMaxContainerWeight) +
                                       ")");
      }
      // Exactly 0 marks an empty position and passes. Anything between 0 and 1 t is refused, and 1
      // t itself is accepted.
      if (tier.weight != 0.0 && tier.weight < kMinContainerWeight) {
        throw InputError(
            tierPath, "a container of " + Format(tier.weight) + " t? A container weighs at least its tare, " +
                          Format(kMinContainerWeight) + " t or more; an empty position is 0 or null");
      }
    }
    // Uses the path stored with the lashing, since an entry taken from the bay's default pattern
    // stands under the bay in the file and not under this stack.
    for (const LashingDesc& lash : stack.lashing) CheckLashing(lash, lash.path);
  }
}

}  // namespace

void CheckShip(const ShipDesc& ship) {
  CheckShipRecord(ship);
  if (ship.bays.empty()) throw InputError("bays", "a ship needs at least one bay");
  for (std::size_t b = 0; b < ship.bays.size(); ++b) CheckBay(ship.bays[b], ship, Index("bays", b));
}

// The name is looked up on the first call and kept. If the catalogue lacks it the result is -1,
// which matches no index that passed CheckIndex.
int ZeroMotionRoute() {
  static const int route = FindName(ServiceRouteNames(), "User-Defined").value_or(-1);
  return route;
}

void CheckMotion(const ShipDesc& ship, bool allowZeroMotion, const std::string& allowance) {
  if (allowZeroMotion) return;
  for (std::size_t b = 0; b < ship.bays.size(); ++b) {
    if (ship.bays[b].serviceRoute != ZeroMotionRoute()) continue;
    throw InputError(Key(Index("bays", b), "service_route"),
                     "bay " + ship.bays[b].name +
                         ": the service route \"User-Defined\" applies no ship motion (its roll, pitch and "
                         "heave factors are 0), so every stack would be judged without the forces of the "
                         "sea; give the bay's real service route, or " +
                         allowance + " to evaluate without ship motion");
  }
}

}  // namespace tavo_calc
