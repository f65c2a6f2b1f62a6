/*
 * Runs another program through posix_spawn and reports how it ended. runChild sets up the child's
 * standard files, signal state and process group, takes its variables from environmentWith, spawns
 * it, feeds its input through a pipe and then waits. The order matters: the pipe's write end must
 * be closed before the wait, or a child that reads to end of input would never finish.
 */
#include "platform/command/child_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <optional>

#include "platform/signals/ending_signals.hpp"

extern char** environ;

namespace hydro {
namespace {

// An entry without '=' is its own name: find gives npos and substr then returns the whole string.
std::string nameOf(const std::string& entry) {
  return entry.substr(0, entry.find('='));
}

// Writes everything it can; false when the reader has gone. SIGPIPE is held back meanwhile so
// that a command that stops reading early does not end this program.
bool feed(int fd, const std::string& data) {
  sigset_t pipeSignal, previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  bool complete = true;
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      complete = false;
      if (errno == EPIPE) {
        // This has to come before the old mask returns, since a SIGPIPE still pending would be
        // delivered once unblocked. The zero timeout keeps the call from waiting.
        timespec none{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &none);  // take the pending SIGPIPE
      }
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return complete;
}

}  // namespace

// Matching is by name alone, so the addition "A=2" drops an inherited "A=1". Additions are
// appended unchanged, so duplicates among them remain.
std::vector<std::string> environmentWith(const std::vector<std::string>& additions) {
  std::vector<std::string> result;
  for (char** e = environ; e && *e; ++e) {
    std::string entry(*e);
    bool replaced = false;
    for (const std::string& a : additions) replaced = replaced || nameOf(a) == nameOf(entry);
    if (!replaced) result.push_back(entry);
  }
  result.insert(result.end(), additions.begin(), additions.end());
  return result;
}

ChildOutcome runChild(const ChildRequest& request) {
  ChildOutcome outcome;
  int pipeEnds[2] = {-1, -1};
  // O_CLOEXEC keeps the child from inheriting the write end, which would hold its own input open
  // for ever.
  if (request.input && pipe2(pipeEnds, O_CLOEXEC) != 0) return outcome;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (request.input)
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], 0);
  else
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (request.discardOutput)
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A blocked or ignored signal stays so across exec, so the child gets an empty mask and the
  // default SIGPIPE action.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  // A process group of its own: the terminal's Ctrl-C reaches this program, which ends the
  // whole group with the run, and never the command alone.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  std::vector<std::string> environment = environmentWith(request.environment);
  std::vector<char*> argv, envp;
  // These pointers borrow from the strings in request and environment, which must stay unchanged
  // until posix_spawn returns.
  for (const std::string& a : request.arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  pid_t pid = -1;
  std::optional<EndingSignalsHeld> held(std::in_place);  // until the group is recorded
  int spawned =
      posix_spawn(&pid, request.path.c_str(), &actions, &attributes, argv.data(), envp.data());
  std::optional<EndedOnSignal> endedWithTheRun;
  if (spawned == 0) endedWithTheRun.emplace(pid);
  held.reset();
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // With the read end still open here, feed would never see EPIPE and could block on a full pipe.
  if (request.input) close(pipeEnds[0]);
  if (spawned != 0) {
    if (request.input) close(pipeEnds[1]);
    return outcome;
  }
  outcome.started = true;
  if (request.input) {
    outcome.inputRefused = !feed(pipeEnds[1], *request.input);
    close(pipeEnds[1]);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // A failed wait leaves started true and exitStatus at -1.
    if (errno != EINTR) return outcome;
  }
  if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
  // A child ended by signal 9 reports 137.
  if (WIFSIGNALED(status)) outcome.exitStatus = 128 + WTERMSIG(status);
  return outcome;
}

}  // namespace hydro
