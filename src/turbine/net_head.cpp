#include "turbine/net_head.hpp"

#include "hydraulics/penstock_formulas.hpp"

namespace hydro {

void computeNetHead(HydraulicValues& values) {
  if (values.penstockStatus == PenstockStatus::NoLosses) {
    values.frictionLossM = 0;
  } else {
    values.frictionLossM = penstockHeadLoss(values.designFlowLps, values.penstockLengthM,
                                            values.penstockStricklerK, values.penstockDiameterMm);
  }
  values.netHeadM = store(double(values.grossHeadM) - double(values.frictionLossM));
}

}  // namespace hydro
