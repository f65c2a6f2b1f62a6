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
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/process_state.hpp"
#include "support/scratch_files.hpp"
#include "support/spawn_words.hpp"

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

// The keys of a turbine design printed on LPT1.
constexpr const char* kDesignPrintedOnLpt1 = "E\nxxx4\n50\n200\n20\nN\nxxY\nLPT1\n";

std::string firstLineOf(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// A print command that never ends: the signal ends the run with its status, the command's
// whole process group with it, and leaves no temporary file (the port table) behind.
TEST(SignalStatus, ASignalDuringAPrintThatNeverEndsEndsTheCommandAndLeavesNoFile) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    std::string dir = scratchDirectory("hydro-print-signal");
    std::filesystem::create_directory(dir + "/tmp");
    std::ofstream(dir + "/keys.txt") << kDesignPrintedOnLpt1;
    // The shell and the command that replaces it keep one process id, written down first.
    std::string command = "|echo $$ > " + dir + "/command.pid; exec sleep 1000";
    SpawnWords spawn({HYDRO_BINARY, "--data-dir=" HYDRO_DATA_DIR, "--display=headless",
                      "--keys=" + dir + "/keys.txt", "--lpt1=" + command},
                     dir + "/tmp");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, HYDRO_BINARY, &actions, nullptr, spawn.argv(), spawn.envp()), 0);
    posix_spawn_file_actions_destroy(&actions);

    std::string commandPid;
    for (int tries = 0; tries < 500 && commandPid.empty(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      commandPid = firstLineOf(dir + "/command.pid");
    }
    ASSERT_FALSE(commandPid.empty()) << "the print never started";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // into the command's sleep
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), 128 + signal);
    pid_t printCommand = static_cast<pid_t>(std::stol(commandPid));
    EXPECT_TRUE(processEnded(printCommand)) << "the print command outlived the run";
    kill(printCommand, SIGKILL);
    EXPECT_TRUE(std::filesystem::is_empty(dir + "/tmp")) << "a temporary file is left";
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
}  // namespace hydro::test
