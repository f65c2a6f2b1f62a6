#include "shell/dispatcher.hpp"

#include "electrical/electrical_screens.hpp"
#include "hydraulics/hydraulic_screens.hpp"
#include "shell/shell_screens.hpp"
#include "turbine/turbine_screens.hpp"

namespace hydro {

ScreenId runScreen(ScreenId screen, Session& session, Console& console) {
  switch (screen) {
    case ScreenId::StartUp:
      return startUp(session, console);
    case ScreenId::Introduction:
      return showIntroduction(session, console);
    case ScreenId::MainMenu:
      return showMainMenu(session, console);
    case ScreenId::WeirFlow:
      return measureWeirFlow(session, console);
    case ScreenId::ChannelSizing:
      return sizeChannel(session, console);
    case ScreenId::PenstockSizing:
      // Called like a subroutine from the menu: whatever its outcome, the menu comes again.
      sizePenstock(session, console);
      return ScreenId::MainMenu;
    case ScreenId::TurbineEntry:
      return runTurbineDesign(session, console);
    case ScreenId::TurbineFlowPrompt:
      return turbineFromFlowPrompt(session, console);
    case ScreenId::PrintQuestion:
      return askPrintReport(session, console);
    case ScreenId::TransmissionLine:
      return computeTransmissionLine(session, console);
    case ScreenId::Quit:
      return showQuitScreen(session, console);
    case ScreenId::End:
      return ScreenId::End;
  }
  return ScreenId::End;
}

void runProgram(Session& session, Console& console, ScreenId first,
                const std::function<void(ScreenId)>& observer) {
  for (ScreenId next = first; next != ScreenId::End;) {
    if (observer) observer(next);
    next = runScreen(next, session, console);
  }
}

}  // namespace hydro
