// The low-voltage transmission line record.
#pragma once

#include <string>

#include "platform/console/numbers.hpp"

namespace hydro {

struct TransmissionLine {
  Single phaseCount = 0;
};

}  // namespace hydro
