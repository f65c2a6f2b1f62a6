// --version names the program's version and the data folder the run would read from.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace hydro {
namespace {

std::string outputOf(const std::string& arguments) {
  std::string command = std::string("'") + HYDRO_BINARY + "' " + arguments + " 2>&1";
  std::string output;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) output.append(buffer, n);
    EXPECT_EQ(pclose(p), 0) << command;
  }
  return output;
}

// The second line of the --version output.
std::string dataFolderLine(const std::string& arguments) {
  std::string output = outputOf(arguments);
  EXPECT_EQ(output.rfind("hydrodesign ", 0), 0u) << output;
  std::size_t start = output.find('\n') + 1;
  return output.substr(start);
}

TEST(Version, NamesTheDataFolderInUse) {
  // The program in its build folder has no installed data beside it: it reads the source tree's.
  EXPECT_EQ(dataFolderLine("--version"), std::string("data folder: ") + HYDRO_DATA_DIR + "\n");
  EXPECT_EQ(dataFolderLine("--data-dir=/elsewhere --version"), "data folder: /elsewhere\n");
}

// An answer that cannot be written is not given silently: status 1 and the reason.
TEST(Version, AndHelpThatCannotBeWrittenEndWithStatusOne) {
  for (const char* option : {"--version", "--help"}) {
    SCOPED_TRACE(option);
    std::string command = std::string("'") + HYDRO_BINARY + "' " + option + " 2>&1 >/dev/full";
    std::string reason;
    FILE* p = popen(command.c_str(), "r");
    ASSERT_TRUE(p);
    char buffer[256];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) reason.append(buffer, n);
    int status = pclose(p);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
    EXPECT_EQ(reason, "hydrodesign: standard output: No space left on device\n");
  }
}

}  // namespace
}  // namespace hydro
