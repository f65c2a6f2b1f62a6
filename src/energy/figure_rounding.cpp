#include "energy/figure_rounding.hpp"

#include <cmath>

namespace hydro {

double roundedTo(double value, int decimals) {
  double scale = std::pow(10.0, decimals);
  // Adding zero turns a negative zero into a zero.
  return std::nearbyint(value * scale) / scale + 0.0;
}

}  // namespace hydro
