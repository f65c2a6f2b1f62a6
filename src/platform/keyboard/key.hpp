// A key press as the console sees it: a character of code page 437, or a named key.
#pragma once

#include <cstdint>
#include <string>

namespace hydro {

struct Key {
  enum class Kind { Character, Enter, Backspace, Escape, Function, Up, Down, Left, Right };
  Kind kind = Kind::Character;
  std::uint8_t code = 0;  // the character (code page 437), or the function key's number

  static Key character(std::uint8_t c) { return {Kind::Character, c}; }
  static Key named(Kind k, std::uint8_t n = 0) { return {k, n}; }
  bool operator==(const Key&) const = default;
};

// A readable name, for diagnostics: "a", "{Enter}", "{F3}".
std::string describeKey(const Key& key);

}  // namespace hydro
