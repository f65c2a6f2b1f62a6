// Screens hand control on through one loop: however long the run, the main menu is always
// reached at the same call depth.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/dispatcher.hpp"
#include "support/menu_watching_frontend.hpp"
#include "support/test_services.hpp"

namespace hydro {
namespace {

TEST(CallDepth, StaysFlatOverAThousandMenuVisits) {
  std::string script;
  for (int i = 0; i < 1000; ++i) script += i % 2 ? "x\n" : "\n";
  script += "Q\n";
  test::MenuWatchingFrontend frontend(parseKeyScript(script), HeadlessFrontend::Outputs{});
  Screen screen;
  Console console(frontend, screen);
  Services services = test::servicesReading({HYDRO_DATA_DIR});
  auto session = std::make_unique<Session>(services);
  runProgram(*session, console, ScreenId::MainMenu);
  EXPECT_GE(frontend.menuDepths.size(), 1001u);
  const std::set<std::uintptr_t> depths(frontend.menuDepths.begin(), frontend.menuDepths.end());
  EXPECT_EQ(depths.size(), 1u);
}

}  // namespace
}  // namespace hydro
