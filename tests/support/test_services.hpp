// The machine services of an in-process run: data files from the given folders, the default
// printer ports, and the build folder, where the project's commands are found.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services.hpp"

namespace hydro::test {

inline Services servicesReading(std::vector<std::string> dataDirectories) {
  // Each member is made before the record: brace-initialising the record from a string literal
  // makes GCC 12 (at -O2 and above, when the literal is too long for the string's own buffer)
  // take the record's strings for uninitialised.
  DataFiles files(std::move(dataDirectories));
  std::string programDirectory = HYDRO_BIN_DIR;
  return Services{std::move(files), std::move(programDirectory)};
}

}  // namespace hydro::test
