/*
 * Translates the page's integer key codes into console keys: fixed negative codes first, then the
 * function-key range, and last typed characters by way of code page 437.
 */
#include "platform/web/browser_keys.hpp"

#include "platform/base/cp437.hpp"

namespace hydro::web {
namespace {

constexpr std::uint8_t kFirstPrintable = 32;

}  // namespace

std::optional<Key> keyFromBrowser(int code) {
  switch (code) {
    case kBrowserEnter:
      return Key::named(Key::Kind::Enter);
    case kBrowserBackspace:
      return Key::named(Key::Kind::Backspace);
    case kBrowserEscape:
      return Key::named(Key::Kind::Escape);
    case kBrowserUp:
      return Key::named(Key::Kind::Up);
    case kBrowserDown:
      return Key::named(Key::Kind::Down);
    case kBrowserLeft:
      return Key::named(Key::Kind::Left);
    case kBrowserRight:
      return Key::named(Key::Kind::Right);
    default:
      break;
  }
  // Function keys count downwards: -21 gives -20 + 21 = 1, and -32 gives 12. A typed 65 gives -85
  // and fails the range test.
  int functionNumber = kBrowserF1 - code;
  if (functionNumber >= 1 && functionNumber <= kFunctionKeys)
    return Key::named(Key::Kind::Function, static_cast<std::uint8_t>(functionNumber));
  // Must come before the cast, which would turn a leftover negative code into a huge code point.
  if (code < 0) return std::nullopt;
  auto byte = unicodeToCp437(static_cast<char32_t>(code));
  // The limit applies to the code page byte, not to the code point.
  if (!byte || *byte < kFirstPrintable) return std::nullopt;
  return Key::character(*byte);
}

}  // namespace hydro::web
