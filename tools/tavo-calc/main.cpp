// tavo-calc: evaluates the container securing of ship bays described in a
// JSON file (docs/ship-format.md) with the TavoCalcAPI library.
#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "CommandSupport.h"
#include "Commands.h"
#include "ExitCodes.h"

namespace {

using tavo_calc::ReportOptions;

// One wording for the --allow-zero-motion flag of evaluate, load, check, optimise and diff, so
// that their help texts agree.
constexpr const char* kZeroMotionHelp =
    "evaluate bays on the service route \"User-Defined\", for which no ship motion is applied (the "
    "reports say so); refused without this option";

// Binds the options shared by evaluate, demo and load to the fields of options. CLI11 keeps
// references and fills them in during the parse, so the ReportOptions must outlive the parse; main
// keeps one per command. Whatever the user leaves out keeps the value the struct started with.
void AddReportOptions(CLI::App& command, ReportOptions& options, bool baySelection) {
  command.add_flag("--detail", options.detail,
                   "add per stack the table of every tier: forces, ratios and governing load cases");
  command.add_option("--json", options.jsonFile, "write every result record to this JSON file");
  command.add_option(
      "--summary-json", options.summaryJsonFile,
      "write the verdicts and the figures of every bay and stack, without the per-tier records, "
      "to this JSON file");
  command.add_option("--csv", options.csvFile, "write one line per tier and item to this CSV file");
  command.add_option("--svg", options.svgFile, "draw each bay as seen from aft into this SVG file");
  command.add_option(
      "--html", options.htmlFile,
      "write the report for a chief officer and an auditor: one self-contained HTML page with the "
      "whole-ship verdict, the ship in profile and every bay's picture, table and detail");
  command.add_option("--pdf", options.pdfFile,
                     "print that report to this PDF file (A4 landscape, the summary and a page per bay) "
                     "through a headless Chromium (chromium on PATH, or TAVO_CHROMIUM)");
  // capture_default_str reads options.threads at this moment for the help text, so a default has
  // to be in place before this call. The check lets 0 through and turns a negative number into a
  // parse error.
  command
      .add_option("--threads", options.threads,
                  "evaluate the bays on up to N threads at once (0: every core); the results do not depend "
                  "on it")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  // Without baySelection these two options do not exist for the command, so giving them to demo is
  // a parse error rather than silently ignored.
  if (baySelection) {
    command.add_option("--bay", options.bays,
                       "evaluate only this bay (its name, or its index from 0); repeatable");
    command.add_flag("--allow-zero-motion", options.allowZeroMotion, kZeroMotionHelp);
  }
}

}  // namespace

