// A signal that ends a run while PDF documents are being written leaves no temporary file: not
// in a calc batch of design sheets, not in the dialogue printing a report. Each case is run many
// times with the signal at a random moment of the work, so that it also falls between the
// making of a temporary file and its recording for removal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/exit_status.hpp"
#include "support/scratch_files.hpp"
#include "support/spawn_words.hpp"

namespace hydro::test {
namespace {

constexpr int kRunsPerSignal = 50;

struct Run {
  pid_t pid = 0;
  int input = -1;  // the write end of the program's standard input, kept open
};

// Starts the program with its temporary folder dir/tmp and gives it `input` on standard input,
// which stays open: a calc batch waits for more once its work is done instead of ending.
Run start(const std::vector<std::string>& arguments, const std::string& dir,
          const std::string& input) {
  std::vector<std::string> words = {HYDRO_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  SpawnWords spawn(words, dir + "/tmp");

  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  Run run;
  int spawned = posix_spawn(&run.pid, HYDRO_BINARY, &actions, nullptr, spawn.argv(), spawn.envp());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[0]);
  if (spawned != 0) {
    close(pipeEnds[1]);
    return {};
  }
  run.input = pipeEnds[1];
  if (write(run.input, input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
    close(run.input);
    run.input = -1;
  }
  return run;
}

// The status as a shell reports it.
int statusOf(const Run& run) {
  int status = 0;
  waitpid(run.pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct SignalCase {
  const char* name;
  // The arguments after the program, with DIR for the run's folder.
  std::vector<std::string> arguments;
  std::string input;        // on standard input
  std::string keys = {};    // the key script, as DIR/keys.txt
  int statusAtTheEnd = -1;  // how the run ends by itself, when it can
};

std::vector<std::string> inFolder(std::vector<std::string> arguments, const std::string& dir) {
  for (std::string& a : arguments)
    if (auto at = a.find("DIR"); at != std::string::npos) a.replace(at, 3, dir);
  return arguments;
}

// A fresh folder for a run of the case, with its temporary folder and key script inside.
std::string runFolder(const SignalCase& c) {
  std::string dir = scratchDirectory("hydro-signal-leftover");
  std::filesystem::create_directory(dir + "/tmp");
  if (!c.keys.empty()) writeFile(dir + "/keys.txt", c.keys);
  return dir;
}

// The time the whole work takes: the program's run with its input closed after it.
std::chrono::microseconds timeOfTheWork(const SignalCase& c) {
  std::string dir = runFolder(c);
  auto begun = std::chrono::steady_clock::now();
  Run run = start(inFolder(c.arguments, dir), dir, c.input);
  close(run.input);
  statusOf(run);
  auto taken = std::chrono::steady_clock::now() - begun;
  std::filesystem::remove_all(dir);
  return std::chrono::duration_cast<std::chrono::microseconds>(taken);
}

// Files left that a finished run would not leave: a hidden (temporary) name in the folder, any
// file in the temporary folder, or a named PDF document that is not whole.
std::vector<std::string> leftovers(const std::string& dir) {
  std::vector<std::string> found;
  for (const std::string& name : namesIn(dir)) {
    if (name == "tmp") continue;
    if (name.starts_with(".")) found.push_back(name);
    std::string bytes = fileBytes(dir + "/" + name);
    if (name.ends_with(".pdf") && !bytes.ends_with("%%EOF\n")) found.push_back(name + " (cut)");
  }
  for (const std::string& name : namesIn(dir + "/tmp")) found.push_back("tmp/" + name);
  return found;
}

// Runs the case until the signal has ended it kRunsPerSignal times (a run that ended first
// does not count), each signal at a random moment of the work.
void expectNoLeftoverAfterAnySignal(const SignalCase& c) {
  const auto work = timeOfTheWork(c);
  std::mt19937 random(20240611);
  std::uniform_int_distribution<long> moment(0, work.count());
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    int signalled = 0;
    for (int attempt = 1; signalled < kRunsPerSignal && attempt <= 3 * kRunsPerSignal; ++attempt) {
      std::string dir = runFolder(c);
      long after = moment(random);
      SCOPED_TRACE(std::string(c.name) + ", " + strsignal(signal) + " after " +
                   std::to_string(after) + " us, run " + std::to_string(attempt));
      Run run = start(inFolder(c.arguments, dir), dir, c.input);
      ASSERT_GT(run.pid, 0);
      std::this_thread::sleep_for(std::chrono::microseconds(after));
      kill(run.pid, signal);
      int status = statusOf(run);
      close(run.input);
      if (status == 128 + signal)
        ++signalled;
      else
        EXPECT_EQ(status, c.statusAtTheEnd);
      EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
      std::filesystem::remove_all(dir);
    }
    EXPECT_EQ(signalled, kRunsPerSignal) << c.name << ", " << strsignal(signal);
  }
}

TEST(SignalLeftover, ACalcBatchOfDesignSheetsLeavesNoTemporaryFile) {
  std::string cases;
  for (int i = 0; i < 3; ++i)
    cases += R"({"grossHeadM": 20, "designFlowLps": 100})"
             "\n";
  expectNoLeftoverAfterAnySignal(
      {"calc --pdf",
       {"calc", "turbine", "--data-dir=" HYDRO_DATA_DIR, "--input=-", "--pdf=DIR/sheet.pdf"},
       cases});
}

TEST(SignalLeftover, TheDialoguePrintingAReportToPdfLeavesNoTemporaryFile) {
  expectNoLeftoverAfterAnySignal({"dialogue",
                                  {"--data-dir=" HYDRO_DATA_DIR, "--display=headless",
                                   "--keys=DIR/keys.txt", "--lpt1=DIR/design.pdf"},
                                  "",
                                  "E\nxxx4\n50\n200\n20\nN\nxxY\nLPT1\n",
                                  kExitScriptUsedUp});
}

}  // namespace
}  // namespace hydro::test
