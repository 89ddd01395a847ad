// The commands of tavo-calc, each returning the exit status.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tavo_calc {

// Where the reports of an evaluation go.
struct ReportOptions {
  bool detail = false;
  std::string jsonFile;
  std::string csvFile;
  std::string svgFile;
  std::vector<std::string> bays;  // names or indices; empty: every bay
};

// baplieFile: a stowage plan (BAPLIE) on the vessel profile shipFile, or "".
int RunEvaluate(const std::string& shipFile, const std::string& baplieFile, const ReportOptions& options);
int RunCheck(const std::string& shipFile, const std::string& baplieFile);
int RunDemo(ReportOptions options);
int RunSave(const std::string& shipFile, const std::string& baplieFile, const std::string& archiveFile);
int RunLoad(const std::string& archiveFile, int fileVersion, const ReportOptions& options);
int RunCatalogue();

enum class Search { Lashed, Unlashed, Hold };

struct OptimiseOptions {
  std::string shipFile;
  std::string baplieFile;
  std::string bay;
  std::string row;
  Search search = Search::Lashed;
  double target = 0.0;  // t, lashed and unlashed searches
  double maxWeight = 0.0;
  double minWeight = 0.0;
  double shortWeight = 0.0;  // t, hold search
  double longWeight = 0.0;
};

int RunOptimise(const OptimiseOptions& options);

// Runs a command: bad input, library errors and output errors are reported
// on standard error and turned into their exit statuses.
int Guarded(const std::function<int()>& command);

}  // namespace tavo_calc
