#include "platform/printer/numbered_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/printer/printer_error.hpp"
#include "platform/printer/write_errors.hpp"
#include "platform/signals/ending_signals.hpp"

namespace hydro {
namespace {

constexpr mode_t kNewFileMode = 0666;
// Far more reports than a run makes; past it the folder counts as full.
constexpr int kLastNumber = 9999;

std::string folderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Removes the temporary file unless it was given its name.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& besides) {
    path_ = folderOf(besides) + "/." + baseNameOf(besides) + ".XXXXXX";
    fd_ = makeTemporaryFile(path_, O_CLOEXEC, removedOnSignal_);
    if (fd_ < 0) throw PrinterError(kDeviceUnavailable, besides, std::strerror(errno));
    // The permissions an ordinary new file gets, where the temporary one starts private.
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd_, kNewFileMode & ~mask);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (!renamed_) unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  void write(const std::string& bytes) {
    writeAllOrThrow(fd_, bytes);
    if (fsync(fd_) != 0) throwWriteError(errno);
    int closing = close(fd_);
    fd_ = -1;
    if (closing != 0) throwWriteError(errno);
  }

  // Gives the finished file the first free name of the series.
  std::string publish(const std::string& path) {
    for (int number = 1; number <= kLastNumber; ++number) {
      std::string candidate = numberedPath(path, number);
      if (claimName(candidate)) return candidate;
    }
    throw PrinterError(kOutOfPaper, path,
                       "every name up to " + numberedPath(path, kLastNumber) + " is taken");
  }

 private:
  // False when a file has the name already. Never replaces one: an exclusive rename where the
  // file system has it, else a hard link (which the temporary name then gives up).
  bool claimName(const std::string& name) {
#ifdef RENAME_NOREPLACE  // not in every C library (the WebAssembly one lacks it)
    if (renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
      renamed_ = true;
      return true;
    }
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS) throwWriteError(errno);
#endif
    if (link(path_.c_str(), name.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
    throwWriteError(errno);
  }

  int fd_ = -1;
  std::string path_;
  bool renamed_ = false;
  RemovedOnSignal removedOnSignal_;
};

}  // namespace

std::string numberedPath(const std::string& path, int number) {
  if (number <= 1) return path;
  std::size_t slash = path.rfind('/');
  std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash) ||
      dot == (slash == std::string::npos ? 0 : slash + 1))
    dot = path.size();
  return path.substr(0, dot) + "-" + std::to_string(number) + path.substr(dot);
}

std::string writeNumberedFile(const std::string& path, const std::string& bytes) {
  TemporaryFile file(path);
  file.write(bytes);
  // A complete file gets its name even when a signal comes now; the signal takes effect after.
  EndingSignalsHeld held;
  return file.publish(path);
}

}  // namespace hydro
