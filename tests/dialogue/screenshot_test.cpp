// A headless run writes, at every wait, a screenshot that shows what the transcript shows.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "support/dialogue.hpp"

namespace hydro::test {
namespace {

struct Image {
  int width = 0, height = 0;
  std::vector<png_color> rgb;  // row after row
  png_color at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

Image readPng(const std::string& path) {
  Image image;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
  png.format = PNG_FORMAT_RGB;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgb.resize(png.width * png.height);
  if (!png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr)) image = Image{};
  return image;
}

bool cellHasColour(const Image& image, int row, int column, png_color c) {
  for (int y = (row - 1) * 16; y < row * 16; ++y)
    for (int x = (column - 1) * 8; x < column * 8; ++x) {
      png_color p = image.at(x, y);
      if (p.red == c.red && p.green == c.green && p.blue == c.blue) return true;
    }
  return false;
}

TEST(Screenshots, OneAtEveryWaitShowingTheScreenInItsColours) {
  DialogueResult r = runDialogue(kToMenuEnglish, {{}, {}, true});
  ASSERT_FALSE(r.waits.empty());
  std::size_t shots = 0;
  for (const auto& e : std::filesystem::directory_iterator(r.directory + "/shots"))
    shots += e.path().extension() == ".png";
  EXPECT_EQ(shots, r.waits.size());

  char name[32];
  std::snprintf(name, sizeof name, "/shots/%04zu.png", r.waits.size());
  Image menu = readPng(r.directory + name);
  ASSERT_EQ(menu.width, 640);
  ASSERT_EQ(menu.height, 480);
  const png_color lightRed{255, 85, 85}, yellow{255, 255, 85};
  // "QUIT" stands in columns 27-30 of row 25 in light red; the question on row 27 in yellow.
  for (int column = 27; column <= 30; ++column)
    EXPECT_TRUE(cellHasColour(menu, 25, column, lightRed));
  EXPECT_TRUE(cellHasColour(menu, 27, 1, yellow));
  EXPECT_FALSE(cellHasColour(menu, 25, 31, lightRed));  // a blank between QUIT and the colon
}

}  // namespace
}  // namespace hydro::test
