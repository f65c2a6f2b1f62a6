// A signal that ends the run takes with it the temporary files and the child process groups
// recorded at that moment, and ends the program as the signal would have; a step run with the
// signals held finishes before the signal takes effect.
#include "platform/signals/ending_signals.hpp"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "support/process_state.hpp"
#include "support/scratch_files.hpp"

extern char** environ;

namespace hydro {
namespace {

namespace fs = std::filesystem;

// Runs the step in a child process that catches the ending signals; returns the signal that
// ended it (0 when it exited).
int signalEndingChild(const std::function<void()>& step) {
  pid_t child = fork();
  if (child == 0) {
    catchEndingSignals();
    step();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

pid_t sleeperInItsOwnGroup() {
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  char sleep[] = "sleep", seconds[] = "1000";
  char* argv[] = {sleep, seconds, nullptr};
  pid_t pid = -1;
  posix_spawnp(&pid, "sleep", nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  return pid;
}

TEST(EndingSignals, RemoveTheRecordedFilesAndEndTheRecordedGroupsThenEndTheProgram) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    std::string dir = test::scratchDirectory("hydro-signals");
    int pidPipe[2];
    ASSERT_EQ(pipe(pidPipe), 0);
    int ended = signalEndingChild([&] {
      std::ofstream(dir + "/temporary") << "half";
      std::ofstream(dir + "/kept") << "done";
      RemovedOnSignal temporary(dir + "/temporary");
      { RemovedOnSignal finished(dir + "/kept"); }  // no longer temporary
      pid_t sleeper = sleeperInItsOwnGroup();
      EndedOnSignal group(sleeper);
      if (write(pidPipe[1], &sleeper, sizeof sleeper) != sizeof sleeper) _exit(1);
      raise(signal);
    });
    close(pidPipe[1]);
    pid_t sleeper = -1;
    ASSERT_EQ(read(pidPipe[0], &sleeper, sizeof sleeper), ssize_t(sizeof sleeper));
    close(pidPipe[0]);
    EXPECT_EQ(ended, signal);
    EXPECT_FALSE(fs::exists(dir + "/temporary"));
    EXPECT_TRUE(fs::exists(dir + "/kept"));
    EXPECT_TRUE(test::processEnded(sleeper)) << "the child's group outlived the program";
    kill(sleeper, SIGKILL);
    fs::remove_all(dir);
  }
}

TEST(EndingSignals, ASignalDuringAHeldStepTakesEffectWhenTheStepIsDone) {
  std::string dir = test::scratchDirectory("hydro-signals");
  int ended = signalEndingChild([&] {
    EndingSignalsHeld held;
    raise(SIGTERM);
    std::ofstream(dir + "/finished") << "the step ran to its end";
  });
  EXPECT_EQ(ended, SIGTERM);
  EXPECT_TRUE(fs::exists(dir + "/finished"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace hydro
