#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cstdio>
#include <iostream>

#include "CommandSupport.h"
#include "Commands.h"
#include "ExitCodes.h"
#include "ModelBuilder.h"
#include "Names.h"
#include "Reports.h"
#include "ShipParser.h"
#include "StowagePlan.h"

namespace tavo_calc {

namespace {

void CheckWeights(const OptimiseOptions& o) {
  auto positive = [](double v, const char* option) {
    if (!(v > 0.0)) throw InputError(option, "must be greater than 0 t");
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
  if (o.minWeight > o.maxWeight) throw InputError("--min", "must not exceed --max");
}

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

std::vector<double> Weights(int bay, int row) {
  std::vector<double> weights;
  const CTavoEntRow& entity = theShip().Bay(bay).Row(row);
  for (std::size_t t = 0; t < entity.TierCount(); ++t) {
    weights.push_back(entity.Tier(static_cast<std::int64_t>(t)).GetInfo().dWeight);
  }
  return weights;
}

void PrintMessages(const std::vector<Warning>& messages) {
  for (const Warning& m : messages) {
    std::cout << "library message (" << m.place.Describe() << "):\n";
    std::string line;
    for (const char ch : m.raw + "\n") {
      if (ch != '\n') {
        line += ch;
        continue;
      }
      std::cout << "    " << line << "\n";
      line.clear();
    }
  }
}

}  // namespace

int RunOptimise(const OptimiseOptions& o) {
  CheckWeights(o);
  const ShipInput input = ReadShipInput(o.shipFile, o.baplieFile);
  const ShipDesc& ship = input.ship;
  Session session;
  BuildModel(ship, session);
  if (input.plan) PrintPlanWarnings(*input.plan);
  PrintWarnings(session.TakeWarnings());
  const int bay = FindBay(o.bay, "--bay");
  const int row = FindRow(bay, o.row);
  const CTavoEntRow& entity = theShip().Bay(bay).Row(row);
  std::string label = ToUtf8(entity.GetInfo().strRowLabel);
  if (!label.empty() && label.back() == '.') label.pop_back();

  Place place;
  place.bay = bay;
  place.bayName = theShip().Bay(bay).GetInfo().szBayName;
  place.row = row;
  session.SetPlace(place);

  std::cout << "Bay " << place.bayName << ", stack " << label << " (row index " << row
            << "): " << SearchName(o.search) << " weight search";
  if (o.search == Search::Hold) {
    std::cout << ", short containers " << Fixed(o.shortWeight, 2) << " t, long containers "
              << Fixed(o.longWeight, 2) << " t\n";
  } else {
    std::cout << ", target " << Fixed(o.target, 2) << " t, container weights " << Fixed(o.minWeight, 2)
              << " to " << Fixed(o.maxWeight, 2) << " t\n";
  }
  const std::vector<double> before = Weights(bay, row);
  const int found = session.Call([&] {
    switch (o.search) {
      case Search::Lashed:
        return TavoOptStack::FindOptimumWeightForLashedCondtion(bay, row, o.target, o.maxWeight, o.minWeight);
      case Search::Unlashed:
        return TavoOptStack::FindOptimumWeightForUnLashedCondtion(bay, row, o.target, o.maxWeight,
                                                                  o.minWeight);
      case Search::Hold:
        return TavoOptStack::FindOptimumWeightForInHoldCondtion(bay, row, o.shortWeight, o.longWeight);
    }
    return 0;
  });
  PrintMessages(session.TakeWarnings());
  const std::vector<double> after = Weights(bay, row);

  std::printf("  %-7s %-14s %9s %9s\n", "tier", "type", "before t", "after t");
  double totalBefore = 0.0;
  double totalAfter = 0.0;
  for (std::size_t t = after.size(); t-- > 0;) {
    const SQmTierInfo& tier = entity.Tier(static_cast<std::int64_t>(t)).GetInfo();
    std::printf("  %-7s %-14s %9.2f %9.2f\n", ToUtf8(tier.strTierLabel).c_str(),
                after[t] > 0.0 || before[t] > 0.0 ? ToUtf8(tier.strContainerName).c_str() : "(empty)",
                before[t], after[t]);
    totalBefore += before[t];
    totalAfter += after[t];
  }
  std::printf("  %-7s %-14s %9.2f %9.2f\n", "total", "", totalBefore, totalAfter);
  std::cout << (found == 1 ? "The search completed." : "The search stopped without a result.") << "\n";
  std::cout.flush();

  // The verdict on the weights found: the whole bay evaluated anew.
  ShipResult result = EvaluateModel(session, {bay}, &ship);
  if (input.plan) AttachPlan(result, *input.plan);
  const BayResult& evaluated = result.bays.front();
  const StackResult& stack = evaluated.stacks[static_cast<std::size_t>(row)];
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
              << "): " << StackVerdict(evaluated, stack) << "\n";
  }
  // Containers of the plan left out of the model: the weights found are
  // not those of the ship as planned.
  const bool complete = !input.plan || input.plan->Complete();
  if (!complete) {
    std::cout << "\n";
    WritePlanSummary(*input.plan, std::cout);
    std::cout << "Verdict: INCOMPLETE (containers of the plan are not evaluated)\n";
  }
  std::cout.flush();
  PrintWarnings(evaluated.warnings);
  const bool pass = evaluated.evaluated && !stack.fail && complete;
  return found == 1 && pass ? kExitOk : kExitFail;
}

}  // namespace tavo_calc
