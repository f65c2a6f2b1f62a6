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
  console.colour(15);
  console.printLine(session.texts[93]);
  console.printLine();
  console.colour(14);
  console.print(session.texts[35]);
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
  console.print(session.texts[36]);
  session.hydraulics.shared.designFlowLps = console.readNumber();
}

void askRunnerWidth(Session& session, Console& console) {
  console.colour(12);
  console.printLine();
  console.printLine(session.texts[88]);
  console.colour(3);
  console.printLine();
  console.print(session.texts[54]);
  console.print(session.turbine.runnerWidthCm);
  console.printLine("cm");
  console.printLine();
  console.printLine(session.texts[55]);
  console.printLine();
  console.print(session.texts[56]);
  session.turbine.runnerWidthCm = console.readInteger();
}

bool askDividedRunner(Session& session, Console& console) {
  for (;;) {
    console.print(session.texts[59]);
    std::string& answer = session.settings.answerText;
    answer = console.readLine();
    if (isYes(answer)) {
      divideRunner(session.turbine);
      console.printLine();
      console.printLine();
      console.print(session.texts[58]);
      console.print(session.turbine.minFlowLps);
      console.printLine("l/s.");
      return true;
    }
    if (isNo(answer)) return true;
    if (isQuit(answer)) return false;
    console.printLine();
    console.printLine(session.texts[91]);
  }
}

}  // namespace hydro
