// The window front-end, run for real under SDL's dummy video driver: what the window shows
// after a present, how its waits end, which key presses reach the console, and that closing
// the window ends the run.
#include "platform/sdl/sdl_frontend.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "platform/base/fault.hpp"

namespace hydro {
namespace {

// Processor time of the whole process, all threads together; time spent asleep does not count,
// which is what tells a sleeping wait from a spinning one.
double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Puts the press straight into SDL's queue. No text event follows it as it would from a real
// keyboard, so a test that wants a typed character uses pushText.
void pushKeyDown(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void pushText(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event starts zeroed and the last byte is never written, so the text stays terminated even
  // when it is cut.
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// Opens a front-end at scale 2 for each test and finds its SDL window, so that tests can push
// events on one side and read pixels and flags on the other. The front-end owns the window; the
// plain pointer is only good while it lives.
class SdlFrontendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before opening, because SDL picks its video driver when video starts; other tests in
    // this program set x11.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    frontend = openSdlFrontend(2, error);
    ASSERT_TRUE(frontend) << error;
    // Tries window IDs from 1 upwards and stops at the first that exists, so no particular ID is
    // assumed.
    for (Uint32 id = 1; id < 256 && !window; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_TRUE(window);
  }

  // The whole window as it stands, one ARGB value per pixel.
  std::vector<Uint32> windowPixels(int& width, int& height) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    EXPECT_TRUE(surface) << SDL_GetError();
    if (!surface) return {};
    // One fixed format lets the colour constants be compared whatever format the window uses. The
    // copy is freed below; the window's own surface belongs to SDL and must not be.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    width = argb->w;
    height = argb->h;
    std::vector<Uint32> pixels(std::size_t(width) * std::size_t(height));
    // Copied row by row, since a surface row may be longer in memory than its visible pixels.
    for (int y = 0; y < height; ++y)
      std::memcpy(&pixels[std::size_t(y) * std::size_t(width)],
                  static_cast<char*>(argb->pixels) + y * argb->pitch, std::size_t(width) * 4);
    SDL_FreeSurface(argb);
    return pixels;
  }

  // Waits a little for a key that should already be there.
  std::optional<Key> keySoon() { return frontend->waitKey(frontend->now() + 0.3, true); }

  std::unique_ptr<Frontend> frontend;
  SDL_Window* window = nullptr;
};

// Window colours as ARGB with full alpha: screen colour 14 must come out as kYellow, 1 as kBlue
// and 15 as kWhite.
constexpr Uint32 kBlack = 0xFF000000, kBlue = 0xFF0000AA, kYellow = 0xFFFFFF55, kWhite = 0xFFFFFFFF;

TEST_F(SdlFrontendTest, OpensATitledResizableWindowOfTheScaledScreen) {
  EXPECT_STREQ(SDL_GetWindowTitle(window), "hydrodesign");
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 960);
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE);
}

TEST_F(SdlFrontendTest, PresentShowsEachScreenPixelAsASharpBlock) {
  Screen screen;
  // At scale 2, pixel (10, 10) covers window columns and rows 20 to 21, and its neighbour starts
  // at column 22. Exact colours on both sides of the edge rule out smoothing.
  screen.setPixel(10, 10, 14);
  screen.setPixel(11, 10, 1);
  screen.setPixel(639, 479, 15);
  frontend->present(screen);
  int w = 0, h = 0;
  auto px = windowPixels(w, h);
  ASSERT_EQ(w, 1280);
  auto at = [&](int x, int y) { return px[std::size_t(y) * std::size_t(w) + std::size_t(x)]; };
  EXPECT_EQ(at(19, 20), kBlack);
  EXPECT_EQ(at(20, 20), kYellow);
  EXPECT_EQ(at(21, 21), kYellow);
  EXPECT_EQ(at(22, 20), kBlue);
  EXPECT_EQ(at(23, 21), kBlue);
  EXPECT_EQ(at(24, 20), kBlack);
  EXPECT_EQ(at(1279, 959), kWhite);
  EXPECT_EQ(at(1277, 957), kBlack);
}

