/*
 * Translates text between code page 437 bytes and UTF-8, with single Unicode code points as the
 * step between. Two tables hold the bytes that differ from ASCII; they are indexed directly in one
 * direction and searched in the other. The string converters loop over their input, using the
 * UTF-8 decoder or encoder for one side and the table lookups for the other. Control characters
 * are handled in those loops, because the tables give the low bytes as pictures. No state is kept
 * between calls.
 */
#include "platform/base/cp437.hpp"

#include <array>

namespace hydro {
namespace {

// Bytes 0-31 as the PC shows them, then 127-255.
constexpr std::array<char32_t, 32> kLow = {
    U' ',      U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC'};

// Entry i belongs to byte 127 + i, so the order is part of the data: byte 130 is entry 3, U+00E9.
constexpr std::array<char32_t, 129> kHigh = {
    U'\u2302', U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5',
    U'\u00E7', U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4',
    U'\u00C5', U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB',
    U'\u00F9', U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7',
    U'\u0192', U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA',
    U'\u00BA', U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB',
    U'\u00BB', U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562',
    U'\u2556', U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B',
    U'\u2510', U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E',
    U'\u255F', U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C',
    U'\u2567', U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553',
    U'\u256B', U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590',
    U'\u2580', U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5',
    U'\u03C4', U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5',
    U'\u2229', U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7',
    U'\u2248', U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0',
    U'\u00A0'};

}  // namespace

char32_t cp437ToUnicode(std::uint8_t byte) {
  if (byte < 32) return kLow[byte];
  if (byte < 127) return byte;
  return kHigh[byte - 127];
}

// Exact matches in the ASCII and high ranges come first, then the substitutes, then the low
// symbols. Code points below 32 match nothing and give nullopt, so callers must deal with control
// characters themselves.
std::optional<std::uint8_t> unicodeToCp437(char32_t codePoint) {
  if (codePoint >= 32 && codePoint < 127) return static_cast<std::uint8_t>(codePoint);
  for (int b = 127; b < 256; ++b)
    if (kHigh[b - 127] == codePoint) return static_cast<std::uint8_t>(b);
  // Accents the code page lacks in upper case, and a few common look-alikes.
  switch (codePoint) {
    // Substitution loses the accent for good: U+00C0 becomes 'A' and converts back as plain 'A'.
    // U+00C4 and U+00C5 are absent here because the search above has already found them.
    case U'\u00C0':
    case U'\u00C1':
    case U'\u00C2':
      return 'A';
    case U'\u00C8':
    case U'\u00CA':
    case U'\u00CB':
      return 'E';
    case U'\u00CD':
    case U'\u00CE':
    case U'\u00CF':
      return 'I';
    case U'\u00D3':
    case U'\u00D4':
      return 'O';
    case U'\u00DA':
    case U'\u00DB':
      return 'U';
    case U'\u2019':
    case U'\u2018':
      return '\'';
    case U'\u201C':
    case U'\u201D':
      return '"';
    case U'\u2013':
    case U'\u2014':
      return '-';
    default:
      break;
  }
  // Starts at 1 because entry 0 is a blank, which the ASCII test has already mapped to byte 32.
  for (int b = 1; b < 32; ++b)
    if (kLow[b] == codePoint) return static_cast<std::uint8_t>(b);
  return std::nullopt;
}

// The lead byte carries the top bits and each following byte six more: U+00E9 gives 0xC0 | 3 and
// 0x80 | 0x29, that is C3 A9.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Length stays 1 on every failure, so a caller that advances by it always moves on and tries again
// at the next byte.
char32_t decodeUtf8(std::string_view text, std::size_t& length) {
  length = 1;
  if (text.empty()) return 0xFFFD;
  auto b0 = static_cast<unsigned char>(text.front());
  if (b0 < 0x80) return b0;
  int extra = 0;
  char32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    return 0xFFFD;
  }
  // Checked before the loop, which would otherwise read past the end of a sequence cut short.
  if (text.size() < static_cast<std::size_t>(extra + 1)) return 0xFFFD;
  for (int i = 1; i <= extra; ++i) {
    auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Set only once every continuation byte has passed: C3 A9 yields U+00E9 with length 2.
  length = static_cast<std::size_t>(extra + 1);
  return cp;
}

// Each malformed byte decodes as U+FFFD, which the code page lacks, and so becomes one '?'.
std::string utf8ToCp437(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t len = 1;
    char32_t cp = decodeUtf8(utf8.substr(i), len);
    i += len;
    // Line ends and other controls are copied before the lookup, which would turn them into '?'.
    if (cp < 32) {
      out += static_cast<char>(cp);
      continue;
    }
    auto b = unicodeToCp437(cp);
    out += b ? static_cast<char>(*b) : '?';
  }
  return out;
}

std::string cp437ToUtf8(std::string_view cp437) {
  std::string out;
  for (char c : cp437) {
    auto b = static_cast<std::uint8_t>(c);
    // Without this test a line feed, byte 10, would come out as the symbol U+25D9. Other bytes
    // below 32 do become their symbols, and byte 0 a blank, so a zero byte does not survive a
    // round trip.
    if (b == '\r' || b == '\n' || b == '\t') {
      out += c;
      continue;
    }
    appendUtf8(out, cp437ToUnicode(b));
  }
  return out;
}

}  // namespace hydro
