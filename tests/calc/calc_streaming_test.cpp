// The calc command writes each case's record as soon as the case is read, while its input is
// still open: a batch is streamed, never gathered first.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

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

TEST(CalcStreaming, EachRecordIsWrittenBeforeTheNextCaseIsGiven) {
  int toChild[2], fromChild[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(fromChild), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  posix_spawn_file_actions_addclose(&actions, toChild[1]);
  posix_spawn_file_actions_addclose(&actions, fromChild[0]);
  char program[] = HYDRO_BINARY;
  char calc[] = "calc", weir[] = "weir", input[] = "--input=-";
  char* argv[] = {program, calc, weir, input, nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, program, &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(toChild[0]);
  close(fromChild[1]);

  const std::string first = "{\"weirCrestLengthM\": 1, \"weirHeadM\": 0.1}\n";
  const std::string second = "{\"weirCrestLengthM\": 2, \"weirHeadM\": 0.25}\n";
  ASSERT_EQ(write(toChild[1], first.data(), first.size()), static_cast<ssize_t>(first.size()));
  EXPECT_EQ(readLine(fromChild[0]).rfind("{\"case\":1,", 0), 0u);
  ASSERT_EQ(write(toChild[1], second.data(), second.size()), static_cast<ssize_t>(second.size()));
  EXPECT_EQ(readLine(fromChild[0]).rfind("{\"case\":2,", 0), 0u);
  close(toChild[1]);
  EXPECT_EQ(readLine(fromChild[0]), "");
  close(fromChild[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace hydro::test
