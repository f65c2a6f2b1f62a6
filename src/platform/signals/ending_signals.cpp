#include "platform/signals/ending_signals.hpp"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <utility>

namespace hydro {
namespace {

constexpr std::array<int, 3> kEndingSignals = {SIGINT, SIGTERM, SIGHUP};
// A run has at most a port table, a report and a screenshot under temporary names at once, and
// one child: room to spare.
constexpr std::size_t kFileSlots = 8;
constexpr std::size_t kGroupSlots = 4;
constexpr std::size_t kPathBytes = 4096;

struct FileSlot {
  char path[kPathBytes] = {};
  volatile std::sig_atomic_t used = 0;
};

struct GroupSlot {
  volatile pid_t group = 0;
  volatile std::sig_atomic_t used = 0;
};

// A signal handler reaches no object, so what it tidies is recorded here. The program changes a
// slot only while the ending signals are held (EndingSignalsHeld), so a handler never sees one
// half written; the handlers only read.
struct Record {
  std::array<FileSlot, kFileSlots> files{};
  std::array<GroupSlot, kGroupSlots> groups{};
};

Record record;

// Fills the first free slot and returns its number; -1 when every slot is taken.
template <typename Slot, std::size_t N, typename Fill>
int claimSlot(std::array<Slot, N>& slots, const Fill& fill) {
  EndingSignalsHeld held;
  for (std::size_t i = 0; i < N; ++i) {
    if (slots[i].used) continue;
    fill(slots[i]);
    slots[i].used = 1;
    return static_cast<int>(i);
  }
  return -1;
}

template <typename Slot, std::size_t N>
void releaseSlot(std::array<Slot, N>& slots, int number) {
  if (number < 0) return;
  EndingSignalsHeld held;
  slots[static_cast<std::size_t>(number)].used = 0;
}

extern "C" void tidyUpAndEnd(int signal) {
  endAsTheSignalWould(signal);
}

}  // namespace

void catchEndingSignals() {
  for (int s : kEndingSignals) {
    struct sigaction before {};
    ::sigaction(s, nullptr, &before);
    if (before.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = tidyUpAndEnd;
    sigemptyset(&action.sa_mask);
    for (int held : kEndingSignals) sigaddset(&action.sa_mask, held);
    ::sigaction(s, &action, nullptr);
  }
}

namespace {

// Removes the recorded files and ends the recorded process groups; safe inside a signal handler.
void tidyUpForEndingSignal() noexcept {
  for (GroupSlot& slot : record.groups)
    if (slot.used) ::kill(-slot.group, SIGTERM);
  for (FileSlot& slot : record.files)
    if (slot.used) ::unlink(slot.path);
}

}  // namespace

void endAsTheSignalWould(int signal) noexcept {
  tidyUpForEndingSignal();
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);  // a signal that does not end a program by default
}

EndingSignalsHeld::EndingSignalsHeld() {
  sigset_t held;
  sigemptyset(&held);
  for (int s : kEndingSignals) sigaddset(&held, s);
  ::sigprocmask(SIG_BLOCK, &held, &before_);
}

EndingSignalsHeld::~EndingSignalsHeld() {
  ::sigprocmask(SIG_SETMASK, &before_, nullptr);
}

RemovedOnSignal::RemovedOnSignal(const std::string& path) {
  if (path.size() >= kPathBytes) return;
  slot_ = claimSlot(record.files,
                    [&](FileSlot& slot) { std::memcpy(slot.path, path.c_str(), path.size() + 1); });
}

RemovedOnSignal::~RemovedOnSignal() {
  releaseSlot(record.files, slot_);
}

RemovedOnSignal::RemovedOnSignal(RemovedOnSignal&& other) noexcept
    : slot_(std::exchange(other.slot_, -1)) {}

RemovedOnSignal& RemovedOnSignal::operator=(RemovedOnSignal&& other) noexcept {
  if (this != &other) {
    RemovedOnSignal gone(std::move(*this));
    slot_ = std::exchange(other.slot_, -1);
  }
  return *this;
}

int makeTemporaryFile(std::string& pattern, int flags, RemovedOnSignal& removal) {
  EndingSignalsHeld held;
  int fd = ::mkostemp(pattern.data(), flags);
  if (fd >= 0) removal = RemovedOnSignal(pattern);
  return fd;
}

EndedOnSignal::EndedOnSignal(pid_t group) {
  slot_ = claimSlot(record.groups, [&](GroupSlot& slot) { slot.group = group; });
}

EndedOnSignal::~EndedOnSignal() {
  releaseSlot(record.groups, slot_);
}

}  // namespace hydro
