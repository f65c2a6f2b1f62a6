#include "platform/files/whole_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace hydro {
namespace {

constexpr const char* kNotPlainFile = "not a plain file";

}  // namespace

std::string tooLargeReason(std::size_t limitBytes) {
  return "larger than " + std::to_string(limitBytes) + " bytes";
}

std::optional<std::string> readToEnd(int fd, std::size_t limitBytes, std::string& reason) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    // One byte past the limit is enough to tell a file that is too long.
    std::size_t room = limitBytes - bytes.size() + 1;
    // With a limit of 10 and 10 bytes held, room is 1: a read of 0 bytes accepts the file, and one
    // more byte makes 11 and refuses it.
    ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, room));
    // A signal that arrives before any data is no failure of the file, so the read is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > limitBytes) {
      reason = tooLargeReason(limitBytes);
      return std::nullopt;
    }
  }
}

std::optional<std::string> readWholeFile(const std::string& path, std::size_t limitBytes,
                                         std::string& reason) {
  // Opened without waiting, so that a FIFO without a writer is refused at once rather than
  // waited on; a plain file reads the same either way.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    reason = std::strerror(errno);
    return std::nullopt;
  }
  struct stat status {};
  std::optional<std::string> bytes;
  if (::fstat(fd, &status) != 0)
    reason = std::strerror(errno);
  else if (S_ISDIR(status.st_mode))
    reason = std::strerror(EISDIR);
  else if (!S_ISREG(status.st_mode))
    reason = kNotPlainFile;
  else
    bytes = readToEnd(fd, limitBytes, reason);
  ::close(fd);
  return bytes;
}

}  // namespace hydro
