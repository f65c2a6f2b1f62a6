/*
 * Finds a part-load row by its number, since a divided runner's numbers skip 4 and 5.
 */
#include "turbine/turbine_design.hpp"

#include "platform/base/fault.hpp"

namespace hydro {

const PartLoadRow& partLoadRow(const TurbineDesign& design, int number) {
  for (const PartLoadRow& row : design.partLoadRows)
    if (row.number == number) return row;
  throw RuntimeFault("Subscript out of range");
}

}  // namespace hydro
