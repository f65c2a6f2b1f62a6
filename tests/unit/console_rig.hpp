// A console over a scripted front-end, for the console's own tests.
#pragma once

#include <string>

#include "platform/console/console.hpp"
#include "platform/headless/headless_frontend.hpp"
#include "platform/keyboard/key_script.hpp"

namespace hydro {

struct ConsoleRig {
  explicit ConsoleRig(const std::string& script)
      : frontend(parseKeyScript(script), HeadlessFrontend::Outputs{}), console(frontend, screen) {}
  std::string row(int r) { return screenRows(screen)[static_cast<std::size_t>(r - 1)]; }
  Screen screen;
  HeadlessFrontend frontend;
  Console console;
};

}  // namespace hydro
