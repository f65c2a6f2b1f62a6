/*
 * Charges a penstock's friction loss against the gross head; the net head is not clamped, so a
 * loss above the gross head leaves it negative.
 */
#include "hydraulics/net_head.hpp"

#include "hydraulics/detail/penstock_formulas.hpp"

namespace hydro {

OperatingPoint operatingPointAt(const std::optional<Penstock>& penstock, Single grossHeadM,
                                Single flowLps) {
  OperatingPoint point{grossHeadM, flowLps, 0, 0};
  if (penstock)
    point.frictionLossM =
        penstockHeadLoss(flowLps, penstock->lengthM, penstock->stricklerK, penstock->diameterMm);
  point.netHeadM = store(double(grossHeadM) - double(point.frictionLossM));
  return point;
}

}  // namespace hydro
