// Texts in a JSON record, whatever bytes a case or a file gave: valid UTF-8 is kept, and any
// byte run that is no character (a code point above U+10FFFF, a surrogate, an overlong form)
// becomes U+FFFD, so that every record parses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "calc/json_record.hpp"

namespace hydro::calc {
namespace {

std::string jsonOf(const std::string& text) {
  std::string out;
  appendJsonString(out, text);
  return out;
}

TEST(JsonString, BytesThatAreNoCharacterBecomeTheReplacementCharacter) {
  struct Case {
    const char* what;
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"plain text", "flowLps", "\"flowLps\""},
      {"a degree sign and a quote", "20\xC2\xB0 \"x\"", "\"20\xC2\xB0 \\\"x\\\"\""},
      {"a control character", "a\x01", "\"a\\u0001\""},
      {"above U+10FFFF", "\xF4\xB7\xB7\xB7", "\"\xEF\xBF\xBD\""},
      {"a surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\""},
      {"an overlong slash", "\xC0\xAF", "\"\xEF\xBF\xBD\""},
      {"a lone continuation byte", "\xB3", "\"\xEF\xBF\xBD\""},
  };
  for (const Case& c : cases) {
    std::string json = jsonOf(c.text);
    EXPECT_EQ(json, c.json) << c.what;
    EXPECT_TRUE(nlohmann::json::accept(json)) << c.what;
  }
}

}  // namespace
}  // namespace hydro::calc
