/*
 * Maps the values of one chart axis onto a stretch of the page and picks its ticks. The
 * constructor settles range and ticks once, and the other methods only read them. The start
 * coordinate may lie below the end one on the page, which makes larger values stand higher.
 */
#include "platform/printer/pdf/pdf_chart_scale.hpp"

#include <algorithm>
#include <cstdio>

namespace hydro::pdf {
namespace {

// An axis this long has room for the labels of its 2s and 5s as well.
constexpr double kRoomForEveryLogLabelPt = 60 * kPointsPerMm;
// Ticks a rounding error beyond the axis's ends still stand on them.
constexpr double kSlack = 1e-9;

}  // namespace

std::string tickText(double value) {
  char out[32];
  if (std::abs(value - std::round(value)) < kSlack * std::max(1.0, std::abs(value)))
    std::snprintf(out, sizeof out, "%.0f", value);
  else
    std::snprintf(out, sizeof out, "%.6g", value);
  return out;
}

Scale::Scale(const ChartAxis& axis, double dataLow, double dataHigh, double from, double to)
    : log_(axis.logarithmic), from_(from), to_(to) {
  double low = axis.low.value_or(log_ ? dataLow : std::min(dataLow, 0.0));
  double high = axis.high.value_or(dataHigh);
  // A logarithm needs a positive start: with low 0 and high 50 it becomes 5, and ticks and axis
  // then run from 1 to 100.
  if (log_ && !(low > 0)) low = high > 0 ? high / 10 : 1;
  ticks_ = axisTicks(low, std::max(high, low), log_);
  if (ticks_.empty()) ticks_ = {0, 1};
  low_ = axis.low.value_or(ticks_.front());
  high_ = axis.high.value_or(ticks_.back());
  if (log_) low_ = std::pow(10, std::floor(std::log10(low_)));
  if (!(high_ > low_)) high_ = low_ + 1;
  std::erase_if(ticks_,
                [this](double t) { return t < low_ * (1 - kSlack) || t > high_ * (1 + kSlack); });
}

double Scale::at(double value) const {
  double share;
  if (log_) {
    double v = value > 0 ? value : low_;
    share = (std::log10(v) - std::log10(low_)) / (std::log10(high_) - std::log10(low_));
  } else {
    share = (value - low_) / (high_ - low_);
  }
  share = std::clamp(share, 0.0, 1.0);
  return from_ + share * (to_ - from_);
}

bool Scale::labelled(double tick) const {
  if (!log_) return true;
  // The slack keeps a power of ten whose logarithm rounds to just under a whole number at mantissa
  // 1; a tick of 20 gives 2.
  double mantissa = tick / std::pow(10, std::floor(std::log10(tick) + kSlack));
  return std::abs(mantissa - 1) < 1e-6 || std::abs(to_ - from_) > kRoomForEveryLogLabelPt;
}

}  // namespace hydro::pdf