// Works in two steps. First each subcommand is declared, with a callback that only stores its work
// in run; then the command line is parsed, and the stored work is called through Guarded. The work
// thus starts only once the whole command line has been accepted, and its errors do not pass
// through the handler for parse errors. The lambdas hold references to the locals of main, which
// live until Guarded returns.
int main(int argc, char** argv) {
  CLI::App app{
      "tavo-calc evaluates the securing of containers stowed on a container ship: per bay and stack the "
      "forces "
      "and utilisations of the rule edition's load cases, from a ship description file (see "
      "docs/ship-format.md), or from a vessel profile and a BAPLIE stowage plan (docs/baplie.md).\n\nExit "
      "status: 0 every position passes, 1 a position fails its allowables (or a bay was refused, or a "
      "container of the plan is not evaluated, or nothing loaded was evaluated), 2 bad input or an output "
      "that cannot be written, 3 a library error. An output named - goes to standard output.",
      "tavo-calc"};
  app.set_version_flag("--version", tavo_calc::VersionText(),
                       "print the versions of tavo-calc and the library");
  // Exactly one subcommand must be given. This also ensures that run is set when the parse
  // succeeds, since every subcommand's callback assigns it.
  app.require_subcommand(1);
  // An option unknown to a subcommand is not passed up to the main command: --version works before
  // a subcommand's name, not after it.
  app.fallthrough(false);

  // Filled in by the callback of the chosen subcommand; the int it returns is handed on by
  // Guarded.
  std::function<int()> run;

  ReportOptions evaluateOptions;
  // Shared by evaluate, check and save, which is possible because only one subcommand runs per
  // call.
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
  // The outer lambda runs at the end of the parse, the inner one after it; both see the values the
  // parse has stored.
  evaluate->callback(
      [&] { run = [&] { return tavo_calc::RunEvaluate(shipFile, baplieFile, evaluateOptions); }; });

  CLI::App* check = app.add_subcommand(
      "check",
      "check a ship description file, a vessel profile, or a profile with a plan, without evaluating");
  check->add_option("ship", shipFile, shipHelp)->required();
  check->add_option("--baplie", baplieFile, baplieHelp);
  bool checkZeroMotion = false;
  check->add_flag("--allow-zero-motion", checkZeroMotion, kZeroMotionHelp);
  check->callback([&] { run = [&] { return tavo_calc::RunCheck(shipFile, baplieFile, checkZeroMotion); }; });

  ReportOptions demoOptions;
  CLI::App* demo = app.add_subcommand(
      "demo",
      "evaluate the example ship built into the tool: print the tables and write the picture "
      "(tavo-calc-demo.svg unless --svg names another file)");
  AddReportOptions(*demo, demoOptions, false);
  demo->callback([&] { run = [&] { return tavo_calc::RunDemo(demoOptions); }; });

  tavo_calc::OptimiseOptions optimiseOptions;
  // The keys must match the names in the IsMember check of --search below. A name accepted there
  // but missing here would make searches.at throw out of the parse as something other than a
  // ParseError.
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
                   "lashed: a lashed deck stack; unlashed: an unlashed deck stack (both use --target, --max, "
                   "--min); hold: a hold stack (uses --short-weight, --long-weight)")
      ->required()
      ->check(CLI::IsMember({"lashed", "unlashed", "hold"}));
  // Kept as pointers so that the callback can ask which of them were on the command line; the
  // values alone cannot tell a default from the same number typed by the user.
  std::vector<CLI::Option*> weightOptions = {
      optimise->add_option("--target", optimiseOptions.target,
                           "used by the lashed and unlashed searches: target stack weight, t"),
      optimise->add_option("--max", optimiseOptions.maxWeight,
                           "used by the lashed and unlashed searches: heaviest container, t"),
      optimise->add_option("--min", optimiseOptions.minWeight,
                           "used by the lashed and unlashed searches: lightest container, t"),
      optimise->add_option("--short-weight", optimiseOptions.shortWeight,
                           "used by the hold search: weight of containers shorter than 7 m, t"),
      optimise->add_option("--long-weight", optimiseOptions.longWeight,
                           "used by the hold search: weight of containers longer than 10 m, t")};
  optimise->add_flag("--verbose", optimiseOptions.verbose, "show the library's messages as they are");
  optimise->add_flag("--allow-zero-motion", optimiseOptions.allowZeroMotion, kZeroMotionHelp);
  // Runs after the required options and the IsMember check have passed, so search holds one of the
  // map's keys. With --target 90 --max 30, given becomes "--target", "--max": the order is that of
  // weightOptions, not of the command line.
  optimise->callback([&] {
    optimiseOptions.search = searches.at(search);
    for (const CLI::Option* option : weightOptions) {
      if (option->count() > 0) optimiseOptions.given.push_back(option->get_name());
    }
    run = [&] { return tavo_calc::RunOptimise(optimiseOptions); };
  });

  std::string archiveFile;
  CLI::App* save = app.add_subcommand("save", "write a ship description into the library's archive format");
  save->add_option("ship", shipFile, shipHelp)->required();
  save->add_option("archive", archiveFile, "archive file to write")->required();
  save->add_option("--baplie", baplieFile, baplieHelp);
  save->callback([&] { run = [&] { return tavo_calc::RunSave(shipFile, baplieFile, archiveFile); }; });

  ReportOptions loadOptions;
  // Set before the option is added, because capture_default_str shows it in the help. Both ends of
  // the range below, 8 and 14, are accepted.
  int fileVersion = 14;
  CLI::App* load = app.add_subcommand(
      "load", "read a ship from the library's archive format and evaluate it like evaluate");
  load->add_option("archive", archiveFile, "archive file to read")->required();
  load->add_option("--file-version", fileVersion, "format version of the archive (8 to 14)")
      ->capture_default_str()
      ->check(CLI::Range(8, 14));
  AddReportOptions(*load, loadOptions, true);
  load->callback([&] { run = [&] { return tavo_calc::RunLoad(archiveFile, fileVersion, loadOptions); }; });

  // Does not use AddReportOptions: --json and --html here write the comparison, not a report on
  // one ship. The order of the positionals matters, a being the ship before and b the ship after.
  tavo_calc::DiffOptions diffOptions;
  CLI::App* diff = app.add_subcommand(
      "diff",
      "compare the evaluations of two load plans A and B (each a ship description, an archive, or a BAPLIE "
      "stowage plan on the vessel profile of --profile): the stacks "
      "that changed weight, utilisation or verdict, bay by bay, new failures first; exit status 1 when B "
      "fails "
      "where A did not");
  diff->add_option("a", diffOptions.a, "the ship before: description (JSON), archive or stowage plan")
      ->required();
  diff->add_option("b", diffOptions.b, "the ship after: description (JSON), archive or stowage plan")
      ->required();
  diff->add_option("--json", diffOptions.jsonFile, "write the comparison to this JSON file");
  diff->add_option("--html", diffOptions.htmlFile, "write the comparison to this self-contained HTML page");
  diff->add_option("--profile", diffOptions.profile,
                   "the vessel profile (JSON) on which a side that is a BAPLIE stowage plan is evaluated");
  diff->add_flag("--allow-zero-motion", diffOptions.allowZeroMotion, kZeroMotionHelp);
  diff->callback([&] { run = [&] { return tavo_calc::RunDiff(diffOptions); }; });

  CLI::App* catalogue = app.add_subcommand(
      "catalogue",
      "list the names a description file may use: container types, lashing equipment, service "
      "routes, wind ratios, rule editions");
  catalogue->alias("catalog");
  catalogue->callback([&] { run = [] { return tavo_calc::RunCatalogue(); }; });

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version requests also arrive here as exceptions; exit prints their text and returns
    // 0. The library has its own codes for the various parse errors, which are folded into the one
    // status for bad input that the help text promises.
    const int status = app.exit(e);
    return status == 0 ? tavo_calc::kExitOk : tavo_calc::kExitBadInput;
  }
  return tavo_calc::Guarded(run);
}
