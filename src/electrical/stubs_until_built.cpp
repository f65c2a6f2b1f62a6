// Placeholder until the transmission line is built: back to the main menu.
#include "electrical/electrical_screens.hpp"

namespace hydro {

ScreenId computeTransmissionLine(Session&, Console&) { return ScreenId::MainMenu; }

}  // namespace hydro
