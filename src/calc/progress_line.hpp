// The progress of a batch on standard error: cases done, the share of the input read, the rate
// and the time left, on one line redrawn at most ten times a second.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace hydro::calc {

class ProgressLine {
 public:
  using Clock = std::chrono::steady_clock;
  // `inputBytes`: the size of the input, when it is known.
  ProgressLine(std::optional<std::uint64_t> inputBytes, Clock::time_point start);

  // The line to draw now ("\r" and the line), or "" when the last one is too recent.
  std::string update(long casesDone, std::uint64_t bytesRead, Clock::time_point now);
  // The last line, drawn whatever the time, with its line end.
  std::string finish(long casesDone, std::uint64_t bytesRead, Clock::time_point now);

  static constexpr std::chrono::milliseconds kRedrawInterval{100};

 private:
  std::string line(long casesDone, std::uint64_t bytesRead, Clock::time_point now);

  std::optional<std::uint64_t> inputBytes_;
  Clock::time_point start_;
  std::optional<Clock::time_point> lastDrawn_;
  std::size_t lastLength_ = 0;
};

}  // namespace hydro::calc
