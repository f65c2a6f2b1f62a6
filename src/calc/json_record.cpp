/*
 * Writes a case record as JSON by appending to one string. jsonRecord lays out the outer object
 * and passes each part on: RecordValues to appendJson, which calls itself for nested objects and
 * lists, and members kept from the case to appendKept. Texts end in appendJsonString, which
 * escapes them and repairs bad UTF-8. The functions add no separators around what they write, so
 * each caller puts its own commas and colons.
 */
#include "calc/json_record.hpp"

#include <array>

#include "calc/shortest_number.hpp"
#include "platform/base/cp437.hpp"

namespace hydro::calc {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Whether a decoded sequence is a character in its one UTF-8 form: not an overlong form (which
// could hide a quote or a control character), not a surrogate, not beyond U+10FFFF.
bool shortestFormOf(char32_t codePoint, std::size_t length) {
  // Indexed by the length in bytes, so the first two entries are fillers. A two-byte sequence that
  // decodes to 0x2F lies below 0x80, the lowest value for two bytes, and is turned down.
  constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  // Keeps the index inside the table. For other lengths the caller writes U+FFFD whichever answer
  // it gets.
  if (length < 2 || length > 4) return codePoint == kReplacement;
  return codePoint >= kLowestOfLength[length] && codePoint <= 0x10FFFF &&
         !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
}

}  // namespace

// The indent of -1 keeps nested values on one line, and the replace handler puts U+FFFD where
// nlohmann's default one would throw on invalid UTF-8.
void appendKept(std::string& out, const nlohmann::json& value) {
  if (value.is_string())
    appendJsonString(out, value.get_ref<const std::string&>());
  else
    out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void appendJsonString(std::string& out, std::string_view text) {
  // Most texts (every key) need no escape: they are copied whole.
  bool plain = true;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    plain = plain && byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\';
  }
  if (plain) {
    out += '"';
    out += text;
    out += '"';
    return;
  }
  static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                             '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    // Where char is signed, a byte such as 0xC3 would be negative without the cast and miss the
    // branch for 0x80 and above.
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      std::size_t length = 1;
      char32_t codePoint = decodeUtf8(text.substr(i), length);
      appendUtf8(out, shortestFormOf(codePoint, length) ? codePoint : kReplacement);
      i += length;
      continue;
    }
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += static_cast<char>(byte);
    }
    ++i;
  }
  out += '"';
}

void appendJson(std::string& out, const RecordValue& value) {
  using Kind = RecordValue::Kind;
  switch (value.kind()) {
    case Kind::Null:
      out += "null";
      return;
    case Kind::Number: {
      // When appendShortest adds nothing the size is unchanged, and null is written so that the
      // key has a value.
      std::size_t before = out.size();
      appendShortest(out, value.asNumber());
      if (out.size() == before) out += "null";
      return;
    }
    case Kind::Decimal: {
      std::string digits = shortestDecimalText(value.asDecimal());
      out += digits.empty() ? "null" : digits;
      return;
    }
    case Kind::Whole:
      out += std::to_string(value.asWhole());
      return;
    case Kind::Boolean:
      out += value.asBoolean() ? "true" : "false";
      return;
    case Kind::Text:
      appendJsonString(out, value.asText());
      return;
    case Kind::Object: {
      out += '{';
      bool first = true;
      for (const RecordValue::Member& m : value.members()) {
        if (!first) out += ',';
        first = false;
        // A key is one of the calculations' own names, which need no escape.
        out += '"';
        out += m.key;
        out += "\":";
        appendJson(out, m.value);
      }
      out += '}';
      return;
    }
    case Kind::List: {
      out += '[';
      bool first = true;
      for (const RecordValue& item : value.items()) {
        if (!first) out += ',';
        first = false;
        appendJson(out, item);
      }
      out += ']';
      return;
    }
  }
}

std::string jsonRecord(const CaseRecord& record) {
  std::string out;
  out.reserve(2048);
  out += '{';
  if (record.id) {
    out += "\"id\":";
    appendJson(out, *record.id);
    out += ',';
  }
  // The case number is written for every record, so each later member can start with a comma; the
  // id, which may be absent, brings its own comma after it.
  out += "\"case\":" + std::to_string(record.caseNumber);
  for (const KeptValue& kept : record.kept) {
    out += ',';
    appendJsonString(out, kept.name);
    out += ':';
    appendKept(out, kept.value);
  }
  if (record.inputs) {
    out += ",\"inputs\":";
    appendJson(out, *record.inputs);
  }
  if (record.results) {
    out += ",\"results\":";
    appendJson(out, *record.results);
  }
  if (record.refusal) {
    out += ",\"refusal\":{\"code\":";
    appendJsonString(out, record.refusal->code);
    out += ",\"message\":";
    appendJsonString(out, record.refusal->message);
    // The figures become members of the refusal itself, beside code and message, not an object of
    // their own.
    for (const RecordValue::Member& m : record.refusal->figures.members()) {
      out += ",";
      appendJsonString(out, m.key);
      out += ':';
      appendJson(out, m.value);
    }
    out += '}';
  }
  if (record.error) {
    out += ",\"error\":{\"field\":";
    if (record.error->field)
      appendJsonString(out, *record.error->field);
    else
      out += "null";
    out += ",\"message\":";
    appendJsonString(out, record.error->message);
    out += '}';
  }
  out += '}';
  return out;
}

}  // namespace hydro::calc
