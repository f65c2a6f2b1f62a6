// The PC character set (code page 437) and its Unicode equivalents. Texts inside the system
// are byte strings in this code page; the front-ends and the key script speak UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hydro {

// The Unicode code point shown for a code page 437 byte (0 shows as a blank).
char32_t cp437ToUnicode(std::uint8_t byte);

// The code page 437 byte for a code point, if the code page has it.
std::optional<std::uint8_t> unicodeToCp437(char32_t codePoint);

// Converts UTF-8 text to code page 437; characters the code page lacks become '?'.
std::string utf8ToCp437(std::string_view utf8);

// Converts code page 437 text to UTF-8.
std::string cp437ToUtf8(std::string_view cp437);

// Appends the UTF-8 encoding of a code point.
void appendUtf8(std::string& out, char32_t codePoint);

// Decodes one UTF-8 sequence at the start of `text`; returns the code point and sets `length`
// (1 for a malformed byte, which decodes as U+FFFD).
char32_t decodeUtf8(std::string_view text, std::size_t& length);

}  // namespace hydro
