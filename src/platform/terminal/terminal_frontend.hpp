// The text terminal: the 80 x 30 text layer, with drawings shown as braille dots.
#pragma once

#include <memory>
#include <string>

#include "platform/frontend.hpp"

namespace hydro {

// Takes over the terminal; returns null (and says why in `error`) when standard input and
// output are not a usable terminal.
std::unique_ptr<Frontend> openTerminalFrontend(std::string& error);

}  // namespace hydro
