// Numbers as the command writes them: the exact stored value, in the fewest digits that read
// back to it.
#pragma once

#include <string>

#include "platform/console/numbers.hpp"

namespace hydro::calc {

// The shortest text that reads back (as a single) to exactly this value, as std::to_chars
// writes it: "0.1", "1e+20", "-3.5", the exponent form only where it is shorter. Infinities
// and NaN, which no calculation stores, have no text.
std::string shortestText(Single value);
void appendShortest(std::string& out, Single value);
// The same for a figure computed in double, read back as a double.
std::string shortestDecimalText(double value);

// The same text found through the C library's printf and strtof, for a standard library
// without std::to_chars of floating-point values (the browser edition's).
void appendShortestByPrintf(std::string& out, Single value);

}  // namespace hydro::calc
