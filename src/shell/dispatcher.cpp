/*
 * Runs the program as a chain of screens. runProgram holds the current ScreenId and calls
 * runScreen, which runs that screen on the shared session and returns the id of its successor,
 * until End comes up. Calculation screens get a context built from the session just before they
 * run, and afterTurbine translates the turbine screens' own outcome into a ScreenId.
 */
#include "shell/dispatcher.hpp"

#include "electrical/electrical_screens.hpp"
#include "hydraulics/hydraulic_screens.hpp"
#include "shell/screen_contexts.hpp"
#include "shell/shell_screens.hpp"
#include "turbine/turbine_screens.hpp"

namespace hydro {
namespace {

// Keeps the turbine code free of ScreenId: it answers with a TurbineNext, and only this switch
// knows which screen that means. HeadPrompt goes to TurbineEntry, so it passes through the entry
// resets again.
ScreenId afterTurbine(TurbineNext next) {
  switch (next) {
    case TurbineNext::HeadPrompt:
      return ScreenId::TurbineEntry;
    case TurbineNext::FlowPrompt:
      return ScreenId::TurbineFlowPrompt;
    case TurbineNext::PrintQuestion:
      return ScreenId::PrintQuestion;
    case TurbineNext::MainMenu:
      // Leaves the switch for the shared return below, which also catches a value outside the
      // enumeration.
      break;
  }
  return ScreenId::MainMenu;
}

}  // namespace

// With no default label, compilers that check switches over enumerations can warn when a new
// ScreenId has no case here.
ScreenId runScreen(ScreenId screen, Session& session, Console& console) {
  switch (screen) {
    case ScreenId::StartUp:
      return startUp(session, console);
    case ScreenId::Introduction:
      return showIntroduction(session, console);
    case ScreenId::MainMenu:
      return showMainMenu(session, console);
    case ScreenId::WeirFlow: {
      // Shown or left, the weir, channel and line screens go back to the menu.
      HydraulicsContext context = hydraulicsContext(session);
      measureWeirFlow(context, console);
      return ScreenId::MainMenu;
    }
    case ScreenId::ChannelSizing: {
      HydraulicsContext context = hydraulicsContext(session);
      sizeChannel(context, console);
      return ScreenId::MainMenu;
    }
    case ScreenId::PenstockSizing: {
      // Called like a subroutine from the menu: whatever its outcome, the menu comes again.
      HydraulicsContext context = hydraulicsContext(session);
      sizePenstock(context, console);
      return ScreenId::MainMenu;
    }
    case ScreenId::TurbineEntry: {
      TurbineContext context = turbineContext(session);
      return afterTurbine(runTurbineDesign(context, console));
    }
    case ScreenId::TurbineFlowPrompt: {
      TurbineContext context = turbineContext(session);
      return afterTurbine(turbineFromFlowPrompt(context, console));
    }
    case ScreenId::PrintQuestion: {
      TurbineContext context = turbineContext(session);
      askPrintReport(context, console);
      return ScreenId::MainMenu;
    }
    case ScreenId::TransmissionLine: {
      LineContext context = lineContext(session);
      computeTransmissionLine(context, console);
      return ScreenId::MainMenu;
    }
    case ScreenId::Quit:
      return showQuitScreen(session, console);
    case ScreenId::End:
      // End leads to itself; runProgram stops before running it, so this matters only for a direct
      // call.
      return ScreenId::End;
  }
  return ScreenId::End;
}

void runProgram(Session& session, Console& console, ScreenId first,
                const std::function<void(ScreenId)>& observer) {
  // With `first` equal to End no screen runs and the observer is not called.
  for (ScreenId next = first; next != ScreenId::End;) {
    // Calling an empty std::function throws, hence the test.
    if (observer) observer(next);
    next = runScreen(next, session, console);
  }
}

}  // namespace hydro
