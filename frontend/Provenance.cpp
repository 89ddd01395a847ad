/*
 * Assembles the facts that identify a run and prints them as report lines. MakeProvenance fills
 * everything but the rule edition, which stays -1 until a caller sets it, and Lines leaves that
 * line out until then. ReadFileBytes supplies raw file content and reports failure as an
 * InputError.
 */
#include "Provenance.h"

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "Names.h"
#include "ShipParser.h"

namespace tavo_calc {

std::vector<std::string> Provenance::Lines() const {
  std::vector<std::string> lines;
  lines.push_back(tool + " " + toolVersion + ", TavoCalcAPI " + libraryVersion + ", " + date);
  for (const InputFile& input : inputs) lines.push_back("input " + input.path + " SHA-256 " + input.sha256);
  if (ruleEdition >= 0) {
    lines.push_back("rule edition " + NameOf(RuleEditionNames(), ruleEdition) + " (" +
                    std::to_string(CaseCount(ruleEdition)) + " load cases)");
  }
  return lines;
}

std::string LibraryVersion() { return TavoGetVersion(); }

std::string UtcDate() {
  std::time_t now = std::time(nullptr);
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    char* end = nullptr;
    const long long seconds = std::strtoll(epoch, &end, 10);
    // The variable counts only if all of it is a number of zero or more; an empty value or "12x"
    // leaves the clock's time in place.
    if (end != epoch && *end == '\0' && seconds >= 0) now = static_cast<std::time_t>(seconds);
  }
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The text takes 20 characters and a terminator for a four-digit year.
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return buffer;
}

Provenance MakeProvenance(const std::string& tool, const std::string& toolVersion,
                          std::vector<InputFile> inputs) {
  Provenance p;
  p.tool = tool;
  p.toolVersion = toolVersion;
  p.libraryVersion = LibraryVersion();
  p.inputs = std::move(inputs);
  p.date = UtcDate();
  return p;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw InputError(path, std::string("cannot open the file (") + std::strerror(errno) + ")");
  std::ostringstream text;
  // An empty file sets the fail bit of text, not of in, so it comes back as an empty string
  // without an error.
  text << in.rdbuf();
  if (in.bad()) throw InputError(path, "cannot read the file");
  return text.str();
}

}  // namespace tavo_calc
