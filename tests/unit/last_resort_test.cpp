// Whatever escapes a run becomes one line on standard error and status 1, never an abort.
#include "platform/last_resort.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/fault.hpp"

namespace hydro {
namespace {

TEST(LastResort, AnEscapedFaultBecomesALineOnStandardErrorAndStatusOne) {
  struct Case {
    std::function<int()> run;
    int status;
    std::string message;
    const char* prefix = "hydrodesign: ";
  };
  const std::vector<Case> cases = {
      {[] { return 3; }, 3, ""},
      {[]() -> int { throw std::runtime_error("basic_filebuf::underflow"); }, 1,
       "hydrodesign: basic_filebuf::underflow\n"},
      {[]() -> int { throw OutputLost("--transcript=t.txt: No space left on device"); }, 1,
       "hydrodesign: --transcript=t.txt: No space left on device\n"},
      {[]() -> int { throw std::bad_alloc(); }, 1, "hydrodesign: std::bad_alloc\n"},
      {[]() -> int { throw 42; }, 1, "hydrodesign: the run ended on an unknown fault\n"},
      // A command's own prefix, as calc's.
      {[]() -> int { throw std::bad_alloc(); }, 1, "hydrodesign calc: std::bad_alloc\n",
       "hydrodesign calc: "},
      {[]() -> int { throw 42; }, 1, "hydrodesign calc: the run ended on an unknown fault\n",
       "hydrodesign calc: "},
  };
  for (const Case& c : cases) {
    // Standard error itself, as the file descriptor the program writes to.
    testing::internal::CaptureStderr();
    int status = withLastResort(c.run, c.prefix);
    std::string captured = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status) << c.message;
    EXPECT_EQ(captured, c.message);
  }
}

}  // namespace
}  // namespace hydro
