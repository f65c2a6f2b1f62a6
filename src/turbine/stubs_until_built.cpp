// Placeholders until the turbine screens are built: each goes back to the main menu.
#include "turbine/turbine_screens.hpp"

namespace hydro {

ScreenId runTurbineDesign(Session&, Console&) { return ScreenId::MainMenu; }
ScreenId turbineFromFlowPrompt(Session&, Console&) { return ScreenId::MainMenu; }
ScreenId askPrintReport(Session&, Console&) { return ScreenId::MainMenu; }

}  // namespace hydro
