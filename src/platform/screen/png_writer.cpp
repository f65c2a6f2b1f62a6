#include "platform/screen/png_writer.hpp"

#include <png.h>

#include <cstdio>
#include <functional>
#include <vector>

namespace hydro {
namespace {

// Opens the file and the PNG writer, lets `describe` set the header and `writeRows` write the
// image, and closes both whatever happens.
bool writePng(const std::string& path, const std::function<void(png_structp, png_infop)>& describe,
              const std::function<void(png_structp)>& writeRows) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  describe(png, info);
  png_write_info(png, info);
  writeRows(png);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

}  // namespace

bool writeScreenPng(const Screen& screen, const std::string& path) {
  auto describe = [](png_structp png, png_infop info) {
    png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 4, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
      const Rgb& c = vgaPalette()[i];
      palette[i] = {c.r, c.g, c.b};
    }
    png_set_PLTE(png, info, palette, 16);
  };
  auto writeRows = [&screen](png_structp png) {
    std::vector<png_byte> row(kScreenWidth / 2);
    const auto& px = screen.pixels();
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; x += 2)
        row[x / 2] =
            static_cast<png_byte>((px[y * kScreenWidth + x] << 4) | px[y * kScreenWidth + x + 1]);
      png_write_row(png, row.data());
    }
  };
  return writePng(path, describe, writeRows);
}

bool writeRgbaPng(const std::vector<std::uint8_t>& rgba, int width, int height,
                  const std::string& path) {
  constexpr int kBytesPerPixel = 4;
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * height * kBytesPerPixel)
    return false;
  auto describe = [&](png_structp png, png_infop info) {
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
  };
  auto writeRows = [&](png_structp png) {
    for (int y = 0; y < height; ++y)
      png_write_row(png, rgba.data() + static_cast<std::size_t>(y) * width * kBytesPerPixel);
  };
  return writePng(path, describe, writeRows);
}

}  // namespace hydro
