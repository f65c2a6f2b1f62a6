/*
 * Holds the channel's formulas as separate functions, each taking and returning Single values
 * while working in double. Several round down to the digits shown, and the velocity check compares
 * a mean velocity already rounded that way.
 */
#include "hydraulics/channel_formulas.hpp"

#include <cmath>

namespace hydro {

Single guideVelocityDmps(Single stricklerK) {
  return store(double(stricklerK) / k(5));
}

Single estimatedAreaM2(Single flowLps, Single guideVelocityDmps) {
  // Litres per second over dm/s give dm2: 300 / 12 = 25, which is 0.25 m2.
  return store(intFloor(double(flowLps) / double(guideVelocityDmps)) / k(100));
}

Single flowM3s(Single flowLps) {
  return store(double(flowLps) / k(1000));
}

Single wetAreaM2(Single bottomWidthM, Single topWidthM, Single waterDepthM) {
  return store((double(bottomWidthM) + double(topWidthM)) / k(2) * double(waterDepthM));
}

Single meanVelocityMps(Single flowM3s, Single wetAreaM2) {
  return store(intFloor(double(flowM3s) / double(wetAreaM2) * k(100)) / k(100));
}

Single velocityLimitMps(Single stricklerK) {
  return store(double(stricklerK) / k(30));
}

bool velocityTooHigh(Single stricklerK, Single meanVelocityMps) {
  Single limit = velocityLimitMps(stricklerK);
  return double(limit) < double(meanVelocityMps);
}

Single wetPerimeterM(ChannelShape shape, Single waterDepthM, Single bottomWidthM,
                     Single topWidthM) {
  double h = double(waterDepthM), b = double(bottomWidthM), top = double(topWidthM);
  if (shape == ChannelShape::Symmetric) {
    double halfSpread = (top - b) / k(2);
    // Two equal slanted sides and the bed: h 0.4, b 0.6 and top 1.2 give 2 * 0.5 + 0.6 = 1.6 m.
    return store(k(2) * std::sqrt(h * h + halfSpread * halfSpread) + b);
  }
  double spread = top - b;
  // One side takes the whole spread and the other is upright, adding h.
  return store(std::sqrt(h * h + spread * spread) + b + h);
}

Single slopeTimes1e5(Single wetAreaM2, Single wetPerimeterM, Single stricklerK, Single flowM3s) {
  Single x =
      store(std::pow(double(wetAreaM2), k(1.666)) / std::pow(double(wetPerimeterM), k(0.666)));
  // By the Strickler formula y is 1 / sqrt(slope), so its inverse squared is the slope.
  Single y = store(double(x) * double(stricklerK) / double(flowM3s));
  double inverse = k(1) / double(y);
  return store(inverse * inverse * k(100000));
}

Single shownSlopePercent(Single slopeTimes1e5) {
  return store(intFloor(double(slopeTimes1e5)) / k(1000));
}

Single shownDropM(Single slopeTimes1e5, Single channelLengthM) {
  // The inner quotient is in centimetres: 250 * 100 m / 1000 = 25, shown as 0.25 m.
  return store(intFloor(double(slopeTimes1e5) * double(channelLengthM) / k(1000)) / k(100));
}

}  // namespace hydro
