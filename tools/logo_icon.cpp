// Build-time maker of the program's icons: draws the shipped logo picture with the program's
// own picture drawing on the virtual screen, scaled to the icon's size (never enlarged), and
// writes the square around it as a SIZE x SIZE PNG, transparent outside the logo's outer ring.
// The picture's records are scaled, not the drawn image, so its one-pixel lines stay one pixel
// wide and in their full colours at every size (averaging a larger drawing down blurs and
// dims them).
//
// usage: logo_icon LOGO.vkt SIZE OUT.png
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "pictures/picture_io.hpp"
#include "platform/screen/colour.hpp"
#include "platform/screen/png_writer.hpp"

namespace {

using namespace hydro;

constexpr int kBackground = paletteIndex(Colour::Black);
constexpr int kOpaque = 255;

struct Extent {
  int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
  bool empty() const { return right < left; }
  double centreX() const { return (left + right) / 2.0; }
  double centreY() const { return (top + bottom) / 2.0; }
  int side() const { return std::max(right - left, bottom - top) + 1; }
};

Extent drawnExtent(const Screen& screen) {
  Extent e;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (screen.pixel(x, y) != kBackground) {
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.top = std::min(e.top, y);
        e.bottom = std::max(e.bottom, y);
      }
  return e;
}

// Moves and scales every record of the picture so that a point at (fromX, fromY) lands at
// (toX, toY) and lengths are multiplied by `scale`.
void transform(Picture& picture, double fromX, double fromY, double toX, double toY, double scale) {
  auto x = [&](Integer v) { return static_cast<Integer>(std::lround(toX + (v - fromX) * scale)); };
  auto y = [&](Integer v) { return static_cast<Integer>(std::lround(toY + (v - fromY) * scale)); };
  auto length = [&](Integer v) {
    return static_cast<Integer>(std::max(1L, std::lround(v * scale)));
  };
  PictureStore& s = *picture.store;
  for (int i = 1; i < picture.lineCount; ++i) {
    LineRecord& l = s.lines[i];
    l = {x(l.x1), y(l.y1), x(l.x2), y(l.y2), l.colour};
  }
  for (int i = 1; i < picture.circleCount; ++i) {
    CircleRecord& c = s.circles[i];
    c = {x(c.x), y(c.y), length(c.radius), c.colour};
  }
  for (int i = 1; i < picture.arcCount; ++i) {
    ArcRecord& a = s.arcs[i];
    a = {x(a.x), y(a.y), length(a.radius), a.startAngle, a.endAngle, a.colour};
  }
}

// The icon: the top-left `size` square of the screen in its colours, opaque inside the disc of
// the given radius and transparent outside it.
std::vector<std::uint8_t> iconPixels(const Screen& screen, int size, double discRadius) {
  const double centre = size / 2.0;
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Rgb& c = vgaPalette()[screen.pixel(x, y)];
      const bool inside = std::hypot(x + 0.5 - centre, y + 0.5 - centre) <= discRadius;
      rgba.insert(rgba.end(), {c.r, c.g, c.b, static_cast<std::uint8_t>(inside ? kOpaque : 0)});
    }
  return rgba;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: logo_icon LOGO.vkt SIZE OUT.png\n");
    return 2;
  }
  const int size = std::atoi(argv[2]);
  if (size < 1 || size > std::min(kScreenWidth, kScreenHeight)) {
    std::fprintf(stderr, "logo_icon: SIZE must fit on the %d x %d screen\n", kScreenWidth,
                 kScreenHeight);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "logo_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  try {
    PictureSet pictures;
    loadPictureFromText(pictures.logo, text);
    Screen whole;
    drawPictureRecords(pictures.logo, whole);
    const Extent logo = drawnExtent(whole);
    if (logo.empty()) {
      std::fprintf(stderr, "logo_icon: the logo draws nothing\n");
      return 1;
    }
    // One pixel of room around the ring.
    const double scale = std::min(1.0, double(size - 2) / logo.side());
    const double middle = (size - 1) / 2.0;
    transform(pictures.logo, logo.centreX(), logo.centreY(), middle, middle, scale);
    Screen scaled;
    drawPictureRecords(pictures.logo, scaled);
    const double ringRadius = logo.side() * scale / 2.0;
    if (!writeRgbaPng(iconPixels(scaled, size, ringRadius + 0.5), size, size, argv[3])) {
      std::fprintf(stderr, "logo_icon: cannot write %s\n", argv[3]);
      return 1;
    }
  } catch (const RuntimeFault& fault) {
    std::fprintf(stderr, "logo_icon: %s\n", fault.describe().c_str());
    return 1;
  }
  return 0;
}
