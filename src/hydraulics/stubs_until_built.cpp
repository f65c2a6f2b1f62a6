// Placeholders until the hydraulic screens are built: each goes back to the main menu.
#include "hydraulics/hydraulic_screens.hpp"

namespace hydro {

ScreenId measureWeirFlow(Session&, Console&) { return ScreenId::MainMenu; }
ScreenId sizeChannel(Session&, Console&) { return ScreenId::MainMenu; }
PenstockOutcome sizePenstock(Session&, Console&) { return PenstockOutcome::Quit; }

}  // namespace hydro
