/*
 * Turns the JSON text of a ship into a ShipDesc, resolving catalogue names to indices, filling in
 * defaults and throwing an InputError with the path of the first problem. Control descends from
 * ParseShip through ship, bay, stack, tier and lashing, each level wrapping its JSON in an Object
 * that refuses unknown fields. Defaults of a bay reach its stacks through a BayContext, which
 * points into the JSON tree, so the tree must outlive the parsing. The ship comes before its bays,
 * and a stack's tiers and bridge before its lashing, because the later steps test against the
 * earlier ones. CheckShip is not called here.
 */
#include "ShipParser.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "Names.h"

namespace tavo_calc {

namespace {

using nlohmann::json;

// An empty path stands for the top of the file, so its fields read "bays" and not ".bays".
std::string Key(const std::string& path, const std::string& key) {
  return path.empty() ? key : path + "." + key;
}

std::string Index(const std::string& path, std::size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Lists and objects are named by their kind alone, which keeps a message short however large the
// value is. A text keeps its quotes, so "12" is told apart from 12.
std::string Describe(const json& v) {
  if (v.is_string()) return "the text " + v.dump();
  if (v.is_null()) return "null";
  if (v.is_boolean()) return v.dump();
  if (v.is_number()) return "the number " + v.dump();
  if (v.is_array()) return "a list";
  return "an object";
}

std::string Format(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

double NumberValue(const json& v, const std::string& path) {
  if (!v.is_number()) throw InputError(path, "expected a number, found " + Describe(v));
  const double d = v.get<double>();
  if (!std::isfinite(d)) throw InputError(path, "expected a finite number");
  return d;
}

// Goes through double, so 3.0 is accepted as 3 while 3.5 is refused. The bound of 1e9 keeps the
// cast within a 32-bit int, as converting a larger double would be undefined.
int IntValue(const json& v, const std::string& path) {
  const double d = NumberValue(v, path);
  if (d != std::floor(d) || std::fabs(d) > 1e9) {
    throw InputError(path, "expected a whole number, found " + Describe(v));
  }
  return static_cast<int>(d);
}

bool BoolValue(const json& v, const std::string& path) {
  if (!v.is_boolean()) throw InputError(path, "expected true or false, found " + Describe(v));
  return v.get<bool>();
}

std::string StringValue(const json& v, const std::string& path) {
  if (!v.is_string()) throw InputError(path, "expected a text in quotes, found " + Describe(v));
  return v.get<std::string>();
}

// Returns the value so that a field can be checked and assigned in one expression.
double Positive(double v, const std::string& path) {
  if (!(v > 0.0)) throw InputError(path, "must be greater than 0, found " + Format(v));
  return v;
}

double NonNegative(double v, const std::string& path) {
  if (!(v >= 0.0)) throw InputError(path, "must be 0 or more, found " + Format(v));
  return v;
}

// A catalogue entry given by its index or by its name.
int CatalogueEntry(const json& v, const std::string& path, const NameList& list, bool listNames) {
  // Callers ask for the names where they want the whole list in the message; otherwise the hint
  // points to the command that prints it.
  const std::string hint =
      listNames ? " (known: " + QuotedNames(list) + ")" : " (`tavo-calc catalogue` lists the names)";
  if (v.is_string()) {
    // A text is looked up as a name even if it consists of digits: "14" in quotes is not taken as
    // index 14.
    const std::string text = v.get<std::string>();
    if (const auto index = FindName(list, text)) return *index;
    throw InputError(path, "unknown " + list.what + " \"" + text + "\"" + hint);
  }
  if (v.is_number()) {
    const int index = IntValue(v, path);
    const int count = static_cast<int>(list.names.size());
    if (index < 0 || index >= count) {
      throw InputError(path, list.what + " index " + std::to_string(index) + " out of range 0.." +
                                 std::to_string(count - 1));
    }
    return index;
  }
  throw InputError(path, "expected the name or index of a " + list.what + ", found " + Describe(v));
}

// An object of the file with the fields it may hold.
class Object {
 public:
  // Keeps a reference to the JSON value and not a copy, so the value must live as long as the
  // Object. Every field name is checked at once, before any field is read.
  Object(const json& value, std::string path, std::initializer_list<const char*> known)
      : m_value(value), m_path(std::move(path)) {
    if (!value.is_object()) {
      throw InputError(m_path, "expected an object { ... }, found " + Describe(value));
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
      // A field "comment" is accepted in every object and never read, since JSON has no comments
      // of its own.
      if (it.key() == "comment") continue;
      const bool isKnown =
          std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
      // Without this test a misspelt optional field would be dropped in silence: "tier_gaps" would
      // leave the tier gap at 0 instead of being reported.
      if (!isKnown) {
        std::string names;
        for (const char* k : known) names += std::string(names.empty() ? "" : ", ") + k;
        throw InputError(Key(m_path, it.key()), "unknown field (known fields: " + names + ")");
      }
    }
  }

  const std::string& Path() const { return m_path; }
  std::string PathOf(const char* key) const { return Key(m_path, key); }
  // A field set to null counts as present, so it does not fall back to the default but goes on to
  // the type check of its reader.
  bool Has(const char* key) const { return m_value.contains(key); }

  // A missing field is reported at the object that lacks it, while a wrong value is reported at
  // the path of the field itself.
  const json& Get(const char* key) const {
    if (!Has(key)) throw InputError(m_path, std::string("missing field \"") + key + "\"");
    return m_value.at(key);
  }

  // In these readers the form without a fallback makes the field required. The fallback replaces
  // an absent field only; one that is present with the wrong type still fails.
  double Number(const char* key) const { return NumberValue(Get(key), PathOf(key)); }
  double Number(const char* key, double fallback) const { return Has(key) ? Number(key) : fallback; }
  int Int(const char* key) const { return IntValue(Get(key), PathOf(key)); }
  int Int(const char* key, int fallback) const { return Has(key) ? Int(key) : fallback; }
  bool Bool(const char* key, bool fallback) const {
    return Has(key) ? BoolValue(Get(key), PathOf(key)) : fallback;
  }
  std::string String(const char* key, const std::string& fallback) const {
    return Has(key) ? StringValue(Get(key), PathOf(key)) : fallback;
  }
  // Checks that the field is a list but not what its elements are; that is left to the caller. The
  // result refers into the JSON tree.
  const json& Array(const char* key) const {
    const json& v = Get(key);
    if (!v.is_array()) throw InputError(PathOf(key), "expected a list [ ... ], found " + Describe(v));
    return v;
  }

 private:
  const json& m_value;
  std::string m_path;
};

// The fallback passes through the range test too, so a fallback outside lo..hi makes the field
// required in effect. The bridge uses this: a missing "tier" becomes 0 and fails the lower limit
// of 1.
int ParseInt(const Object& o, const char* key, int fallback, int lo, int hi) {
  const int v = o.Int(key, fallback);
  if (v < lo || v > hi) {
    throw InputError(o.PathOf(key), "must lie between " + std::to_string(lo) + " and " + std::to_string(hi) +
                                        ", found " + std::to_string(v));
  }
  return v;
}

ShipDesc ParseShipObject(const Object& o) {
  ShipDesc ship;
  ship.name = o.String("name", "");
  // When the field is absent, the edition preset in ShipDesc stands.
  if (o.Has("rule_edition")) {
    ship.ruleEdition =
        CatalogueEntry(o.Get("rule_edition"), o.PathOf("rule_edition"), RuleEditionNames(), true);
  }
  ship.length = Positive(o.Number("length"), o.PathOf("length"));
  ship.breadth = Positive(o.Number("breadth"), o.PathOf("breadth"));
  ship.depth = Positive(o.Number("depth"), o.PathOf("depth"));
  ship.draught = Positive(o.Number("draught"), o.PathOf("draught"));
  // Needs the depth read above. A draught equal to the depth is refused.
  if (!(ship.draught < ship.depth)) {
    throw InputError(o.PathOf("draught"), "must be less than the depth (" + Format(ship.depth) + " m)");
  }
  ship.blockCoef = o.Number("block_coefficient");
  if (!(ship.blockCoef > 0.0 && ship.blockCoef <= 1.0)) {
    throw InputError(o.PathOf("block_coefficient"),
                     "must lie above 0 and not above 1, found " + Format(ship.blockCoef));
  }
  return ship;
}

void ParseAllowables(const Object& o, BayDesc& bay) {
  // These fallbacks serve a file that states some of the allowables. With no "allowables" object
  // at all this function is not called and the initial values of BayDesc apply, so the two sets of
  // numbers must be kept the same.
  auto allowable = [&](const char* key, int fallback) {
    const int v = o.Int(key, fallback);
    if (v <= 0) throw InputError(o.PathOf(key), "must be greater than 0 kN, found " + std::to_string(v));
    return v;
  };
  bay.allowLashForce = allowable("lashing_force", 250);
  bay.allowCornerLoad = allowable("corner_load", 848);
  bay.allowCornerLoadHigh = allowable("corner_load_high", 1100);
  bay.allowShearForce = allowable("shear_force", 150);
}

constexpr int kDefaultContainerType = 14;  // a new tier's type in the library

// A tier has three forms: null for an empty position, a bare number as the weight, or an object
// with weight, type and wind. A container with weight needs a type from the tier, the stack or the
// bay; an empty position may do without and then gets type 14.
TierDesc ParseTier(const json& v, const std::string& path, const std::optional<int>& defaultType) {
  TierDesc tier;
  auto typeOrDefault = [&](const std::string& where) {
    if (!defaultType) {
      throw InputError(where,
                       "no container type: give \"type\" here or a default \"type\" for the stack or bay");
    }
    return *defaultType;
  };
  if (v.is_null()) {
    // The weight keeps its initial 0, which marks the position as empty for AddLashing.
    tier.type = defaultType.value_or(kDefaultContainerType);
    return tier;
  }
  if (v.is_number()) {
    tier.weight = NumberValue(v, path);
    // With no default type, 0 is accepted and 12.5 is refused, because a loaded position must not
    // get a type nobody stated.
    tier.type = tier.weight == 0.0 ? defaultType.value_or(kDefaultContainerType) : typeOrDefault(path);
  } else {
    const Object o(v, path, {"type", "weight", "wind"});
    // The weight is required in the object form even for an empty position, where it is written as
    // 0. A type given here wins over the default.
    tier.weight = o.Number("weight");
    tier.type = o.Has("type") ? CatalogueEntry(o.Get("type"), o.PathOf("type"), ContainerTypeNames(), false)
                              : (tier.weight == 0.0 ? defaultType.value_or(kDefaultContainerType)
                                                    : typeOrDefault(path));
    if (o.Has("wind")) tier.wind = CatalogueEntry(o.Get("wind"), o.PathOf("wind"), WindRatioNames(), true);
  }
  // A bare number is the tier itself and has no "weight" field, so the message must point at the
  // list element.
  const std::string weightPath = v.is_number() ? path : Key(path, "weight");
  NonNegative(tier.weight, weightPath);
  if (tier.weight > kMaxContainerWeight) {
    throw InputError(weightPath, "a container of " + Format(tier.weight) +
                                     " t? Weights are in tonnes (at most " + Format(kMaxContainerWeight) +
                                     ")");
  }
  return tier;
}

// Expects the flags of lash to be still false, as a flag that is already set counts as given
// twice. The letters are case-sensitive.
void ParseFlags(const json& v, const std::string& path, LashingDesc& lash) {
  if (!v.is_array() || v.empty()) {
    throw InputError(path, "expected a list of lashing flags such as [\"A\", \"C\"], found " + Describe(v));
  }
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string flag = StringValue(v[i], Index(path, i));
    // Pointing at the member lets one pair of lines below find a repeated flag and set a new one,
    // whichever letter it is.
    bool* target = flag == "A"   ? &lash.flagA
                   : flag == "B" ? &lash.flagB
                   : flag == "C" ? &lash.flagC
                   : flag == "D" ? &lash.flagD
                                 : nullptr;
    if (!target)
      throw InputError(Index(path, i), "unknown lashing flag \"" + flag + "\" (known: A, B, C, D)");
    if (*target) throw InputError(Index(path, i), "flag \"" + flag + "\" given twice");
    *target = true;
  }
  // Checked after the whole list is read, so D may stand before the flag it accompanies: "D", "A"
  // is accepted.
  if (!lash.flagA && !lash.flagB && !lash.flagC) {
    throw InputError(path, "a lashing needs flag A, B or C (D alone fits no rod)");
  }
}

// This index and the next are compared with what CatalogueEntry returns for LashEquipNames, so
// they must follow the order of that list.
constexpr int kUserInputEquipment = 5;
constexpr int kNoEquipment = 6;

// A field left out stays without a value, which tells later steps to take it from the catalogue.
// Whether the equipment can do without it is decided in ParseLashing.
void ParseRod(const json& v, const std::string& path, LashingDesc& lash) {
  const Object o(v, path, {"E", "area", "diameter"});
  // The upper bounds catch values given in other units (E in N/mm², say).
  auto value = [&](const char* key, double most, const char* unit) {
    // A modulus of 140 kN/mm² written as 140000 N/mm² exceeds the limit of 1000 and is stopped
    // here.
    const double x = Positive(o.Number(key), o.PathOf(key));
    if (x > most) {
      throw InputError(o.PathOf(key),
                       "at most " + Format(most) + " " + unit + " is accepted, found " + Format(x));
    }
    return x;
  };
  if (o.Has("E")) lash.rodE = value("E", kMaxRodModulus, "kN/mm²");
  if (o.Has("area")) lash.rodArea = value("area", kMaxRodArea, "mm²");
  if (o.Has("diameter")) lash.rodDiameter = value("diameter", kMaxRodDiameter, "mm");
}

// Must run after ParseFlags, because flag C decides whether the lower length and angle are
// required or refused.
void ParseGeometry(const json& v, const std::string& path, LashingDesc& lash) {
  if (v.is_string()) {
    const std::string g = v.get<std::string>();
    if (g == "container") {
      lash.geometry = LashGeometry::Container;
    } else if (g == "bridge") {
      lash.geometry = LashGeometry::Bridge;
    } else {
      throw InputError(path,
                       "unknown lashing geometry \"" + g +
                           "\" (known: \"container\", \"bridge\", or an object with lengths and angles)");
    }
    return;
  }
  const Object o(v, path, {"upper_length", "upper_angle", "lower_length", "lower_angle"});
  lash.geometry = LashGeometry::Given;
  auto angle = [&](const char* key) {
    const double a = o.Number(key);
    // Both ends are excluded: a rod at 0 or 90 degrees is refused.
    if (!(a > 0.0 && a < 90.0)) {
      throw InputError(o.PathOf(key), "must lie between 0 and 90 degrees, found " + Format(a));
    }
    return a;
  };
  // The upper pair is required in this form whichever flags are set; the lower pair depends on
  // flag C.
  lash.upperLength = Positive(o.Number("upper_length"), o.PathOf("upper_length"));
  lash.upperAngle = angle("upper_angle");
  if (lash.flagC) {
    lash.lowerLength = Positive(o.Number("lower_length"), o.PathOf("lower_length"));
    lash.lowerAngle = angle("lower_angle");
  } else if (o.Has("lower_length") || o.Has("lower_angle")) {
    // Values for a rod that does not exist are refused and not ignored, since the likely slip is a
    // forgotten flag C.
    throw InputError(path, "a lower lashing is given but flag C is not set");
  }
}

LashingDesc ParseLashing(const json& v, const std::string& path, int tiersPerStack) {
  const Object o(v, path, {"tier", "corners", "kind", "flags", "rod", "geometry"});
  LashingDesc lash;
  lash.path = path;
  lash.tier = o.Int("tier");
  // Tiers count from 0 here, so a bay with 4 positions accepts 0 to 3. The tier of a bridge, in
  // contrast, counts from 1.
  if (lash.tier < 0 || lash.tier >= tiersPerStack) {
    throw InputError(o.PathOf("tier"), "tier index " + std::to_string(lash.tier) + " out of range 0.." +
                                           std::to_string(tiersPerStack - 1));
  }
  if (o.Has("corners")) {
    const json& corners = o.Array("corners");
    // An empty list is an error and not a way to say "both"; leaving the field out does that.
    if (corners.empty()) throw InputError(o.PathOf("corners"), "expected corner 0, 1 or both");
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const std::string where = Index(o.PathOf("corners"), i);
      const int c = IntValue(corners[i], where);
      if (c != 0 && c != 1) {
        throw InputError(where,
                         "corner " + std::to_string(c) + ": lashings sit at the bottom corners 0 and 1");
      }
      // Looks at the corners of this entry alone. Clashes between entries are found in AddLashing.
      if (std::find(lash.corners.begin(), lash.corners.end(), c) != lash.corners.end()) {
        throw InputError(where, "corner " + std::to_string(c) + " given twice");
      }
      lash.corners.push_back(c);
    }
  } else {
    lash.corners = {0, 1};
  }
  lash.kind = CatalogueEntry(o.Get("kind"), o.PathOf("kind"), LashEquipNames(), true);
  // Compared after the name is resolved, so the entry is caught whether the file gives its name or
  // its index.
  if (lash.kind == kNoEquipment) {
    throw InputError(o.PathOf("kind"), "equipment \"None\" carries no rod: leave the corner out instead");
  }
  ParseFlags(o.Get("flags"), o.PathOf("flags"), lash);
  if (o.Has("rod")) ParseRod(o.Get("rod"), o.PathOf("rod"), lash);
  // This equipment brings no rod data to fall back on: the modulus must be stated, and either the
  // area or the diameter will do for the section. The message points at "rod" if there is one,
  // otherwise at the whole entry.
  if (lash.kind == kUserInputEquipment && (!lash.rodE || (!lash.rodArea && !lash.rodDiameter))) {
    throw InputError(o.Has("rod") ? o.PathOf("rod") : path,
                     "equipment \"User Input\" needs the rod's \"E\" and its \"area\" or \"diameter\"");
  }
  if (o.Has("geometry")) ParseGeometry(o.Get("geometry"), o.PathOf("geometry"), lash);
  return lash;
}

// What a stack needs to know of its bay. The lashing pointer refers to the list in the JSON tree
// and is null when the bay has no default pattern.
struct BayContext {
  int tiersPerStack = 0;
  bool onDeck = true;
  std::optional<int> type;
  const json* lashing = nullptr;  // the bay's default lashing
  std::string lashingPath;
};

// Serves both a stack's own list and the bay's pattern, told apart by ownList. A pattern is parsed
// afresh for every stack that uses it, because which entries apply depends on that stack's weights
// and bridge.
void AddLashing(const json& list, const std::string& listPath, bool ownList, const std::string& stackPath,
                const BayContext& bay, StackDesc& stack) {
  if (!list.is_array()) throw InputError(listPath, "expected a list [ ... ], found " + Describe(list));
  for (std::size_t i = 0; i < list.size(); ++i) {
    LashingDesc lash = ParseLashing(list[i], Index(listPath, i), bay.tiersPerStack);
    // ParseLashing keeps the tier below tiersPerStack, and ParseStack has already filled the stack
    // up to that count, so the index lies within the list. Calling this before the filling would
    // break that.
    const TierDesc& tier = stack.tiers[static_cast<std::size_t>(lash.tier)];
    if (tier.weight == 0.0) {
      if (!ownList) continue;  // the bay's pattern leaves empty positions out
      throw InputError(Key(lash.path, "tier"), "tier " + std::to_string(lash.tier) +
                                                   " of this stack is empty (weight 0): an empty position "
                                                   "carries no lashing");
    }
    // For a pattern the fault lies with the stack that has no bridge, so the message points there
    // and names the pattern entry in brackets.
    if (lash.geometry == LashGeometry::Bridge && stack.bridgeTier == 0) {
      throw InputError(ownList ? Key(lash.path, "geometry") : stackPath,
                       "lashing from a bridge, but " + std::string(ownList ? "the" : "this") +
                           " stack has no \"bridge\"" +
                           (ownList ? "" : " (lashing pattern " + lash.path + ")"));
    }
    // Two entries may share a tier if their corners differ: [0] and [1] pass, while [0] followed
    // by [0, 1] fails at corner 0.
    for (const LashingDesc& other : stack.lashing) {
      if (other.tier != lash.tier) continue;
      for (int c : lash.corners) {
        if (std::find(other.corners.begin(), other.corners.end(), c) != other.corners.end()) {
          throw InputError(lash.path, "corner " + std::to_string(c) + " of tier " +
                                          std::to_string(lash.tier) + " is already lashed by " + other.path);
        }
      }
    }
    stack.lashing.push_back(std::move(lash));
  }
}

// Keeps a fixed order: the tiers are read and filled up, then the bridge is read, and the lashing
// comes last because it tests against both.
StackDesc ParseStack(const json& v, const std::string& path, const BayContext& bay) {
  const Object o(v, path, {"base_z", "bridge", "type", "tiers", "lashing"});
  StackDesc stack;
  if (o.Has("base_z")) stack.baseZ = NonNegative(o.Number("base_z"), o.PathOf("base_z"));
  // The nearest type wins: the tier's own, then the stack's, then the bay's.
  std::optional<int> type = bay.type;
  if (o.Has("type")) type = CatalogueEntry(o.Get("type"), o.PathOf("type"), ContainerTypeNames(), false);
  const json& tiers = o.Array("tiers");
  for (std::size_t t = 0; t < tiers.size(); ++t) {
    stack.tiers.push_back(ParseTier(tiers[t], Index(o.PathOf("tiers"), t), type));
  }
  // A stack may list fewer tiers than the bay has: with 5 positions and 3 tiers given, two empty
  // ones are added on top. Later code can then index every position of the bay.
  while (static_cast<int>(stack.tiers.size()) < bay.tiersPerStack) {
    TierDesc empty;
    empty.type = type.value_or(empty.type);
    stack.tiers.push_back(empty);
  }
  if (o.Has("bridge")) {
    const Object b(o.Get("bridge"), o.PathOf("bridge"), {"tier", "height"});
    if (!bay.onDeck) throw InputError(b.Path(), "lashing bridges stand on deck; this is a hold bay");
    stack.bridgeTier = ParseInt(b, "tier", 0, 1, bay.tiersPerStack);
    stack.bridgeHeight = Positive(b.Number("height"), b.PathOf("height"));
  }
  // A list of its own replaces the bay's pattern entirely and is not added to it, so an empty list
  // leaves this stack without lashing.
  if (o.Has("lashing")) {
    AddLashing(o.Get("lashing"), o.PathOf("lashing"), true, path, bay, stack);
  } else if (bay.lashing) {
    AddLashing(*bay.lashing, bay.lashingPath, false, path, bay, stack);
  }
  return stack;
}

BayDesc ParseBay(const json& v, const std::string& path, const ShipDesc& ship) {
  const Object o(v, path,
                 {"name",
                  "number",
                  "location",
                  "position",
                  "gm",
                  "service_route",
                  "bottom_gap",
                  "tier_gap",
                  "stack_gap",
                  "deck_base_z",
                  "hold_base_z",
                  "max_lift_displacement",
                  "lash_support_stiffness",
                  "second_stage",
                  "allowables",
                  "wind",
                  "rows",
                  "tiers",
                  "type",
                  "lashing",
                  "stacks"});
  BayDesc bay;
  bay.number = ParseInt(o, "number", 0, 0, 999);
  // The default name has at least two digits: 7 gives "07" and 14 gives "14". Bays with neither
  // name nor number are all called "00", so a second one fails the test for equal names in
  // ParseShipText.
  bay.name = o.String("name", (bay.number < 10 ? "0" : "") + std::to_string(bay.number));
  const std::string location = StringValue(o.Get("location"), o.PathOf("location"));
  if (location != "deck" && location != "hold") {
    throw InputError(o.PathOf("location"), "expected \"deck\" or \"hold\", found \"" + location + "\"");
  }
  bay.onDeck = location == "deck";
  bay.positionX = o.Number("position");
  // A wide test with 20 % of the length to spare at either end: for a length of 200 m, positions
  // from -40 to 240 m pass. CheckShip sets narrower limits.
  if (bay.positionX < -0.2 * ship.length || bay.positionX > 1.2 * ship.length) {
    throw InputError(o.PathOf("position"), Format(bay.positionX) + " m lies outside the ship (rule length " +
                                               Format(ship.length) + " m, positions from its aft end)");
  }
  bay.gm = Positive(o.Number("gm"), o.PathOf("gm"));
  bay.serviceRoute =
      CatalogueEntry(o.Get("service_route"), o.PathOf("service_route"), ServiceRouteNames(), false);
  bay.bottomGap = NonNegative(o.Number("bottom_gap", 0.0), o.PathOf("bottom_gap"));
  bay.tierGap = NonNegative(o.Number("tier_gap", 0.0), o.PathOf("tier_gap"));
  bay.stackGap = NonNegative(o.Number("stack_gap", 0.0), o.PathOf("stack_gap"));
  // The level the stacks stand on is required, the other one is optional and becomes 0. Both are
  // read, so a wrong value in the unused one is still reported.
  if (bay.onDeck) {
    bay.deckBaseZ = NonNegative(o.Number("deck_base_z"), o.PathOf("deck_base_z"));
    bay.holdBaseZ = NonNegative(o.Number("hold_base_z", 0.0), o.PathOf("hold_base_z"));
  } else {
    bay.holdBaseZ = NonNegative(o.Number("hold_base_z"), o.PathOf("hold_base_z"));
    bay.deckBaseZ = NonNegative(o.Number("deck_base_z", 0.0), o.PathOf("deck_base_z"));
  }
  bay.maxLiftDisplacement =
      NonNegative(o.Number("max_lift_displacement", 0.0), o.PathOf("max_lift_displacement"));
  bay.lashSupportStiffness =
      NonNegative(o.Number("lash_support_stiffness", 0.0), o.PathOf("lash_support_stiffness"));
  bay.secondStage = o.Bool("second_stage", true);
  if (o.Has("allowables")) {
    ParseAllowables(Object(o.Get("allowables"), o.PathOf("allowables"),
                           {"lashing_force", "corner_load", "corner_load_high", "shear_force"}),
                    bay);
  }
  const std::string wind = o.String("wind", "auto");
  if (wind != "auto" && wind != "given") {
    throw InputError(o.PathOf("wind"), "expected \"auto\" or \"given\", found \"" + wind + "\"");
  }
  // A tier may state its wind index in either mode; the parser stores both and does not compare
  // them.
  bay.windAuto = wind == "auto";

  const json& stacks = o.Array("stacks");
  const std::string stacksPath = o.PathOf("stacks");
  if (stacks.empty()) throw InputError(stacksPath, "a bay needs at least one stack");
  if (stacks.size() > static_cast<std::size_t>(kMaxRows)) {
    throw InputError(stacksPath, std::to_string(stacks.size()) + " stacks; at most " +
                                     std::to_string(kMaxRows) + " are accepted");
  }
  // A cross-check for the writer of the file: the number is compared with the list and not stored,
  // as the list alone decides how many stacks there are.
  if (o.Has("rows")) {
    const int rows = o.Int("rows");
    if (rows != static_cast<int>(stacks.size())) {
      throw InputError(o.PathOf("rows"),
                       std::to_string(rows) + " rows, but \"stacks\" lists " + std::to_string(stacks.size()));
    }
  }
  // The number of positions per stack: given, or the longest stack's.
  std::size_t longest = 0;
  // Remembered so that a message about too many tiers can name the stack. Among equally long
  // stacks the first one is kept.
  std::size_t longestStack = 0;
  for (std::size_t r = 0; r < stacks.size(); ++r) {
    // Runs before the stacks are parsed, so their shape is not yet known. Each step is tested
    // before the next, as reading a missing key of a constant JSON object is undefined. Malformed
    // stacks are passed over and reported by ParseStack.
    if (stacks[r].is_object() && stacks[r].contains("tiers") && stacks[r]["tiers"].is_array() &&
        stacks[r]["tiers"].size() > longest) {
      longest = stacks[r]["tiers"].size();
      longestStack = r;
    }
  }
  if (o.Has("tiers")) {
    bay.tiersPerStack = ParseInt(o, "tiers", 0, 1, kMaxTiers);
    // Refused here because ParseStack fills up short stacks but does not cut long ones.
    if (longest > static_cast<std::size_t>(bay.tiersPerStack)) {
      throw InputError(Key(Index(stacksPath, longestStack), "tiers"),
                       std::to_string(longest) + " tiers, but the bay has " +
                           std::to_string(bay.tiersPerStack) + " positions per stack (\"tiers\")");
    }
  } else {
    if (longest > static_cast<std::size_t>(kMaxTiers)) {
      throw InputError(
          Key(Index(stacksPath, longestStack), "tiers"),
          std::to_string(longest) + " tiers; at most " + std::to_string(kMaxTiers) + " are accepted");
    }
    // If all the tier lists are empty, the bay still gets one position per stack, so the tier
    // range 0..count-1 is never empty.
    bay.tiersPerStack = std::max<int>(1, static_cast<int>(longest));
  }

  BayContext context;
  context.tiersPerStack = bay.tiersPerStack;
  context.onDeck = bay.onDeck;
  if (o.Has("type"))
    context.type = CatalogueEntry(o.Get("type"), o.PathOf("type"), ContainerTypeNames(), false);
  if (o.Has("lashing")) {
    // The pointer stays valid because the tree is held by ParseShipText until all bays are done.
    // Only the list type is tested here; the entries are parsed stack by stack.
    context.lashing = &o.Array("lashing");
    context.lashingPath = o.PathOf("lashing");
  }
  for (std::size_t r = 0; r < stacks.size(); ++r) {
    bay.stacks.push_back(ParseStack(stacks[r], Index(stacksPath, r), context));
  }
  return bay;
}

// Works without the name of the source, which ParseShip adds to any InputError that comes out.
ShipDesc ParseShipText(const std::string& text) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    std::string what = e.what();
    // The library puts its own tag in front, such as "[json.exception.parse_error.101] ". Cutting
    // after the first "] " leaves the readable part with the position of the error.
    const auto bracket = what.find("] ");
    if (bracket != std::string::npos) what = what.substr(bracket + 2);
    throw InputError("", "not valid JSON: " + what);
  }
  const Object top(root, "", {"format", "ship", "bays"});
  // The format may be left out, but if it is stated it must match exactly.
  if (top.Has("format")) {
    const std::string format = StringValue(top.Get("format"), "format");
    if (format != kShipFormatName) {
      throw InputError("format", "unknown format \"" + format + "\" (this tool reads \"" +
                                     std::string(kShipFormatName) + "\")");
    }
  }
  ShipDesc ship = ParseShipObject(
      Object(top.Get("ship"), "ship",
             {"name", "rule_edition", "length", "breadth", "depth", "draught", "block_coefficient"}));
  const json& bays = top.Array("bays");
  if (bays.empty()) throw InputError("bays", "a ship needs at least one bay");
  std::set<std::string> names;
  for (std::size_t b = 0; b < bays.size(); ++b) {
    // Takes the ship as parsed so far, of which ParseBay uses the length for the position test.
    ship.bays.push_back(ParseBay(bays[b], Index("bays", b), ship));
    // The insertion fails if the name is already in the set. The names compared include the
    // defaults made from the numbers, so two bays with number 7 and no name clash as well.
    if (!names.insert(ship.bays.back().name).second) {
      throw InputError(Index("bays", b), "a second bay named \"" + ship.bays.back().name +
                                             "\" (bay names must differ; give \"name\")");
    }
  }
  return ship;
}

}  // namespace

// Puts the source name in front of the path and text of the inner message, so that an error tells
// both the file and the place in it.
ShipDesc ParseShip(const std::string& text, const std::string& sourceName) {
  try {
    return ParseShipText(text);
  } catch (const InputError& e) {
    throw InputError(sourceName, e.what());
  }
}

std::string ReadTextFile(const std::string& fileName) {
  // Binary mode keeps the bytes as they are in the file, with no translation of line ends.
  std::ifstream in(fileName, std::ios::binary);
  if (!in) throw InputError(fileName, "cannot open the file");
  std::ostringstream text;
  text << in.rdbuf();
  // Tested on the input stream after the copy, so a read that breaks off is not taken for a short
  // file. An empty file is no read error: it gives an empty text, which ParseShip then refuses as
  // JSON.
  if (in.bad()) throw InputError(fileName, "cannot read the file");
  return text.str();
}

ShipDesc ReadShipFile(const std::string& fileName) { return ParseShip(ReadTextFile(fileName), fileName); }

}  // namespace tavo_calc
