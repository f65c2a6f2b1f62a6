// What a window's keyboard events mean to the console: typed text becomes code page 437
// characters, the editing and function keys become named keys, everything else nothing.
#pragma once

#include <SDL.h>

#include <deque>
#include <optional>

#include "platform/keyboard/key.hpp"

namespace hydro {

// The named key a key press yields (Enter, Backspace, Escape, arrows, F1-F12), if any.
// Printable keys yield nothing here: their characters arrive as typed text.
std::optional<Key> namedKeyFor(SDL_Keycode key);

// Appends the characters of a piece of typed text (UTF-8); characters the code page lacks
// are dropped.
void appendTypedText(const char* utf8, std::deque<Key>& keys);

}  // namespace hydro
