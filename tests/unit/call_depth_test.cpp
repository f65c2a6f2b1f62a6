// Screens hand control on through one loop: however long the run, the main menu is always
// reached at the same call depth.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/headless/headless_frontend.hpp"
#include "shell/dispatcher.hpp"
#include "support/test_services.hpp"

namespace hydro {
namespace {

// Notes the stack address of each wait at the main menu's question.
class DepthWatchingFrontend : public HeadlessFrontend {
 public:
  using HeadlessFrontend::HeadlessFrontend;
  void beforeWait(const Screen& screen, WaitKind kind, int seconds) override {
    HeadlessFrontend::beforeWait(screen, kind, seconds);
    if (kind == WaitKind::Line && screenRows(screen)[24].find("QUIT") != std::string::npos)
      depths.insert(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
    ++menuWaits;
  }
  std::set<std::uintptr_t> depths;
  int menuWaits = 0;
};

TEST(CallDepth, StaysFlatOverAThousandMenuVisits) {
  std::string script;
  for (int i = 0; i < 1000; ++i) script += i % 2 ? "x\n" : "\n";
  script += "Q\n";
  DepthWatchingFrontend frontend(parseKeyScript(script), HeadlessFrontend::Outputs{});
  Screen screen;
  Console console(frontend, screen);
  Services services = test::servicesReading({HYDRO_DATA_DIR});
  auto session = std::make_unique<Session>(services);
  runProgram(*session, console, ScreenId::MainMenu);
  EXPECT_GE(frontend.menuWaits, 1001);
  EXPECT_EQ(frontend.depths.size(), 1u);
}

}  // namespace
}  // namespace hydro
