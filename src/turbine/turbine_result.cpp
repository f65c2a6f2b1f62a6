// The result screen of a design: designation, net head and runner length, the penstock in use
// with the offer to size it again, the part-load table, the speeds and the price block.
#include <string>

#include "hydraulics/hydraulic_screens.hpp"
#include "platform/console/number_format.hpp"
#include "turbine/net_head.hpp"
#include "turbine/part_load_table.hpp"
#include "turbine/turbine_inputs.hpp"
#include "turbine/turbine_math.hpp"
#include "turbine/turbine_messages.hpp"
#include "turbine/turbine_result_screens.hpp"

namespace hydro {
namespace {

void printHeading(Session& session, Console& console, int asterisks) {
  console.clear();
  console.colour(Colour::Yellow);
  console.print(session.texts[Text::DesignationLabel]);
  console.printLine(session.turbine.modelName);
  console.colour(Colour::White);
  console.printLine(std::string(static_cast<std::size_t>(asterisks), '*'));
  console.colour(Colour::Green);
}

void printHeadAndLength(Session& session, Console& console) {
  console.print(session.texts[Text::NetHeadLabel]);
  console.print(session.hydraulics.shared.netHeadM);
  console.printLine(" M ");
  console.print(session.texts[Text::RunnerLengthLabel]);
  console.print(session.turbine.runnerLengthMm);
  console.printLine(" mm");
  console.printLine();
}

void printPenstock(Session& session, Console& console) {
  const HydraulicValues& h = session.hydraulics.shared;
  console.print(session.texts[Text::PenstockDiameterLabel]);
  console.print(h.penstockDiameterMm);
  console.print("mm   ");
  console.print(h.penstockLengthM);
  console.print("m     K:");
  console.print(h.penstockStricklerK);
  console.endLine();
}

// The net head at the turbine flow, with the design's own head and flow.
void netHeadAtTurbineFlow(Session& session) {
  HydraulicValues& h = session.hydraulics.shared;
  h.grossHeadM = session.turbine.enteredHeadM;
  h.designFlowLps = session.turbine.turbineFlowLps;
  computeNetHead(h);
}

enum class PenstockChoice { Keep, Quit };

// The first display, shown only while a penstock is in use.
PenstockChoice showFirstDisplay(Session& session, Console& console) {
  TurbineDesign& d = session.turbine;
  HydraulicValues& h = session.hydraulics.shared;
  printHeading(session, console, 53);
  netHeadAtTurbineFlow(session);
  // The turbine flow is taken once more, at the net head of the turbine flow itself.
  d.turbineFlowLps =
      store(intFloor(double(d.runnerWidthCm) * double(session.settings.widthCoefficient) *
                     rootOf(double(h.netHeadM))));
  h.designFlowLps = d.turbineFlowLps;
  printHeadAndLength(session, console);
  if (h.penstockStatus == 4) return PenstockChoice::Keep;

  console.printLine(session.texts[Text::NetHeadNote]);
  console.printLine();
  printPenstock(session, console);
  console.printLine();
  console.printLine();
  console.printLine();
  console.colour(Colour::White);
  for (;;) {
    console.print(session.texts[Text::SizePenstockAgainQuestion]);
    std::string& answer = session.settings.answerText;
    answer = console.readLine();
    if (isYes(answer)) {
      if (sizePenstock(session, console) == PenstockOutcome::Quit) return PenstockChoice::Quit;
      return PenstockChoice::Keep;
    }
    if (isNo(answer)) return PenstockChoice::Keep;
    if (isQuit(answer)) return PenstockChoice::Quit;
  }
}

void printRow(Session& session, Console& console, int row) {
  const PartLoadRow& r = session.turbine.rows.at(static_cast<std::size_t>(row));
  console.print(session.texts[Text::PartLoadFlowLabel]);
  console.print(r.flowLps);
  console.print("L/Sec. =");
  console.print(r.shaftKw);
  console.print("kW  ");
  console.zone();
  console.print(session.texts[Text::PartLoadElectricLabel]);
  console.print(r.electricKw);
  console.print(session.texts[Text::PartLoadElectricUnit]);
  if (rowShowsHeadLabel(row)) console.print("H=");
  console.print(r.netHeadM);
  console.endLine();
}

void printPriceBlock(Session& session, Console& console) {
  const TurbineDesign& d = session.turbine;
  const Settings& s = session.settings;
  console.colour(Colour::LightCyan);
  console.printLine();
  console.print(session.texts[Text::PriceListLabel]);
  console.printLine(s.versionDate);
  console.colour(Colour::White);
  console.print(session.texts[Text::TurbinePriceLabel]);
  console.print(d.turbinePrice);
  console.print(session.texts[Text::CurrencyName]);
  console.print("(");
  console.print(store(intFloor(double(d.turbinePrice) / double(s.eurRate))));
  console.printLine("EUR)");
  console.printLine(session.texts[Text::PriceConditionsNote]);
  console.print(session.texts[Text::SpareRotorPriceLabel]);
  console.print(store(double(d.rotorPrice) + 2000));
  console.printLine(session.texts[Text::CurrencyName]);
}

ScreenId showSecondDisplay(Session& session, Console& console) {
  TurbineDesign& d = session.turbine;
  HydraulicValues& h = session.hydraulics.shared;
  printHeading(session, console, 54);
  netHeadAtTurbineFlow(session);
  // A penstock sized again on this screen may lose the whole head: such a design is refused
  // like the others that leave no net head, instead of taking the root of a negative head.
  if (h.netHeadM <= 0) return showTurbineMessage(TurbineMessage::Limit, session, console);
  printHeadAndLength(session, console);
  if (h.penstockStatus != 4) {
    printPenstock(session, console);
    console.printLine();
    console.printLine(session.texts[Text::NetHeadNote]);
    console.printLine();
  }
  console.colour(Colour::LightCyan);
  for (int row : partLoadRowsFor(d.minFlowDivisor)) {
    buildPartLoadRow(row, d, h, session.settings);
    printRow(session, console, row);
  }
  console.printLine();
  console.colour(Colour::Cyan);
  console.print(session.texts[Text::RatedSpeedLabel]);
  console.print(d.ratedSpeedRpm);
  console.printLine(" RPM. (+ - 10% )  ");
  console.print(session.texts[Text::RunawaySpeedLabel]);
  console.print(d.runawaySpeedRpm);
  console.printLine("RPM.");
  if (session.settings.priceDisplayFlag != 1) printPriceBlock(session, console);
  console.colour(Colour::LightRed);
  console.printLine(session.texts[Text::ClosingNote1]);
  console.printLine(session.texts[Text::ClosingNote2]);
  console.printLine();
  return ScreenId::PrintQuestion;
}

}  // namespace

ScreenId showTurbineResult(Session& session, Console& console) {
  if (showFirstDisplay(session, console) == PenstockChoice::Quit) return ScreenId::MainMenu;
  return showSecondDisplay(session, console);
}

}  // namespace hydro
