// A headless front-end that watches the main menu: at each wait of the menu's question it notes
// the stack address and the number of waits so far, and it keeps the deepest stack address of
// any wait. For the tests that run the program in-process and check that the call depth stays
// flat.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/headless/headless_frontend.hpp"
#include "support/dialogue.hpp"

namespace hydro::test {

// The menu's quit line stands on row 25.
inline bool showsMainMenu(const Screen& screen) {
  constexpr int kQuitRow = 25;
  const auto row = screen.rowText(kQuitRow);
  return std::string_view(reinterpret_cast<const char*>(row.data()), row.size())
             .find(kMainMenuQuitLine) != std::string_view::npos;
}

class MenuWatchingFrontend : public HeadlessFrontend {
 public:
  using HeadlessFrontend::HeadlessFrontend;
  void beforeWait(const Screen& screen, WaitKind kind, int seconds) override {
    HeadlessFrontend::beforeWait(screen, kind, seconds);
    auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    deepest = deepest == 0 ? here : std::min(deepest, here);
    if (kind == WaitKind::Line && showsMainMenu(screen)) {
      menuDepths.push_back(here);
      menuAtWait.push_back(waitsSoFar());
    }
  }
  std::vector<std::uintptr_t> menuDepths;
  std::vector<int> menuAtWait;
  std::uintptr_t deepest = 0;
};

}  // namespace hydro::test
