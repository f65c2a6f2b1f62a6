/*
 * Works out what a penstock leaves of the gross head at a flow, and can store that point with its
 * loss in the shared hydraulic values.
 */
#include "turbine/net_head.hpp"

#include "hydraulics/penstock_formulas.hpp"

namespace hydro {

NetHead netHeadAt(const HydraulicValues& penstock, Single grossHeadM, Single flowLps) {
  NetHead head{0, 0};
  if (penstock.penstockStatus == PenstockStatus::InUse)
    head.frictionLossM = penstockHeadLoss(flowLps, penstock.penstockLengthM,
                                          penstock.penstockStricklerK, penstock.penstockDiameterMm);
  // Nothing holds this above zero: a loss of 12 m on 10 m gives -2 m.
  head.netHeadM = store(double(grossHeadM) - double(head.frictionLossM));
  return head;
}

void setOperatingPoint(HydraulicValues& shared, Single grossHeadM, Single flowLps) {
  const NetHead head = netHeadAt(shared, grossHeadM, flowLps);
  shared.grossHeadM = grossHeadM;
  shared.designFlowLps = flowLps;
  shared.frictionLossM = head.frictionLossM;
  shared.netHeadM = head.netHeadM;
}

}  // namespace hydro
