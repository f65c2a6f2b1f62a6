// The desktop window: the 640 x 480 screen scaled by a whole factor.
#pragma once

#include <memory>
#include <string>

#include "platform/frontend.hpp"

namespace hydro {

// Opens the window; returns null (and says why in `error`) when no display can be opened.
std::unique_ptr<Frontend> openSdlFrontend(int scale, std::string& error);

}  // namespace hydro
