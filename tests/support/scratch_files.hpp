// Files a test makes and reads back: a fresh scratch folder and a file's whole bytes.
#pragma once

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace hydro::test {

// A new empty folder under /tmp whose name starts with `prefix`. Throws when none can be made,
// so that no test goes on in (and cleans up) a folder that is not its own.
inline std::string scratchDirectory(const std::string& prefix) {
  std::string pattern = "/tmp/" + prefix + "-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder " + pattern);
  return pattern;
}

// Every byte of the file, or nothing when it cannot be read.
inline std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace hydro::test
