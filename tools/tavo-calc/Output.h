// Writing the output files: a regular file (or the regular file a symbolic
// link leads to) is replaced through a temporary file in its own folder and
// one rename, keeping its mode; anything else (a device, a pipe) is written
// directly; "-" is standard output. A write that fails leaves the old file
// as it was.
#pragma once

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavo_calc {

// An output that cannot be written, or an output path that may not be used.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The name that stands for standard output.
constexpr const char* kStandardOutput = "-";

// "-", or a path to the file that standard output already is (/dev/stdout,
// or the file the shell redirected it to): written as standard output.
bool IsStandardOutput(const std::string& path);

// An output named on the command line.
struct OutputPath {
  std::string option;  // "--json", "archive", ...
  std::string path;
};

// Refuses an output that is one of the inputs or the same file as another
// output, comparing the files themselves (device and inode, or the resolved
// path of one not yet there), and more than one output on standard output.
void CheckOutputPaths(const std::vector<std::string>& inputs, const std::vector<OutputPath>& outputs);

// Writes text to path as described above.
void WriteTextFile(const std::string& path, const std::string& text);

// Writes what writer puts into the stream as it makes it, with no more than
// a buffer in memory, to path as a text would be.
void WriteStreamedFile(const std::string& path, const std::function<void(std::ostream& out)>& writer);

// Writes a file that a writer makes by name (the library's archive): the
// writer gets the name of a temporary file, which then replaces path as a
// text would.
void WriteFileWith(const std::string& path, const std::function<void(const std::string& temporary)>& writer);

// Flushes standard output; a failure is an OutputError with its reason.
void FlushStandardOutput();

}  // namespace tavo_calc
