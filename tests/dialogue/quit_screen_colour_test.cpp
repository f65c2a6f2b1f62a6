// The quit screen prints the maker's banner in the colour in effect: yellow after the main
// menu, white after a failed start-up test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/headless/headless_frontend.hpp"
#include "shell/dispatcher.hpp"
#include "support/test_services.hpp"

namespace hydro {
namespace {

int bannerColourAfter(const std::string& keys, const std::vector<std::string>& dataDirectories) {
  HeadlessFrontend frontend(parseKeyScript(keys), HeadlessFrontend::Outputs{});
  Screen screen;
  Console console(frontend, screen);
  Services services = test::servicesReading(dataDirectories);
  auto session = std::make_unique<Session>(services);
  runProgram(*session, console);
  return screen.cell(3, 28).colour;  // the first character of the maker's name
}

TEST(QuitScreen, IsYellowAfterTheMenuAndWhiteAfterAFailedTextTest) {
  EXPECT_EQ(bannerColourAfter("E\nxxxQ\n", {HYDRO_DATA_DIR}), 14);

  char pattern[] = "/tmp/hydro-quit-XXXXXX";
  std::string dir = mkdtemp(pattern);
  std::ifstream in(std::string(HYDRO_DATA_DIR) + "/txt.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string altered = text.str();
  altered[10] ^= 2;
  std::ofstream(dir + "/txt.txt", std::ios::binary) << altered;
  EXPECT_EQ(bannerColourAfter("", {dir, HYDRO_DATA_DIR}), 15);
}

}  // namespace
}  // namespace hydro
