// Shared pieces of the turbine design dialogues: the shipped texts of a slot, the keys of a
// design from the main menu, and the screens to look at.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/cp437.hpp"
#include "support/dialogue.hpp"

namespace hydro::test {

enum class Language { French = 1, English = 2, Spanish = 3 };

// Text slot n of the shipped file, as the transcript shows it (UTF-8, trailing blanks cut).
inline std::string slot(int n, Language language = Language::English) {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> all;
    std::istringstream in(shippedFile("txt.txt"));
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      all.push_back(line);
    }
    return all;
  }();
  std::string text = cp437ToUtf8(
      lines.at(static_cast<std::size_t>((static_cast<int>(language) - 1) * 124 + n - 1)));
  std::size_t end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
  return text;
}

// From the main menu's question: choice 4, the head, the flow and the width, then one key for
// each of the two drawings.
inline std::string design(const std::string& head, const std::string& flow,
                          const std::string& width) {
  return "4\n" + head + "\n" + flow + "\n" + width + "\nxy";
}

// Head 20 m, flow 100 l/s, width 9: no divided runner (divisor 2).
inline const std::string kSmallDesign = design("20", "100", "9");

// A penstock of 450 mm and 60 m taken into the design, then head 5 m, flow 300 l/s, width 56:
// a divided runner (divisor 4); the penstock is kept ("N") at the result screen.
inline const std::string kPenstockThenDividedDesign =
    "3\n300\n5\n450\n60\n90\nY\n" + design("5", "300", "56") + "N\n";

// The bytes of an expected printer file of tests/dialogue/expected/.
inline std::string expectedPrinterFile(const std::string& name) {
  std::ifstream in(std::string(HYDRO_TEST_DIR) + "/dialogue/expected/" + name, std::ios::binary);
  EXPECT_TRUE(in) << "no expected file " << name;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The result screen, as it stands at the print question.
inline const Wait& resultScreen(const DialogueResult& r, Language language = Language::English) {
  return r.firstShowing(slot(87, language));
}

// The waits from the first one showing `text` on.
inline std::vector<Wait> waitsFrom(const DialogueResult& r, const std::string& text) {
  std::vector<Wait> after;
  bool seen = false;
  for (const Wait& w : r.waits) {
    seen = seen || w.contains(text);
    if (seen) after.push_back(w);
  }
  return after;
}

// The number of rows of a screen that contain the text.
inline int rowsContaining(const Wait& w, const std::string& text) {
  int n = 0;
  for (const std::string& row : w.rows) n += row.find(text) != std::string::npos ? 1 : 0;
  return n;
}

// The number of waits whose screen shows the text.
inline int waitsShowing(const DialogueResult& r, const std::string& text) {
  int n = 0;
  for (const Wait& w : r.waits) n += w.contains(text) ? 1 : 0;
  return n;
}

// True when some screen has a row that is exactly the text.
inline bool anyRowIs(const DialogueResult& r, const std::string& text) {
  for (const Wait& w : r.waits)
    for (const std::string& row : w.rows)
      if (row == text) return true;
  return false;
}

// The first row (1..30) that starts with the text, 0 when none does.
inline int rowStartingWith(const Wait& w, const std::string& text) {
  for (int r = 1; r <= 30; ++r)
    if (w.row(r).rfind(text, 0) == 0) return r;
  return 0;
}

}  // namespace hydro::test
