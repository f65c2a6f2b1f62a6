#include "platform/terminal/terminal_exit_guard.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/signals/ending_signals.hpp"

namespace hydro {
namespace {

constexpr std::array<int, 5> kEndingSignals = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGABRT};

// A signal handler reaches no object, so what it needs lives here. It is filled in while the
// handlers are not yet installed and only read by them.
struct RestoreRecord {
  termios shellModes{};
  bool haveModes = false;
  char leave[256] = {};
  std::size_t leaveLength = 0;
  int heldErrorFd = -1;   // the file standard error goes to meanwhile
  int shellErrorFd = -1;  // a copy of the standard error the program was started with
  std::array<struct sigaction, kEndingSignals.size()> previous{};
  volatile std::sig_atomic_t armed = 0;
};

RestoreRecord record;

// Keeps the ending signals out while the record changes under the handlers.
class GuardedSignalsHeld {
 public:
  GuardedSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int s : kEndingSignals) sigaddset(&held, s);
    ::sigprocmask(SIG_BLOCK, &held, &before_);
  }
  ~GuardedSignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }

 private:
  sigset_t before_;
};

void writeAll(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    ssize_t n = ::write(fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    length -= static_cast<std::size_t>(n);
  }
}

// Gives standard error back and copies out what was written to it meanwhile; uses only calls
// that are safe inside a signal handler.
void replayHeldErrors() {
  if (record.heldErrorFd < 0) return;
  ::dup2(record.shellErrorFd, STDERR_FILENO);
  ::lseek(record.heldErrorFd, 0, SEEK_SET);
  char buffer[512];
  for (;;) {
    ssize_t n = ::read(record.heldErrorFd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    writeAll(STDERR_FILENO, buffer, static_cast<std::size_t>(n));
  }
  ::close(record.heldErrorFd);
  ::close(record.shellErrorFd);
  record.heldErrorFd = record.shellErrorFd = -1;
}

extern "C" void restoreTerminalAndEnd(int signal) {
  if (record.armed) {
    record.armed = 0;
    writeAll(STDOUT_FILENO, record.leave, record.leaveLength);
    if (record.haveModes) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &record.shellModes);
    replayHeldErrors();
  }
  // End the way the signal would have ended the program without us, leaving no temporary
  // file and no print command behind.
  endAsTheSignalWould(signal);
}

}  // namespace

TerminalExitGuard::TerminalExitGuard() {
  if (record.armed) throw std::logic_error("the terminal is already taken over");
  record.haveModes = ::tcgetattr(STDIN_FILENO, &record.shellModes) == 0;
  record.leaveLength = 0;

  if (::isatty(STDERR_FILENO)) {
    char name[] = "/tmp/hydrodesign-stderr-XXXXXX";
    int held = -1;
    {
      // No signal comes between the file's making and its unlinking, to leave it behind.
      EndingSignalsHeld signalsHeld;
      held = ::mkstemp(name);
      if (held >= 0) ::unlink(name);
    }
    if (held >= 0) {
      std::fflush(stderr);
      record.shellErrorFd = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
      record.heldErrorFd = held;
      ::dup2(held, STDERR_FILENO);
    }
  }

  record.armed = 1;
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    struct sigaction action {};
    action.sa_handler = restoreTerminalAndEnd;
    sigemptyset(&action.sa_mask);
    for (int s : kEndingSignals) sigaddset(&action.sa_mask, s);
    ::sigaction(kEndingSignals[i], &action, &record.previous[i]);
  }
}

TerminalExitGuard::~TerminalExitGuard() {
  release();
}

void TerminalExitGuard::setLeaveSequence(const std::string& sequence) {
  GuardedSignalsHeld held;
  std::size_t n = sequence.size() < sizeof record.leave ? sequence.size() : sizeof record.leave;
  std::memcpy(record.leave, sequence.data(), n);
  record.leaveLength = n;
}

void TerminalExitGuard::release() {
  if (released_) return;
  released_ = true;
  GuardedSignalsHeld held;
  record.armed = 0;
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
    ::sigaction(kEndingSignals[i], &record.previous[i], nullptr);
  std::fflush(stderr);
  replayHeldErrors();
}

}  // namespace hydro
