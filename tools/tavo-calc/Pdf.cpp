/*
 * Prints an HTML report by handing it to a Chromium child process. PrintToPdf looks for the
 * browser first, then writes the page into a temporary folder, runs the browser on it under a time
 * limit and reads back the PDF left there. Only after that check does WriteTextFile touch the
 * wanted path, so a failed print ends in an OutputError before it. The folder goes when PrintToPdf
 * returns or throws.
 */
#include "Pdf.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "Output.h"

namespace tavo_calc {

namespace {

constexpr int kPrintSeconds = 120;

// A folder can pass the X_OK test too, hence the check for a regular file; stat follows links, so
// a link to the program counts.
bool IsExecutable(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// A temporary folder of its own, removed with what is in it.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    const char* tmp = std::getenv("TMPDIR");
    // mkdtemp replaces the X's in place, so it needs this writable string, which afterwards holds
    // the real name.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tavo-calc-pdf.XXXXXX";
    if (!mkdtemp(pattern.data())) throw OutputError("--pdf: cannot make a temporary folder");
    m_path = pattern;
  }
  ~TemporaryFolder() {
    // Chromium leaves its profile here: remove the whole tree.
    const pid_t child = fork();
    if (child == 0) {
      execlp("rm", "rm", "-rf", "--", m_path.c_str(), static_cast<char*>(nullptr));
      // _exit skips the destructors and stream buffers copied from the parent.
      _exit(127);
    }
    if (child > 0) waitpid(child, nullptr, 0);
  }
  // A copy would remove the folder while the other object still uses it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

// Runs the program with its arguments, without a shell, its output thrown
// away; the exit status, or -1 when it had to be stopped after the time.
int Run(const std::vector<std::string>& args) {
  // The pointers lead into args, which outlives the exec; execv needs the closing null.
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
      dup2(null, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    setpgid(0, 0);  // its helper processes go with it when it is stopped
    execv(argv[0], argv.data());
    _exit(127);
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(kPrintSeconds);
  int status = 0;
  // waitpid with WNOHANG gives 0 while the child runs, so this polls every 20 ms until it ends or
  // the limit passes.
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      // The negative number addresses the process group whose id is the child's pid, set by
      // setpgid above.
      kill(-child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string FindChromium() {
  if (const char* given = std::getenv("TAVO_CHROMIUM"); given && *given) {
    // A TAVO_CHROMIUM that cannot be run gives an empty result; PATH is not tried instead.
    return IsExecutable(given) ? given : "";
  }
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/bin:/bin");
  std::vector<std::string> dirs;
  for (std::string dir; std::getline(folders, dir, ':');) dirs.push_back(dir.empty() ? "." : dir);
  // The name is the outer loop: chromium in the last folder wins over chromium-browser in the
  // first.
  for (const char* name : {"chromium", "chromium-browser"}) {
    for (const std::string& dir : dirs) {
      const std::string candidate = dir + "/" + name;
      if (IsExecutable(candidate)) return candidate;
    }
  }
  return "";
}

void PrintToPdf(const std::string& html, const std::string& path) {
  const std::string chromium = FindChromium();
  if (chromium.empty()) {
    throw OutputError(
        "--pdf " + path +
        ": no headless Chromium found (looked for chromium and chromium-browser on PATH, or TAVO_CHROMIUM); "
        "install Debian's chromium, or write the report with --html and print it from a browser");
  }
  const TemporaryFolder folder;
  const std::string page = folder.Path() + "/report.html";
  const std::string pdf = folder.Path() + "/report.pdf";
  {
    std::ofstream out(page, std::ios::binary);
    out << html;
    // The page must be on disk before the browser opens it.
    if (!out.flush()) throw OutputError("--pdf " + path + ": cannot write the page to print");
  }
  std::vector<std::string> args = {chromium,
                                   "--headless=new",
                                   "--disable-gpu",
                                   "--no-first-run",
                                   "--no-default-browser-check",
                                   "--disable-extensions",
                                   "--disable-background-networking",
                                   "--user-data-dir=" + folder.Path() + "/profile",
                                   "--no-pdf-header-footer",
                                   "--print-to-pdf=" + pdf};
  // Chromium refuses to run as root inside its sandbox.
  if (geteuid() == 0) args.insert(args.begin() + 1, "--no-sandbox");
  args.push_back("file://" + page);
  const int status = Run(args);
  struct stat st {};
  // Exit status 0 is not enough: a missing or empty PDF also counts as a failure.
  if (status != 0 || stat(pdf.c_str(), &st) != 0 || st.st_size == 0) {
    throw OutputError("--pdf " + path + ": " + chromium + " did not print the report" +
                      (status < 0 ? " (stopped after " + std::to_string(kPrintSeconds) + " s)"
                                  : " (exit status " + std::to_string(status) + ")"));
  }
  std::ifstream in(pdf, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  WriteTextFile(path, bytes.str());
}

}  // namespace tavo_calc
