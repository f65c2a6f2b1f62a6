// The turbine design record, read by the result screens and the report.
#pragma once

#include <string>

#include "platform/console/numbers.hpp"

namespace hydro {

struct TurbineDesign {
  std::string headAnswer;
  Single enteredHeadM = 0;
  Integer runnerWidthCm = 0;
  Integer minFlowDivisor = 2;
};

}  // namespace hydro
