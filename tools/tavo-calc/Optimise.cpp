/*
 * Runs a weight search on one stack and then judges the bay again with the weights it found.
 * Options are checked before the input is read. The model is then built in a Session, and the bay
 * and row are looked up through theShip(), so CheckBayKind and Weights work only once the model is
 * built. The search changes the tier weights inside that model, which is why they are read once
 * before and once after it. The library's messages are parsed for its weight report, but the exit
 * status comes from the fresh evaluation and the plan's completeness, not from the report's
 * verdict.
 */
#include <TavoCalcAPI/TavoCalcAPI.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>

#include "CommandSupport.h"
#include "Commands.h"
#include "ExitCodes.h"
#include "ModelBuilder.h"
#include "Names.h"
#include "Output.h"
#include "Reports.h"
#include "ShipChecks.h"
#include "ShipParser.h"
#include "StowagePlan.h"

namespace tavo_calc {

namespace {

// Checks only the weights that the chosen search reads. The others keep their default of 0 and
// would be refused here.
void CheckWeights(const OptimiseOptions& o) {
  auto positive = [](double v, const char* option) {
    // Written as a negation so that NaN is refused too. An option left out is still 0 and also
    // ends here.
    if (!(v > 0.0)) throw InputError(option, "must be greater than 0 t");
    // Catches weights typed in kilograms: 24000 is refused, 24 passes.
    if (v > 10000.0) throw InputError(option, "weights are in tonnes");
  };
  if (o.search == Search::Hold) {
    positive(o.shortWeight, "--short-weight");
    positive(o.longWeight, "--long-weight");
    return;
  }
  positive(o.target, "--target");
  positive(o.maxWeight, "--max");
  positive(o.minWeight, "--min");
  // Equal limits are allowed, so --min 20 with --max 20 passes.
  if (o.minWeight > o.maxWeight) throw InputError("--min", "must not exceed --max");
}

// Wording for messages, not the values of --search: Hold reads "in-hold" here, while the option
// takes "hold".
const char* SearchName(Search search) {
  switch (search) {
    case Search::Lashed:
      return "lashed";
    case Search::Unlashed:
      return "unlashed";
    case Search::Hold:
      return "in-hold";
  }
  return "";
}

// The options a search reads; any other weight option given is refused.
std::vector<std::string> OptionsOf(Search search) {
  if (search == Search::Hold) return {"--short-weight", "--long-weight"};
  return {"--target", "--max", "--min"};
}

// Goes by the options actually typed, not by their values, so even an unused option given as 0 is
// refused. For example, --max with the hold search is answered with the list "--short-weight,
// --long-weight".
void CheckOptionsUsed(const OptimiseOptions& o) {
  const std::vector<std::string> used = OptionsOf(o.search);
  std::string list;
  for (const std::string& u : used) list += (list.empty() ? "" : ", ") + u;
  for (const std::string& given : o.given) {
    if (std::find(used.begin(), used.end(), given) == used.end()) {
      throw InputError(given, std::string("the ") + SearchName(o.search) +
                                  " search does not use it (it uses " + list + ")");
    }
  }
}

// A lashed or unlashed search judges a deck stack, the in-hold search a
// hold stack.
void CheckBayKind(const OptimiseOptions& o, int bay) {
  const SQmBayInfo& info = theShip().Bay(bay).GetInfo();
  const bool onDeck = info.bOnDeck != 0;
  if (o.search == Search::Hold && onDeck) {
    throw InputError("--search", "the in-hold search needs a hold bay; bay " + info.szBayName +
                                     " is a deck bay (use --search lashed or unlashed)");
  }
  if (o.search != Search::Hold && !onDeck) {
    throw InputError("--search", std::string("the ") + SearchName(o.search) +
                                     " search needs a deck bay; bay " + info.szBayName +
                                     " is a hold bay (use --search hold)");
  }
}

// Entry t is the weight of tier index t. The values are copies, so a list taken before the search
// keeps the old weights.
std::vector<double> Weights(int bay, int row) {
  std::vector<double> weights;
  const CTavoEntRow& entity = theShip().Bay(bay).Row(row);
  for (std::size_t t = 0; t < entity.TierCount(); ++t) {
    weights.push_back(entity.Tier(static_cast<std::int64_t>(t)).GetInfo().dWeight);
  }
  return weights;
}

void PrintRaw(const Warning& m) {
  std::cout << "library message (" << m.place.Describe() << "):\n";
  std::string line;
  // The added newline ends the last line, which would otherwise never be printed: "a\nb" gives two
  // indented lines.
  for (const char ch : m.raw + "\n") {
    if (ch != '\n') {
      line += ch;
      continue;
    }
    std::cout << "    " << line << "\n";
    line.clear();
  }
}

// What the library's weight report says beyond the weights: its verdict
// and the height of the stack's centre of gravity.
struct WeightReport {
  // Set by the "Total weight - " line alone; it tells the report apart from the library's other
  // messages.
  bool found = false;
  std::string verdict;
  std::optional<double> coz;  // m above the base line
};

// Reads line by line and ignores lines it does not know. When a line occurs twice, the last one
// wins.
WeightReport ParseWeightReport(const std::string& raw) {
  WeightReport report;
  std::istringstream in(raw);
  std::string line;
  while (std::getline(in, line)) {
    if (line == "PASS" || line == "FAIL") report.verdict = line;
    if (line.rfind("Total weight - ", 0) == 0) report.found = true;
    if (line.rfind("CoZ - ", 0) == 0) {
      char* end = nullptr;
      // The prefix is 6 characters long, so "CoZ - 12.5" is parsed from "12.5". If no number
      // follows, end stays at the start and coz remains unset.
      const double v = std::strtod(line.c_str() + 6, &end);
      if (end != line.c_str() + 6 && std::isfinite(v)) report.coz = v;
    }
  }
  return report;
}

}  // namespace

int RunOptimise(const OptimiseOptions& o) {
  // Comes before the weight check, so a wrong option is named before a missing one is reported.
  CheckOptionsUsed(o);
  CheckWeights(o);
  const ShipInput input = ReadShipInput(o.shipFile, o.baplieFile);
  const ShipDesc& ship = input.ship;
  CheckMotion(ship, o.allowZeroMotion);
  Session session;
  BuildModel(ship, session);
  PrintWarnings(StowageWarnings(ship));
  if (input.plan) PrintPlanWarnings(*input.plan);
  PrintWarnings(session.TakeWarnings());
  const int bay = FindBay(o.bay, "--bay");
  const int row = FindRow(bay, o.row);
  CheckBayKind(o, bay);
  const CTavoEntRow& entity = theShip().Bay(bay).Row(row);
  std::string label = ToUtf8(entity.GetInfo().strRowLabel);
  // Drops one trailing dot: "04." is shown as "04".
  if (!label.empty() && label.back() == '.') label.pop_back();

  Place place;
  place.bay = bay;
  place.bayName = theShip().Bay(bay).GetInfo().szBayName;
  place.row = row;
  session.SetPlace(place);

  Provenance run = RunProvenance(input.inputs);
  run.ruleEdition = ship.ruleEdition;
  for (const std::string& line : run.Lines()) std::cout << line << "\n";
  std::cout << "Bay " << place.bayName << ", stack " << label << " (row index " << row
            << "): " << SearchName(o.search) << " weight search";
  if (o.search == Search::Hold) {
    std::cout << " (uses --short-weight, --long-weight): containers shorter than 7 m "
              << Fixed(o.shortWeight, 2) << " t, longer than 10 m " << Fixed(o.longWeight, 2) << " t\n";
  } else {
    std::cout << " (uses --target, --max, --min): target " << Fixed(o.target, 2) << " t, container weights "
              << Fixed(o.minWeight, 2) << " to " << Fixed(o.maxWeight, 2) << " t\n";
  }
  // Must be read before the search, which overwrites these weights in the model.
  const std::vector<double> before = Weights(bay, row);
  const int found = session.Call([&] {
    switch (o.search) {
      case Search::Lashed:
        // The maximum goes before the minimum. All three weights are doubles, so a swap would
        // compile unnoticed.
        return TavoOptStack::FindOptimumWeightForLashedCondtion(bay, row, o.target, o.maxWeight, o.minWeight);
      case Search::Unlashed:
        return TavoOptStack::FindOptimumWeightForUnLashedCondtion(bay, row, o.target, o.maxWeight,
                                                                  o.minWeight);
      case Search::Hold:
        return TavoOptStack::FindOptimumWeightForInHoldCondtion(bay, row, o.shortWeight, o.longWeight);
    }
    // Reached only by a value outside the enumeration; 0 then counts as a search without a result.
    return 0;
  });
  // The weight report becomes the table below; other messages are shown as
  // they are. --verbose shows the report's raw text as well.
  WeightReport report;
  for (const Warning& m : session.TakeWarnings()) {
    const WeightReport parsed = ParseWeightReport(m.raw);
    if (parsed.found) report = parsed;
    if (o.verbose) {
      PrintRaw(m);
    } else if (!parsed.found) {
      std::cout << "library message: " << m.text << "\n";
    }
  }
  // Only 1 counts as a result. Anything else ends here, before the table and the evaluation.
  if (found != 1) {
    std::cout << "The search stopped without a result: no weights to show.\n";
    FlushStandardOutput();
    return kExitFail;
  }
  const std::vector<double> after = Weights(bay, row);

  std::printf("  %-7s %-14s %9s %9s\n", "tier", "type", "before t", "after t");
  double totalBefore = 0.0;
  double totalAfter = 0.0;
  // Counts down from the highest tier index without the unsigned index wrapping: 3 tiers give 2,
  // 1, 0.
  for (std::size_t t = after.size(); t-- > 0;) {
    const SQmTierInfo& tier = entity.Tier(static_cast<std::int64_t>(t)).GetInfo();
    std::printf("  %-7s %-14s %9.2f %9.2f\n", ToUtf8(tier.strTierLabel).c_str(),
                after[t] > 0.0 || before[t] > 0.0 ? ToUtf8(tier.strContainerName).c_str() : "(empty)",
                before[t], after[t]);
    totalBefore += before[t];
    totalAfter += after[t];
  }
  std::printf("  %-7s %-14s %9.2f %9.2f\n", "total", "", totalBefore, totalAfter);
  std::fflush(stdout);
  if (report.coz) {
    std::cout << "  centre of gravity of the stack " << Fixed(*report.coz, 2) << " m above the base line\n";
  }
  if (!report.verdict.empty()) std::cout << "  the search's own verdict: " << report.verdict << "\n";
  if (o.search != Search::Hold) {
    // The weights are whole half tonnes: compared to the hundredth.
    if (totalAfter + 0.005 < o.target) {
      std::cout << "The search reached " << Fixed(totalAfter, 1) << " t of the " << Fixed(o.target, 1)
                << " t asked.\n";
    } else {
      std::cout << "The search reached the " << Fixed(o.target, 1) << " t asked.\n";
    }
  } else {
    std::cout << "The search completed.\n";
  }
  std::cout.flush();

  // The verdict on the weights found: the whole bay evaluated anew.
  ShipResult result = EvaluateModel(session, {bay}, &ship);
  if (input.plan) AttachPlan(result, *input.plan);
  const BayResult& evaluated = result.bays.front();
  const StackResult& stack = evaluated.stacks[static_cast<std::size_t>(row)];
  // Null when no tier governs, which is reported as an empty stack below.
  const TierResult* tier = stack.GoverningTier();
  std::cout << "Stack " << stack.label << " with these weights: ";
  if (!evaluated.evaluated) {
    std::cout << "NOT EVALUATED\n";
  } else if (!tier) {
    std::cout << "empty\n";
  } else {
    const ItemValue* item = tier->Governing();
    std::cout << "utilisation " << Fixed(stack.utilisation, 3) << " ("
              << (tier->basis == Basis::Unlashed ? "" : std::string(BasisName(tier->basis)) + " ")
              << item->item << ", " << item->caseName << ", tier " << tier->label
              << "): " << StackVerdict(stack, evaluated.evaluated) << "\n";
  }
  // Containers of the plan left out of the model: the weights found are
  // not those of the ship as planned.
  const bool complete = !input.plan || input.plan->Complete();
  // An incomplete plan also makes the exit status a failure, even where the stack itself passes.
  if (!complete) {
    std::cout << "\n";
    WritePlanSummary(*input.plan, std::cout);
    std::cout << "Verdict: INCOMPLETE ("
              << (input.plan->notEvaluated.empty() ? "the plan may not list every container on board"
                                                   : "containers of the plan are not evaluated")
              << ")\n";
  }
  if (evaluated.noMotion) std::cout << "NO SHIP MOTION was applied in bay " << evaluated.name << "\n";
  // Throws when the output could not be written, so a lost report does not end with a passing
  // status.
  FlushStandardOutput();
  PrintWarnings(evaluated.warnings);
  // Looks at the searched stack alone: a failure in another stack of the bay does not change the
  // status.
  const bool pass = evaluated.evaluated && !stack.fail && complete;
  return pass ? kExitOk : kExitFail;
}

}  // namespace tavo_calc
