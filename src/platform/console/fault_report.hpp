// How a fatal fault shows on the console before the run ends: its report on a line of its own,
// in bright white.
#pragma once

#include "platform/base/fault.hpp"
#include "platform/console/console.hpp"

namespace hydro {

void printFaultReport(Console& console, const RuntimeFault& fault);

}  // namespace hydro
