// Reading a bay plan (stowage plan) message BAPLIE of the SMDG families 2.x
// (D.95B: 2.0, 2.1, 2.2) and 3.x (D.13B and later: 3.0, 3.1) into the list
// of its containers (docs/baplie.md).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Edifact.h"
#include "SizeType.h"

namespace tavo_calc {

// A stowage position in ISO 9711 numbering: bay (odd for 20-foot, even for
// 40-foot positions), row from the centre line (odd to starboard, even to
// port, 00 on the centre line), tier (02, 04, ... in the hold, 82, 84, ... on
// deck).
struct PlanPosition {
  int bay = 0;
  int row = 0;
  int tier = 0;

  bool OnDeck() const { return tier >= 50; }
  // BBBRRTT, e.g. "0220982".
  std::string Text() const;
};

// One container of the plan with what the reports show of it.
struct PlanContainer {
  PlanPosition position;
  std::string number;    // container number, e.g. "MSCU1234566"
  std::string sizeType;  // ISO 6346 size-type code as written, e.g. "45G1"
  SizeType type;
  double weight = 0.0;  // t, gross
  bool weightIsVgm = false;
  bool emptyKnown = false;
  bool empty = false;
  std::string portOfLoading;
  std::string portOfDischarge;
  bool reefer = false;
  std::string temperature;     // set temperature, e.g. "-18 CEL"
  std::string outOfGauge;      // e.g. "front 30 CMT, height 12 CMT"
  std::string dangerousGoods;  // e.g. "IMDG 3 UN1203"
  std::size_t segment = 0;     // the segment of its position (LOC+147)
  std::size_t line = 0;
  std::string segmentText;
};

struct StowagePlan {
  std::string version;  // "2.2", "3.1", ...
  bool vgmExpected = false;
  std::string vessel;
  std::string voyage;
  std::vector<PlanContainer> containers;
  // Locations the plan lists without a container at them: the reasons.
  std::vector<std::string> warnings;
  // Positions with something the model cannot take (no container, a bundle,
  // other equipment): the position and why.
  struct Other {
    PlanPosition position;
    std::string reason;
    std::size_t segment = 0;
    std::string container;  // its number, where it is one
  };
  std::vector<Other> others;
  // Why the plan may not hold every container on board, each naming its
  // segment: a partial plan, an update of some positions, a control total
  // that disagrees with the containers listed. Positions the plan does not
  // list are then unknown, not empty.
  std::vector<std::string> notWhole;
};

// Reads and checks a plan; a bad message is an EdifactError naming the
// segment.
StowagePlan ReadBaplie(std::string_view text);

}  // namespace tavo_calc
