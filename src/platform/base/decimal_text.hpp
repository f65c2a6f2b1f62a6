// The one reading of a number written as text, for every option, field and file the program
// takes numbers from outside: plain decimal notation only, read to the nearest double.
#pragma once

#include <optional>
#include <string_view>

namespace hydro {

// A decimal number written [sign] digits [. digits] [e|E [sign] digits], with nothing around
// it; empty for any other text (hexadecimal, "inf", "nan", blanks, a decimal comma). A number
// beyond the range of a double is read as an infinity of its sign, so that a caller can say
// it is out of range rather than not a number.
std::optional<double> readDecimalText(std::string_view text);

}  // namespace hydro
