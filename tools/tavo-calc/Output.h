// Writing the report files.
#pragma once

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavo_calc {

// A report file that cannot be written.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes text to path through a temporary file beside it, so that a failed
// write leaves no half-written file behind.
void WriteTextFile(const std::string& path, const std::string& text);

// The report files of one command: each is written, as it is made, into a
// temporary file beside its path; Commit renames them all into place. When
// any write fails, or the set is destroyed before Commit, the temporary
// files are removed and no report is left behind.
class OutputFiles {
 public:
  using Writer = std::function<void(std::ostream&)>;

  OutputFiles() = default;
  OutputFiles(const OutputFiles&) = delete;
  OutputFiles& operator=(const OutputFiles&) = delete;
  ~OutputFiles();

  // Writes the file's temporary now; nothing happens for an empty path.
  void Write(const std::string& path, const Writer& writer);
  void Commit();

 private:
  void Discard();

  std::vector<std::string> m_paths;
};

}  // namespace tavo_calc
