// Writing the report files.
#pragma once

#include <stdexcept>
#include <string>

namespace tavo_calc {

// A report file that cannot be written.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes text to path through a temporary file beside it, so that a failed
// write leaves no half-written file behind.
void WriteTextFile(const std::string& path, const std::string& text);

}  // namespace tavo_calc
