#include "shell/reference_list.hpp"

namespace hydro {

const std::array<std::string, 10>& referenceLines() {
  static const std::array<std::string, 10> lines{};
  return lines;
}

}  // namespace hydro
