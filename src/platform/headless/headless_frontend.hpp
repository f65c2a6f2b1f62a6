// A run with no display: keys come from a script on a virtual clock (pauses cost no real
// time), and every wait of the console can leave a transcript entry and a screenshot.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/frontend.hpp"
#include "platform/keyboard/key_script.hpp"
#include "platform/screen/screen_text.hpp"

namespace hydro {

class HeadlessFrontend : public Frontend {
 public:
  struct Outputs {
    std::string transcriptPath;  // empty: none
    std::string screenshotDir;   // empty: none
  };

  // Throws OutputLost when the transcript cannot be opened; a wait whose transcript entry or
  // screenshot cannot be written throws it too.
  HeadlessFrontend(std::vector<ScriptedKey> script, Outputs outputs);
  ~HeadlessFrontend() override;

  void present(const Screen&) override {}
  std::optional<Key> waitKey(std::optional<Seconds> deadline, bool awaitingInput) override;
  Seconds now() override { return clock_; }
  void beforeWait(const Screen& screen, WaitKind kind, int pauseSeconds) override;

  int waitsSoFar() const { return waits_; }

 private:
  [[noreturn]] void transcriptLost(int error) const;

  std::vector<ScriptedKey> script_;
  std::size_t next_ = 0;
  Seconds clock_ = 0;
  Outputs outputs_;
  std::FILE* transcript_ = nullptr;
  int waits_ = 0;
};

}  // namespace hydro
