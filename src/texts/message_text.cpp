/*
 * Decodes a code page 437 slot into trimmed UTF-8, which labelOf then takes as its input for
 * stripping label punctuation.
 */
#include "texts/message_text.hpp"

#include "platform/base/cp437.hpp"

namespace hydro {

std::string messageText(const TextSlots& slots, Text slot) {
  std::string text = cp437ToUtf8(slots[slot]);
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string labelOf(const TextSlots& texts, Text slot) {
  std::string label = messageText(texts, slot);
  const std::string_view invertedQuestionMark = "\xC2\xBF";
  if (label.rfind(invertedQuestionMark, 0) == 0) label.erase(0, invertedQuestionMark.size());
  // Stripping one character at a time copes with a blank before the colon: "Flow  :" ends as
  // "Flow".
  while (!label.empty() && (label.back() == ':' || label.back() == '=' || label.back() == ' '))
    label.pop_back();
  return label;
}

}  // namespace hydro
