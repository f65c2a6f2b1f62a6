// Menu choices 1, 2 and 3: weir flow, channel sizing, penstock sizing.
#pragma once

#include "hydraulics/hydraulics_context.hpp"
#include "platform/console/console.hpp"

namespace hydro {

// How a weir or channel screen ended: with its result shown, or on a quit letter.
enum class HydraulicsOutcome { Shown, Quit };

HydraulicsOutcome measureWeirFlow(HydraulicsContext& context, Console& console);
HydraulicsOutcome sizeChannel(HydraulicsContext& context, Console& console);

enum class PenstockOutcome { Accepted, Refused, Quit };

// Also called by the turbine result screen; a Quit outcome means: go to the main menu.
PenstockOutcome sizePenstock(HydraulicsContext& context, Console& console);

}  // namespace hydro
