// Option values that cannot be used stop the run before anything is shown, with one line that
// names the option, the path and the system's reason; outputs that fail during the run end it
// with status 1; the screenshot folder is made when it is missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "support/dialogue.hpp"

namespace hydro::test {
namespace {

int lineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

TEST(CommandLineFaults, AnUnusablePathStopsTheRunWithStatusTwoAndItsReason) {
  struct Case {
    std::string option;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"--keys=a-folder", "Is a directory"},
      {"--keys=no-such-keys.txt", "No such file or directory"},
      {"--transcript=no-such-folder/t.txt", "No such file or directory"},
      {"--transcript=a-folder", "Is a directory"},
      {"--screenshot-dir=a-file", "Not a directory"},
      {"--screenshot-dir=a-file/shots", "Not a directory"},
      // An empty value names no file, and a bare | no command.
      {"--transcript=", "No such file or directory"},
      {"--screenshot-dir=", "No such file or directory"},
      {"--lpt1=|", "no command after the |"},
      {"--lpt2=| ", "no command after the |"},
      // A key script is a plain file: a device is refused before a byte of it is read.
      {"--keys=/dev/zero", "not a plain file"},
      {"--keys=bad-wait.txt",
       "{wait -1} in the key script: a wait needs a number of seconds, 0 or more"},
      {"--keys=bad-name.txt", "{F1\\x1b[0m} in the key script: no key has that name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    DialogueOptions o;
    o.arguments = {c.option};
    o.folders = {"a-folder"};
    o.files = {{"a-file", "x"}, {"bad-wait.txt", "E\n{wait -1}x"}, {"bad-name.txt", "{F1\x1b[0m}"}};
    DialogueResult r = runDialogue("E\n", o);
    EXPECT_EQ(r.exitStatus, 2);
    EXPECT_EQ(lineCount(r.standardError), 1) << r.standardError;
    EXPECT_NE(r.standardError.find("hydrodesign: " + c.option + ": "), std::string::npos)
        << r.standardError;
    EXPECT_NE(r.standardError.find(c.reason), std::string::npos) << r.standardError;
    EXPECT_TRUE(r.waits.empty()) << "nothing is shown first";
  }
}

TEST(CommandLineFaults, AMissingScreenshotFolderIsMadeWithItsParents) {
  DialogueResult r = runDialogue("", {{"--screenshot-dir=new/shots"}, {}, false});
  EXPECT_EQ(r.exitStatus, 3) << r.standardError;
  ASSERT_FALSE(r.waits.empty());
  EXPECT_TRUE(std::filesystem::exists(r.directory + "/new/shots/0001.png"));
  EXPECT_TRUE(std::filesystem::exists(r.directory + "/new/shots/0002.png"));
}

TEST(CommandLineFaults, AnOutputThatFailsDuringTheRunEndsItWithStatusOne) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> folders;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--transcript=/dev/full"}, {}, "--transcript=/dev/full: No space left on device"},
      // The second screenshot cannot be written: a folder stands where it would go.
      {{"--screenshot-dir=shots"}, {"shots/0002.png"}, "--screenshot-dir=shots: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    DialogueOptions o;
    o.arguments = c.arguments;
    o.folders = c.folders;
    DialogueResult r = runDialogue(kToMenuEnglish, o);
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_NE(r.standardError.find("hydrodesign: " + c.message), std::string::npos)
        << r.standardError;
  }
}

}  // namespace
}  // namespace hydro::test
