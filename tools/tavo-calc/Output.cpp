#include "Output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace tavo_calc {

void WriteTextFile(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw OutputError(path + ": cannot write the file (" + std::strerror(errno) + ")");
    out << text;
    out.flush();
    if (!out) {
      std::remove(temporary.c_str());
      throw OutputError(path + ": cannot write the file");
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    throw OutputError(path + ": cannot write the file (" + reason + ")");
  }
}

}  // namespace tavo_calc
