/*
 * Computes the full flow first and derives the shown figure from it, so the two cannot disagree.
 */
#include "hydraulics/weir_calculation.hpp"

#include "hydraulics/weir_formula.hpp"

namespace hydro {

WeirResult computeWeirFlow(const WeirInputs& inputs) {
  WeirResult result;
  result.weirFlowLps = weirFlowLps(inputs.weirCrestLengthM, inputs.weirHeadM);
  result.shownWeirFlowLps = shownWeirFlowLps(result.weirFlowLps);
  return result;
}

}  // namespace hydro
