// The 16 colours of the palette, by the names of the standard VGA text colours.
#pragma once

#include <cstdint>

namespace hydro {

enum class Colour : std::uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

constexpr int paletteIndex(Colour c) {
  return static_cast<int>(c);
}

}  // namespace hydro
