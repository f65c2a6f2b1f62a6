// Placeholder for the print question until the report is built: back to the main menu.
#include "turbine/turbine_screens.hpp"

namespace hydro {

ScreenId askPrintReport(Session&, Console&) {
  return ScreenId::MainMenu;
}

}  // namespace hydro
