#include "platform/sdl/sdl_frontend.hpp"

#include <SDL.h>

#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/base/fault.hpp"
#include "platform/screen/text_cursor.hpp"
#include "platform/sdl/sdl_keys.hpp"

namespace hydro {
namespace {

class SdlFrontend : public Frontend {
 public:
  SdlFrontend(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
      : window_(window),
        renderer_(renderer),
        texture_(texture),
        start_(std::chrono::steady_clock::now()) {
    for (std::size_t i = 0; i < palette_.size(); ++i) {
      const Rgb& c = vgaPalette()[i];
      palette_[i] = 0xFF000000u | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
    }
  }

  ~SdlFrontend() override {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  void present(const Screen& screen) override {
    bool frameChanged =
        !shown_ || screen.generation() != shownGeneration_ || &screen != shownScreen_;
    if (frameChanged) copyFrame(screen);
    TextCursor cursor = cursorOf(screen);
    if (!frameChanged && cursor == cursor_) return;
    cursor_ = cursor;
    render();
  }

  std::optional<Key> waitKey(std::optional<Seconds> deadline, bool) override {
    for (;;) {
      if (!pending_.empty()) {
        Key k = pending_.front();
        pending_.pop_front();
        return k;
      }
      SDL_Event event;
      if (nextEvent(deadline, event))
        handle(event);
      else if (deadline && now() >= *deadline)
        return std::nullopt;
    }
  }

  Seconds now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  void copyFrame(const Screen& screen) {
    void* raw = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &raw, &pitch) != 0) return;
    const std::vector<std::uint8_t>& pixels = screen.pixels();
    auto* bytes = static_cast<std::uint8_t*>(raw);
    for (int y = 0; y < kScreenHeight; ++y) {
      auto* line = reinterpret_cast<std::uint32_t*>(bytes + std::ptrdiff_t(y) * pitch);
      const std::uint8_t* source = pixels.data() + std::size_t(y) * kScreenWidth;
      for (int x = 0; x < kScreenWidth; ++x) line[x] = palette_[source[x] & 15];
    }
    SDL_UnlockTexture(texture_);
    shown_ = true;
    shownGeneration_ = screen.generation();
    shownScreen_ = &screen;
  }

  void render() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    if (cursor_.visible) {
      const Rgb& c = vgaPalette()[std::size_t(cursor_.colour & 15)];
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
      SDL_Rect bar{(cursor_.column - 1) * kCellWidth, (cursor_.row - 1) * kCellHeight + kCursorTop,
                   kCellWidth, kCursorHeight};
      SDL_RenderFillRect(renderer_, &bar);
    }
    SDL_RenderPresent(renderer_);
  }

  // Blocks until an event or the deadline; returns false when no event came.
  bool nextEvent(std::optional<Seconds> deadline, SDL_Event& event) {
    if (!deadline) return SDL_WaitEvent(&event) == 1;
    // Rounded up, so that the wait never ends just short of its time and comes back at once.
    double ms = std::ceil((*deadline - now()) * 1000.0);
    if (ms <= 0) return SDL_PollEvent(&event) == 1;
    return SDL_WaitEventTimeout(&event, ms > INT_MAX ? INT_MAX : int(ms)) == 1;
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        throw UserEndedRun{};
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) throw UserEndedRun{};
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_RESIZED ||
            event.window.event == SDL_WINDOWEVENT_RESTORED)
          render();
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11) {
          toggleFullScreen();
        } else if (auto k = namedKeyFor(event.key.keysym.sym)) {
          pending_.push_back(*k);
        }
        break;
      case SDL_TEXTINPUT:
        appendTypedText(event.text.text, pending_);
        break;
      default:
        break;
    }
  }

  // Back from full screen, the window is given its former size again: without a window
  // manager, SDL would go on drawing for the full-screen size and cut off the top rows.
  void toggleFullScreen() {
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (full) {
      SDL_SetWindowFullscreen(window_, 0);
      SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    } else {
      SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    render();
  }

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
  std::chrono::steady_clock::time_point start_;
  std::array<std::uint32_t, 16> palette_{};
  std::deque<Key> pending_;
  int windowedWidth_ = 0, windowedHeight_ = 0;  // the window's size before full screen

  bool shown_ = false;
  std::uint64_t shownGeneration_ = 0;
  const Screen* shownScreen_ = nullptr;

  TextCursor cursor_;
};

bool isOffScreenDriver(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Whether the Wayland client library could reach a compositor: through a socket it is handed, a
// socket path given whole, or the runtime folder it looks in. Without any, it says so on
// standard error itself before the program can say why there is no window.
bool waylandReachable() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const char* display = std::getenv("WAYLAND_DISPLAY");
  return std::getenv("WAYLAND_SOCKET") || (display && display[0] == '/') ||
         (runtime && runtime[0] != '\0');
}

// Unless the user names the drivers, the library tries each it has; Wayland only when it can be
// reached.
void chooseVideoDrivers() {
  if (std::getenv("SDL_VIDEODRIVER") || waylandReachable()) return;
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const char* driver = SDL_GetVideoDriver(i);
    if (!driver || std::strcmp(driver, "wayland") == 0) continue;
    if (!drivers.empty()) drivers += ',';
    drivers += driver;
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

std::unique_ptr<Frontend> openSdlFrontend(int scale, std::string& error) {
  if (scale < 1) scale = 1;
  // Interrupt and termination signals end the run as signals do, with their own status; left
  // to SDL they would arrive as a quit event, like closing the window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  chooseVideoDrivers();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  // With no display to reach, the library falls back to a driver that shows nothing: the run
  // would wait behind a window nobody sees. Such a driver is used only when asked for by name.
  if (const char* driver = SDL_GetCurrentVideoDriver(); isOffScreenDriver(driver)) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (!asked || std::strstr(asked, driver) == nullptr) {
      error = std::string("only the off-screen video driver (") + driver +
              ") is available; is DISPLAY or WAYLAND_DISPLAY set to a running display?";
      SDL_Quit();
      return nullptr;
    }
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_Window* window =
      SDL_CreateWindow("hydrodesign", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   kScreenWidth, kScreenHeight)
               : nullptr;
  if (!texture) {
    error = SDL_GetError();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  // The picture keeps its shape in a window of any size: black bands fill the rest.
  SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  SDL_StartTextInput();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  return std::make_unique<SdlFrontend>(window, renderer, texture);
}

}  // namespace hydro
