// What the console needs from a front-end (a window, a terminal, or a scripted run with no
// display): show the screen, and block until a key or a deadline.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/keyboard/key.hpp"
#include "platform/screen/screen.hpp"

namespace hydro {

// Seconds on the run's clock: real time in interactive front-ends, virtual in headless runs.
using Seconds = double;

// Why the console waits; a headless run writes its transcript and screenshot at each wait.
enum class WaitKind { Line, Key, Pause };

class Frontend {
 public:
  virtual ~Frontend() = default;

  // Shows the current frame.
  virtual void present(const Screen& screen) = 0;

  // Blocks until a key arrives or the clock reaches `deadline` (no deadline: wait for a key).
  // `awaitingInput` tells a scripted run that only a key can end this wait usefully, so a used
  // up script ends the run there.
  virtual std::optional<Key> waitKey(std::optional<Seconds> deadline, bool awaitingInput) = 0;

  // The run's clock.
  virtual Seconds now() = 0;

  // Called once before each wait of the console, with the screen as it stands.
  virtual void beforeWait(const Screen& /*screen*/, WaitKind /*kind*/, int /*pauseSeconds*/) {}

  // Told the run's language once it is chosen, as a tag ("fr"): a page around the screen can
  // follow it.
  virtual void languageChosen(std::string_view /*tag*/) {}
};

}  // namespace hydro
