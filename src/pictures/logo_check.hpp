// The x2 field of the fifth line record of the shipped logo picture.
#pragma once

#include "platform/console/numbers.hpp"

namespace hydro {

constexpr Integer kExpectedLogoValue = 410;

}  // namespace hydro