TEST_F(SdlFrontendTest, AWiderWindowKeepsTheShapeBetweenBlackBands) {
  // The height still allows only scale 2, so the picture stays 1280 wide and the other 320 pixels
  // split into bands of 160: it runs from column 160 to 1439.
  SDL_SetWindowSize(window, 1600, 960);
  EXPECT_FALSE(frontend->waitKey(frontend->now() + 0.05, false));  // lets the resize through
  Screen screen;
  for (int x = 0; x < kScreenWidth; ++x) screen.setPixel(x, 0, 14);
  frontend->present(screen);
  int w = 0, h = 0;
  auto px = windowPixels(w, h);
  ASSERT_EQ(w, 1600);
  auto at = [&](int x, int y) { return px[std::size_t(y) * std::size_t(w) + std::size_t(x)]; };
  EXPECT_EQ(at(159, 0), kBlack);
  EXPECT_EQ(at(160, 0), kYellow);
  EXPECT_EQ(at(1439, 1), kYellow);
  EXPECT_EQ(at(1440, 0), kBlack);
  EXPECT_EQ(at(800, 2), kBlack);
}

TEST_F(SdlFrontendTest, LineInputCursorIsAnUnderlineInTheTextColour) {
  Screen screen;
  screen.putCharacter(5, 1, '?', 14);
  screen.cursorRow = 5;
  screen.cursorColumn = 2;
  screen.cursorVisible = true;
  frontend->present(screen);
  int w = 0, h = 0;
  auto px = windowPixels(w, h);
  ASSERT_EQ(w, 1280);
  auto at = [&](int x, int y) { return px[std::size_t(y) * std::size_t(w) + std::size_t(x)]; };
  // Cells are 8 by 16 pixels and count from 1. At scale 2, column 2 starts at 1 x 8 x 2 = 16 and
  // row 5 at 4 x 16 x 2 = 128.
  int left = 2 * 8, top = 2 * 4 * 16;  // the cell of row 5, column 2
  // The underline fills the cell's pixel rows 14 and 15 over its full width; row 13 and the next
  // cell stay black. Nothing was printed in this cell, so the yellow comes from the question mark
  // before it.
  EXPECT_EQ(at(left, top + 2 * 15), kYellow);
  EXPECT_EQ(at(left + 15, top + 2 * 14), kYellow);
  EXPECT_EQ(at(left, top + 2 * 13), kBlack);
  EXPECT_EQ(at(left + 16, top + 2 * 15), kBlack);

  screen.cursorVisible = false;
  frontend->present(screen);
  px = windowPixels(w, h);
  EXPECT_EQ(at(left, top + 2 * 15), kBlack);
}

TEST_F(SdlFrontendTest, AWaitWithNoKeyEndsAtItsDeadlineWithoutBurningTheProcessor) {
  for (bool cursor : {false, true}) {
    SCOPED_TRACE(cursor ? "with the blinking cursor" : "without a cursor");
    Screen screen;
    screen.cursorVisible = cursor;
    frontend->present(screen);
    // Both clocks are read after the present, so drawing the screen is not charged to the wait.
    double start = frontend->now(), cpu = processCpuSeconds();
    EXPECT_FALSE(frontend->waitKey(start + 0.2, false));
    double elapsed = frontend->now() - start, used = processCpuSeconds() - cpu;
    EXPECT_GE(elapsed, 0.2);
    EXPECT_LT(elapsed, 0.4);
    // The dummy driver cannot block on its event queue and looks every millisecond; a
    // spinning wait would use the whole 0.2 s.
    EXPECT_LT(used, 0.05);
  }
}

// A deadline already passed must return at once, yet a key waiting in the queue still has to be
// delivered. The queue is therefore looked at before the wait gives up.
TEST_F(SdlFrontendTest, APastDeadlineOnlyLooksForKeysAlreadyThere) {
  double start = frontend->now();
  EXPECT_FALSE(frontend->waitKey(start - 1, false));
  EXPECT_LT(frontend->now() - start, 0.05);
  pushText("q");
  EXPECT_EQ(frontend->waitKey(frontend->now(), false), Key::character('q'));
}

