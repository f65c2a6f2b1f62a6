/*
 * Paints the program's screen into a buffer of canvas pixels, hands it to the page and turns the
 * page's key codes into keys. beforeWait shows the screen, runs the caller's callback and
 * announces the wait; waitKey takes queued codes and sleeps in the page while there are none.
 * present remembers what it last showed, so that a call with nothing new sends nothing. Deadlines
 * are measured on the clock of now, which starts at zero when the front-end is made.
 */
#include "platform/web/web_frontend.hpp"

#include <emscripten.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen/screen_text.hpp"
#include "platform/screen/text_cursor.hpp"
#include "platform/web/browser_keys.hpp"
#include "platform/web/browser_page.hpp"

namespace hydro {
namespace {

constexpr double kMillisecondsPerSecond = 1000.0;
constexpr double kNoTimeout = -1.0;
constexpr std::uint32_t kOpaque = 0xFF000000u;

class WebFrontend : public Frontend {
 public:
  explicit WebFrontend(std::function<void()> atEachWait)
      : atEachWait_(std::move(atEachWait)),
        startMs_(emscripten_get_now()),
        frame_(std::size_t(kScreenWidth) * kScreenHeight) {
    // Canvas pixels are bytes R, G, B, A: little-endian words A B G R.
    for (std::size_t i = 0; i < palette_.size(); ++i) {
      const Rgb& c = vgaPalette()[i];
      // Red 0xAA, green 0x55 and blue 0 give 0xFF0055AA, which lies in memory as AA 55 00 FF.
      palette_[i] = kOpaque | (std::uint32_t(c.b) << 16) | (std::uint32_t(c.g) << 8) | c.r;
    }
  }

  void present(const Screen& screen) override {
    // The address is compared too, since two screens can have the same generation number.
    bool frameChanged =
        !shown_ || screen.generation() != shownGeneration_ || &screen != shownScreen_;
    TextCursor cursor = cursorOf(screen);
    if (!frameChanged && cursor == cursor_) return;
    paint(screen, cursor);
    web::showFrame(frame_.data());
    // A cursor that moved or blinked needs a new picture, but the text of the rows is the same and
    // is not sent again.
    if (frameChanged) web::showText(joinedRows(screen));
    web::showCursor(cursor);
    shown_ = true;
    shownGeneration_ = screen.generation();
    shownScreen_ = &screen;
    cursor_ = cursor;
  }

  std::optional<Key> waitKey(std::optional<Seconds> deadline, bool) override {
    for (;;) {
      // Codes that stand for no key are dropped here. The queue is emptied before the deadline is
      // looked at, so a key already pressed wins over a wait that has run out.
      for (int code = web::takeKey(); code != web::kNoBrowserKey; code = web::takeKey())
        if (auto key = web::keyFromBrowser(code)) return key;
      double timeoutMs = kNoTimeout;
      if (deadline) {
        double left = *deadline - now();
        if (left <= 0) return std::nullopt;
        // Rounded up, so that the wait never ends just short of its time and comes back at once.
        timeoutMs = std::ceil(left * kMillisecondsPerSecond);
      }
      web::waitForKey(timeoutMs);
    }
  }

  Seconds now() override { return (emscripten_get_now() - startMs_) / kMillisecondsPerSecond; }

  void languageChosen(std::string_view tag) override { web::languageChosen(std::string(tag)); }

  void beforeWait(const Screen& screen, WaitKind kind, int pauseSeconds) override {
    present(screen);
    if (atEachWait_) atEachWait_();
    web::noteWait(kind, pauseSeconds);
  }

 private:
  static std::string joinedRows(const Screen& screen) {
    std::string text;
    for (const std::string& row : screenRows(screen)) text += row + "\n";
    return text;
  }

  void paint(const Screen& screen, const TextCursor& cursor) {
    const std::vector<std::uint8_t>& pixels = screen.pixels();
    for (std::size_t i = 0; i < frame_.size(); ++i) frame_[i] = palette_[pixels[i] & 15];
    if (!cursor.visible) return;
    std::uint32_t colour = palette_[std::size_t(cursor.colour & 15)];
    // Rows and columns count from 1: column 1 starts at x = 0, and row 2 one cell height further
    // down than row 1.
    int left = (cursor.column - 1) * kCellWidth, top = (cursor.row - 1) * kCellHeight + kCursorTop;
    for (int y = top; y < top + kCursorHeight; ++y)
      for (int x = left; x < left + kCellWidth; ++x)
        frame_[std::size_t(y) * kScreenWidth + std::size_t(x)] = colour;
  }

  std::function<void()> atEachWait_;
  double startMs_;
  std::array<std::uint32_t, 16> palette_{};
  std::vector<std::uint32_t> frame_;

  bool shown_ = false;
  std::uint64_t shownGeneration_ = 0;
  // Compared by address and not read through, so the screen need not outlive the call to present.
  const Screen* shownScreen_ = nullptr;
  TextCursor cursor_;
};

}  // namespace

std::unique_ptr<Frontend> openWebFrontend(std::function<void()> atEachWait) {
  return std::make_unique<WebFrontend>(std::move(atEachWait));
}

}  // namespace hydro
