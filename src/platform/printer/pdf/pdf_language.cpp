/*
 * Gives a finished PDF a language by appending to it, leaving the bytes already there as they are.
 * The last trailer supplies the object numbers, the catalog's dictionary is copied with the
 * language added, and a new cross-reference section and trailer lead readers to the copy. When a
 * piece is not found, the document is returned unchanged.
 */
#include "platform/printer/pdf/pdf_language.hpp"

#include <cctype>
#include <cstdio>
#include <optional>
#include <string_view>

namespace hydro::pdf {
namespace {

// The tag is written inside a parenthesised PDF string, where a bracket or backslash would change
// the syntax.
bool soundTag(const std::string& tag) {
  if (tag.empty()) return false;
  for (unsigned char c : tag)
    if (!std::isalnum(c) && c != '-') return false;
  return true;
}

// The whole number after `key` in `text` ("/Size 18", "/Root 17 0 R").
std::optional<long> numberAfter(std::string_view text, std::string_view key) {
  std::size_t at = text.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  // Skips white space, then reads up to the first other character: "/Root 17 0 R" gives 17.
  at += key.size();
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  long value = 0;
  std::size_t digits = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at, ++digits)
    value = value * 10 + (text[at] - '0');
  if (digits == 0) return std::nullopt;
  return value;
}

// The dictionary text of object `number`, from its "<<" to its matching ">>".
std::optional<std::string> objectDictionary(const std::string& document, long number) {
  // The newline in front keeps a search for object 7 from matching "17 0 obj"; searching from the
  // end finds the newest revision.
  std::string head = "\n" + std::to_string(number) + " 0 obj";
  std::size_t at = document.rfind(head);
  if (at == std::string::npos) return std::nullopt;
  std::size_t open = document.find("<<", at + head.size());
  std::size_t end = document.find("endobj", at + head.size());
  if (open == std::string::npos || end == std::string::npos || open > end) return std::nullopt;
  // The last ">>" before "endobj" closes the outer dictionary; those of nested dictionaries come
  // earlier.
  std::size_t close = document.rfind(">>", end);
  if (close == std::string::npos || close < open) return std::nullopt;
  return document.substr(open, close + 2 - open);
}

// An entry must be exactly 20 bytes: offset 1234 becomes "0000001234 00000 n", a space and a
// newline.
std::string xrefEntry(std::size_t offset) {
  char entry[32];
  std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
  return entry;
}

}  // namespace

std::string withDocumentLanguage(const std::string& document, const std::string& tag) {
  if (!soundTag(tag)) return document;
  std::size_t trailerAt = document.rfind("trailer");
  std::size_t startAt = document.rfind("startxref");
  if (trailerAt == std::string::npos || startAt == std::string::npos || startAt < trailerAt)
    return document;
  std::string_view trailer(document.data() + trailerAt, startAt - trailerAt);
  auto size = numberAfter(trailer, "/Size");
  auto root = numberAfter(trailer, "/Root");
  auto info = numberAfter(trailer, "/Info");
  auto previous = numberAfter(std::string_view(document).substr(startAt), "startxref");
  if (!size || !root || !previous) return document;
  auto catalog = objectDictionary(document, *root);
  if (!catalog || catalog->find("/Lang") != std::string::npos) return document;

  std::string updated = document;
  if (updated.back() != '\n') updated += '\n';
  // The offset must point at the first digit of the object number, so it is taken after the
  // newline is added.
  std::size_t objectAt = updated.size();
  // The copy drops its own "<<", so "<< /Type /Catalog >>" becomes "<< /Lang (fr) /Type /Catalog
  // >>".
  updated +=
      std::to_string(*root) + " 0 obj\n<< /Lang (" + tag + ")" + catalog->substr(2) + "\nendobj\n";
  std::size_t xrefAt = updated.size();
  updated += "xref\n" + std::to_string(*root) + " 1\n" + xrefEntry(objectAt);
  // The size stays the same because the new catalog reuses an existing object number.
  updated +=
      "trailer\n<< /Size " + std::to_string(*size) + " /Root " + std::to_string(*root) + " 0 R";
  if (info) updated += " /Info " + std::to_string(*info) + " 0 R";
  updated += " /Prev " + std::to_string(*previous) + " >>\nstartxref\n" + std::to_string(xrefAt) +
             "\n%%EOF\n";
  return updated;
}

}  // namespace hydro::pdf