TEST_F(SdlFrontendTest, TypedTextArrivesInTheCodePage) {
  pushText("\xC3\xA9");  // é
  double start = frontend->now();
  EXPECT_EQ(frontend->waitKey(start + 5, true), Key::character(130));
  // Far below the 5 s deadline, so it was the key that ended the wait.
  EXPECT_LT(frontend->now() - start, 1.0);

  pushText("a\xE2\x82\xAC\xC2\xB0");  // a, the euro sign (not in the code page), the degree sign
  EXPECT_EQ(keySoon(), Key::character('a'));
  EXPECT_EQ(keySoon(), Key::character(248));
  EXPECT_FALSE(frontend->waitKey(frontend->now() + 0.05, false));
}

TEST_F(SdlFrontendTest, KeyPressesYieldTheirNamedKeysOrNothing) {
  struct Case {
    SDL_Keycode sdl;
    // Empty where the press must give no key; the wait then runs to its deadline.
    std::optional<Key> key;
  };
  const Case cases[] = {
      {SDLK_RETURN, Key::named(Key::Kind::Enter)},
      {SDLK_KP_ENTER, Key::named(Key::Kind::Enter)},
      {SDLK_BACKSPACE, Key::named(Key::Kind::Backspace)},
      {SDLK_ESCAPE, Key::named(Key::Kind::Escape)},
      {SDLK_UP, Key::named(Key::Kind::Up)},
      {SDLK_DOWN, Key::named(Key::Kind::Down)},
      {SDLK_LEFT, Key::named(Key::Kind::Left)},
      {SDLK_RIGHT, Key::named(Key::Kind::Right)},
      {SDLK_F1, Key::named(Key::Kind::Function, 1)},
      {SDLK_F12, Key::named(Key::Kind::Function, 12)},
      {SDLK_LSHIFT, std::nullopt},
      {SDLK_RCTRL, std::nullopt},
      {SDLK_LALT, std::nullopt},
      {SDLK_a, std::nullopt},  // its text comes apart
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.sdl));
    // A letter's press gives nothing because its text event brings the character; taking both
    // would type it twice.
    pushKeyDown(c.sdl);
    EXPECT_EQ(frontend->waitKey(frontend->now() + 0.1, false), c.key);
  }
}

TEST_F(SdlFrontendTest, F11TogglesFullScreenAndYieldsNoKey) {
  pushKeyDown(SDLK_F11);
  EXPECT_FALSE(frontend->waitKey(frontend->now() + 0.1, false));
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  pushKeyDown(SDLK_F11);
  EXPECT_FALSE(frontend->waitKey(frontend->now() + 0.1, false));
  // The desktop full-screen flag includes the plain full-screen bit, so a clear bit here means
  // neither mode is on.
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
}

TEST_F(SdlFrontendTest, QuittingEndsTheRunEvenInAWaitWithoutDeadline) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  // Without a deadline nothing else would end this wait; the end of the run travels as an
  // exception, not as a key.
  EXPECT_THROW(frontend->waitKey(std::nullopt, true), UserEndedRun);
}

// A pushed close event does not make SDL add a quit event of its own, so the front-end has to act
// on the close itself.
TEST_F(SdlFrontendTest, ClosingTheWindowEndsTheRun) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  e.window.windowID = SDL_GetWindowID(window);
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  EXPECT_THROW(frontend->waitKey(frontend->now() + 1, false), UserEndedRun);
}

