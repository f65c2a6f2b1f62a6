// JSON strings as the calc command writes them: always valid JSON, whatever bytes a case held.
#include "calc/json_record.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hydro::calc {
namespace {

TEST(JsonRecord, AStringIsEscapedAndBytesThatAreNotUtf8BecomeTheReplacementCharacter) {
  struct Case {
    const char* name;
    std::string text;
    std::string written;
  };
  const std::vector<Case> cases = {
      {"plain", "grossHeadM", "\"grossHeadM\""},
      {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
      {"control characters", std::string("a\0\n\x1f", 4), "\"a\\u0000\\u000a\\u001f\""},
      {"UTF-8 kept",
       "D\xC3\xA9"
       "bit",
       "\"D\xC3\xA9"
       "bit\""},
      {"a stray byte", "a\xFFz", "\"a\xEF\xBF\xBDz\""},
      {"an overlong quote", "a\xC0\xA2z", "\"a\xEF\xBF\xBDz\""},
      {"an overlong control character", "\xC0\x90", "\"\xEF\xBF\xBD\""},
      {"a surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\""},
      {"a cut sequence", "\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      // as a flow record's stray bytes can hold
      {"beyond the last code point", "\xF4\xB7\xB7\xB7", "\"\xEF\xBF\xBD\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out;
    appendJsonString(out, c.text);
    EXPECT_EQ(out, c.written);
    EXPECT_TRUE(nlohmann::json::accept(out));
  }
}

}  // namespace
}  // namespace hydro::calc
