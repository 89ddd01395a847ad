// The ship as a description file gives it, checked and resolved to catalogue
// indices, before anything of it reaches the library.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavo_calc {

// How the lengths and angles of a lashing are obtained.
enum class LashGeometry {
  Container,  // from the container's own geometry
  Bridge,     // from the row's lashing bridge
  Given,      // lengths and angles stated in the file
};

// One lashing entry of a stack: the rods at corners 0 and/or 1 of one tier.
struct LashingDesc {
  std::string path;  // place in the file, for messages
  int tier = 0;
  std::vector<int> corners;  // 0, 1
  int kind = 1;              // lashing equipment index, or -1 for none
  bool flagA = false;
  bool flagB = false;
  bool flagC = false;
  bool flagD = false;
  // Rod data stated in the file; what is left out comes from the equipment
  // catalogue.
  std::optional<double> rodE;         // kN/mm²
  std::optional<double> rodArea;      // mm²
  std::optional<double> rodDiameter;  // mm
  LashGeometry geometry = LashGeometry::Container;
  double upperLength = 0.0;  // mm, Given only
  double lowerLength = 0.0;
  double upperAngle = 0.0;  // degrees, Given only
  double lowerAngle = 0.0;
};

// One container position.
struct TierDesc {
  int type = 14;            // container-type index
  double weight = 0.0;      // t; 0 is an empty position
  std::optional<int> wind;  // wind-ratio index when the file states one
  // From a stowage plan: the plan position (BBBRRTT), the container number
  // and what else the plan says of the container.
  std::string planPosition;
  std::string container;
  std::string planDetails;
};

// One stack (row).
struct StackDesc {
  std::optional<double> baseZ;  // m; the bay's base level when absent
  int bridgeTier = 0;           // 0: no lashing bridge
  double bridgeHeight = 0.0;    // mm
  std::vector<TierDesc> tiers;  // bottom first, one per position of the bay
  std::vector<LashingDesc> lashing;
};

struct BayDesc {
  std::string name;
  int number = 0;
  double positionX = 0.0;  // m
  double gm = 0.0;         // m
  int serviceRoute = 0;
  bool onDeck = true;
  double bottomGap = 0.0;  // mm
  double tierGap = 0.0;    // mm
  double stackGap = 0.0;   // mm
  double deckBaseZ = 0.0;  // m
  double holdBaseZ = 0.0;  // m
  double maxLiftDisplacement = 0.0;
  double lashSupportStiffness = 0.0;
  bool secondStage = true;
  int allowLashForce = 250;
  int allowCornerLoad = 848;
  int allowCornerLoadHigh = 1100;
  int allowShearForce = 150;
  bool windAuto = true;  // exposure decided by the library
  int tiersPerStack = 0;
  std::vector<StackDesc> stacks;
};

struct ShipDesc {
  std::string name;
  int ruleEdition = 3;
  double length = 0.0;
  double breadth = 0.0;
  double depth = 0.0;
  double draught = 0.0;
  double blockCoef = 0.0;
  std::vector<BayDesc> bays;
};

}  // namespace tavo_calc