// A bare X server without a window manager, where the window system does no more than it is
// asked to.
class SdlOnBareXServerTest : public ::testing::Test {
 protected:
  // Starts Xvfb and lets it choose a free display number, which it writes to the pipe; the
  // environment then points SDL's x11 driver at that display.
  void SetUp() override {
    int number[2];
    ASSERT_EQ(pipe(number), 0);
    std::string fd = std::to_string(number[1]);
    std::vector<std::string> words = {"Xvfb", "-displayfd",   fd,          "-screen",
                                      "0",    "1600x1200x24", "-nolisten", "tcp"};
    // These pointers reach into the strings of words, which must stay alive and unchanged until
    // the spawn; the list ends with a null pointer.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    int spawned = posix_spawnp(&server_, "Xvfb", nullptr, nullptr, argv.data(), environ);
    // Our copy of the write end has to go first: while it is open, the read below would never see
    // the end of the pipe if the server died without an answer.
    close(number[1]);
    std::string display;
    char c = 0;
    while (spawned == 0 && read(number[0], &c, 1) == 1 && c != '\n') display += c;
    close(number[0]);
    if (spawned != 0 || display.empty()) GTEST_SKIP() << "Xvfb is not installed";
    // Copied into a string before setenv, which may invalidate the pointer that getenv returned.
    const char* before = std::getenv("DISPLAY");
    savedDisplay_ = before ? before : "";
    setenv("DISPLAY", (":" + display).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }

  void TearDown() override {
    if (savedDisplay_.empty())
      unsetenv("DISPLAY");
    else
      setenv("DISPLAY", savedDisplay_.c_str(), 1);
    // A process number of 0 would make kill signal our whole process group. Waiting for the server
    // afterwards leaves no zombie behind.
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
  }

  pid_t server_ = 0;
  std::string savedDisplay_;
};

// The window's size and the size the renderer draws at after F11 twice, measured in a child
// process: the X11 libraries keep memory to the end that the leak checker would report.
std::array<int, 4> sizesAfterFullScreenAndBack() {
  // Stays at -1 wherever a step fails, so a failure shows up as a wrong size in the comparison.
  std::array<int, 4> sizes{-1, -1, -1, -1};
  int channel[2];
  if (pipe(channel) != 0) return sizes;
  // The child inherits the display and driver settings made by SetUp, and opens SDL only on its
  // own side.
  pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    std::string error;
    std::unique_ptr<Frontend> frontend = openSdlFrontend(2, error);
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; frontend && id < 256 && !window; ++id) window = SDL_GetWindowFromID(id);
    if (window) {
      frontend->present(Screen{});
      // Time for the window to appear and its events to be handled; the longer waits below do the
      // same for the changes into full screen and back.
      frontend->waitKey(frontend->now() + 0.3, false);
      for (int press = 0; press < 2; ++press) {
        pushKeyDown(SDLK_F11);
        frontend->waitKey(frontend->now() + 0.5, false);
      }
      SDL_GetWindowSize(window, &sizes[0], &sizes[1]);
      SDL_GetRendererOutputSize(SDL_GetRenderer(window), &sizes[2], &sizes[3]);
    }
    ssize_t written = write(channel[1], sizes.data(), sizeof sizes);
    // Leaves without running exit handlers or destructors, so neither the test framework nor the
    // leak checker finishes a second time in the child.
    _exit(written == sizeof sizes ? 0 : 1);
  }
  // With this end closed, a child that dies early gives an end of file instead of a read that
  // never returns; anything short of the four numbers becomes -1.
  close(channel[1]);
  if (child > 0 && read(channel[0], sizes.data(), sizeof sizes) != sizeof sizes) sizes.fill(-1);
  close(channel[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return sizes;
}

// The server's screen is 1600 by 1200, so a renderer still drawing at its full-screen size would
// differ from the restored 1280 by 960.
TEST_F(SdlOnBareXServerTest, F11TwiceGivesTheWindowItsSizeAndTheDrawingItsRealSize) {
  EXPECT_EQ(sizesAfterFullScreenAndBack(), (std::array<int, 4>{1280, 960, 1280, 960}))
      << "window width and height, then the renderer's";
}

TEST(SdlFrontendOpening, FailsWithAReasonWhenThereIsNoDisplay) {
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // DISPLAY is put back before the checks, so a failed check cannot leave it unset for later
  // tests.
  const char* display = std::getenv("DISPLAY");
  std::string saved = display ? display : "";
  unsetenv("DISPLAY");
  std::string error;
  auto frontend = openSdlFrontend(2, error);
  if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
  EXPECT_FALSE(frontend);
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace hydro
