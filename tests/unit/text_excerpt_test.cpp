// The excerpt a message quotes: the whole of a short text, else its first 40 characters, never
// cutting a UTF-8 sequence, and "..." after them.
#include "platform/base/text_excerpt.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hydro {
namespace {

TEST(TextExcerpt, KeepsAShortTextAndCutsALongOneAtACharacter) {
  const std::string a39(39, 'a'), a40(40, 'a');
  std::string e40;  // 40 characters of two bytes each
  for (int i = 0; i < 40; ++i) e40 += "\xC3\xA9";
  struct Case {
    std::string text, excerpt;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {a40, a40},
      {a40 + "b", a40 + "..."},
      {e40, e40},
      {e40 + "b", e40 + "..."},
      // The 40th character is two bytes: it is kept whole.
      {a39 + "\xC3\xA9" + "bc", a39 + "\xC3\xA9..."},
  };
  for (const Case& c : cases) EXPECT_EQ(textExcerpt(c.text), c.excerpt) << c.text;
}

}  // namespace
}  // namespace hydro
