// The calc command writes each case's record as soon as the case is read, while its input is
// still open: a batch is streamed, never gathered first.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace hydro::test {
namespace {

constexpr int kWaitMilliseconds = 20000;

// The next line the child writes, or "" when none comes in time.
std::string readLine(int fd) {
  std::string line;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, kWaitMilliseconds) <= 0) return "";
    char c = 0;
    if (read(fd, &c, 1) != 1) return "";
    if (c == '\n') return line;
    line += c;
  }
}

// Runs `calc weir` with the input option, writes the header (if any) and each case in turn
// into its standard input, and checks that each case's record comes before the next is given.
void expectEachRecordBeforeTheNextCase(const char* inputOption, const std::string& header,
                                       const std::vector<std::string>& cases) {
  int toChild[2], fromChild[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(fromChild), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  posix_spawn_file_actions_addclose(&actions, toChild[1]);
  posix_spawn_file_actions_addclose(&actions, fromChild[0]);
  std::string program = HYDRO_BINARY, calc = "calc", weir = "weir", input = "--input=-",
              format = inputOption;
  char* argv[] = {program.data(), calc.data(), weir.data(), input.data(), format.data(), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(toChild[0]);
  close(fromChild[1]);

  auto give = [&](const std::string& text) {
    return write(toChild[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
  };
  EXPECT_TRUE(give(header));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_TRUE(give(cases[i]));
    EXPECT_EQ(readLine(fromChild[0]).rfind("{\"case\":" + std::to_string(i + 1) + ",", 0), 0u)
        << "case " << i + 1;
  }
  close(toChild[1]);
  EXPECT_EQ(readLine(fromChild[0]), "");
  close(fromChild[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(CalcStreaming, EachRecordIsWrittenBeforeTheNextCaseIsGiven) {
  expectEachRecordBeforeTheNextCase("--input-format=jsonl", "",
                                    {"{\"weirCrestLengthM\": 1, \"weirHeadM\": 0.1}\n",
                                     "{\"weirCrestLengthM\": 2, \"weirHeadM\": 0.25}\n"});
}

// A CSV row whose line end has come is a case: the reader never waits for the byte after it
// (the LF that could follow a CR) before the row's record is written.
TEST(CalcStreaming, EachCsvRowIsACaseAsSoonAsItsLineEndComes) {
  for (const std::string lineEnd : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(lineEnd == "\n" ? "LF" : lineEnd == "\r" ? "CR" : "CR LF");
    expectEachRecordBeforeTheNextCase("--input-format=csv", "weirCrestLengthM,weirHeadM" + lineEnd,
                                      {"1,0.1" + lineEnd, "\"2\",\"0.25\"" + lineEnd});
  }
}

}  // namespace
}  // namespace hydro::test
