// The command shell: commands by bare name, the program's own directory first.
#include "platform/command/command_shell.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

namespace hydro {
namespace {

// Writes an executable shell script into the directory and returns its full path. The execute bits
// have to be set by hand, because a file made through a stream is created without them.
std::string scriptIn(const std::string& directory, const std::string& name,
                     const std::string& body) {
  std::string path = directory + "/" + name;
  // The unnamed stream closes the file at the end of this statement, so the script is complete
  // before it is run.
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  chmod(path.c_str(), 0755);
  return path;
}

TEST(CommandShell, FindsTheProgramsOwnDirectoryBeforePath) {
  char pattern[] = "/tmp/hydro-shell-XXXXXX";
  std::string directory = mkdtemp(pattern);
  // Status 7 marks this script: the usual true ends with 0, so the status tells which of the two
  // ran.
  std::string own = scriptIn(directory, "true", "exit 7");
  EXPECT_EQ(findCommand("true", directory), own);
  EXPECT_EQ(runCommand("true", directory, {}), 7);
  // Elsewhere the PATH one is found.
  EXPECT_NE(findCommand("true", "/nonexistent"), std::nullopt);
  EXPECT_EQ(runCommand("true", "/nonexistent", {}), 0);
}

TEST(CommandShell, RunsWithoutArgumentsAndWithTheGivenEnvironment) {
  char pattern[] = "/tmp/hydro-shell-XXXXXX";
  std::string directory = mkdtemp(pattern);
  // Status 3 needs both no arguments and the value with its space intact; otherwise the script
  // ends with 4.
  scriptIn(directory, "probe", "[ $# -eq 0 ] && [ \"$PROBE\" = 'a b' ] && exit 3; exit 4");
  EXPECT_EQ(runCommand("probe", directory, {"PROBE=a b"}), 3);
  EXPECT_EQ(runCommand("probe", directory, {"PROBE=other"}), 4);
}

TEST(CommandShell, ANameIsNeverAPathOrAShellLine) {
  EXPECT_EQ(findCommand("/bin/true", ""), std::nullopt);
  EXPECT_EQ(findCommand("", "/bin"), std::nullopt);
  // A shell would run this line and return 1, the status of false. The -1 lies outside the 0 to
  // 255 of an exit status, so it cannot be mistaken for a command's own result.
  EXPECT_EQ(runCommand("true; false", "/bin", {}), -1);
  EXPECT_EQ(runCommand("no-such-command-here", "", {}), -1);
}

}  // namespace
}  // namespace hydro
