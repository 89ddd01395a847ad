// The results of an evaluation as the reports show them, read from the
// library's model after Solve.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Session.h"
#include "ShipDescription.h"

namespace tavo_calc {

// One evaluated item of a tier (racking, shear, ...) at the TOTAL over all
// load cases: its ratio, the governing load case and the force in that case.
struct ItemValue {
  const char* item = "";
  double ratio = 0.0;
  int loadCase = 0;
  std::string caseName;  // empty for a ratio of 0
  double force = 0.0;    // kN, in the governing case
};

constexpr int kUnlashedItems = 5;  // racking, shear, corner load bottom, corner load top, lifting
constexpr int kEndItems = 7;       // the same, upper lashing, lower lashing

// How a tier's utilisation is judged: the unlashed stack, or one of the two
// container ends of the lashed stack.
enum class Basis { Unlashed, End1, End2 };
const char* BasisName(Basis basis);

// A lashing rod as the picture draws it, m above the base line and across
// the ship.
struct Rod {
  int corner = 0;
  bool upper = true;
  double yEnd = 0.0;  // where the rod meets the container
  double zEnd = 0.0;
  double yFoot = 0.0;  // where it is fixed (hatch cover, bridge)
  double zFoot = 0.0;
  double force = 0.0;  // the larger of End1 and End2 at the TOTAL, kN
};

struct TierResult {
  int index = 0;
  std::string label;
  int type = 0;
  std::string typeName;
  double weight = 0.0;
  int wind = 0;
  std::string planPosition;  // from a stowage plan: BBBRRTT, container number, details
  std::string container;
  std::string planDetails;
  bool inStack = false;  // within the stack's loaded range
  std::array<ItemValue, kUnlashedItems> unlashed;
  std::array<ItemValue, kEndItems> end1;
  std::array<ItemValue, kEndItems> end2;
  // The governing item of the basis by the largest magnitude of its ratio;
  // a ratio that is not a number governs (and fails).
  Basis basis = Basis::Unlashed;
  double utilisation = 0.0;
  int governing = -1;  // index into the basis' items; -1 outside the stack
  bool fail = false;
  // Geometry, m: centre across the ship, bottom above the base line.
  double y = 0.0;
  double zBottom = 0.0;
  double width = 0.0;
  double height = 0.0;
  std::vector<Rod> rods;

  // The items of the basis and the governing one (null outside the stack).
  const ItemValue* Items() const;
  int ItemCount() const;
  const ItemValue* Governing() const;
};

struct StackResult {
  int index = 0;
  std::string label;  // the row label without its point, e.g. "05"
  double weight = 0.0;
  double maxUnlashed = 0.0;  // the library's row figures
  double maxLashed = 0.0;
  bool lashed = false;  // the lashing analysis judges this stack
  bool empty = true;
  double utilisation = 0.0;
  int governingTier = -1;  // -1 for an empty stack
  bool fail = false;
  // A container of the stowage plan at this stack is not evaluated: the
  // stack's figures lack it, so the stack cannot pass.
  bool incomplete = false;
  double baseZ = 0.0;  // m above the base line
  int bridgeTier = 0;
  double bridgeZ = 0.0;  // m above the base line, when there is a bridge
  std::vector<TierResult> tiers;

  const TierResult* GoverningTier() const;
};

struct BayResult {
  int index = 0;
  std::string name;
  int number = 0;
  bool onDeck = true;
  double positionX = 0.0;
  double gm = 0.0;
  int serviceRoute = 0;
  int ruleEdition = 0;
  int caseCount = 0;
  int solveResult = 0;
  bool evaluated = true;   // false: Solve declined a bay that holds weight
  bool lashedBay = false;  // some corner of the bay is marked lashed
  bool noMotion = false;   // the service route applies no ship motion
  double totalWeight = 0.0;
  double meanUtilPercent = 0.0;
  // The ship motion the load cases used: degrees, s.
  double rollAngle = 0.0;
  double rollPeriod = 0.0;
  double pitchAngle = 0.0;
  double pitchPeriod = 0.0;
  double rollAxisZ = 0.0;
  double baseZ = 0.0;  // deck or hold base level, m
  int allowLashForce = 0;
  int allowCornerLoad = 0;
  int allowCornerLoadHigh = 0;
  int allowShearForce = 0;
  bool has45Foot = false;  // a 45-foot container is loaded: its own top corner-load allowables apply
  std::vector<StackResult> stacks;
  std::vector<Warning> warnings;
  int failingStacks = 0;
  int failingTiers = 0;
  // Containers of the stowage plan at this bay not evaluated (in a stack of
  // the bay or beside them).
  int planNotEvaluated = 0;
  // The stowage plan may not list every container on board (a partial plan,
  // an update, a control total that disagrees): none of the bay's positions
  // is known to be empty.
  bool planNotWhole = false;

