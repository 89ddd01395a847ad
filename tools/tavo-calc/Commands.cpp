/*
 * Carries out the commands of tavo-calc and returns their exit status. Evaluating a description
 * and running the demo both go through EvaluateDescription, while loading an archive evaluates the
 * model it has read; all three end in Report, which writes the files, prints the tables and picks
 * the status. Checking and saving build the model without evaluating it. Commands that write files
 * check the output paths before they read an input, and keep one Session alive for as long as they
 * work on the model. Errors travel as exceptions, which Guarded turns into a message and a status.
 */
#include "Commands.h"

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>

#include "CommandSupport.h"
#include "DemoShip.h"
#include "EvaluateDescription.h"
#include "ExitCodes.h"
#include "ModelBuilder.h"
#include "ModelReader.h"
#include "Names.h"
#include "Output.h"
#include "Pdf.h"
#include "Reports.h"
#include "Sha256.h"
#include "ShipChecks.h"
#include "ShipParser.h"
#include "StowagePlan.h"

namespace tavo_calc {

namespace {

constexpr const char* kDemoPicture = "tavo-calc-demo.svg";

// Pairs each report asked for with the option that names it; an empty path means not asked for. A
// new kind of report has to be added here as well, or neither CheckOutputPaths nor
// ToStandardOutput would learn of its path.
std::vector<OutputPath> Outputs(const ReportOptions& options) {
  std::vector<OutputPath> outputs;
  if (!options.jsonFile.empty()) outputs.push_back({"--json", options.jsonFile});
  if (!options.summaryJsonFile.empty()) outputs.push_back({"--summary-json", options.summaryJsonFile});
  if (!options.csvFile.empty()) outputs.push_back({"--csv", options.csvFile});
  if (!options.svgFile.empty()) outputs.push_back({"--svg", options.svgFile});
  if (!options.htmlFile.empty()) outputs.push_back({"--html", options.htmlFile});
  if (!options.pdfFile.empty()) outputs.push_back({"--pdf", options.pdfFile});
  return outputs;
}

// True if at least one report goes to standard output. Report and RunDemo then keep their own text
// off that stream, where it would mix with the report.
bool ToStandardOutput(const ReportOptions& options) {
  for (const OutputPath& out : Outputs(options)) {
    if (IsStandardOutput(out.path)) return true;
  }
  return false;
}

// Writes the report files and prints the tables. The reports are all made
// before any is written, so that an error leaves none behind; the full JSON,
// written as it is made, goes first, so that its failure leaves no other
// report either. With a report on standard output the tables are left out
// and the whole-ship verdict goes to standard error.
int Report(ShipResult result, Provenance run, const ReportOptions& options,
           const std::vector<Warning>& modelWarnings) {
  // The provenance is made before the evaluation, so the edition the result was computed under is
  // filled in here. This and the model warnings have to come before the first report is made,
  // since the reports take both objects as they stand.
  run.ruleEdition = result.ruleEdition;
  AddModelWarnings(result, modelWarnings);
  std::vector<std::pair<std::string, std::string>> files;
  if (!options.summaryJsonFile.empty()) {
    files.emplace_back(options.summaryJsonFile, SummaryJsonReport(result, run));
  }
  if (!options.csvFile.empty()) files.emplace_back(options.csvFile, CsvReport(result, run));
  if (!options.svgFile.empty()) files.emplace_back(options.svgFile, SvgReport(result, run));
  std::string html;
  // The PDF is printed from the same HTML text, so the text is made once if either is wanted, and
  // goes to a file of its own only if the HTML was asked for.
  if (!options.htmlFile.empty() || !options.pdfFile.empty()) html = HtmlReport(result, run);
  if (!options.htmlFile.empty()) files.emplace_back(options.htmlFile, html);
  // The PDF is printed first: it is the output most likely to fail.
  if (!options.pdfFile.empty()) PrintToPdf(html, options.pdfFile);
  if (!options.jsonFile.empty()) {
    WriteStreamedFile(options.jsonFile, [&](std::ostream& out) { WriteJsonReport(result, run, out); });
  }
  for (const auto& [path, text] : files) WriteTextFile(path, text);
  if (ToStandardOutput(options)) {
    std::cerr << result.Verdict().Text() << "\n";
  } else {
    WriteTables(result, run, options.detail, std::cout);
    FlushStandardOutput();
  }
  if (result.plan) PrintPlanWarnings(*result.plan);
  PrintWarnings(result.warnings);
  for (const BayResult& bay : result.bays) PrintWarnings(bay.warnings);
  // By now the reports are written, so a failing ship still leaves its full set of files; only the
  // status tells the two outcomes apart.
  return result.AnyFailure() ? kExitFail : kExitOk;
}

int EvaluateDescription(const ShipDesc& ship, const Provenance& run, const ReportOptions& options,
                        const std::optional<PlanSummary>& plan = std::nullopt) {
  Session session;
  // Bays are picked through a callback because SelectBays looks them up in the model, which does
  // not exist yet at this point. The lambda holds options by reference, which is fine as long as
  // it is used within this call.
  const EvaluationOptions evaluation{options.threads, options.allowZeroMotion,
                                     [&] { return SelectBays(options.bays); }};
  // The qualified name picks the namesake declared directly in tavo_calc, not this function of the
  // unnamed namespace. No model warnings are passed; only RunLoad has some.
  return Report(tavo_calc::EvaluateDescription(ship, session, evaluation, plan), run, options, {});
}

// The files a command reads: the description or profile, and the plan.
std::vector<std::string> InputPaths(const std::string& shipFile, const std::string& baplieFile) {
  std::vector<std::string> inputs = {shipFile};
  if (!baplieFile.empty()) inputs.push_back(baplieFile);
  return inputs;
}

}  // namespace

// The paths are checked before the inputs are read, so a refused output path costs no evaluation.
int RunEvaluate(const std::string& shipFile, const std::string& baplieFile, const ReportOptions& options) {
  CheckOutputPaths(InputPaths(shipFile, baplieFile), Outputs(options));
  const ShipInput input = ReadShipInput(shipFile, baplieFile);
  return EvaluateDescription(input.ship, RunProvenance(input.inputs), options, input.plan);
}

int RunDemo(ReportOptions options) {
  // The demo always draws a picture. The default has to be set before the path check and
  // ToStandardOutput, which both look at svgFile; options is taken by value for this.
  if (options.svgFile.empty()) options.svgFile = kDemoPicture;
  CheckOutputPaths({}, Outputs(options));
  const bool tables = !ToStandardOutput(options);
  if (tables) std::cout << "Demo: the example ship " << DemoShipSource() << ", compiled into tavo-calc.\n\n";
  const std::string text = DemoShipText();
  // The digest is taken over the same string that is parsed, so the provenance identifies the
  // compiled-in ship just as it does a file.
  const InputFile input{std::string(DemoShipSource()) + " (compiled into tavo-calc)", Sha256Hex(text)};
  const int status = EvaluateDescription(ParseShip(text, DemoShipSource()), RunProvenance({input}), options);
  if (tables) std::cout << "\nThe picture of the bays, seen from aft: " << options.svgFile << "\n";
  FlushStandardOutput();
  return status;
}

// Validates the input by building the model from it, which can bring up library messages that
// reading the description alone does not. Nothing is evaluated.
int RunCheck(const std::string& shipFile, const std::string& baplieFile, bool allowZeroMotion) {
  const ShipInput input = ReadShipInput(shipFile, baplieFile, true);
  const ShipDesc& ship = input.ship;
  CheckMotion(ship, allowZeroMotion);
  Session session;
  BuildModel(ship, session);
  PrintWarnings(StowageWarnings(ship));
  PrintWarnings(session.TakeWarnings());
  std::size_t stacks = 0;
  std::size_t containers = 0;
  double weight = 0.0;
  for (const BayDesc& bay : ship.bays) {
    stacks += bay.stacks.size();
    for (const StackDesc& stack : bay.stacks) {
      for (const TierDesc& tier : stack.tiers) {
        // A position without weight counts as empty: weights of 20, 0 and 15 t give 2 containers
        // and 35.0 t.
        containers += tier.weight > 0.0 ? 1 : 0;
        weight += tier.weight;
      }
    }
  }
  // A profile without a plan describes positions, not cargo, so the positions are reported in
  // place of containers and weight.
  if (input.profile && !input.plan) {
    std::cout << shipFile << ": valid vessel profile; " << ship.bays.size() << " bays, " << stacks
              << " stacks, " << input.profilePositions << " positions\n";
    return kExitOk;
  }
  std::cout << shipFile << ": valid; " << ship.bays.size() << " bays, " << stacks << " stacks, " << containers
            << " containers, " << Fixed(weight, 1) << " t\n";
  for (const BayDesc& bay : ship.bays) {
    if (bay.serviceRoute == ZeroMotionRoute())
      std::cout << "bay " << bay.name << ": NO SHIP MOTION will be applied\n";
  }
  if (input.plan) {
    WritePlanSummary(*input.plan, std::cout);
    // Evaluating this plan cannot pass: say so here already.
    if (!input.plan->notEvaluated.empty())
      std::cout << "INCOMPLETE: containers of the plan would not be evaluated\n";
    if (!input.plan->notWhole.empty()) {
      std::cout << "INCOMPLETE: the plan may not list every container on board (see above)\n";
    }
  }
  FlushStandardOutput();
  if (input.plan) PrintPlanWarnings(*input.plan);
  // An incomplete plan fails the check even though the line above called the description valid;
  // without a plan the status is kExitOk.
  return input.plan && !input.plan->Complete() ? kExitFail : kExitOk;
}

int RunSave(const std::string& shipFile, const std::string& baplieFile, const std::string& archiveFile) {
  CheckOutputPaths(InputPaths(shipFile, baplieFile), {{"archive", archiveFile}});
  const ShipInput input = ReadShipInput(shipFile, baplieFile);
  const ShipDesc& ship = input.ship;
  // The archive itself may go to standard output.
  std::ostream& out = IsStandardOutput(archiveFile) ? std::cerr : std::cout;
  if (input.plan && !input.plan->Complete()) {
    // The archive would hold the ship without them, and evaluate as if the
    // plan were whole.
    WritePlanSummary(*input.plan, out);
    FlushStandardOutput();
    PrintPlanWarnings(*input.plan);
    std::cerr << "tavo-calc: error: " << archiveFile << ": not written: " << input.plan->IncompleteText()
              << " (listed above), and an archive of the ship without them would evaluate as a whole ship\n";
    return kExitFail;
  }
  Session session;
  BuildModel(ship, session);
  if (input.plan) PrintPlanWarnings(*input.plan);
  PrintWarnings(session.TakeWarnings());
  // The library writes to the path handed to the callback, not to archiveFile; the error below
  // names archiveFile, the path the user gave.
  WriteFileWith(archiveFile, [&](const std::string& temporary) {
    try {
      CFileArchive archive(temporary, CFileArchive::Mode::Store);
      session.Call([&] { TavoInterface::Ship::Write(&archive); });
      // Flushed inside the try, so that an error in writing the last bytes reaches the handlers
      // below.
      archive.Flush();
    } catch (const LibraryError&) {
      // Passed on unchanged and caught first, so that Guarded reports a library error; the next
      // handler would make it an OutputError, which ends in kExitBadInput.
      throw;
    } catch (const std::exception& e) {
      throw OutputError(archiveFile + ": " + e.what());
    }
  });
  out << archiveFile << ": " << ship.bays.size() << " bays written in the library's archive format, version "
      << IProductInfo::Instance()->GetCurrentFileVersion() << "\n";
  FlushStandardOutput();
  return kExitOk;
}

int RunLoad(const std::string& archiveFile, int fileVersion, const ReportOptions& options) {
  CheckOutputPaths({archiveFile}, Outputs(options));
  const InputFile input{archiveFile, Sha256Hex(ReadFileBytes(archiveFile))};
  Session session;
  // This replaces the model, so it has to be finished before SelectBays looks up the bays by name
  // or index.
  const std::vector<Warning> warnings =
      ReadArchiveModel(archiveFile, fileVersion, options.allowZeroMotion, session);
  return Report(EvaluateModel(session, SelectBays(options.bays), nullptr, options.threads),
                RunProvenance({input}), options, warnings);
}

// Prints the indices and names of the library's tables. The first heading goes through std::cout
// and the rest through printf; they come out in order as long as the two streams stay
// synchronised, which is the default.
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
  // printf buffers its text, so a full disk may show only at the flush; ferror also catches a
  // write that failed earlier, when the buffer filled up.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    throw OutputError(std::string("standard output: cannot write (") + std::strerror(errno) + ")");
  }
  return kExitOk;
}

// Runs a command and maps what it throws to an exit status. Input and output errors share
// kExitBadInput. The std::exception handler has to stay last: it takes whatever the others do not,
// so running out of memory, for example, ends as a library error.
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
