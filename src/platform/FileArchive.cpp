// The archive over a file, on the C stream functions.
#include <TavoCalcAPI/Platform.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

std::FILE* Stream(void* file) { return static_cast<std::FILE*>(file); }

// The C stream functions need not set errno when they fail, so 0 is reported as an unknown error
// instead of a success text.
std::string Reason(int error) { return error != 0 ? std::strerror(error) : "unknown error"; }

}  // namespace

CFileArchive::CFileArchive(const std::string& path, Mode mode) : m_path(path), m_mode(mode) {
  // Cleared first, so that a value left by an earlier call is not reported as the reason.
  errno = 0;
  m_file = std::fopen(path.c_str(), mode == Mode::Load ? "rb" : "wb");
  if (m_file == nullptr) {
    // Saved at once, because building the message may allocate and change errno.
    const int error = errno;
    throw std::runtime_error("cannot open file '" + path + "' for " +
                             (mode == Mode::Load ? "loading" : "storing") + ": " + Reason(error));
  }
}

// The stream is never null here, since a constructor that throws runs no destructor. Closing
// writes out buffered bytes but reports no failure; Flush does.
CFileArchive::~CFileArchive() { std::fclose(Stream(m_file)); }

unsigned int CFileArchive::Read(void* buffer, unsigned int count) {
  if (m_mode != Mode::Load || count == 0) {
    return 0;
  }
  if (buffer == nullptr) {
    AfxThrowInvalidArgException("CFileArchive::Read: null buffer for " + std::to_string(count) + " bytes");
  }
  return static_cast<unsigned int>(std::fread(buffer, 1, count, Stream(m_file)));
}

void CFileArchive::Write(const void* buffer, unsigned int count) {
  // Checked before the count, so even an empty write throws on an archive opened for loading,
  // whereas Read on a storing one just returns 0.
  if (m_mode != Mode::Store) {
    throw std::runtime_error("cannot write to file '" + m_path + "': it was opened for loading");
  }
  if (count == 0) {
    return;
  }
  if (buffer == nullptr) {
    AfxThrowInvalidArgException("CFileArchive::Write: null buffer for " + std::to_string(count) + " bytes");
  }
  errno = 0;
  if (std::fwrite(buffer, 1, count, Stream(m_file)) != count) {
    const int error = errno;
    throw std::runtime_error("cannot write to file '" + m_path + "': " + Reason(error));
  }
}

void CFileArchive::Flush() {
  errno = 0;
  if (std::fflush(Stream(m_file)) != 0) {
    const int error = errno;
    throw std::runtime_error("cannot write to file '" + m_path + "': " + Reason(error));
  }
}
