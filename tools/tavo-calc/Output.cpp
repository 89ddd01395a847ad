#include "Output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace tavo_calc {

namespace {

std::string Reason(int error) { return std::strerror(error); }

[[noreturn]] void Fail(const std::string& path, const std::string& what, int error) {
  throw OutputError(path + ": " + what + " (" + Reason(error) + ")");
}

std::string Folder(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path that a write to path reaches: the end of a chain of symbolic
// links (which need not exist yet), or path itself.
std::string FollowLinks(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t n = readlink(current.c_str(), buffer.data(), PATH_MAX);
    if (n < 0) Fail(path, "cannot read the symbolic link", errno);
    const std::string target(buffer.data(), static_cast<std::size_t>(n));
    current = !target.empty() && target[0] == '/' ? target : Folder(current) + "/" + target;
  }
  throw OutputError(path + ": too many levels of symbolic links");
}

void WriteAll(int fd, const std::string& text, const std::string& path) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(path, "cannot write the file", n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
}

// A stream buffer that writes through to a file descriptor in blocks; a
// failed write throws.
class DescriptorBuffer : public std::streambuf {
 public:
  DescriptorBuffer(int fd, std::string path) : m_fd(fd), m_path(std::move(path)), m_block(1 << 16) {
    setp(m_block.data(), m_block.data() + m_block.size());
  }

  void Drain() {
    WriteAll(m_fd, std::string(pbase(), pptr()), m_path);
    setp(m_block.data(), m_block.data() + m_block.size());
  }

 protected:
  int_type overflow(int_type ch) override {
    Drain();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(ch);
      pbump(1);
    }
    return traits_type::not_eof(ch);
  }

 private:
  int m_fd;
  std::string m_path;
  std::vector<char> m_block;
};

// Runs writer on a stream over fd; its failures come out as exceptions.
void WriteStream(int fd, const std::string& path, const std::function<void(std::ostream& out)>& writer) {
  DescriptorBuffer buffer(fd, path);
  std::ostream out(&buffer);
  out.exceptions(std::ios::badbit);
  try {
    writer(out);
  } catch (const std::ios::failure&) {
    // A write error of the buffer itself comes out as that error; this is
    // a stream that failed otherwise.
    Fail(path, "cannot write the file", EIO);
  }
  buffer.Drain();
}

// A file that is not a regular file: opened without creating or truncating
// it, written, closed.
void WriteDirectly(const std::string& path, const std::function<void(int fd)>& fill) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) Fail(path, "cannot open for writing", errno);
  try {
    fill(fd);
  } catch (...) {
    close(fd);
    throw;
  }
  if (close(fd) != 0) Fail(path, "cannot write the file", errno);
}

void WriteDirectly(const std::string& path, const std::string& text) {
  WriteDirectly(path, [&](int fd) { WriteAll(fd, text, path); });
}

void WriteStandardOutput(const std::string& text) {
  std::cout.flush();
  WriteAll(STDOUT_FILENO, text, "standard output");
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Replaces the regular file target (or makes it) with what fill writes into
// a temporary file beside it.
void Replace(const std::string& path, const std::string& target,
             const std::function<void(int fd, const std::string& temporary)>& fill) {
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) Fail(path, "cannot write the file", errno);
  if (exists) {
    // Root may write any file: a file without any write permission is still
    // not overwritten.
    if (access(target.c_str(), W_OK) != 0) Fail(path, "the file may not be written", errno);
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      throw OutputError(path + ": the file is read-only; it was left as it was");
    }
  }
  std::string temporary = Folder(target) + "/." + BaseName(target) + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) Fail(path, "cannot write the file", errno);
  try {
    fill(fd, temporary);
    const mode_t mode = exists ? (old.st_mode & 07777) : NewFileMode();
    if (fchmod(fd, mode) != 0) Fail(path, "cannot set the file's mode", errno);
    if (exists && geteuid() == 0) {
      // Keeps the owner where the rules of the system allow it.
      [[maybe_unused]] const int ignored = fchown(fd, old.st_uid, old.st_gid);
    }
    if (fsync(fd) != 0) Fail(path, "cannot write the file", errno);
    if (close(fd) != 0) {
      const int error = errno;
      unlink(temporary.c_str());
      Fail(path, "cannot write the file", error);
    }
  } catch (...) {
    close(fd);
    unlink(temporary.c_str());
    throw;
  }
  if (rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    Fail(path, "cannot write the file", error);
  }
}

