// The flow prompt and every step of a design after it, up to the result screen.
#include "turbine/designation.hpp"
#include "turbine/price_estimate.hpp"
#include "turbine/sizing_steps.hpp"
#include "turbine/turbine_inputs.hpp"
#include "turbine/turbine_messages.hpp"
#include "turbine/turbine_result_screens.hpp"
#include "turbine/turbine_screens.hpp"

namespace hydro {
namespace {

bool refused(TurbineMessage m) {
  return m != TurbineMessage::None;
}

void printTurbineFlow(Session& session, Console& console) {
  console.printLine();
  console.printLine();
  console.print(session.texts[Text::TurbineFlowLabel]);
  console.print(session.turbine.turbineFlowLps);
  console.printLine("L/Sec.");
}

void printSmallestFlow(Session& session, Console& console) {
  console.print(session.texts[Text::SmallestFlowLabel]);
  computeSmallestFlow(session.turbine);
  console.print(session.turbine.minFlowLps);
  console.printLine("l/s.");
  console.printLine();
  console.printLine();
}

}  // namespace

ScreenId turbineFromFlowPrompt(Session& session, Console& console) {
  TurbineDesign& design = session.turbine;
  HydraulicValues& hydraulics = session.hydraulics.shared;
  const Settings& settings = session.settings;
  auto refuse = [&](TurbineMessage m) { return showTurbineMessage(m, session, console); };

  askFlow(session, console);
  if (TurbineMessage m = estimateFirstPower(design, hydraulics, settings); refused(m))
    return refuse(m);
  if (TurbineMessage m = proposeWidth(design, hydraulics, settings); refused(m)) return refuse(m);
  if (TurbineMessage m = checkTypedFlow(hydraulics); refused(m)) return refuse(m);
  if (TurbineMessage m = checkProposedWidth(design, settings); refused(m)) return refuse(m);

  askRunnerWidth(session, console);
  if (TurbineMessage m = checkTypedWidth(design, settings); refused(m)) return refuse(m);
  adjustWidth(design);

  computeTurbineFlow(design, hydraulics, settings);
  printTurbineFlow(session, console);
  if (TurbineMessage m = checkTurbinePower(design, settings); refused(m)) return refuse(m);

  printSmallestFlow(session, console);
  if (asksDividedRunner(design) && !askDividedRunner(session, console)) return ScreenId::MainMenu;

  if (TurbineMessage m = computeSpeedAndShaft(design, hydraulics, settings); refused(m))
    return refuse(m);
  countCompartments(design);
  computeRunnerLength(design);
  countSpans(design, hydraulics);
  adjustSpans(design);
  buildModelName(design);
  countRotors(design);
  countSpacers(design);
  estimatePrice(design, hydraulics, settings);

  design.kwPerRpm = store(double(design.kwPerRpm) * 10);
  if (settings.expertMode == 1)
    showExpertValues(session, console);
  else
    showTurbineDrawings(session, console);
  return showTurbineResult(session, console);
}

}  // namespace hydro
