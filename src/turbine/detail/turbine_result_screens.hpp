// The screens that show a finished design: the internal values (expert mode) or the two
// drawings, then the result screen with the part-load table.
#pragma once

#include "platform/console/console.hpp"
#include "turbine/detail/design_work.hpp"
#include "turbine/turbine_context.hpp"

namespace hydro {

// French internal values, refreshed every 5 seconds until a key.
void showExpertValues(TurbineContext& context, Console& console);

// The turbine, then the runner stretched to its length, each until a key.
void showTurbineDrawings(TurbineContext& context, Console& console);

// The result screen: the optional penstock question, the part-load table, the speeds and the
// price block. Returns PrintQuestion, MainMenu on a quit, or the flow prompt when a penstock
// sized again leaves no net head.
TurbineNext showTurbineResult(TurbineContext& context, Console& console);

}  // namespace hydro
