// A run-time fault that ends the run: its report ("File not found", "Overflow", ...) and,
// where there is one, the file it concerns.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/base/exit_status.hpp"

namespace hydro {

class RuntimeFault : public std::runtime_error {
 public:
  explicit RuntimeFault(const std::string& report, std::string file = {},
                        std::string systemReason = {})
      : std::runtime_error(report),
        file_(std::move(file)),
        systemReason_(std::move(systemReason)) {}
  const std::string& file() const noexcept { return file_; }
  // Why the system could not give the file ("./txt.txt: Is a directory"), for standard error
  // only; empty when the file is simply absent.
  const std::string& systemReason() const noexcept { return systemReason_; }
  // The line shown on the screen and on standard error.
  std::string describe() const {
    return file_.empty() ? what() : std::string(what()) + " (" + file_ + ")";
  }

 private:
  std::string file_;
  std::string systemReason_;
};

// Raised by a headless front-end when its key script is used up and the program waits for
// input: the run ends with its outputs written (exit status 3).
struct InputExhausted {};

// Raised when the user closes the window or interrupts the terminal: the run ends at once
// and cleanly, with the status that tells how.
struct UserEndedRun {
  int exitStatus = kExitAfterQuit;
};

// An output the command line asked for (the transcript, the screenshots) that cannot be
// written during the run: the run ends with the reason on standard error.
class OutputLost : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace hydro
