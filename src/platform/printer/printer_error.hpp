// A printer that cannot take a report: "Device unavailable", "Device fault" or "Out of paper".
#pragma once

#include <string>

#include "platform/base/fault.hpp"

namespace hydro {

class PrinterError : public RuntimeFault {
 public:
  using RuntimeFault::RuntimeFault;
};

inline constexpr const char* kDeviceUnavailable = "Device unavailable";
inline constexpr const char* kDeviceFault = "Device fault";
inline constexpr const char* kOutOfPaper = "Out of paper";

}  // namespace hydro
