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
  std::string summaryJsonFile;
  std::string csvFile;
  std::string svgFile;
  std::string htmlFile;
  std::string pdfFile;
  std::vector<std::string> bays;  // names or indices; empty: every bay
  bool allowZeroMotion = false;   // evaluate bays on the route without ship motion
  int threads = 0;                // evaluation threads; 0: every core
};

// baplieFile: a stowage plan (BAPLIE) on the vessel profile shipFile, or "".
int RunEvaluate(const std::string& shipFile, const std::string& baplieFile, const ReportOptions& options);
int RunCheck(const std::string& shipFile, const std::string& baplieFile, bool allowZeroMotion);
int RunDemo(ReportOptions options);
int RunSave(const std::string& shipFile, const std::string& baplieFile, const std::string& archiveFile);
int RunLoad(const std::string& archiveFile, int fileVersion, const ReportOptions& options);
int RunCatalogue();

// Compares the evaluations of two inputs (description files, archives, or
// stowage plans on the vessel profile of --profile):
// the text on standard output, JSON and HTML on request; exit status 1 when
// B fails where A did not.
struct DiffOptions {
  std::string a;
  std::string b;
  std::string jsonFile;
  std::string htmlFile;
  std::string profile;  // the vessel profile of a side that is a stowage plan
  bool allowZeroMotion = false;
};
int RunDiff(const DiffOptions& options);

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
  bool allowZeroMotion = false;
  bool verbose = false;            // show the library's raw messages
  std::vector<std::string> given;  // the weight options on the command line
};

int RunOptimise(const OptimiseOptions& options);

// Runs a command: bad input, library errors and output errors are reported
// on standard error and turned into their exit statuses.
int Guarded(const std::function<int()>& command);

}  // namespace tavo_calc
