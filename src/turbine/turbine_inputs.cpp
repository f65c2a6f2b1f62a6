#include "turbine/turbine_inputs.hpp"

#include "platform/console/number_input.hpp"
#include "turbine/sizing_steps.hpp"
#include "turbine/turbine_messages.hpp"
#include "turbine/turbine_screens.hpp"

namespace hydro {

bool isYes(const std::string& a) {
  return a == "S" || a == "s" || a == "Y" || a == "y" || a == "O" || a == "o";
}
bool isNo(const std::string& a) {
  return a == "N" || a == "n";
}
bool isQuit(const std::string& a) {
  return a == "Q" || a == "q";
}

ScreenId runTurbineDesign(Session& session, Console& console) {
  TurbineDesign& design = session.turbine;
  HydraulicValues& hydraulics = session.hydraulics.shared;
  session.report.printAnswer = "N";
  design.modelDigit = "5";
  hydraulics.designFlowLps = 0;
  hydraulics.netHeadM = 0;

  console.clear();
  console.colour(Colour::White);
  console.printLine(session.texts[Text::TurbineTitle]);
  console.printLine();
  console.colour(Colour::Yellow);
  console.print(session.texts[Text::GrossHeadQuestion]);
  design.headAnswer = console.readLine();
  if (isQuit(design.headAnswer)) return ScreenId::MainMenu;
  design.enteredHeadM = leadingNumber(design.headAnswer);
  hydraulics.grossHeadM = design.enteredHeadM;
  if (session.settings.expertMode == 1) return ScreenId::TurbineFlowPrompt;

  console.printLine();
  if (TurbineMessage m = checkEnteredHead(design); m != TurbineMessage::None)
    return showTurbineMessage(m, session, console);
  return ScreenId::TurbineFlowPrompt;
}

void askFlow(Session& session, Console& console) {
  console.print(session.texts[Text::FlowQuestion]);
  session.hydraulics.shared.designFlowLps = console.readNumber();
}

void askRunnerWidth(Session& session, Console& console) {
  console.colour(Colour::LightRed);
  console.printLine();
  console.printLine(session.texts[Text::TurbineHeading]);
  console.colour(Colour::Cyan);
  console.printLine();
  console.print(session.texts[Text::ProposedWidthLabel]);
  console.print(session.turbine.runnerWidthCm);
  console.printLine("cm");
  console.printLine();
  console.printLine(session.texts[Text::TypeWidthInstruction]);
  console.printLine();
  console.print(session.texts[Text::ChoiceQuestion]);
  session.turbine.runnerWidthCm = console.readInteger();
}

bool askDividedRunner(Session& session, Console& console) {
  for (;;) {
    console.print(session.texts[Text::DivideRunnerQuestion]);
    std::string& answer = session.settings.answerText;
    answer = console.readLine();
    if (isYes(answer)) {
      divideRunner(session.turbine);
      console.printLine();
      console.printLine();
      console.print(session.texts[Text::SmallestFlowLabel]);
      console.print(session.turbine.minFlowLps);
      console.printLine("l/s.");
      return true;
    }
    if (isNo(answer)) return true;
    if (isQuit(answer)) return false;
    console.printLine();
    console.printLine(session.texts[Text::YesNoReminder]);
  }
}

}  // namespace hydro
