#include "platform/printer/chart.hpp"

#include <cmath>

namespace hydro {
namespace {

constexpr double kStepsPerPowerOfTen[] = {1, 2, 2.5, 5, 10};
constexpr int kWantedTicks = 5;

// The tick step whose count over the span comes closest to kWantedTicks without going above
// twice as many.
double roundStep(double span) {
  double rough = span / kWantedTicks;
  double power = std::pow(10, std::floor(std::log10(rough)));
  for (double step : kStepsPerPowerOfTen)
    if (step * power >= rough) return step * power;
  return 10 * power;
}

}  // namespace

std::vector<double> axisTicks(double low, double high, bool logarithmic) {
  std::vector<double> ticks;
  if (logarithmic) {
    if (!(low > 0) || !(high > 0)) return ticks;
    double first = std::floor(std::log10(low)), last = std::ceil(std::log10(high));
    if (last <= first) last = first + 1;
    for (double e = first; e <= last; ++e) {
      double power = std::pow(10, e);
      for (double m : {1.0, 2.0, 5.0})
        if (e < last || m == 1) ticks.push_back(m * power);
    }
    return ticks;
  }
  if (!std::isfinite(low) || !std::isfinite(high)) return ticks;
  if (!(high > low)) high = low + 1;
  double step = roundStep(high - low);
  double start = std::floor(low / step + 1e-9) * step;
  for (int i = 0;; ++i) {
    double tick = start + i * step;
    // Written as the decimal it stands for: 0.30000000000000004 is 0.3.
    tick = std::round(tick / step) * step;
    ticks.push_back(std::abs(tick) < step * 1e-9 ? 0 : tick);
    if (tick >= high - step * 1e-9) break;
  }
  return ticks;
}

}  // namespace hydro
