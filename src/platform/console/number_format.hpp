// The number rule: how the console and the printer show a number.
#pragma once

#include <string>

#include "platform/base/numbers.hpp"

namespace hydro {

// " 5 ", "-.5 ", " .625 ", " 1.234568E+07 ": sign or blank, at most 7 significant digits,
// no trailing zeros, no zero before the point, one trailing blank.
std::string formatNumber(Single value);
std::string formatNumber(Integer value);

// The same without the trailing blank: a number turned into text for a string.
std::string numberAsText(Single value);
std::string numberAsText(Integer value);

}  // namespace hydro
