// Writes the whole 640 x 480 screen as a PNG image in the VGA palette.
#pragma once

#include <string>

#include "platform/screen/screen.hpp"

namespace hydro {

// Returns false when the file cannot be written.
bool writeScreenPng(const Screen& screen, const std::string& path);

}  // namespace hydro
