/*
 * Asks for the head, the flow, the runner width and the divided-runner answer, and stores them in
 * the design record of the context. The head prompt opens a design and returns where the user goes
 * next; the other questions leave their order to the caller. The user can quit at the head and
 * divided-runner questions, while flow and width are read directly as numbers.
 */
#include "turbine/turbine_inputs.hpp"

#include "platform/console/answers.hpp"
#include "turbine/sizing_steps.hpp"
#include "turbine/turbine_messages.hpp"
#include "turbine/turbine_screens.hpp"

namespace hydro {

TurbineNext runTurbineDesign(TurbineContext& context, Console& console) {
  TurbineDesign& design = context.turbine;
  context.report.printAnswer = "N";
  design.modelDigit = "5";
  design.designFlowLps = 0;
  design.operatingPoint = {};

  console.clear();
  console.colour(Colour::White);
  console.printLine(context.texts[Text::TurbineTitle]);
  console.printLine();
  console.colour(Colour::Yellow);
  console.print(context.texts[Text::GrossHeadQuestion]);
  design.headAnswer = console.readLine();
  // Quitting is tested before the answer is read as a number; otherwise a quit letter that is no
  // number would only bring the head prompt back.
  if (isQuit(design.headAnswer)) return TurbineNext::MainMenu;
  std::optional<Single> head = numberOfAnswer(design.headAnswer);
  if (!head) return TurbineNext::HeadPrompt;  // a decimal comma: asked again
  design.enteredHeadM = *head;
  // Expert mode leaves before the range check, so a head of 2 m goes on to the flow prompt.
  if (context.settings.expertMode == 1) return TurbineNext::FlowPrompt;

  console.printLine();
  if (TurbineRefusal r = checkEnteredHead(design); r != TurbineRefusal::None)
    return showTurbineMessage(r, context, console);
  return TurbineNext::FlowPrompt;
}

void askFlow(TurbineContext& context, Console& console) {
  console.print(context.texts[Text::FlowQuestion]);
  context.turbine.designFlowLps = console.readNumber();
}

void askRunnerWidth(TurbineContext& context, Console& console) {
  console.colour(Colour::LightRed);
  console.printLine();
  console.printLine(context.texts[Text::TurbineHeading]);
  console.colour(Colour::Cyan);
  console.printLine();
  console.print(context.texts[Text::ProposedWidthLabel]);
  // The caller must have put the proposal into runnerWidthCm: the field is shown here and then
  // overwritten by the typed width.
  console.print(context.turbine.runnerWidthCm);
  console.printLine("cm");
  console.printLine();
  console.printLine(context.texts[Text::TypeWidthInstruction]);
  console.printLine();
  console.print(context.texts[Text::ChoiceQuestion]);
  context.turbine.runnerWidthCm = console.readInteger();
}

bool askDividedRunner(TurbineContext& context, Console& console) {
  for (;;) {
    console.print(context.texts[Text::DivideRunnerQuestion]);
    std::string& answer = context.lastAnswer;
    answer = console.readLine();
    if (isYes(answer)) {
      // The division comes before the print because it sets the smallest flow: a turbine flow of
      // 400 l/s gives 100 l/s.
      divideRunner(context.turbine);
      console.printLine();
      console.printLine();
      console.print(context.texts[Text::SmallestFlowLabel]);
      console.print(context.turbine.minFlowLps);
      console.printLine("l/s.");
      return true;
    }
    if (isNo(answer)) return true;
    if (isQuit(answer)) return false;
    console.printLine();
    console.printLine(context.texts[Text::YesNoReminder]);
  }
}

}  // namespace hydro
