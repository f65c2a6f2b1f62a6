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

void printTurbineFlow(TurbineContext& context, Console& console) {
  console.printLine();
  console.printLine();
  console.print(context.texts[Text::TurbineFlowLabel]);
  console.print(context.turbine.turbineFlowLps);
  console.printLine("L/Sec.");
}

void printSmallestFlow(TurbineContext& context, Console& console) {
  console.print(context.texts[Text::SmallestFlowLabel]);
  computeSmallestFlow(context.turbine);
  console.print(context.turbine.minFlowLps);
  console.printLine("l/s.");
  console.printLine();
  console.printLine();
}

}  // namespace

TurbineNext turbineFromFlowPrompt(TurbineContext& context, Console& console) {
  TurbineDesign& design = context.turbine;
  HydraulicValues& hydraulics = context.hydraulics.shared;
  const TurbineSettings& settings = context.settings;
  auto refuse = [&](TurbineMessage m) { return showTurbineMessage(m, context, console); };

  askFlow(context, console);
  if (TurbineMessage m = estimateFirstPower(design, hydraulics, settings); refused(m))
    return refuse(m);
  if (TurbineMessage m = proposeWidth(design, hydraulics, settings); refused(m)) return refuse(m);
  if (TurbineMessage m = checkTypedFlow(hydraulics); refused(m)) return refuse(m);
  if (TurbineMessage m = checkProposedWidth(design, settings); refused(m)) return refuse(m);

  askRunnerWidth(context, console);
  if (TurbineMessage m = checkTypedWidth(design, settings); refused(m)) return refuse(m);
  adjustWidth(design);

  computeTurbineFlow(design, hydraulics, settings);
  printTurbineFlow(context, console);
  if (TurbineMessage m = checkTurbinePower(design, settings); refused(m)) return refuse(m);

  printSmallestFlow(context, console);
  if (asksDividedRunner(design) && !askDividedRunner(context, console))
    return TurbineNext::MainMenu;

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
    showExpertValues(context, console);
  else
    showTurbineDrawings(context, console);
  return showTurbineResult(context, console);
}

}  // namespace hydro
