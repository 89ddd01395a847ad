// tavo-calc: evaluates the container securing of ship bays described in a
// JSON file (docs/ship-format.md) with the TavoCalcAPI library.
#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "Commands.h"
#include "ExitCodes.h"

namespace {

using tavo_calc::ReportOptions;

void AddReportOptions(CLI::App& command, ReportOptions& options, bool baySelection) {
  command.add_flag("--detail", options.detail,
                   "add per stack the table of every tier: forces, ratios and governing load cases");
  command.add_option("--json", options.jsonFile, "write every result record to this JSON file");
  command.add_option("--csv", options.csvFile, "write one line per tier and item to this CSV file");
  command.add_option("--svg", options.svgFile, "draw each bay as seen from aft into this SVG file");
  if (baySelection) {
    command.add_option("--bay", options.bays,
                       "evaluate only this bay (its name, or its index from 0); repeatable");
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "tavo-calc evaluates the securing of containers stowed on a container ship: per bay and stack the "
      "forces "
      "and utilisations of the rule edition's load cases, from a ship description file (see "
      "docs/ship-format.md), or from a vessel profile and a BAPLIE stowage plan (docs/baplie.md).\n\nExit "
      "status: 0 every position passes, 1 a position fails its allowables (or a bay was refused, or a "
      "container of the plan is not evaluated), 2 bad input, 3 a library error.",
      "tavo-calc"};
  app.require_subcommand(1);
  app.fallthrough(false);

  std::function<int()> run;

  ReportOptions evaluateOptions;
  std::string shipFile;
  std::string baplieFile;
  const char* shipHelp = "ship description, or vessel profile with --baplie (JSON)";
  const char* baplieHelp =
      "stowage plan (UN/EDIFACT BAPLIE 2.x or 3.x) whose containers stand on the vessel profile";
  CLI::App* evaluate = app.add_subcommand(
      "evaluate",
      "evaluate the bays of a ship description file (or of a vessel profile with a stowage plan) "
      "and print a table per bay");
  evaluate->add_option("ship", shipFile, shipHelp)->required();
  evaluate->add_option("--baplie", baplieFile, baplieHelp);
  AddReportOptions(*evaluate, evaluateOptions, true);
  evaluate->callback(
      [&] { run = [&] { return tavo_calc::RunEvaluate(shipFile, baplieFile, evaluateOptions); }; });

  CLI::App* check = app.add_subcommand(
      "check",
      "check a ship description file, a vessel profile, or a profile with a plan, without evaluating");
  check->add_option("ship", shipFile, shipHelp)->required();
  check->add_option("--baplie", baplieFile, baplieHelp);
  check->callback([&] { run = [&] { return tavo_calc::RunCheck(shipFile, baplieFile); }; });

  ReportOptions demoOptions;
  CLI::App* demo = app.add_subcommand(
      "demo",
      "evaluate the example ship built into the tool: print the tables and write the picture "
      "(tavo-calc-demo.svg unless --svg names another file)");
  AddReportOptions(*demo, demoOptions, false);
  demo->callback([&] { run = [&] { return tavo_calc::RunDemo(demoOptions); }; });

  tavo_calc::OptimiseOptions optimiseOptions;
  const std::map<std::string, tavo_calc::Search> searches = {{"lashed", tavo_calc::Search::Lashed},
                                                             {"unlashed", tavo_calc::Search::Unlashed},
                                                             {"hold", tavo_calc::Search::Hold}};
  std::string search;
  CLI::App* optimise = app.add_subcommand(
      "optimise",
      "search the heaviest admissible container weights of one stack and print them with the verdict");
  optimise->alias("optimize");
  optimise->add_option("ship", optimiseOptions.shipFile, shipHelp)->required();
  optimise->add_option("--baplie", optimiseOptions.baplieFile, baplieHelp);
  optimise->add_option("--bay", optimiseOptions.bay, "the bay: its name, or its index from 0")->required();
  optimise->add_option("--row", optimiseOptions.row, "the stack: its label (e.g. 05), or its row index")
      ->required();
  optimise
      ->add_option("--search", search,
                   "lashed: a lashed deck stack; unlashed: an unlashed stack; hold: a hold stack")
      ->required()
      ->check(CLI::IsMember({"lashed", "unlashed", "hold"}));
  optimise->add_option("--target", optimiseOptions.target, "lashed/unlashed: target stack weight, t");
  optimise->add_option("--max", optimiseOptions.maxWeight, "lashed/unlashed: heaviest container, t");
  optimise->add_option("--min", optimiseOptions.minWeight, "lashed/unlashed: lightest container, t");
  optimise->add_option("--short-weight", optimiseOptions.shortWeight,
                       "hold: weight of containers below 7 m, t");
  optimise->add_option("--long-weight", optimiseOptions.longWeight,
                       "hold: weight of containers above 10 m, t");
  optimise->callback([&] {
    optimiseOptions.search = searches.at(search);
    run = [&] { return tavo_calc::RunOptimise(optimiseOptions); };
  });

  std::string archiveFile;
  CLI::App* save = app.add_subcommand("save", "write a ship description into the library's archive format");
  save->add_option("ship", shipFile, shipHelp)->required();
  save->add_option("archive", archiveFile, "archive file to write")->required();
  save->add_option("--baplie", baplieFile, baplieHelp);
  save->callback([&] { run = [&] { return tavo_calc::RunSave(shipFile, baplieFile, archiveFile); }; });

  ReportOptions loadOptions;
  int fileVersion = 14;
  CLI::App* load = app.add_subcommand(
      "load", "read a ship from the library's archive format and evaluate it like evaluate");
  load->add_option("archive", archiveFile, "archive file to read")->required();
  load->add_option("--file-version", fileVersion, "format version of the archive (8 to 14)")
      ->capture_default_str()
      ->check(CLI::Range(8, 14));
  AddReportOptions(*load, loadOptions, true);
  load->callback([&] { run = [&] { return tavo_calc::RunLoad(archiveFile, fileVersion, loadOptions); }; });

  CLI::App* catalogue = app.add_subcommand(
      "catalogue",
      "list the names a description file may use: container types, lashing equipment, service "
      "routes, wind ratios, rule editions");
  catalogue->alias("catalog");
  catalogue->callback([&] { run = [] { return tavo_calc::RunCatalogue(); }; });

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int status = app.exit(e);
    return status == 0 ? tavo_calc::kExitOk : tavo_calc::kExitBadInput;
  }
  return tavo_calc::Guarded(run);
}
