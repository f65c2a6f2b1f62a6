// The 8 x 16 glyphs of the PC character set: 16 rows of 8 pixels, the high bit leftmost.
#pragma once

#include <array>
#include <cstdint>

namespace hydro {

using Glyph = std::array<std::uint8_t, 16>;

// The glyph of a code page 437 byte (built from the packaged VGA console font).
const Glyph& glyphFor(std::uint8_t byte);

}  // namespace hydro
