// The XOR of every character of the shipped text file (line ends not counted).
#pragma once

#include "platform/console/numbers.hpp"

namespace hydro {

constexpr Integer kExpectedTextChecksum = 0;

}  // namespace hydro