// What identifies the file a path names: device and inode when it exists,
// else the resolved path it would be made at.
struct Identity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::string resolved;

  bool operator==(const Identity& other) const {
    if (exists != other.exists) return false;
    return exists ? device == other.device && inode == other.inode : resolved == other.resolved;
  }
};

Identity IdentityOf(const std::string& path) {
  Identity id;
  struct stat st {};
  const bool standardOutput = path == kStandardOutput;
  if (standardOutput ? fstat(STDOUT_FILENO, &st) == 0 : stat(path.c_str(), &st) == 0) {
    id.exists = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    return id;
  }
  const std::string target = FollowLinks(path);
  char* folder = realpath(Folder(target).c_str(), nullptr);
  id.resolved = (folder ? std::string(folder) : Folder(target)) + "/" + BaseName(target);
  std::free(folder);
  return id;
}

}  // namespace

bool IsStandardOutput(const std::string& path) {
  if (path == kStandardOutput) return true;
  struct stat st {};
  if (fstat(STDOUT_FILENO, &st) != 0) return false;
  const Identity id = IdentityOf(path);
  return id.exists && id.device == st.st_dev && id.inode == st.st_ino;
}

void CheckOutputPaths(const std::vector<std::string>& inputs, const std::vector<OutputPath>& outputs) {
  int onStandardOutput = 0;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const OutputPath& out = outputs[i];
    if (out.path.empty()) throw OutputError(out.option + ": an empty file name");
    if (IsStandardOutput(out.path) && ++onStandardOutput > 1) {
      throw OutputError(out.option + ": only one output may go to standard output (\"-\")");
    }
    const Identity id = IdentityOf(out.path);
    for (const std::string& input : inputs) {
      if (IdentityOf(input) == id) {
        throw OutputError(out.option + " " + out.path + ": is the input file " + input +
                          "; it would be overwritten");
      }
    }
    for (std::size_t k = 0; k < i; ++k) {
      if (IdentityOf(outputs[k].path) == id) {
        throw OutputError(out.option + " " + out.path + ": is the same file as " + outputs[k].option + " " +
                          outputs[k].path);
      }
    }
  }
}

// A path that names something other than a regular file, following links
// the way opening it does (/dev/stdout leads to a pipe or a terminal).
bool NotRegular(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

void WriteTextFile(const std::string& path, const std::string& text) {
  if (IsStandardOutput(path)) return WriteStandardOutput(text);
  if (NotRegular(path)) return WriteDirectly(path, text);
  Replace(path, FollowLinks(path), [&](int fd, const std::string&) { WriteAll(fd, text, path); });
}

void WriteStreamedFile(const std::string& path, const std::function<void(std::ostream& out)>& writer) {
  if (IsStandardOutput(path)) {
    std::cout.flush();
    return WriteStream(STDOUT_FILENO, "standard output", writer);
  }
  if (NotRegular(path)) return WriteDirectly(path, [&](int fd) { WriteStream(fd, path, writer); });
  Replace(path, FollowLinks(path), [&](int fd, const std::string&) { WriteStream(fd, path, writer); });
}

void WriteFileWith(const std::string& path, const std::function<void(const std::string& temporary)>& writer) {
  if (!IsStandardOutput(path) && !NotRegular(path)) {
    Replace(path, FollowLinks(path), [&](int, const std::string& temporary) { writer(temporary); });
    return;
  }
  // Made in the temporary folder, then copied.
  const char* tmp = std::getenv("TMPDIR");
  std::string temporary = std::string(tmp && *tmp ? tmp : "/tmp") + "/tavo-calc.XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) Fail(path, "cannot make a temporary file", errno);
  close(fd);
  try {
    writer(temporary);
    std::ifstream in(temporary, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    WriteTextFile(path, bytes.str());
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
  unlink(temporary.c_str());
}

void FlushStandardOutput() {
  std::cout.flush();
  if (!std::cout) {
    const int error = errno;
    throw OutputError(std::string("standard output: cannot write (") + Reason(error ? error : EIO) + ")");
  }
}

}  // namespace tavo_calc
