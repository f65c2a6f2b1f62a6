// The terminal front-end of a build made where ncursesw was not installed.
#include "platform/terminal/terminal_frontend.hpp"

namespace hydro {

std::unique_ptr<Frontend> openTerminalFrontend(std::string& error) {
  error = "built without ncursesw: install libncurses-dev and rebuild";
  return nullptr;
}

}  // namespace hydro
