/*
 * Turns what curses delivers into the console's keys, with one function for typed characters and
 * one for key codes. Each settles its fixed cases in a switch, then tries a general rule, and
 * gives nothing when neither fits.
 */
#include "platform/terminal/terminal_keys.hpp"

#include <curses.h>

#include "platform/base/cp437.hpp"

namespace hydro {

std::optional<Key> keyForCharacter(wint_t character) {
  switch (character) {
    case '\r':
    case '\n':
      return Key::named(Key::Kind::Enter);
    // Terminals differ in which of the two codes their Backspace key sends, so both count.
    case 8:
    case 127:
      return Key::named(Key::Kind::Backspace);
    case 27:
      return Key::named(Key::Kind::Escape);
    default:
      break;
  }
  // The code page is asked first; a code below 32 that it yields nothing for still passes under
  // its own number.
  if (auto byte = unicodeToCp437(static_cast<char32_t>(character))) return Key::character(*byte);
  if (character < 32) return Key::character(static_cast<std::uint8_t>(character));
  return std::nullopt;
}

std::optional<Key> keyForNamedKey(wint_t keyCode) {
  switch (keyCode) {
    case KEY_ENTER:
      return Key::named(Key::Kind::Enter);
    case KEY_BACKSPACE:
      return Key::named(Key::Kind::Backspace);
    case KEY_UP:
      return Key::named(Key::Kind::Up);
    case KEY_DOWN:
      return Key::named(Key::Kind::Down);
    case KEY_LEFT:
      return Key::named(Key::Kind::Left);
    case KEY_RIGHT:
      return Key::named(Key::Kind::Right);
    default:
      break;
  }
  // F5 matches at n = 5 and becomes a Function key with number 5.
  for (int n = 1; n <= 12; ++n)
    if (keyCode == static_cast<wint_t>(KEY_F(n)))
      return Key::named(Key::Kind::Function, static_cast<std::uint8_t>(n));
  return std::nullopt;
}

}  // namespace hydro
