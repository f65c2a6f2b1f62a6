// Menu choices 1, 2 and 3: weir flow, channel sizing, penstock sizing.
#pragma once

#include "platform/console/console.hpp"
#include "shell/screen_id.hpp"
#include "shell/session.hpp"

namespace hydro {

enum class PenstockOutcome { Accepted, Refused, Quit };

ScreenId measureWeirFlow(Session& session, Console& console);
ScreenId sizeChannel(Session& session, Console& console);
// Also called by the turbine result screen; a Quit outcome means: go to the main menu.
PenstockOutcome sizePenstock(Session& session, Console& console);

}  // namespace hydro
