// What a run leaves tidy when a signal ends it. While a temporary file exists or a child
// process runs, it is recorded here; a signal that ends the run (interrupt, termination,
// hang-up, and whatever else a front-end catches) removes those files and ends those process
// groups before the program ends as the signal would have ended it.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <string>

namespace hydro {

// Catches interrupt, termination and hang-up for the whole run (one left ignored by the caller
// of the program stays ignored): each tidies up, then ends the program with its own status.
void catchEndingSignals();

// Tidies up, then ends the program with the signal, as if nobody had caught it.
[[noreturn]] void endAsTheSignalWould(int signal) noexcept;

// Keeps the ending signals out for its lifetime: a step that must not be cut in two (a finished
// document given its name) runs whole, and the signal takes effect after it.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// A temporary file that an ending signal removes, for as long as this lives. A path too long to
// record, or more files than there is room for, go unrecorded.
class RemovedOnSignal {
 public:
  RemovedOnSignal() = default;
  explicit RemovedOnSignal(const std::string& path);
  ~RemovedOnSignal();
  RemovedOnSignal(RemovedOnSignal&& other) noexcept;
  RemovedOnSignal& operator=(RemovedOnSignal&& other) noexcept;
  RemovedOnSignal(const RemovedOnSignal&) = delete;
  RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

 private:
  int slot_ = -1;
};

// Creates a file by mkostemp's pattern (its "XXXXXX" at the end filled in) with the flags, and
// records it in `removal`, the ending signals held across both, so that no signal comes between
// them and leaves the file behind. Returns the file descriptor, or -1 (errno says why).
int makeTemporaryFile(std::string& pattern, int flags, RemovedOnSignal& removal);

// A child's process group that an ending signal ends (SIGTERM), for as long as this lives.
class EndedOnSignal {
 public:
  explicit EndedOnSignal(pid_t group);
  ~EndedOnSignal();
  EndedOnSignal(const EndedOnSignal&) = delete;
  EndedOnSignal& operator=(const EndedOnSignal&) = delete;

 private:
  int slot_ = -1;
};

}  // namespace hydro
