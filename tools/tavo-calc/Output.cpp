#include "Output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace tavo_calc {

namespace {

std::string Temporary(const std::string& path) { return path + ".part"; }

// Writes the temporary of path; on failure removes it and throws.
void WriteTemporary(const std::string& path, const OutputFiles::Writer& writer) {
  const std::string temporary = Temporary(path);
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  if (!out) throw OutputError(path + ": cannot write the file (" + std::strerror(errno) + ")");
  try {
    writer(out);
  } catch (...) {
    out.close();
    std::remove(temporary.c_str());
    throw;
  }
  out.flush();
  out.close();
  if (!out) {
    std::remove(temporary.c_str());
    throw OutputError(path + ": cannot write the file");
  }
}

void Rename(const std::string& path) {
  const std::string temporary = Temporary(path);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    throw OutputError(path + ": cannot write the file (" + reason + ")");
  }
}

}  // namespace

void WriteTextFile(const std::string& path, const std::string& text) {
  WriteTemporary(path, [&](std::ostream& out) { out << text; });
  Rename(path);
}

OutputFiles::~OutputFiles() { Discard(); }

void OutputFiles::Write(const std::string& path, const Writer& writer) {
  if (path.empty()) return;
  try {
    WriteTemporary(path, writer);
  } catch (...) {
    Discard();
    throw;
  }
  m_paths.push_back(path);
}

void OutputFiles::Commit() {
  for (std::size_t i = 0; i < m_paths.size(); ++i) {
    try {
      Rename(m_paths[i]);
    } catch (...) {
      m_paths.erase(m_paths.begin(), m_paths.begin() + static_cast<std::ptrdiff_t>(i) + 1);
      Discard();
      throw;
    }
  }
  m_paths.clear();
}

void OutputFiles::Discard() {
  for (const std::string& path : m_paths) std::remove(Temporary(path).c_str());
  m_paths.clear();
}

}  // namespace tavo_calc
