// Runs one hydraulic screen over a scripted keyboard with marker texts ("<31>" is text slot
// 31), keeping the screen as it stood at every wait, so that a test can read the row, column
// and colour of what was printed whatever the shipped wording.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/cp437.hpp"
#include "platform/base/fault.hpp"
#include "platform/console/console.hpp"
#include "platform/headless/headless_frontend.hpp"
#include "platform/keyboard/key_script.hpp"
#include "shell/screen_contexts.hpp"
#include "shell/session.hpp"

namespace hydro::test {

class RecordingFrontend : public HeadlessFrontend {
 public:
  explicit RecordingFrontend(const std::string& keys)
      : HeadlessFrontend(parseKeyScript(keys), Outputs{}) {}
  void beforeWait(const Screen& screen, WaitKind kind, int seconds) override {
    HeadlessFrontend::beforeWait(screen, kind, seconds);
    shots.push_back(screen);
    kinds.push_back(kind);
  }
  std::vector<Screen> shots;
  std::vector<WaitKind> kinds;
};

struct ScreenRig {
  explicit ScreenRig(const std::string& keys) : frontend(keys), console(frontend, screen) {
    for (int n = 1; n <= kTextSlotCount; ++n) session.texts.set(n, "<" + std::to_string(n) + ">");
  }

  // Runs the screen until it ends (true) or the script is used up at a wait (false).
  template <typename ScreenFunction>
  bool run(ScreenFunction screenFunction) {
    try {
      HydraulicsContext context = hydraulicsContext(session);
      screenFunction(context, console);
      return true;
    } catch (const InputExhausted&) {
      return false;
    }
  }

  int waits() const { return static_cast<int>(frontend.shots.size()); }
  const Screen& at(int wait) const { return frontend.shots.at(static_cast<std::size_t>(wait - 1)); }
  const Screen& last() const { return frontend.shots.back(); }

  Services services{DataFiles({}), {}};
  Session session{services};
  Screen screen;
  RecordingFrontend frontend;
  Console console;
};

// The row as it reads (UTF-8), trailing blanks removed.
inline std::string rowOf(const Screen& s, int row) {
  return screenRows(s).at(static_cast<std::size_t>(row - 1));
}

// The text standing at row, column (UTF-8, as long as `expected` in code page 437).
inline std::string textAt(const Screen& s, int row, int column, std::size_t length) {
  std::string bytes;
  for (std::size_t i = 0; i < length && column + int(i) <= kTextColumns; ++i)
    bytes += static_cast<char>(s.cell(row, column + int(i)).character);
  return cp437ToUtf8(bytes);
}

// Checks that `text` stands at row, column, every character in `colour`.
inline void expectPrinted(const Screen& s, int row, int column, const std::string& text,
                          int colour) {
  std::string cp = utf8ToCp437(text);
  EXPECT_EQ(textAt(s, row, column, cp.size()), text) << "at row " << row << ", column " << column;
  for (std::size_t i = 0; i < cp.size(); ++i) {
    if (cp[i] == ' ') continue;
    EXPECT_EQ(s.cell(row, column + int(i)).colour, colour)
        << "colour of \"" << text << "\" at row " << row << ", column " << column + int(i);
  }
}

}  // namespace hydro::test
