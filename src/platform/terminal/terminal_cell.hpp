// What one text cell of the screen shows in a text terminal: its character, or, where the cell
// holds no visible character, its drawing as a braille pattern of 2 x 4 dots.
#pragma once

#include <array>
#include <cstdint>

#include "platform/base/cp437.hpp"
#include "platform/screen/screen.hpp"

namespace hydro {

struct TerminalCell {
  char32_t glyph = U' ';
  std::uint8_t colour = 15;
  bool operator==(const TerminalCell&) const = default;
};

constexpr char32_t kBrailleBlank = 0x2800;

// Each dot stands for a 4 x 4 pixel block of the 8 x 16 cell; the bit of each dot in the braille
// block, by dot row (top to bottom) and dot column (left, right).
constexpr std::array<std::array<std::uint8_t, 2>, 4> kBrailleDotBits = {
    {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};

// Code page 437 characters whose glyph is empty.
inline bool isBlankCharacter(std::uint8_t c) {
  return c == 0 || c == ' ' || c == 255;
}

// The drawing in the cell at row 1..30, column 1..80: a dot is on when any pixel of its block is
// lit; the colour is the one most of the lit pixels carry (the lower index on a tie). A cell
// with nothing drawn is a blank.
inline TerminalCell brailleForCell(const Screen& screen, int row, int column) {
  std::array<int, 16> count{};
  std::uint8_t dots = 0;
  int x0 = (column - 1) * kCellWidth, y0 = (row - 1) * kCellHeight;
  for (int dy = 0; dy < kCellHeight; ++dy) {
    for (int dx = 0; dx < kCellWidth; ++dx) {
      std::uint8_t p = screen.pixel(x0 + dx, y0 + dy);
      if (p == 0) continue;
      ++count[p];
      dots |= kBrailleDotBits[dy / 4][dx / 4];
    }
  }
  if (dots == 0) return {};
  std::uint8_t dominant = 1;
  for (std::uint8_t c = 2; c < 16; ++c)
    if (count[c] > count[dominant]) dominant = c;
  return {kBrailleBlank + dots, dominant};
}

// What the terminal shows for the cell: a printed visible character wins over the pixels under
// it (they are its own glyph, or a drawing crossing the text).
inline TerminalCell terminalCell(const Screen& screen, int row, int column) {
  const Cell& c = screen.cell(row, column);
  if (c.printed && !isBlankCharacter(c.character)) return {cp437ToUnicode(c.character), c.colour};
  return brailleForCell(screen, row, column);
}

}  // namespace hydro
