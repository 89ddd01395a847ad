// The comparison of two evaluations of a ship (before and after a change of
// the load plan, or two plans): which stacks changed weight, utilisation or
// verdict, bay by bay, and which fail now that did not before.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Provenance.h"
#include "Results.h"

namespace tavo_calc {

// A stack as one side of the comparison has it.
struct StackState {
  bool present = false;  // the side has this stack
  bool loaded = false;
  double weight = 0.0;       // t
  double utilisation = 0.0;  // of the governing tier; may be NaN
  std::string verdict;       // "PASS", "FAIL", "EMPTY", "NOT EVALUATED"; empty when absent
  std::string governing;     // e.g. "End1 racking"
  std::string loadCase;
  std::string tier;  // label of the governing tier

  // FAIL, or a loaded stack of a bay the library refused.
  bool Fails() const;
};

struct StackChange {
  std::string bay;
  std::string stack;
  int bayIndex = 0;  // of the bay in the comparison
  StackState a;
  StackState b;
  bool weightChanged = false;
  bool utilisationChanged = false;
  bool verdictChanged = false;

  bool NewFailure() const { return b.Fails() && !a.Fails(); }
  bool Mended() const { return a.Fails() && !b.Fails(); }
};

struct BayComparison {
  std::string name;
  bool inA = false;
  bool inB = false;
  std::string verdictA;  // "PASS", "FAIL", "NOT EVALUATED"; empty when absent
  std::string verdictB;
  int stacks = 0;                    // compared, of both sides
  std::vector<StackChange> changes;  // in row order of B, then those only in A
};

struct Comparison {
  std::string shipA;
  std::string shipB;
  ShipVerdict verdictA;
  ShipVerdict verdictB;
  std::vector<BayComparison> bays;  // in the order of B, then those only in A

  std::vector<StackChange> NewFailures() const { return Select(&StackChange::NewFailure); }
  std::vector<StackChange> Mended() const { return Select(&StackChange::Mended); }
  int ChangedStacks() const;
  // B fails somewhere A did not, or A's whole ship passes and B's does not:
  // the tool's exit status 1.
  bool NewFailureInB() const;

 private:
  std::vector<StackChange> Select(bool (StackChange::*which)() const) const;
};

// Smallest changes listed: the precision of the tables (0.01 t, 0.001).
constexpr double kWeightStep = 0.005;
constexpr double kUtilisationStep = 0.0005;

// Bays are matched by name, stacks by their label within the bay.
Comparison Compare(const ShipResult& a, const ShipResult& b);

// The reports of a comparison: new failures first, then the stacks that
// pass now, then every change bay by bay. run names the tool and both inputs.
void WriteComparisonText(const Comparison& comparison, const Provenance& run, std::ostream& out);
std::string ComparisonJson(const Comparison& comparison, const Provenance& run);
// inputNames names the run's input files in the page, in their order.
std::string ComparisonHtml(const Comparison& comparison, const Provenance& run,
                           const std::vector<std::string>& inputNames = {"Input A", "Input B"});

}  // namespace tavo_calc
