// The ten lines of the reference screen.
#pragma once

#include <array>
#include <string>

namespace hydro {

const std::array<std::string, 10>& referenceLines();

}  // namespace hydro
