// What the last placement of a bay read and computed, kept with the bay so
// that the next placement can tell what has moved since and place only that.
#pragma once

#include <cstddef>
#include <vector>

namespace TavoCalc {

struct PlacementMemo {
  // The bay's records are placed as a placement from the inputs below
  // leaves them. Every writer of a placement input or of a placed field
  // that does not bring the memo up to date clears it, except for the ship,
  // bay and row inputs, which every placement compares.
  bool valid = false;

  // Ship and bay inputs, and the bay's bForward as the placement left it.
  double shipLength = 0.0;
  double cogRatio = 0.0;
  double bayPosX = 0.0;
  double refX = 0.0;
  double rollAxisZ = 0.0;
  double tierGap = 0.0;
  double bottomGap = 0.0;
  double stackGap = 0.0;
  int forward = 0;
  // The row count the first row's position was computed for.
  int rowCount = 0;

  struct Row {
    double baseZ;
    std::size_t firstTier;  // index of its tier 0 in tiers
    std::size_t tierCount;
    double y;  // m
  };
  struct Tier {
    double height;
    double length;
    double width;
  };
  std::vector<Row> rows;
  std::vector<Tier> tiers;  // every row's tiers, row after row
};

}  // namespace TavoCalc
