#include "Commands.h"

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cstdio>
#include <iostream>

#include "CommandSupport.h"
#include "DemoShip.h"
#include "ExitCodes.h"
#include "ModelBuilder.h"
#include "Names.h"
#include "Output.h"
#include "Reports.h"
#include "ShipParser.h"
#include "StowagePlan.h"

namespace tavo_calc {

namespace {

constexpr const char* kDemoPicture = "tavo-calc-demo.svg";

// Writes the report files and prints the tables; the files are all made
// before any is written, so that an error leaves none behind.
int Report(const ShipResult& result, const ReportOptions& options, const std::vector<Warning>& warnings) {
  std::vector<std::pair<std::string, std::string>> files;
  if (!options.jsonFile.empty()) files.emplace_back(options.jsonFile, JsonReport(result));
  if (!options.csvFile.empty()) files.emplace_back(options.csvFile, CsvReport(result));
  if (!options.svgFile.empty()) files.emplace_back(options.svgFile, SvgReport(result));
  for (const auto& [path, text] : files) WriteTextFile(path, text);
  WriteTables(result, options.detail, std::cout);
  std::cout.flush();
  if (result.plan) PrintPlanWarnings(*result.plan);
  PrintWarnings(warnings);
  for (const BayResult& bay : result.bays) PrintWarnings(bay.warnings);
  return result.AnyFailure() ? kExitFail : kExitOk;
}

int EvaluateDescription(const ShipDesc& ship, const ReportOptions& options,
                        const std::optional<PlanSummary>& plan = std::nullopt) {
  Session session;
  BuildModel(ship, session);
  const std::vector<Warning> warnings = session.TakeWarnings();
  ShipResult result = EvaluateModel(session, SelectBays(options.bays), &ship);
  if (plan) AttachPlan(result, *plan);
  return Report(result, options, warnings);
}

}  // namespace

int RunEvaluate(const std::string& shipFile, const std::string& baplieFile, const ReportOptions& options) {
  const ShipInput input = ReadShipInput(shipFile, baplieFile);
  return EvaluateDescription(input.ship, options, input.plan);
}

int RunDemo(ReportOptions options) {
  if (options.svgFile.empty()) options.svgFile = kDemoPicture;
  std::cout << "Demo: the example ship " << DemoShipSource() << ", compiled into tavo-calc.\n\n";
  const int status = EvaluateDescription(ParseShip(DemoShipText(), DemoShipSource()), options);
  std::cout << "\nThe picture of the bays, seen from aft: " << options.svgFile << "\n";
  return status;
}

int RunCheck(const std::string& shipFile, const std::string& baplieFile) {
  const ShipInput input = ReadShipInput(shipFile, baplieFile, true);
  const ShipDesc& ship = input.ship;
  Session session;
  BuildModel(ship, session);
  PrintWarnings(session.TakeWarnings());
  std::size_t stacks = 0;
  std::size_t containers = 0;
  double weight = 0.0;
  for (const BayDesc& bay : ship.bays) {
    stacks += bay.stacks.size();
    for (const StackDesc& stack : bay.stacks) {
      for (const TierDesc& tier : stack.tiers) {
        containers += tier.weight > 0.0 ? 1 : 0;
        weight += tier.weight;
      }
    }
  }
  if (input.profile && !input.plan) {
    std::cout << shipFile << ": valid vessel profile; " << ship.bays.size() << " bays, " << stacks
              << " stacks, " << input.profilePositions << " positions\n";
    return kExitOk;
  }
  std::cout << shipFile << ": valid; " << ship.bays.size() << " bays, " << stacks << " stacks, " << containers
            << " containers, " << Fixed(weight, 1) << " t\n";
  if (input.plan) {
    WritePlanSummary(*input.plan, std::cout);
    // Evaluating this plan cannot pass: say so here already.
    if (!input.plan->Complete()) std::cout << "INCOMPLETE: containers of the plan would not be evaluated\n";
    std::cout.flush();
    PrintPlanWarnings(*input.plan);
    if (!input.plan->Complete()) return kExitFail;
  }
  return kExitOk;
}

int RunSave(const std::string& shipFile, const std::string& baplieFile, const std::string& archiveFile) {
  const ShipInput input = ReadShipInput(shipFile, baplieFile);
  const ShipDesc& ship = input.ship;
  if (input.plan && !input.plan->Complete()) {
    // The archive would hold the ship without them, and evaluate as if the
    // plan were whole.
    WritePlanSummary(*input.plan, std::cout);
    std::cout.flush();
    PrintPlanWarnings(*input.plan);
    std::cerr << "tavo-calc: error: " << archiveFile << ": not written: " << input.plan->notEvaluated.size()
              << " containers of the plan are not evaluated (listed above), and an archive of the ship "
                 "without them would evaluate as a whole ship\n";
    return kExitFail;
  }
  Session session;
  BuildModel(ship, session);
  if (input.plan) PrintPlanWarnings(*input.plan);
  PrintWarnings(session.TakeWarnings());
  const std::string temporary = archiveFile + ".part";
  try {
    CFileArchive archive(temporary, CFileArchive::Mode::Store);
    session.Call([&] { TavoInterface::Ship::Write(&archive); });
    archive.Flush();
  } catch (const LibraryError&) {
    std::remove(temporary.c_str());
    throw;
  } catch (const std::exception& e) {
    std::remove(temporary.c_str());
    throw OutputError(archiveFile + ": " + e.what());
  }
  if (std::rename(temporary.c_str(), archiveFile.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw OutputError(archiveFile + ": cannot write the file");
  }
  std::cout << archiveFile << ": " << ship.bays.size()
            << " bays written in the library's archive format, version "
            << IProductInfo::Instance()->GetCurrentFileVersion() << "\n";
  return kExitOk;
}

int RunLoad(const std::string& archiveFile, int fileVersion, const ReportOptions& options) {
  Session session;
  session.Call([] { ResetAll(); });
  try {
    CFileArchive archive(archiveFile, CFileArchive::Mode::Load);
    IProductInfo::Instance()->SetLoadingFileVersion(fileVersion);
    session.Call([&] { TavoInterface::Ship::Read(&archive); });
  } catch (const LibraryError&) {
    throw;
  } catch (const std::exception& e) {
    throw InputError(archiveFile, e.what());
  }
  if (theShip().BayCount() == 0) {
    throw InputError(archiveFile, "the archive holds no bay (not an archive of version " +
                                      std::to_string(fileVersion) + "? see --file-version)");
  }
  // The stiffnesses are derived data: derive them from the stored rods.
  for (std::size_t b = 0; b < theShip().BayCount(); ++b) {
    Place place;
    place.bay = static_cast<int>(b);
    place.bayName = theShip().Bay(place.bay).GetInfo().szBayName;
    session.SetPlace(place);
    session.Call([&] { ApplyLashing(place.bay); });
  }
  session.SetPlace(Place{});
  const std::vector<Warning> warnings = session.TakeWarnings();
  return Report(EvaluateModel(session, SelectBays(options.bays), nullptr), options, warnings);
}

int RunCatalogue() {
  std::cout << "Container types (\"type\"): index, name, width x length x height mm, racking constants\n";
  for (std::size_t i = 0; i < ContainerTypeTable.size(); ++i) {
    const SQmContainerType& t = ContainerTypeTable[i];
    std::printf("  %2zu  %-14s %5.0f x %5.0f x %4.0f  %4.1f %4.1f\n", i, ToUtf8(t.shortName).c_str(), t.width,
                t.length, t.height, t.rackingStiffness1, t.rackingStiffness2);
  }
  std::printf("Lashing equipment (\"kind\"): index, name, diameter mm, E kN/mm2\n");
  for (std::size_t i = 0; i < LashEquipTable.size(); ++i) {
    const SQmLashEquipType& e = LashEquipTable[i];
    std::printf("  %2zu  %-28s %5.1f %6.1f\n", i, ToUtf8(e.name).c_str(), e.diameter, e.er);
  }
  auto list = [](const char* title, const NameList& names) {
    std::printf("%s\n", title);
    for (std::size_t i = 0; i < names.names.size(); ++i)
      std::printf("  %2zu  \"%s\"\n", i, names.names[i].c_str());
  };
  list("Service routes (\"service_route\"):", ServiceRouteNames());
  list("Wind ratios (\"wind\"):", WindRatioNames());
  list("Rule editions (\"rule_edition\"):", RuleEditionNames());
  std::fflush(stdout);
  return kExitOk;
}

int Guarded(const std::function<int()>& command) {
  try {
    return command();
  } catch (const InputError& e) {
    std::cerr << "tavo-calc: error: " << e.what() << "\n";
    return kExitBadInput;
  } catch (const OutputError& e) {
    std::cerr << "tavo-calc: error: " << e.what() << "\n";
    return kExitBadInput;
  } catch (const LibraryError& e) {
    std::cerr << "tavo-calc: library error: " << e.what() << "\n";
    return kExitLibraryError;
  } catch (const std::exception& e) {
    std::cerr << "tavo-calc: library error: " << e.what() << "\n";
    return kExitLibraryError;
  }
}

}  // namespace tavo_calc
