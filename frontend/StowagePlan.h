// A stowage plan placed on a vessel profile: every container of the plan is
// either put at a position of a profile bay or listed as not evaluated, and
// the result is a ship description like a description file gives
// (docs/baplie.md).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Baplie.h"
#include "Provenance.h"
#include "Results.h"
#include "ShipDescription.h"
#include "VesselProfile.h"

namespace tavo_calc {

struct PlannedShip {
  ShipDesc ship;
  PlanSummary summary;
};

// Places the plan's containers on the profile's bays.
PlannedShip MapPlan(const VesselProfile& profile, const StowagePlan& plan, const std::string& planSource);

// Reads a BAPLIE message; a bad message is an InputError naming sourceName
// and the segment.
StowagePlan ParseBaplie(const std::string& text, const std::string& sourceName);

// Reads a BAPLIE file as ParseBaplie. read, when given, receives the file's
// name and the SHA-256 of its bytes.
StowagePlan ReadBaplieFile(const std::string& fileName, InputFile* read = nullptr);

// The ship of a command: a description file, or a vessel profile with the
// plan of baplieFile. A profile without a plan is an error unless
// profileAlone (then every position is empty).
struct ShipInput {
  ShipDesc ship;
  std::optional<PlanSummary> plan;
  bool profile = false;
  std::size_t profilePositions = 0;  // of a profile: its stacks' positions
  // The files read, with the SHA-256 of their bytes: the description or
  // profile, then the plan.
  std::vector<InputFile> inputs;
};
ShipInput ReadShipInput(const std::string& shipFile, const std::string& baplieFile,
                        bool profileAlone = false);

// The plan of ParseShipInput: its name in the messages and the reports
// (empty: no plan), its bytes, read only once the ship is known to be a
// profile, and how the user gives a plan, for the errors.
struct PlanSource {
  std::string name;
  std::function<std::string()> read;
  std::string option = "--baplie";
};

// ReadShipInput of a description or profile given as its text, named
// sourceName in the messages and the reports.
ShipInput ParseShipInput(const std::string& text, const std::string& sourceName, const PlanSource& plan,
                         bool profileAlone = false);

}  // namespace tavo_calc
