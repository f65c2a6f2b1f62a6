// A run ended by a signal tells it by its status (128 and the signal's number, as shells
// report it), so that a script can tell an interrupted run from a quit.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace hydro::test {
namespace {

// Starts the program with the arguments and the extra environment, lets it settle into its
// first wait, sends the signal and returns the status as a shell would report it.
int statusAfterSignal(const std::vector<std::string>& arguments,
                      const std::vector<std::string>& environment, int signal) {
  std::vector<std::string> words = {HYDRO_BINARY, "--data-dir=" HYDRO_DATA_DIR};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv, envp;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables(environment);
  for (char** e = environ; *e; ++e) variables.emplace_back(*e);
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);

  int input[2];
  if (pipe(input) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, HYDRO_BINARY, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  if (spawned != 0) {
    close(input[1]);
    return -1;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  kill(pid, signal);
  int status = 0;
  waitpid(pid, &status, 0);
  close(input[1]);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(SignalStatus, AWindowOrAScriptedRunEndedByASignalSaysWhichSignal) {
  struct Case {
    const char* how;
    std::vector<std::string> arguments, environment;
  };
  const std::vector<Case> runs = {
      {"window", {"--display=sdl"}, {"SDL_VIDEODRIVER=dummy"}},
      // A key script read from standard input that has not ended yet.
      {"headless", {"--display=headless", "--keys=-"}, {}},
  };
  for (const Case& run : runs) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
      SCOPED_TRACE(std::string(run.how) + " " + strsignal(signal));
      EXPECT_EQ(statusAfterSignal(run.arguments, run.environment, signal), 128 + signal);
    }
  }
}

}  // namespace
}  // namespace hydro::test
