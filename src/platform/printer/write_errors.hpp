// The device error of a failed write to a printer file.
#pragma once

#include <cerrno>

#include "platform/printer/printer_error.hpp"

namespace hydro {

// "Out of paper" when the file system is full (or the file may grow no more), else "Device
// fault".
[[noreturn]] inline void throwWriteError(int error) {
  if (error == ENOSPC || error == EDQUOT || error == EFBIG) throw PrinterError(kOutOfPaper);
  throw PrinterError(kDeviceFault);
}

}  // namespace hydro
