// Reading numbers from typed text: the leading-number rule of text answers, and the strict
// parse of a numeric line input.
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/numbers.hpp"

namespace hydro {

// The number at the start of the text (after leading blanks: sign, digits, decimal point,
// exponent), 0 when the text does not begin with a number.
Single leadingNumber(std::string_view text);

// True when the text's leading number is directly followed by a comma and a digit ("1,5"): a
// decimal comma, which the leading-number rule would silently read as the whole part alone.
bool hasDecimalComma(std::string_view text);

// A typed line read as a number: empty (or blanks) is 0; anything that is not exactly one
// number, or that holds a comma, is refused (nullopt: "Redo from start").
std::optional<double> parseNumericAnswer(std::string_view text);

// The same for a 16-bit integer field: the value rounded half to even, refused when it does
// not fit.
std::optional<Integer> parseIntegerAnswer(std::string_view text);

}  // namespace hydro
