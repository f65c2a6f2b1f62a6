#include "platform/sdl/sdl_frontend.hpp"

namespace hydro {

std::unique_ptr<Frontend> openSdlFrontend(int, std::string& error) {
  error = "the window front-end is not built yet";
  return nullptr;
}

}  // namespace hydro
