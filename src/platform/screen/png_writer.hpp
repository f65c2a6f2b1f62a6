// Writes PNG images: the whole 640 x 480 screen in the VGA palette, or any picture of 8-bit
// red, green, blue and alpha samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen/screen.hpp"

namespace hydro {

// Each returns false when the file cannot be written.
bool writeScreenPng(const Screen& screen, const std::string& path);
// `rgba` holds width x height pixels, row by row, four bytes each.
bool writeRgbaPng(const std::vector<std::uint8_t>& rgba, int width, int height,
                  const std::string& path);

}  // namespace hydro
