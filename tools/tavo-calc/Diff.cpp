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

namespace tavo_calc {

namespace {

// One side of the comparison, evaluated.
struct Side {
  ShipResult result;
  InputFile input;
  std::vector<Warning> warnings;
};

Side EvaluateDescriptionFile(const std::string& path, bool allowZeroMotion) {
  Side side;
  const ShipDesc ship = ReadShipFile(path, &side.input);
  CheckMotion(ship, allowZeroMotion);
  Session session;
  BuildModel(ship, session);
  side.warnings = StowageWarnings(ship);
  for (Warning& w : session.TakeWarnings()) side.warnings.push_back(std::move(w));
  side.result = EvaluateModel(session, SelectBays({}), &ship);
  return side;
}

Side EvaluateArchiveFile(const std::string& path, bool allowZeroMotion) {
  Side side;
  side.input = InputFile{path, Sha256Hex(ReadFileBytes(path))};
  Session session;
  side.warnings =
      ReadArchiveModel(path, IProductInfo::Instance()->GetCurrentFileVersion(), allowZeroMotion, session);
  side.result = EvaluateModel(session, SelectBays({}), nullptr);
  return side;
}

// A JSON text holds no NUL byte; the archive begins with the ship's name in
// UTF-16, which does (also for a name that begins with a brace).
bool IsDescription(const std::string& bytes) {
  const auto first = bytes.find_first_not_of(" \t\r\n");
  return first != std::string::npos && bytes[first] == '{' && bytes.find('\0') == std::string::npos;
}

bool Anything(const std::string&) { return true; }

// The kinds of input a comparison takes, tried in order on the file's
// bytes; a ship from a vessel profile with its plan is one more entry here.
struct InputKind {
  bool (*matches)(const std::string& bytes);
  Side (*evaluate)(const std::string& path, bool allowZeroMotion);
};
const InputKind kInputKinds[] = {
    {IsDescription, EvaluateDescriptionFile},  // a ship description (JSON)
    {Anything, EvaluateArchiveFile},           // the library's archive, current version
};

Side Evaluate(const std::string& path, bool allowZeroMotion) {
  const std::string bytes = ReadFileBytes(path);
  for (const InputKind& kind : kInputKinds) {
    if (kind.matches(bytes)) return kind.evaluate(path, allowZeroMotion);
  }
  throw InputError(path, "neither a ship description nor an archive");
}

}  // namespace

int RunDiff(const DiffOptions& options) {
  std::vector<OutputPath> outputs;
  if (!options.jsonFile.empty()) outputs.push_back({"--json", options.jsonFile});
  if (!options.htmlFile.empty()) outputs.push_back({"--html", options.htmlFile});
  CheckOutputPaths({options.a, options.b}, outputs);
  const Side a = Evaluate(options.a, options.allowZeroMotion);
  const Side b = Evaluate(options.b, options.allowZeroMotion);
  Provenance run = RunProvenance({a.input, b.input});
  if (a.result.ruleEdition == b.result.ruleEdition) run.ruleEdition = b.result.ruleEdition;
  const Comparison comparison = Compare(a.result, b.result);
  std::vector<std::pair<std::string, std::string>> files;
  if (!options.jsonFile.empty()) files.emplace_back(options.jsonFile, ComparisonJson(comparison, run));
  if (!options.htmlFile.empty()) files.emplace_back(options.htmlFile, ComparisonHtml(comparison, run));
  for (const auto& [path, text] : files) WriteTextFile(path, text);
  bool toStandardOutput = false;
  for (const OutputPath& out : outputs) toStandardOutput = toStandardOutput || out.path == kStandardOutput;
  if (toStandardOutput) {
    std::cerr << (comparison.NewFailureInB() ? "B FAILS WHERE A DID NOT\n" : "No new failure in B\n");
  } else {
    WriteComparisonText(comparison, run, std::cout);
    FlushStandardOutput();
  }
  for (const Side* side : {&a, &b}) {
    PrintWarnings(side->warnings);
    for (const BayResult& bay : side->result.bays) PrintWarnings(bay.warnings);
  }
  return comparison.NewFailureInB() ? kExitFail : kExitOk;
}

}  // namespace tavo_calc
