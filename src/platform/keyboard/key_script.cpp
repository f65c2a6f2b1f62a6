/*
 * Turns key script text into a list of keys, each stamped with its arrival time, and turns a key
 * back into a readable name. The parser walks the text once; a wait yields no key but delays the
 * keys after it. A name in braces is tried as a wait, then as a key, and is refused when it is
 * neither. Refusals leave as KeyScriptError, with the script's own text escaped so that control
 * bytes do not reach the message.
 */
#include "platform/keyboard/key_script.hpp"

#include <cstdlib>

#include "platform/console/cp437.hpp"

namespace hydro {

std::string describeKey(const Key& key) {
  switch (key.kind) {
    case Key::Kind::Character:
      return cp437ToUtf8(std::string(1, static_cast<char>(key.code)));
    case Key::Kind::Enter:
      return "{Enter}";
    case Key::Kind::Backspace:
      return "{Backspace}";
    case Key::Kind::Escape:
      return "{Esc}";
    case Key::Kind::Function:
      return "{F" + std::to_string(key.code) + "}";
    case Key::Kind::Up:
      return "{Up}";
    case Key::Kind::Down:
      return "{Down}";
    case Key::Kind::Left:
      return "{Left}";
    case Key::Kind::Right:
      return "{Right}";
  }
  // Reached only by a value outside the enumeration, since each declared kind returns above.
  return "?";
}

namespace {

std::optional<Key> namedKey(std::string_view name) {
  if (name == "Enter") return Key::named(Key::Kind::Enter);
  if (name == "Esc") return Key::named(Key::Kind::Escape);
  if (name == "Backspace") return Key::named(Key::Kind::Backspace);
  if (name == "Up") return Key::named(Key::Kind::Up);
  if (name == "Down") return Key::named(Key::Kind::Down);
  if (name == "Left") return Key::named(Key::Kind::Left);
  if (name == "Right") return Key::named(Key::Kind::Right);
  // Two or three bytes cover F1 to F12. "F13" passes this test but fails the range below, and
  // "F01" is read as F1.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
    int n = 0;
    for (char c : name.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 12) return Key::named(Key::Kind::Function, static_cast<std::uint8_t>(n));
  }
  return std::nullopt;
}

constexpr std::string_view kWaitWord = "wait";
constexpr double kLongestWaitSeconds = 1e7;
// Of a long {name}, this much is quoted in the error.
constexpr std::size_t kQuotedNameBytes = 40;

// Script bytes as they stand, every byte that would not print written as \xNN, and a long run
// cut short.
std::string escaped(std::string_view name) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < name.size() && i < kQuotedNameBytes; ++i) {
    auto byte = static_cast<unsigned char>(name[i]);
    // The backslash is escaped as well, so a \xNN in the message can only stand for a script byte;
    // a tab becomes \x09.
    if (byte >= ' ' && byte < 0x7F && byte != '\\') {
      out += static_cast<char>(byte);
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  // The limit counts script bytes, not output: 40 bytes that are all escaped give 160 characters
  // before the dots.
  if (name.size() > kQuotedNameBytes) out += "...";
  return out;
}

std::string quoted(std::string_view name) {
  return "{" + escaped(name) + "}";
}

[[noreturn]] void refuse(std::string_view name, const std::string& why) {
  throw KeyScriptError{quoted(name) + " in the key script: " + why};
}

// A {wait S}: nullopt when the name is not a wait at all.
std::optional<double> waitSeconds(std::string_view name) {
  if (name.substr(0, kWaitWord.size()) != kWaitWord) return std::nullopt;
  std::string_view rest = name.substr(kWaitWord.size());
  // A longer word such as "waiting" is not a wait and goes on to be looked up as a key.
  if (!rest.empty() && rest[0] != ' ') return std::nullopt;
  std::string number(rest.empty() ? rest : rest.substr(1));
  char* end = nullptr;
  double s = number.empty() ? -1 : std::strtod(number.c_str(), &end);
  // The number must fill the whole text, so "2s" is refused where strtod stops at the s. Written
  // as !(s >= 0), the test also refuses NaN, which strtod can read.
  if (number.empty() || end != number.c_str() + number.size() || !(s >= 0))
    refuse(name, "a wait needs a number of seconds, 0 or more");
  // Infinity, which strtod can read too, is stopped here. The figure in the message is written out
  // by hand and must follow kLongestWaitSeconds.
  if (s > kLongestWaitSeconds) refuse(name, "a wait is at most 10000000 seconds");
  return s;
}

}  // namespace

std::vector<ScriptedKey> parseKeyScript(std::string_view script) {
  std::vector<ScriptedKey> keys;
  double now = 0;
  std::size_t i = 0;
  while (i < script.size()) {
    char c = script[i];
    if (c == '{') {
      // Tested before a closing brace is sought, or the second brace would be taken for the start
      // of a name.
      if (i + 1 < script.size() && script[i + 1] == '{') {
        keys.push_back({Key::character('{'), now});
        i += 2;
        continue;
      }
      std::size_t close = script.find('}', i);
      if (close == std::string_view::npos)
        throw KeyScriptError{"unclosed brace in the key script: {" + escaped(script.substr(i + 1))};
      std::string_view name = script.substr(i + 1, close - i - 1);
      // A malformed wait throws inside waitSeconds, so an empty result means that the name is
      // something else.
      if (auto s = waitSeconds(name)) {
        // Waits add up: "a{wait 2}b{wait 1}c" puts a at 0, b at 2 and c at 3.
        now += *s;
      } else if (auto k = namedKey(name)) {
        keys.push_back({*k, now});
      } else {
        refuse(name, "no key has that name");
      }
      i = close + 1;
      continue;
    }
    if (c == '\r') {
      keys.push_back({Key::named(Key::Kind::Enter), now});
      // CR LF is stepped over as a pair, or it would type Enter twice; a CR alone is an Enter too.
      i += (i + 1 < script.size() && script[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    if (c == '\n') {
      keys.push_back({Key::named(Key::Kind::Enter), now});
      ++i;
      continue;
    }
    std::size_t len = 1;
    char32_t cp = decodeUtf8(script.substr(i), len);
    i += len;
    auto b = unicodeToCp437(cp);
    // A character that code page 437 lacks is typed as a question mark, so it still counts as one
    // key.
    keys.push_back({Key::character(b ? *b : static_cast<std::uint8_t>('?')), now});
  }
  return keys;
}

}  // namespace hydro
