/*
 * Computes a weir's flow in double precision, rounds it once to a single, and separately floors
 * flows.
 */
#include "hydraulics/detail/weir_formula.hpp"

#include <cmath>

namespace hydro {

Single weirFlowLps(Single crestLengthM, Single headM) {
  return store(k(400) * double(crestLengthM) * double(headM) * std::sqrt(k(19.62) * double(headM)));
}

Single shownWeirFlowLps(Single flowLps) {
  return store(intFloor(double(flowLps)));
}

}  // namespace hydro
