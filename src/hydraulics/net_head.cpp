/*
 * Turns a gross head and a flow into a net head, reading the pipe data without changing it.
 */
#include "hydraulics/net_head.hpp"

#include "hydraulics/penstock_formulas.hpp"

namespace hydro {

OperatingPoint operatingPointAt(const HydraulicValues& penstock, Single grossHeadM,
                                Single flowLps) {
  OperatingPoint point{grossHeadM, flowLps, 0, 0};
  // Otherwise the loss stays at its initial 0 and the net head equals the gross head.
  if (penstock.penstockStatus == PenstockStatus::InUse)
    point.frictionLossM =
        penstockHeadLoss(flowLps, penstock.penstockLengthM, penstock.penstockStricklerK,
                         penstock.penstockDiameterMm);
  point.netHeadM = store(double(grossHeadM) - double(point.frictionLossM));
  return point;
}

}  // namespace hydro
