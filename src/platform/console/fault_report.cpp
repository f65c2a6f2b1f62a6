/*
 * Ends a half-written line first, so the report starts in column 1.
 */
#include "platform/console/fault_report.hpp"

namespace hydro {

void printFaultReport(Console& console, const RuntimeFault& fault) {
  console.colour(Colour::White);
  if (console.column() != 1) console.endLine();
  console.printLine(fault.describe());
}

}  // namespace hydro
