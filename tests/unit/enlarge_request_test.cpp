// The enlarge request fits any terminal: wrapped between words, never cut in a word unless
// the word alone is wider than the terminal.
#include "platform/terminal/enlarge_request.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hydro {
namespace {

TEST(EnlargeRequest, FitsTheTerminalAsItIs) {
  struct Case {
    const char* name;
    int columns, rows;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"wide enough for one line",
       79,
       24,
       {"Please enlarge the terminal to 80 x 30 (it is 79 x 24)."}},
      {"narrow", 20, 24, {"Please enlarge the", "terminal to 80 x 30", "(it is 20 x 24)."}},
      {"a word wider than the terminal",
       5,
       20,
       {"Pleas", "e", "enlar", "ge", "the", "termi", "nal", "to 80", "x 30", "(it", "is 5", "x",
        "20)."}},
      {"too few rows for all of it", 20, 2, {"Please enlarge the", "terminal to 80 x 30"}},
      {"no room at all", 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = enlargeRequest(c.columns, c.rows);
    EXPECT_EQ(lines, c.lines);
    for (const std::string& line : lines) EXPECT_LE(line.size(), std::size_t(c.columns));
  }
}

}  // namespace
}  // namespace hydro
