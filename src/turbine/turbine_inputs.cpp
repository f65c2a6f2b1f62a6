/*
 * Puts the questions of a turbine design on the console and keeps the answers in the run's one
 * working record. The head prompt comes first: it drops the previous design, then returns which
 * screen follows. The flow, width and divided-runner questions write to the same record, so each
 * relies on what the earlier steps left there.
 */
#include "turbine/detail/turbine_inputs.hpp"

#include "platform/base/cp437.hpp"
#include "platform/console/answers.hpp"
#include "turbine/detail/sizing_steps.hpp"
#include "turbine/detail/turbine_messages.hpp"
#include "turbine/reached_limit.hpp"
#include "turbine/turbine_screens.hpp"

namespace hydro {

TurbineNext runTurbineDesign(TurbineContext& context, Console& console) {
  DesignWork& design = context.work();
  context.report.printAnswer = "N";
  // With no design held, printTurbineReport prints nothing, so leaving at this prompt cannot bring
  // the previous design's report back.
  context.turbine.design.reset();
  design.modelDigit = "5";
  design.designFlowLps = 0;
  design.operatingPoint = {};

  console.clear();
  console.colour(Colour::White);
  console.printLine(context.texts[Text::TurbineTitle]);
  console.printLine();
  console.colour(Colour::Yellow);
  // Expert mode takes any head, so its question states no range.
  bool expert = context.settings.expertMode == 1;
  console.print(context.texts[expert ? Text::GrossHeadQuestion : Text::TurbineHeadQuestion]);
  const std::string headAnswer = console.readLine();
  if (isQuit(headAnswer)) return TurbineNext::MainMenu;
  std::optional<Single> head = numberOfAnswer(headAnswer);
  if (!head) return TurbineNext::HeadPrompt;  // a decimal comma: asked again
  design.enteredHeadM = *head;
  if (expert) return TurbineNext::FlowPrompt;

  console.printLine();
  if (TurbineRefusal r = checkEnteredHead(design); r != TurbineRefusal::None)
    return showTurbineMessage(r, context, console);
  return TurbineNext::FlowPrompt;
}

void askFlow(TurbineContext& context, Console& console) {
  console.print(context.texts[Text::FlowQuestion]);
  context.work().designFlowLps = console.readNumber();
}

// On entry runnerWidthCm must already hold the proposal: it is shown as such and goes into siteOf
// for the accepted widths, and only then does the typed width overwrite it.
void askRunnerWidth(TurbineContext& context, Console& console) {
  console.colour(Colour::LightRed);
  console.printLine();
  console.printLine(context.texts[Text::TurbineHeading]);
  console.colour(Colour::Cyan);
  console.printLine();
  console.print(context.texts[Text::ProposedWidthLabel]);
  console.print(context.work().runnerWidthCm);
  console.printLine("cm");
  console.printLine();
  console.printLine(context.texts[Text::TypeWidthInstruction]);
  // The widths this head and flow take, where the design checks them.
  if (context.settings.expertMode == 1)
    console.printLine();
  else
    console.printLine(utf8ToCp437(widthsAcceptedWords(siteOf(context), context.language)));
  askWidthAgain(context, console);
}

// Repeats the bare question without the heading or the proposal. The number read is stored as
// typed; no range is checked here.
void askWidthAgain(TurbineContext& context, Console& console) {
  console.print(context.texts[Text::ChoiceQuestion]);
  context.work().runnerWidthCm = console.readInteger();
}

// A no leaves the record as it was and still returns true. On yes, divideRunner has to run before
// the smallest flow is printed, because that figure is read back from the record.
bool askDividedRunner(TurbineContext& context, Console& console) {
  const YesNoAnswer answer =
      askYesNo(console, context.texts[Text::DivideRunnerQuestion], context.lastAnswer, [&] {
        console.printLine();
        console.printLine(context.texts[Text::YesNoReminder]);
      });
  if (answer == YesNoAnswer::Yes) {
    divideRunner(context.work());
    console.printLine();
    console.printLine();
    console.print(context.texts[Text::SmallestFlowLabel]);
    console.print(context.work().minFlowLps);
    console.printLine("l/s.");
  }
  return answer != YesNoAnswer::Quit;
}

}  // namespace hydro
