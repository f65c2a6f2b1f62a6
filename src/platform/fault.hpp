// A run-time fault that ends the run: its report ("File not found", "Overflow", ...) and,
// where there is one, the file it concerns.
#pragma once

#include <stdexcept>
#include <string>

namespace hydro {

class RuntimeFault : public std::runtime_error {
 public:
  explicit RuntimeFault(const std::string& report, std::string file = {})
      : std::runtime_error(report), file_(std::move(file)) {}
  const std::string& file() const noexcept { return file_; }
  // The line shown on the screen and on standard error.
  std::string describe() const {
    return file_.empty() ? what() : std::string(what()) + " (" + file_ + ")";
  }

 private:
  std::string file_;
};

// Raised by a headless front-end when its key script is used up and the program waits for
// input: the run ends with its outputs written (exit status 3).
struct InputExhausted {};

// Raised when the user closes the window or interrupts the terminal: the run ends at once
// and cleanly.
struct UserEndedRun {};

}  // namespace hydro
