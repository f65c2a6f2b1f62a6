// The refusals of a turbine design: each shows a fixed text and sends the user back to the
// head prompt or the flow prompt.
#pragma once

namespace hydro {

enum class TurbineMessage {
  None,         // the check passed
  HeadAbove75,  // H75
  HeadBelow3,   // H3
  PowerBelow3,  // P3
  IndexAbove,   // IDX: width squared times head above 66000
  Limit,        // LIMIT: beyond what the turbine range can be built for
  WidthBelow6,  // W6
  WidthBelow3,  // W3
};

}  // namespace hydro
