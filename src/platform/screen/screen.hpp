// The virtual VGA screen: 640 x 480 pixels of 16 palette colours, with an 80 x 30 text layer
// of 8 x 16 cells over it. Printing a character paints its whole cell; the shadow grid keeps
// the character and colour of each cell for tests and for the text front-end.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/screen/drawing_surface.hpp"

namespace hydro {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kTextRows = 30;
constexpr int kTextColumns = 80;

// A cursor position kept on the text grid.
constexpr int onGridRow(int row) {
  return std::clamp(row, 1, kTextRows);
}
constexpr int onGridColumn(int column) {
  return std::clamp(column, 1, kTextColumns);
}
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

struct Rgb {
  std::uint8_t r, g, b;
};

// The standard VGA palette of the 16 colours.
const std::array<Rgb, 16>& vgaPalette();

struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t colour = 15;
  bool printed = false;  // false until something is printed into the cell after a clear
};

class Screen : public DrawingSurface {
 public:
  Screen();

  void clear();

  // Pixels.
  std::uint8_t pixel(int x, int y) const { return pixels_[y * kScreenWidth + x]; }
  void setPixel(int x, int y, int colour);  // clipped at the screen edge
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  // Text cells, row 1..30, column 1..80.
  const Cell& cell(int row, int column) const {
    return cells_[(row - 1) * kTextColumns + (column - 1)];
  }
  void putCharacter(int row, int column, std::uint8_t character, int colour);

  // Moves text and drawing up by one row; row 30 becomes empty.
  void scrollUp();

  // Drawing primitives, clipped at the screen edge.
  void drawLine(int x1, int y1, int x2, int y2, int colour) override;
  void drawCircle(int cx, int cy, int radius, int colour) override;
  void drawArc(int cx, int cy, int radius, double startRadians, double endRadians,
               int colour) override;

  // The text row as it reads (code page 437 bytes), trailing blanks included.
  std::array<std::uint8_t, kTextColumns> rowText(int row) const;

  // Where the console's cursor stands, and whether line input shows it.
  int cursorRow = 1, cursorColumn = 1;
  bool cursorVisible = false;

  // Counts changes so that a front-end can tell whether there is anything new to show.
  std::uint64_t generation() const { return generation_; }

 private:
  std::vector<std::uint8_t> pixels_;
  std::vector<Cell> cells_;
  std::uint64_t generation_ = 0;
};

}  // namespace hydro
