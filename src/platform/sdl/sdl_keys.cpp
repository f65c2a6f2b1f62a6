/*
 * Splits SDL keyboard input along two separate paths: a key press yields at most one key, while a
 * piece of text may queue several, in order.
 */
#include "platform/sdl/sdl_keys.hpp"

#include <string_view>

#include "platform/base/cp437.hpp"

namespace hydro {

std::optional<Key> namedKeyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return Key::named(Key::Kind::Enter);
    case SDLK_BACKSPACE:
      return Key::named(Key::Kind::Backspace);
    case SDLK_ESCAPE:
      return Key::named(Key::Kind::Escape);
    case SDLK_UP:
      return Key::named(Key::Kind::Up);
    case SDLK_DOWN:
      return Key::named(Key::Kind::Down);
    case SDLK_LEFT:
      return Key::named(Key::Kind::Left);
    case SDLK_RIGHT:
      return Key::named(Key::Kind::Right);
    default:
      break;
  }
  // SDL numbers F1 to F12 consecutively, so the offset gives the function number: F5 is four past
  // F1 and yields 5.
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return Key::named(Key::Kind::Function, static_cast<std::uint8_t>(key - SDLK_F1 + 1));
  return std::nullopt;
}

void appendTypedText(const char* utf8, std::deque<Key>& keys) {
  std::string_view text(utf8);
  while (!text.empty()) {
    std::size_t length = 1;
    char32_t codePoint = decodeUtf8(text, length);
    text.remove_prefix(length);
    // Codes below 32 are dropped, so control characters in the text never queue as character keys.
    if (auto byte = unicodeToCp437(codePoint); byte && *byte >= 32)
      keys.push_back(Key::character(*byte));
  }
}

}  // namespace hydro
