// The flow prompt and every step of a design after it, up to the result screen: the design's
// phases with their lines and questions between them.
#include "platform/base/cp437.hpp"
#include "turbine/detail/design_phases.hpp"
#include "turbine/detail/sizing_steps.hpp"
#include "turbine/detail/turbine_inputs.hpp"
#include "turbine/detail/turbine_messages.hpp"
#include "turbine/detail/turbine_result_screens.hpp"
#include "turbine/turbine_screens.hpp"

namespace hydro {
namespace {

bool refused(TurbineRefusal r) {
  return r != TurbineRefusal::None;
}

void printTurbineFlow(TurbineContext& context, Console& console) {
  console.printLine();
  console.printLine();
  console.print(context.texts[Text::TurbineFlowLabel]);
  console.print(context.work().turbineFlowLps);
  console.printLine("L/Sec.");
}

void printSmallestFlow(TurbineContext& context, Console& console) {
  console.print(context.texts[Text::SmallestFlowLabel]);
  console.print(context.work().minFlowLps);
  console.printLine("l/s.");
  console.printLine();
  console.printLine();
}

}  // namespace

TurbineNext turbineFromFlowPrompt(TurbineContext& context, Console& console) {
  DesignWork& design = context.work();
  const std::optional<Penstock> penstock = penstockInUse(context.hydraulics.shared);
  const TurbineSettings& settings = context.settings;
  auto refuse = [&](TurbineRefusal r) { return showTurbineMessage(r, context, console); };

  askFlow(context, console);
  if (TurbineRefusal r = proposeRunnerWidth(design, penstock, settings); refused(r))
    return refuse(r);

  askRunnerWidth(context, console);
  RunnerSizing sizing = sizeRunnerAtWidth(design, penstock, settings);
  // A typed width that no runner of this head and flow has is asked again, with the widths.
  while (std::optional<std::string> widths = typedWidthRefused(sizing.refusal, context)) {
    console.printLine(utf8ToCp437(*widths));
    askWidthAgain(context, console);
    sizing = sizeRunnerAtWidth(design, penstock, settings);
  }
  if (sizing.turbineFlowSized) printTurbineFlow(context, console);
  if (refused(sizing.refusal)) return refuse(sizing.refusal);

  printSmallestFlow(context, console);
  if (asksDividedRunner(design) && !askDividedRunner(context, console))
    return TurbineNext::MainMenu;

  if (TurbineRefusal r = completeRunner(design, penstock, settings); refused(r)) return refuse(r);
  if (settings.expertMode == 1)
    showExpertValues(context, console);
  else
    showTurbineDrawings(context, console);
  return showTurbineResult(context, console);
}

}  // namespace hydro
