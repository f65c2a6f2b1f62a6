// The result screen of a design: designation, net head and runner length, the penstock in use
// with the offer to size it again, the part-load table, the speeds and the price block.
#include <string>

#include "hydraulics/hydraulic_screens.hpp"
#include "platform/console/answers.hpp"
#include "platform/console/number_format.hpp"
#include "turbine/design_phases.hpp"
#include "turbine/part_load_table.hpp"
#include "turbine/price_estimate.hpp"
#include "turbine/turbine_messages.hpp"
#include "turbine/turbine_result_screens.hpp"

namespace hydro {
namespace {

// Shows a finished design in two displays, one after the other. The first takes the flow again
// from the shared hydraulic values and, when the penstock has losses, asks whether to size it
// again. A quit there skips the second display and leads to the main menu. Otherwise the second
// clears the screen, builds the part-load table from the hydraulic values as they then stand, and
// prints the table, the speeds and, if the settings allow it, the prices. A refusal while the
// table is built replaces those figures with a message, which decides the next screen.
void printHeading(TurbineContext& context, Console& console, int asterisks) {
  console.clear();
  console.colour(Colour::Yellow);
  console.print(context.texts[Text::DesignationLabel]);
  console.printLine(context.turbine.modelName);
  console.colour(Colour::White);
  console.printLine(std::string(static_cast<std::size_t>(asterisks), '*'));
  console.colour(Colour::Green);
}

// Both displays call this only after the step that works on the design, retakeTurbineFlow or
// buildPartLoadTable, so that the head and length shown are the ones that step leaves behind.
void printHeadAndLength(TurbineContext& context, Console& console) {
  console.print(context.texts[Text::NetHeadLabel]);
  console.print(context.turbine.operatingPoint.netHeadM);
  console.printLine(" M ");
  console.print(context.texts[Text::RunnerLengthLabel]);
  console.print(context.turbine.runnerLengthMm);
  console.printLine(" mm");
  console.printLine();
}

// The three figures come from the shared hydraulic values, not from the design. Both displays skip
// this line when the penstock status is NoLosses.
void printPenstock(TurbineContext& context, Console& console) {
  const HydraulicValues& h = context.hydraulics.shared;
  console.print(context.texts[Text::PenstockDiameterLabel]);
  console.print(h.penstockDiameterMm);
  console.print("mm   ");
  console.print(h.penstockLengthM);
  console.print("m     K:");
  console.print(h.penstockStricklerK);
  console.endLine();
}

enum class PenstockChoice { Keep, Quit };

// The first display, shown only while a penstock is in use.
PenstockChoice showFirstDisplay(TurbineContext& context, Console& console) {
  const HydraulicValues& penstock = context.hydraulics.shared;
  printHeading(context, console, 53);
  retakeTurbineFlow(context.turbine, penstock, context.settings);
  printHeadAndLength(context, console);
  // Without losses there is no pipe to show or to size again, so the question is left out and the
  // second display follows at once, clearing what was printed here.
  if (penstock.penstockStatus == PenstockStatus::NoLosses) return PenstockChoice::Keep;

  console.printLine(context.texts[Text::NetHeadNote]);
  console.printLine();
  printPenstock(context, console);
  console.printLine();
  console.printLine();
  console.printLine();
  console.colour(Colour::White);
  // Any answer other than yes, no or quit prints the question again. The answer is kept in the
  // context, so it outlasts this function.
  for (;;) {
    console.print(context.texts[Text::SizePenstockAgainQuestion]);
    std::string& answer = context.lastAnswer;
    answer = console.readLine();
    if (isYes(answer)) {
      HydraulicsContext penstock = context.penstockContext();
      // Only a quit is told apart. Every other outcome goes on to the second display, which builds
      // its table from the shared values.
      if (sizePenstock(penstock, console) == PenstockOutcome::Quit) return PenstockChoice::Quit;
      return PenstockChoice::Keep;
    }
    if (isNo(answer)) return PenstockChoice::Keep;
    if (isQuit(answer)) return PenstockChoice::Quit;
  }
}

void printRow(TurbineContext& context, Console& console, int row) {
  // The bounds-checked at() throws for a row number outside the design's rows instead of reading
  // past them.
  const PartLoadRow& r = context.turbine.rows.at(static_cast<std::size_t>(row));
  console.print(context.texts[Text::PartLoadFlowLabel]);
  console.print(r.flowLps);
  console.print("L/Sec. =");
  console.print(r.shaftKw);
  console.print("kW  ");
  console.zone();
  console.print(context.texts[Text::PartLoadElectricLabel]);
  console.print(r.electricKw);
  console.print(context.texts[Text::PartLoadElectricUnit]);
  // Only the label depends on the row; the net head itself is printed on every row.
  if (rowShowsHeadLabel(row)) console.print("H=");
  console.print(r.netHeadM);
  console.endLine();
}

void printPriceBlock(TurbineContext& context, Console& console) {
  const TurbineDesign& d = context.turbine;
  const TurbineSettings& s = context.settings;
  console.colour(Colour::LightCyan);
  console.printLine();
  console.print(context.texts[Text::PriceListLabel]);
  console.printLine(context.priceListDate);
  console.colour(Colour::White);
  console.print(context.texts[Text::TurbinePriceLabel]);
  console.print(d.turbinePrice);
  console.print(context.texts[Text::CurrencyName]);
  console.print("(");
  console.print(turbinePriceEur(d, s));
  console.printLine("EUR)");
  console.printLine(context.texts[Text::PriceConditionsNote]);
  console.print(context.texts[Text::SpareRotorPriceLabel]);
  console.print(spareRotorPrice(d));
  console.printLine(context.texts[Text::CurrencyName]);
}

TurbineNext showSecondDisplay(TurbineContext& context, Console& console) {
  TurbineDesign& d = context.turbine;
  const HydraulicValues& penstock = context.hydraulics.shared;
  printHeading(context, console, 54);
  // Has to come before printRow reads the design's rows. On a refusal the heading is already on
  // the screen, but no figure has been printed yet.
  if (TurbineRefusal r = buildPartLoadTable(d, penstock, context.settings);
      r != TurbineRefusal::None)
    return showTurbineMessage(r, context, console);
  printHeadAndLength(context, console);
  if (penstock.penstockStatus != PenstockStatus::NoLosses) {
    printPenstock(context, console);
    console.printLine();
    console.printLine(context.texts[Text::NetHeadNote]);
    console.printLine();
  }
  console.colour(Colour::LightCyan);
  for (int row : partLoadRowsFor(d.minFlowDivisor)) printRow(context, console, row);
  console.printLine();
  console.colour(Colour::Cyan);
  console.print(context.texts[Text::RatedSpeedLabel]);
  console.print(d.ratedSpeedRpm);
  console.printLine(" RPM. (+ - 10% )  ");
  console.print(context.texts[Text::RunawaySpeedLabel]);
  console.print(d.runawaySpeedRpm);
  console.printLine("RPM.");
  // The default flag is 1, so the prices stay off the screen unless the settings are changed.
  if (context.settings.priceDisplayFlag != 1) printPriceBlock(context, console);
  console.colour(Colour::LightRed);
  console.printLine(context.texts[Text::ClosingNote1]);
  console.printLine(context.texts[Text::ClosingNote2]);
  console.printLine();
  return TurbineNext::PrintQuestion;
}

}  // namespace

TurbineNext showTurbineResult(TurbineContext& context, Console& console) {
  if (showFirstDisplay(context, console) == PenstockChoice::Quit) return TurbineNext::MainMenu;
  return showSecondDisplay(context, console);
}

}  // namespace hydro
