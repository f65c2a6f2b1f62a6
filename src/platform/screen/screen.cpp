/*
 * Holds the picture twice, as pixels and as text cells. Characters, clearing and scrolling update
 * both, while the drawing primitives touch pixels only, so a line across a letter leaves its cell
 * record unchanged. Lines, circles and arcs all end in setPixel, which clips and masks the colour;
 * putCharacter checks its cell once and then writes pixels directly. Every path that changes the
 * picture must also raise generation_, or a front-end comparing it would miss the change.
 */
#include "platform/screen/screen.hpp"

#include <algorithm>
#include <cmath>

#include "platform/screen/glyphs.hpp"

namespace hydro {

// Indexed by colour number; the mask with 15 in setPixel and putCharacter keeps stored pixels
// within these 16 entries.
const std::array<Rgb, 16>& vgaPalette() {
  static const std::array<Rgb, 16> palette = {{{0, 0, 0},
                                               {0, 0, 170},
                                               {0, 170, 0},
                                               {0, 170, 170},
                                               {170, 0, 0},
                                               {170, 0, 170},
                                               {170, 85, 0},
                                               {170, 170, 170},
                                               {85, 85, 85},
                                               {85, 85, 255},
                                               {85, 255, 85},
                                               {85, 255, 255},
                                               {255, 85, 85},
                                               {255, 85, 255},
                                               {255, 255, 85},
                                               {255, 255, 255}}};
  return palette;
}

Screen::Screen() : pixels_(kScreenWidth * kScreenHeight, 0), cells_(kTextRows * kTextColumns) {}

void Screen::clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  std::fill(cells_.begin(), cells_.end(), Cell{});
  ++generation_;
}

void Screen::setPixel(int x, int y, int colour) {
  // A point off the screen is dropped without raising generation_.
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
  pixels_[y * kScreenWidth + x] = static_cast<std::uint8_t>(colour & 15);
  ++generation_;
}

void Screen::putCharacter(int row, int column, std::uint8_t character, int colour) {
  if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) return;
  Cell& c = cells_[(row - 1) * kTextColumns + (column - 1)];
  c.character = character;
  c.colour = static_cast<std::uint8_t>(colour & 15);
  c.printed = true;
  const Glyph& g = glyphFor(character);
  // Rows and columns count from 1, pixels from 0: row 2, column 3 starts at x 16, y 16. Bits not
  // set in the glyph are painted 0, which erases what was drawn under the cell.
  int x0 = (column - 1) * kCellWidth, y0 = (row - 1) * kCellHeight;
  for (int dy = 0; dy < kCellHeight; ++dy)
    for (int dx = 0; dx < kCellWidth; ++dx)
      pixels_[(y0 + dy) * kScreenWidth + x0 + dx] =
          (g[dy] & (0x80 >> dx)) ? static_cast<std::uint8_t>(colour & 15) : 0;
  ++generation_;
}

void Screen::scrollUp() {
  // The ranges overlap, which std::copy allows because the destination begins before the source.
  std::copy(pixels_.begin() + kCellHeight * kScreenWidth, pixels_.end(), pixels_.begin());
  std::fill(pixels_.end() - kCellHeight * kScreenWidth, pixels_.end(), 0);
  std::copy(cells_.begin() + kTextColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kTextColumns, cells_.end(), Cell{});
  ++generation_;
}

void Screen::drawLine(int x1, int y1, int x2, int y2, int colour) {
  // Bresenham; every point of the segment, both ends included.
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  // dy is kept negative, so err balances the two directions in one sum. From (0,0) to (3,1) it
  // starts at 3 - 1 = 2 and the points are (0,0), (1,0), (2,1), (3,1).
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    setPixel(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    // Taken once before either step, so both tests judge the same error and a diagonal move can
    // happen in one pass.
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void Screen::drawCircle(int cx, int cy, int radius, int colour) {
  if (radius < 0) radius = -radius;
  // Walks one eighth of the circle from the rightmost point and mirrors it eight ways. Radius 3
  // visits (3,0), (3,1) and (2,2); radius 0 paints just the centre.
  int x = radius, y = 0, err = 1 - radius;
  while (x >= y) {
    setPixel(cx + x, cy + y, colour);
    setPixel(cx + y, cy + x, colour);
    setPixel(cx - y, cy + x, colour);
    setPixel(cx - x, cy + y, colour);
    setPixel(cx - x, cy - y, colour);
    setPixel(cx - y, cy - x, colour);
    setPixel(cx + y, cy - x, colour);
    setPixel(cx + x, cy - y, colour);
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
}

void Screen::drawArc(int cx, int cy, int radius, double start, double end, int colour) {
  constexpr double kTwoPi = 6.283185307179586;
  // The signs must be read before fabs removes them. An angle of 0 cannot carry the mark, but -2pi
  // asks for a radius at the same place.
  bool radiusAtStart = start < 0, radiusAtEnd = end < 0;
  start = std::fabs(start);
  end = std::fabs(end);
  if (radius < 0) radius = -radius;
  double sweep = end - start;
  // An end before the start means the arc passes through 0: from 6 to 1 radians, -5 becomes 1.283.
  if (sweep < 0) sweep += kTwoPi;
  // Enough steps that neighbouring points touch.
  int steps = std::max(8, static_cast<int>(std::ceil(sweep * std::max(radius, 1) * 1.5)));
  int lastX = 0, lastY = 0;
  for (int i = 0; i <= steps; ++i) {
    double a = start + sweep * i / steps;
    int x = cx + static_cast<int>(std::lround(radius * std::cos(a)));
    int y = cy - static_cast<int>(std::lround(radius * std::sin(a)));  // y grows downwards
    if (i > 0 && (std::abs(x - lastX) > 1 || std::abs(y - lastY) > 1))
      drawLine(lastX, lastY, x, y, colour);
    else
      setPixel(x, y, colour);
    lastX = x;
    lastY = y;
  }
  // Rounds as the loop above does, so that a radius meets the end of the curve.
  auto endPoint = [&](double a, int& x, int& y) {
    x = cx + static_cast<int>(std::lround(radius * std::cos(a)));
    y = cy - static_cast<int>(std::lround(radius * std::sin(a)));
  };
  int x, y;
  if (radiusAtStart) {
    endPoint(start, x, y);
    drawLine(cx, cy, x, y, colour);
  }
  if (radiusAtEnd) {
    endPoint(end, x, y);
    drawLine(cx, cy, x, y, colour);
  }
}

// The row must be 1 to 30, as cell does not check it; cells untouched since a clear read as
// blanks.
std::array<std::uint8_t, kTextColumns> Screen::rowText(int row) const {
  std::array<std::uint8_t, kTextColumns> out{};
  for (int c = 1; c <= kTextColumns; ++c) out[c - 1] = cell(row, c).character;
  return out;
}

}  // namespace hydro
