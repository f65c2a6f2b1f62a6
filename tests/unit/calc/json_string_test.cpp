// A JSON string of a four-byte sequence beyond the last code point, as a flow record's stray
// bytes can hold: it becomes U+FFFD, so that the record parses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "calc/json_record.hpp"

namespace hydro::calc {
namespace {

TEST(JsonString, ASequenceBeyondTheLastCodePointBecomesTheReplacementCharacter) {
  std::string out;
  appendJsonString(out, "\xF4\xB7\xB7\xB7");
  EXPECT_EQ(out, "\"\xEF\xBF\xBD\"");
  EXPECT_TRUE(nlohmann::json::accept(out));
}

}  // namespace
}  // namespace hydro::calc
