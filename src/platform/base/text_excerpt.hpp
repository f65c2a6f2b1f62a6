// The start of a text that a message quotes: an input can hold a value of a megabyte, and a
// message stays one short line whatever it quotes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hydro {

inline constexpr std::size_t kExcerptCharacters = 40;
inline constexpr std::string_view kExcerptGoesOn = "...";

// The text, or its first kExcerptCharacters characters (never part of a UTF-8 sequence) and
// "..." when it is longer.
inline std::string textExcerpt(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (startsCharacter && ++characters > kExcerptCharacters)
      return std::string(text.substr(0, i)) + std::string(kExcerptGoesOn);
  }
  return std::string(text);
}

}  // namespace hydro
