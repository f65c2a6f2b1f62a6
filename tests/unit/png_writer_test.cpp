// A screenshot is written whole or not at all: it takes its name only when complete.
#include "platform/screen/png_writer.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_files.hpp"

namespace hydro {
namespace {

namespace fs = std::filesystem;

// A screen of many colours, so that its picture does not compress to a few bytes.
Screen busyScreen() {
  Screen screen;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) screen.setPixel(x, y, (x * 7 + y * 13 + x * y) % 16);
  return screen;
}

TEST(ScreenPng, AWriteThatFailsHalfWayLeavesNoFileAndACompleteOneOnlyItsName) {
  struct Case {
    const char* name;
    rlim_t largestFileBytes;  // 0: no limit
    bool written;
  };
  for (const Case& c : {Case{"disk full half way", 1000, false}, Case{"room enough", 0, true}}) {
    SCOPED_TRACE(c.name);
    std::string dir = test::scratchDirectory("hydro-png");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    if (c.largestFileBytes != 0) small.rlim_cur = c.largestFileBytes;
    setrlimit(RLIMIT_FSIZE, &small);
    bool written = writeScreenPng(busyScreen(), dir + "/0001.png");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(test::namesIn(dir),
              c.written ? std::vector<std::string>{"0001.png"} : std::vector<std::string>{});
    fs::remove_all(dir);
  }
}

}  // namespace
}  // namespace hydro
