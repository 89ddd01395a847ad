// tavo-calc diff: the evaluations of two inputs compared.
#include <TavoCalcAPI/TavoCalcAPI.h>

#include <iostream>

#include "CommandSupport.h"
#include "Commands.h"
#include "Comparison.h"
#include "ExitCodes.h"
#include "ModelBuilder.h"
#include "Output.h"
#include "Sha256.h"
#include "ShipChecks.h"
#include "ShipParser.h"
#include "StowagePlan.h"

namespace tavo_calc {

namespace {

// One side of the comparison, evaluated.
struct Side {
  ShipResult result;
  std::vector<InputFile> inputs;  // the file, or the profile and the plan
  std::vector<Warning> warnings;
};

Side EvaluateShip(const ShipInput& input, bool allowZeroMotion) {
  Side side;
  side.inputs = input.inputs;
  CheckMotion(input.ship, allowZeroMotion);
  Session session;
  BuildModel(input.ship, session);
  side.warnings = StowageWarnings(input.ship);
  for (Warning& w : session.TakeWarnings()) side.warnings.push_back(std::move(w));
  side.result = EvaluateModel(session, SelectBays({}), &input.ship);
  if (input.plan) AttachPlan(side.result, *input.plan);
  return side;
}

Side EvaluateDescriptionFile(const std::string& path, const DiffOptions& options) {
  return EvaluateShip(ReadShipInput(path, ""), options.allowZeroMotion);
}

// A stowage plan, on the vessel profile of --profile.
Side EvaluatePlanFile(const std::string& path, const DiffOptions& options) {
  if (options.profile.empty()) {
    throw InputError(path, "a stowage plan is compared on its vessel profile: give it with --profile");
  }
  return EvaluateShip(ReadShipInput(options.profile, path), options.allowZeroMotion);
}

Side EvaluateArchiveFile(const std::string& path, const DiffOptions& options) {
  Side side;
  side.inputs = {InputFile{path, Sha256Hex(ReadFileBytes(path))}};
  Session session;
  side.warnings = ReadArchiveModel(path, IProductInfo::Instance()->GetCurrentFileVersion(),
                                   options.allowZeroMotion, session);
  side.result = EvaluateModel(session, SelectBays({}), nullptr);
  return side;
}

// A JSON text holds no NUL byte; the archive begins with the ship's name in
// UTF-16, which does (also for a name that begins with a brace).
bool IsDescription(const std::string& bytes) {
  const auto first = bytes.find_first_not_of(" \t\r\n");
  return first != std::string::npos && bytes[first] == '{' && bytes.find('\0') == std::string::npos;
}

// An EDIFACT interchange begins with its service string advice or its
// header.
bool IsPlan(const std::string& bytes) {
  const auto first = bytes.find_first_not_of(" \t\r\n");
  return first != std::string::npos &&
         (bytes.compare(first, 3, "UNA") == 0 || bytes.compare(first, 3, "UNB") == 0);
}

bool Anything(const std::string&) { return true; }

// The kinds of input a comparison takes, tried in order on the file's
// bytes.
struct InputKind {
  bool (*matches)(const std::string& bytes);
  Side (*evaluate)(const std::string& path, const DiffOptions& options);
};
const InputKind kInputKinds[] = {
    {IsDescription, EvaluateDescriptionFile},  // a ship description (JSON)
    {IsPlan, EvaluatePlanFile},                // a BAPLIE stowage plan on the vessel profile
    {Anything, EvaluateArchiveFile},           // the library's archive, current version
};

Side Evaluate(const std::string& path, const DiffOptions& options) {
  const std::string bytes = ReadFileBytes(path);
  for (const InputKind& kind : kInputKinds) {
    if (kind.matches(bytes)) return kind.evaluate(path, options);
  }
  throw InputError(path, "neither a ship description nor an archive");
}

}  // namespace

int RunDiff(const DiffOptions& options) {
  std::vector<OutputPath> outputs;
  if (!options.jsonFile.empty()) outputs.push_back({"--json", options.jsonFile});
  if (!options.htmlFile.empty()) outputs.push_back({"--html", options.htmlFile});
  std::vector<std::string> inputs = {options.a, options.b};
  if (!options.profile.empty()) inputs.push_back(options.profile);
  CheckOutputPaths(inputs, outputs);
  const Side a = Evaluate(options.a, options);
  const Side b = Evaluate(options.b, options);
  std::vector<InputFile> files;
  std::vector<std::string> names;
  for (const auto& [side, letter] : {std::pair<const Side*, const char*>{&a, "A"}, {&b, "B"}}) {
    files.insert(files.end(), side->inputs.begin(), side->inputs.end());
    const std::string name = std::string("Input ") + letter;
    if (side->inputs.size() == 1) {
      names.push_back(name);
    } else {
      names.insert(names.end(), {name + ": vessel profile", name + ": stowage plan"});
    }
  }
  Provenance run = RunProvenance(files);
  if (a.result.ruleEdition == b.result.ruleEdition) run.ruleEdition = b.result.ruleEdition;
  const Comparison comparison = Compare(a.result, b.result);
  std::vector<std::pair<std::string, std::string>> reports;
  if (!options.jsonFile.empty()) reports.emplace_back(options.jsonFile, ComparisonJson(comparison, run));
  if (!options.htmlFile.empty())
    reports.emplace_back(options.htmlFile, ComparisonHtml(comparison, run, names));
  for (const auto& [path, text] : reports) WriteTextFile(path, text);
  bool toStandardOutput = false;
  for (const OutputPath& out : outputs) toStandardOutput = toStandardOutput || out.path == kStandardOutput;
  if (toStandardOutput) {
    std::cerr << (comparison.NewFailureInB() ? "B FAILS WHERE A DID NOT\n" : "No new failure in B\n");
  } else {
    WriteComparisonText(comparison, run, std::cout);
    FlushStandardOutput();
  }
  for (const Side* side : {&a, &b}) {
    if (side->result.plan) PrintPlanWarnings(*side->result.plan);
    PrintWarnings(side->warnings);
    for (const BayResult& bay : side->result.bays) PrintWarnings(bay.warnings);
  }
  return comparison.NewFailureInB() ? kExitFail : kExitOk;
}

}  // namespace tavo_calc
