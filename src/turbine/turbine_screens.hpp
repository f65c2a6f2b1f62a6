// Menu choice 4: the cross-flow turbine design, its result screens and the report.
#pragma once

#include "platform/console/console.hpp"
#include "turbine/turbine_context.hpp"

namespace hydro {

// Entry resets and the head prompt.
TurbineNext runTurbineDesign(TurbineContext& context, Console& console);
// The flow prompt and everything after it, up to the print question.
TurbineNext turbineFromFlowPrompt(TurbineContext& context, Console& console);
// The print question, the printer choice and the report; the main menu comes next.
void askPrintReport(TurbineContext& context, Console& console);

}  // namespace hydro
