#include "platform/terminal/terminal_frontend.hpp"

namespace hydro {

std::unique_ptr<Frontend> openTerminalFrontend(std::string& error) {
  error = "the terminal front-end is not built yet";
  return nullptr;
}

}  // namespace hydro
