// The screens that show a finished design: the internal values (expert mode) or the two
// drawings, then the result screen with the part-load table.
#pragma once

#include "platform/console/console.hpp"
#include "shell/screen_id.hpp"
#include "shell/session.hpp"

namespace hydro {

// French internal values, refreshed every 5 seconds until a key.
void showExpertValues(Session& session, Console& console);

// The turbine, then the runner stretched to its length, each until a key.
void showTurbineDrawings(Session& session, Console& console);

// The result screen: the optional penstock question, the part-load table, the speeds and the
// price block. Returns PrintQuestion, MainMenu on a quit, or the flow prompt when a penstock
// sized again leaves no net head.
ScreenId showTurbineResult(Session& session, Console& console);

}  // namespace hydro
