// The ten lines of the reference screen that cite the two recommended design manuals: five
// lines for each (rows 9-13 and 16-20, column 5). The same in every language.
#pragma once

#include <array>
#include <string>

namespace hydro {

const std::array<std::string, 10>& referenceLines();

}  // namespace hydro
