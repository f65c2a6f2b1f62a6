// Writing a printer file, and the device error of a write that fails.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/printer/printer_error.hpp"

namespace hydro {

// "Out of paper" when the file system is full (or the file may grow no more), else "Device
// fault. The system's reason goes with it.
[[noreturn]] inline void throwWriteError(int error) {
  if (error == ENOSPC || error == EDQUOT || error == EFBIG)
    throw PrinterError(kOutOfPaper, {}, std::strerror(error));
  throw PrinterError(kDeviceFault, {}, std::strerror(error));
}

// Writes every byte to the open file; throws its device error when the file takes no more.
inline void writeAllOrThrow(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throwWriteError(n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace hydro
