// The keys the terminal delivers, as the console knows them.
#pragma once

#include <cwchar>
#include <optional>

#include "platform/keyboard/key.hpp"

namespace hydro {

// What a typed character (a Unicode code point from the terminal) means: Enter, Backspace,
// Escape, or a character of code page 437; none for a character the code page lacks.
std::optional<Key> keyForCharacter(wint_t character);

// What one of the terminal's named keys (arrows, function keys, ...) means; none for a key the
// program has no use for.
std::optional<Key> keyForNamedKey(wint_t keyCode);

// The typed characters that the terminal front-end handles itself.
constexpr wint_t kInterruptCharacter = 3;  // Ctrl-C
constexpr wint_t kSuspendCharacter = 26;   // Ctrl-Z

}  // namespace hydro
