#include "calc/shortest_number.hpp"

#include <array>
#include <charconv>

namespace hydro::calc {

std::string shortestText(Single value) {
  std::array<char, 32> digits{};
  auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc()) return {};
  return std::string(digits.data(), end);
}

}  // namespace hydro::calc
