#include "platform/screen/png_writer.hpp"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/signals/ending_signals.hpp"

namespace hydro {
namespace {

constexpr mode_t kNewFileMode = 0666;

// Writes the image into the open file through the PNG writer: `describe` sets the header and
// `writeRows` writes the image. Closes the file whatever happens.
bool writePngTo(FILE* f, const std::function<void(png_structp, png_infop)>& describe,
                const std::function<void(png_structp)>& writeRows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    int saved = errno;
    std::fclose(f);
    errno = saved;
    return false;
  }
  png_init_io(png, f);
  describe(png, info);
  png_write_info(png, info);
  writeRows(png);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fflush(f) == 0 && std::fclose(f) == 0;
}

// The image goes to a hidden temporary file beside the path and takes the path's name only
// when complete, so that a failed write (a full disk, a signal) leaves no truncated picture.
bool writePng(const std::string& path, const std::function<void(png_structp, png_infop)>& describe,
              const std::function<void(png_structp)>& writeRows) {
  std::size_t slash = path.rfind('/');
  std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  std::string pattern = path.substr(0, nameStart) + "." + path.substr(nameStart) + ".XXXXXX";
  RemovedOnSignal removedOnSignal;
  int fd = makeTemporaryFile(pattern, O_CLOEXEC, removedOnSignal);
  if (fd < 0) return false;
  // The permissions an ordinary new file gets, where the temporary one starts private.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, kNewFileMode & ~mask);
  FILE* f = fdopen(fd, "wb");
  if (!f) {
    int saved = errno;
    close(fd);
    unlink(pattern.c_str());
    errno = saved;
    return false;
  }
  if (writePngTo(f, describe, writeRows) && std::rename(pattern.c_str(), path.c_str()) == 0)
    return true;
  int saved = errno;
  unlink(pattern.c_str());
  errno = saved;
  return false;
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
