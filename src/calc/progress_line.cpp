/*
 * Builds the text that redraws one progress line in place: update and finish both go through line,
 * which remembers the last length so that a shorter text covers a longer one.
 */
#include "calc/progress_line.hpp"

#include <cmath>

namespace hydro::calc {
namespace {

constexpr double kPercent = 100;

std::string whole(double value) {
  return std::to_string(static_cast<long long>(std::llround(value)));
}

}  // namespace

ProgressLine::ProgressLine(std::optional<std::uint64_t> inputBytes, Clock::time_point start)
    : inputBytes_(inputBytes), start_(start) {}

std::string ProgressLine::update(long casesDone, std::uint64_t bytesRead, Clock::time_point now) {
  // The first call draws at once, as nothing was drawn before; later ones return empty text until
  // 100 ms have passed.
  if (lastDrawn_ && now - *lastDrawn_ < kRedrawInterval) return {};
  lastDrawn_ = now;
  return "\r" + line(casesDone, bytesRead, now);
}

std::string ProgressLine::finish(long casesDone, std::uint64_t bytesRead, Clock::time_point now) {
  return "\r" + line(casesDone, bytesRead, now) + "\n";
}

std::string ProgressLine::line(long casesDone, std::uint64_t bytesRead, Clock::time_point now) {
  const double seconds = std::chrono::duration<double>(now - start_).count();
  std::string text = std::to_string(casesDone) + (casesDone == 1 ? " case" : " cases");
  std::optional<double> share;
  // An input of size 0 gives no share, which avoids dividing by zero.
  if (inputBytes_ && *inputBytes_ > 0)
    share = std::fmin(1.0, static_cast<double>(bytesRead) / static_cast<double>(*inputBytes_));
  if (share) text += ", " + whole(*share * kPercent) + " % of the input";
  if (seconds > 0) text += ", " + whole(casesDone / seconds) + " cases/s";
  // Assumes a steady pace: 10 s for a share of 0.25 gives 10 / 0.25 - 10 = 30 s left.
  if (share && *share > 0) text += ", " + whole(seconds / *share - seconds) + " s left";
  // Blanks over what a longer line before left.
  const std::size_t length = text.size();
  if (length < lastLength_) text.append(lastLength_ - length, ' ');
  lastLength_ = length;
  return text;
}

}  // namespace hydro::calc
