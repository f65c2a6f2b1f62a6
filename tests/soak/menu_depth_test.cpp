// A long run through every calculation: the main menu is always reached at the same stack
// depth, and every pass through the five calculations and the printed report takes the same
// course. HYDRO_DEPTH_PASSES sets the number of passes: bench/run_all.sh runs 100 000 in a
// release build; the default of 100 keeps the sanitizer build to a few seconds.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "shell/dispatcher.hpp"
#include "support/menu_watching_frontend.hpp"

namespace hydro {
namespace {

std::string passThroughEveryCalculation() {
  std::ifstream in(std::string(HYDRO_TEST_DIR) + "/soak/every_calculation.keys", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(MenuDepth, StaysFlatOverManyPassesThroughEveryCalculation) {
  const char* setting = std::getenv("HYDRO_DEPTH_PASSES");
  const long passes = setting && *setting ? std::strtol(setting, nullptr, 10) : 100;
  const std::string pass = passThroughEveryCalculation();
  ASSERT_FALSE(pass.empty());
  std::string script = "E\nxxx";
  script.reserve(script.size() + pass.size() * static_cast<std::size_t>(passes) + 2);
  for (long i = 0; i < passes; ++i) script += pass;
  script += "Q\n";

  test::MenuWatchingFrontend frontend(parseKeyScript(script), HeadlessFrontend::Outputs{});
  Screen screen;
  Console console(frontend, screen);
  // The reports go to /dev/null: the run prints one on every pass.
  const PrinterSettings printers{"/dev/null", "/dev/null", true, true};
  Services services{DataFiles({HYDRO_DATA_DIR}), HYDRO_BIN_DIR,
                    PrinterPorts(portTableFor(printers))};
  auto session = std::make_unique<Session>(services);
  try {
    runProgram(*session, console);  // returns after the quit screen
  } catch (const RuntimeFault& fault) {
    FAIL() << fault.describe() << " after " << frontend.waitsSoFar() << " waits";
  } catch (const InputExhausted&) {
    FAIL() << "the keys ran out after " << frontend.waitsSoFar() << " waits, "
           << frontend.menuDepths.size() << " at the menu";
  }

  // The menu before the first pass, after each of the five calculations of every pass.
  ASSERT_EQ(frontend.menuDepths.size(), static_cast<std::size_t>(5 * passes + 1));
  EXPECT_EQ(frontend.menuDepths.front(), frontend.menuDepths.back());
  std::size_t differing = 0;
  for (std::uintptr_t d : frontend.menuDepths) differing += d != frontend.menuDepths.front();
  EXPECT_EQ(differing, 0u);
  // Every pass waits exactly as often as the first, calculation by calculation.
  const std::vector<int>& at = frontend.menuAtWait;
  for (std::size_t i = 6; i < at.size(); ++i)
    ASSERT_EQ(at[i] - at[i - 1], at[i - 5] - at[i - 6]) << "menu visit " << i;
  std::printf(
      "menu depth: %ld passes, %zu menu visits at one stack address; the deepest wait is "
      "%lu bytes below it; %d waits in all\n",
      passes, frontend.menuDepths.size(),
      static_cast<unsigned long>(frontend.menuDepths.front() - frontend.deepest),
      frontend.waitsSoFar());
}

}  // namespace
}  // namespace hydro
