// The XOR of every character of the shipped text file (line ends not counted).
// Written by tools/make_texts.py together with data/txt.txt.
#pragma once

#include "platform/base/numbers.hpp"

namespace hydro {

constexpr Integer kExpectedTextChecksum = 249;

}  // namespace hydro
