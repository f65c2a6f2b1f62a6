// The typed-number rules over arbitrary lines: the strict numeric answer, the 16-bit answer
// and the leading-number rule of text answers never crash and agree with one another.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/console/number_input.hpp"

namespace {

[[noreturn]] void fail(std::string_view line, const char* why) {
  std::fprintf(stderr, "line \"%.*s\": %s\n", static_cast<int>(line.size()), line.data(), why);
  std::abort();
}

std::string asText(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  const hydro::Single leading = hydro::leadingNumber(line);
  if (std::isnan(leading)) fail(line, "the leading number is not a number");

  const auto number = hydro::parseNumericAnswer(line);
  const auto integer = hydro::parseIntegerAnswer(line);
  if (line.find(',') != std::string_view::npos && (number || integer))
    fail(line, "a line with a comma was accepted");

  if (number) {
    if (!std::isfinite(*number)) fail(line, "an accepted number is not finite");
    const auto again = hydro::parseNumericAnswer(asText(*number));
    if (!again || *again != *number) fail(line, "the accepted number does not re-parse the same");
    // A line the number question accepts starts with that number for a text answer too.
    if (leading != hydro::store(*number)) fail(line, "the leading number differs from the answer");
  }

  if (integer) {
    if (!number) fail(line, "an integer answer was accepted where a number was refused");
    if (*integer != std::nearbyint(*number)) fail(line, "the integer is not the rounded number");
    const auto again = hydro::parseIntegerAnswer(std::to_string(*integer));
    if (!again || *again != *integer) fail(line, "the integer does not re-parse the same");
  } else if (number && std::nearbyint(*number) >= -32768 && std::nearbyint(*number) <= 32767) {
    fail(line, "a number within 16 bits was refused as an integer");
  }
  return 0;
}
