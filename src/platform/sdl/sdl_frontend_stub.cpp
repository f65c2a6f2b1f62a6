// The window front-end of a build made where SDL2 was not installed.
#include "platform/sdl/sdl_frontend.hpp"

namespace hydro {

std::unique_ptr<Frontend> openSdlFrontend(int, std::string& error) {
  error = "built without SDL2: install libsdl2-dev and rebuild";
  return nullptr;
}

}  // namespace hydro
