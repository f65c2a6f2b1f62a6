// Numbers as the command writes them: the exact stored value, in the fewest digits that read
// back to it, in the form JavaScript prints a number.
#pragma once

#include <string>

#include "platform/base/numbers.hpp"

namespace hydro::calc {

// The shortest digits that read back (as a single) to exactly this value, in plain decimal
// form for magnitudes from 1e-7 up to 1e21 ("300000", "0.0000015") and in exponent form
// beyond ("1e+21", "1.5e-8"), as JavaScript writes numbers. A whole value in plain form has
// all of its exact digits (123456792: as short as 123456790, and nearer). Infinities and NaN,
// which no calculation stores, have no text.
std::string shortestText(Single value);
void appendShortest(std::string& out, Single value);
// The same for a figure computed in double, read back as a double.
std::string shortestDecimalText(double value);

// The same text found through the C library's printf and strtof, for a standard library
// without std::to_chars of floating-point values (the browser edition's).
void appendShortestByPrintf(std::string& out, Single value);

}  // namespace hydro::calc