  // A container of the plan at this bay is not evaluated, or the plan is
  // not whole: the bay cannot pass.
  bool PlanIncomplete() const { return planNotEvaluated > 0 || planNotWhole; }

  // The loaded stack of the highest utilisation (one that is not a number
  // wins); null when no stack is loaded.
  const StackResult* HighestStack() const;
};

// A container of a stowage plan that is not evaluated, and why.
struct NotEvaluated {
  std::string position;  // BBBRRTT
  std::string container;
  std::string reason;
  std::size_t segment = 0;  // its position's segment in the message
  // The bay and stack (indices) of the ship where the position lies, or -1
  // when the profile has no stack there.
  int bay = -1;
  int stack = -1;
};

// What a stowage plan brought: its containers, those not evaluated.
struct PlanSummary {
  std::string source;   // the plan's file
  std::string version;  // e.g. "BAPLIE 2.2"
  std::string vessel;   // as the plan names them
  std::string voyage;
  std::size_t containers = 0;
  std::vector<NotEvaluated> notEvaluated;
  std::vector<std::string> warnings;
  // Why the plan may not list every container on board (see StowagePlan).
  std::vector<std::string> notWhole;

  bool Complete() const { return notEvaluated.empty() && notWhole.empty(); }
  // Why the plan is not complete, for a line of text: "2 containers of the
  // plan are not evaluated; the plan may not list every container on board".
  std::string IncompleteText() const;
};

// A failing stack named for the reports: its bay's name and its label.
struct StackName {
  std::string bay;
  std::string stack;
};

// The verdict on everything evaluated: PASS only when at least one loaded
// stack was judged, every evaluated bay was evaluated, no stack fails and,
// when a stowage plan is the source, every container of the plan was
// evaluated and the plan lists every container on board. A failure outweighs
// containers not evaluated and a plan that is not whole (FAIL); without a
// failure they make the verdict INCOMPLETE, never PASS.
struct ShipVerdict {
  enum class Outcome { Pass, Fail, Incomplete, NoLoadedStack };
  Outcome outcome = Outcome::NoLoadedStack;
  int bays = 0;
  int loadedStacks = 0;
  int failingStacks = 0;
  std::vector<std::string> failingBays;       // bays with a failing stack, in bay order
  std::vector<StackName> failing;             // the failing stacks, in bay and row order
  std::vector<std::string> notEvaluatedBays;  // bays the library refused
  std::vector<std::string> noMotionBays;      // bays evaluated without ship motion
  std::vector<std::string> notSelectedBays;   // bays of the ship left out of the evaluation
  // From a stowage plan: its containers and those of them not evaluated.
  bool fromPlan = false;
  std::size_t planContainers = 0;
  std::size_t notEvaluatedContainers = 0;
  // Why the plan may not list every container on board.
  std::vector<std::string> planNotWhole;

  // "PASS", "FAIL", "INCOMPLETE" or "NO VERDICT".
  const char* Word() const;
  // One line for the terminal, e.g. "Whole ship: FAIL, 1 of 58 loaded
  // stacks fails; failing bays: 18 deck; failing stacks: 18 deck 09"; it
  // names the bays evaluated without ship motion and the containers of the
  // plan not evaluated. With bays left out it is the verdict on the
  // selected bays ("Selected bays: PASS, ...; not selected, so not judged:
  // ...").
  std::string Text() const;
};

struct ShipResult {
  std::string name;
  int ruleEdition = 0;
  double length = 0.0;
  double breadth = 0.0;
  double depth = 0.0;
  double draught = 0.0;
  double blockCoef = 0.0;
  std::vector<BayResult> bays;
  std::vector<std::string> notSelectedBays;  // the ship's bays that were not asked for
  // Warnings of the whole ship, or of bays that were not evaluated.
  std::vector<Warning> warnings;
  std::optional<PlanSummary> plan;  // when a stowage plan is the source (see AttachPlan)

  ShipVerdict Verdict() const;
  // Anything but PASS: a position fails, a bay was refused, a container of
  // the plan is not evaluated, or nothing loaded was judged.
  bool AnyFailure() const;
};

// Sets the stowage plan of the result and marks the stacks and bays where a
// container of the plan is not evaluated as incomplete; every stack and bay
// when the plan is not whole.
void AttachPlan(ShipResult& result, const PlanSummary& plan);

// Solves the bays (all, or the indices given) of the model on up to `threads`
// threads (0: every core of the machine) and reads their results; each bay's
// messages stay with that bay. The description, when there is one, tells the
// picture how each lashing was laid out and, from a stowage plan, the plan
// position and container of each tier.
ShipResult EvaluateModel(Session& session, const std::vector<int>& bays, const ShipDesc* description,
                         int threads = 0);

}  // namespace tavo_calc
