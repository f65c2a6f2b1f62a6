// An axis of a chart laid along the page: where each value stands, the round numbers it is
// marked at and how they are written, and the range of the values it must show.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/printer/chart.hpp"
#include "platform/printer/pdf/pdf_layout.hpp"

namespace hydro::pdf {

// A tick value as written on an axis: no trailing zeros, no exponent below a million.
std::string tickText(double value);

// An axis laid along the page between two coordinates, with its ticks.
class Scale {
 public:
  Scale(const ChartAxis& axis, double dataLow, double dataHigh, double from, double to);
  // The page coordinate of a value; values off the axis stay at its ends.
  double at(double value) const;
  const std::vector<double>& ticks() const { return ticks_; }
  // Log axes label their powers of ten, and their 2s and 5s only where there is room.
  bool labelled(double tick) const;

 private:
  bool log_;
  double from_, to_;
  double low_ = 0, high_ = 1;
  std::vector<double> ticks_;
};

// The lowest and highest of the values a chart shows along one axis.
struct Range {
  double low = INFINITY, high = -INFINITY;
  void take(double v, bool positiveOnly) {
    if (!std::isfinite(v) || (positiveOnly && !(v > 0))) return;
    low = std::min(low, v);
    high = std::max(high, v);
  }
  double lowOr(double fallback) const { return std::isfinite(low) ? low : fallback; }
  double highOr(double fallback) const { return std::isfinite(high) ? high : fallback; }
};

}  // namespace hydro::pdf
