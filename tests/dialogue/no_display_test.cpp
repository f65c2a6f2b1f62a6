// With no display to reach, the window library would fall back to a driver that shows nothing
// and the run would wait behind a window nobody sees: such a driver is refused unless asked
// for by name, and the run says so instead of hanging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/shell_command.hpp"

namespace hydro::test {
namespace {

TEST(NoDisplay, AWindowWithNothingToShowItOnIsRefusedWithStatusTwo) {
  struct Case {
    const char* name;
    std::string environment;
    const char* display;
    const char* message;  // the start of standard error
  };
  // The library's own probing of a display that is not there leaks a little, which the leak
  // checker of a sanitized build would report as a failure of its own. Without a runtime
  // folder the Wayland client library would say so itself before the program's message.
  const std::string bare =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "
      "ASAN_OPTIONS=detect_leaks=0";
  const std::vector<Case> cases = {
      {"no display set", bare, "--display=sdl", "hydrodesign: no display: "},
      {"a stale display", bare + " DISPLAY=:97", "--display=sdl", "hydrodesign: no display: "},
      // Not in a terminal either: nothing to run on.
      {"a stale display, automatic choice", bare + " DISPLAY=:97", "--display=auto",
       "hydrodesign: no display to run on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string output = commandOutput(c.environment + " timeout 20 " + shellQuoted(HYDRO_BINARY) +
                                       " --data-dir=" HYDRO_DATA_DIR " " + c.display +
                                       " </dev/null 2>&1 >/dev/null; echo \"status $?\"");
    EXPECT_EQ(output.rfind(c.message, 0), 0u) << output;
    EXPECT_NE(output.find("status 2\n"), std::string::npos) << output;
  }
}

}  // namespace
}  // namespace hydro::test
