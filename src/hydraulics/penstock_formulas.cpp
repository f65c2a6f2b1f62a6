/*
 * Works out pipe diameters, the range they may lie in, head loss and wall thickness in double
 * arithmetic, narrowing the figures on return.
 */
#include "hydraulics/detail/penstock_formulas.hpp"

#include <cmath>

namespace hydro {

Single minDiameterDm(Single flowLps) {
  // 125.6 is 3.14 x 40 dm/s, so 100 L/s gives sqrt(400 / 125.6) = 1.785 dm.
  return store(std::sqrt(k(4) * double(flowLps) / k(125.6)));
}

Single maxDiameterDm(Single flowLps) {
  return store(std::sqrt(k(4) * double(flowLps) / k(47.1)));
}

Single shownAdvisedDiameterMm(Single diameterDm) {
  return store(intFloor(double(diameterDm) * k(100)));
}

Single lowestDiameterMm(Single minDiameterDm) {
  return store(double(minDiameterDm) * k(85));
}

Integer highestDiameterMm(Single maxDiameterDm) {
  return toInteger(k(115) * double(maxDiameterDm));
}

bool diameterAccepted(Single diameterMm, Single lowestMm, Integer highestMm) {
  // Both ends of the range are accepted.
  return !(double(diameterMm) < double(lowestMm)) && !(double(diameterMm) > double(highestMm));
}

Single penstockHeadLoss(Single flowLps, Single lengthM, Single stricklerK, Single diameterMm) {
  double flowM3s = double(flowLps) / k(1000);
  Single x = store(flowM3s * flowM3s * k(1029.4) * double(lengthM));
  Single y = store(double(stricklerK) * double(stricklerK) *
                   std::pow(double(diameterMm) / k(1000), k(5.33)));
  // x / y is already in hundredths of a metre: 100 L/s, 100 m, K 90 and 300 mm give 77.8, so 0.77
  // m.
  return store(intFloor(double(x) / double(y)) / k(100));
}

Single wallThicknessMm(Single diameterMm, Single headM) {
  // 300 mm at 52 m gives 62.4, cut to 62, so 6.2 mm.
  return store(intFloor(double(diameterMm) * double(headM) / k(250)) / k(10));
}

Single wallThicknessTotalMm(Single wallThicknessMm) {
  return store(double(wallThicknessMm) + k(1.5));
}

}  // namespace hydro
