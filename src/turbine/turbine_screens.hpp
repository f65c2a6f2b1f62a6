// Menu choice 4: the cross-flow turbine design, its result screens and the report.
#pragma once

#include "platform/console/console.hpp"
#include "shell/screen_id.hpp"
#include "shell/session.hpp"

namespace hydro {

// Entry resets and the head prompt.
ScreenId runTurbineDesign(Session& session, Console& console);
// The flow prompt and everything after it, up to the print question.
ScreenId turbineFromFlowPrompt(Session& session, Console& console);
// The print question, the printer choice and the report.
ScreenId askPrintReport(Session& session, Console& console);

}  // namespace hydro
