/*
 * Compares two ship results bay by bay and stack by stack and keeps the stacks whose weight,
 * utilisation or verdict changed. Compare pairs the bays by name, CompareBay pairs their stacks by
 * label, and StateOf condenses each side to the values compared. At both levels the order is that
 * of b, followed by what only a has. The methods of Comparison then filter and count the stored
 * changes.
 */
#include "Comparison.h"

#include <cmath>
#include <map>

#include "BayPicture.h"
#include "Reports.h"

namespace tavo_calc {

namespace {

// A stack without a governing tier counts as not loaded: it keeps its verdict, and the remaining
// fields stay at their defaults.
StackState StateOf(const BayResult& bay, const StackResult& stack) {
  StackState s;
  s.present = true;
  s.verdict = StackVerdict(bay, stack);
  const TierResult* tier = stack.GoverningTier();
  s.loaded = tier != nullptr;
  if (!tier) return s;
  s.weight = stack.weight;
  s.utilisation = stack.utilisation;
  s.tier = tier->label;
  if (const ItemValue* item = tier->Governing()) {
    s.governing =
        tier->basis == Basis::Unlashed ? item->item : std::string(BasisName(tier->basis)) + " " + item->item;
    s.loadCase = item->caseName;
  }
  return s;
}

// The step itself counts as a change: with a step of 0.5, 20.0 and 20.5 differ, 20.0 and 20.25 do
// not. NaN on both sides is no change, on one side it is.
bool Differ(double a, double b, double step) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) != std::isnan(b);
  return std::fabs(a - b) >= step;
}

// Either bay may be null, but not both. Labels should be unique within a bay, as the map keeps one
// stack per label.
void CompareBay(const BayResult* a, const BayResult* b, BayComparison& out) {
  std::map<std::string, const StackResult*> stacksA;
  if (a) {
    for (const StackResult& s : a->stacks) stacksA[s.label] = &s;
  }
  std::map<std::string, bool> seen;
  const auto add = [&](const StackResult* sa, const StackResult* sb) {
    StackChange c;
    c.bay = out.name;
    c.stack = sa ? sa->label : sb->label;
    if (sa) c.a = StateOf(*a, *sa);
    if (sb) c.b = StateOf(*b, *sb);
    ++out.stacks;
    c.weightChanged = Differ(c.a.weight, c.b.weight, kWeightStep);
    // Gaining or losing the load counts even when the utilisations differ by less than the step.
    c.utilisationChanged =
        c.a.loaded != c.b.loaded || Differ(c.a.utilisation, c.b.utilisation, kUtilisationStep);
    c.verdictChanged = c.a.verdict != c.b.verdict;
    // Unchanged stacks are not stored, though out.stacks has counted them.
    if (c.weightChanged || c.utilisationChanged || c.verdictChanged) out.changes.push_back(c);
  };
  if (b) {
    for (const StackResult& sb : b->stacks) {
      const auto found = stacksA.find(sb.label);
      add(found == stacksA.end() ? nullptr : found->second, &sb);
      seen[sb.label] = true;
    }
  }
  if (a) {
    for (const StackResult& sa : a->stacks) {
      if (!seen.count(sa.label)) add(&sa, nullptr);
    }
  }
}

}  // namespace

// Other verdicts, "INCOMPLETE" among them, do not count as failing.
bool StackState::Fails() const { return verdict == "FAIL" || verdict == "NOT EVALUATED"; }

Comparison Compare(const ShipResult& a, const ShipResult& b) {
  Comparison c;
  c.shipA = a.name;
  c.shipB = b.name;
  c.verdictA = a.Verdict();
  c.verdictB = b.Verdict();
  std::map<std::string, const BayResult*> baysA;
  for (const BayResult& bay : a.bays) baysA[bay.name] = &bay;
  std::map<std::string, bool> seen;
  const auto add = [&](const BayResult* ba, const BayResult* bb) {
    BayComparison bay;
    bay.name = ba ? ba->name : bb->name;
    bay.inA = ba != nullptr;
    bay.inB = bb != nullptr;
    if (ba) bay.verdictA = BayVerdict(*ba);
    if (bb) bay.verdictB = BayVerdict(*bb);
    CompareBay(ba, bb, bay);
    // The bay is appended just below, so the current size is the index it will get.
    for (StackChange& change : bay.changes) change.bayIndex = static_cast<int>(c.bays.size());
    c.bays.push_back(bay);
  };
  for (const BayResult& bay : b.bays) {
    const auto found = baysA.find(bay.name);
    add(found == baysA.end() ? nullptr : found->second, &bay);
    seen[bay.name] = true;
  }
  for (const BayResult& bay : a.bays) {
    if (!seen.count(bay.name)) add(&bay, nullptr);
  }
  return c;
}

std::vector<StackChange> Comparison::Select(bool (StackChange::*which)() const) const {
  std::vector<StackChange> list;
  for (const BayComparison& bay : bays) {
    for (const StackChange& change : bay.changes) {
      if ((change.*which)()) list.push_back(change);
    }
  }
  return list;
}

// Also true without a newly failing stack, when the ship as a whole passed in a and no longer does
// in b.
bool Comparison::NewFailureInB() const {
  const bool passedA = verdictA.outcome == ShipVerdict::Outcome::Pass;
  const bool passesB = verdictB.outcome == ShipVerdict::Outcome::Pass;
  return !NewFailures().empty() || (passedA && !passesB);
}

int Comparison::ChangedStacks() const {
  int n = 0;
  for (const BayComparison& bay : bays) n += static_cast<int>(bay.changes.size());
  return n;
}

}  // namespace tavo_calc
