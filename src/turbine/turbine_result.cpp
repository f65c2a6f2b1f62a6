// The result screen of a design: designation, net head and runner length, the penstock in use
// with the offer to size it again, the part-load table, the speeds and the price block.
#include <string>

#include "hydraulics/hydraulic_screens.hpp"
#include "platform/console/answers.hpp"
#include "platform/console/number_format.hpp"
#include "turbine/detail/design_phases.hpp"
#include "turbine/detail/part_load_table.hpp"
#include "turbine/detail/price_estimate.hpp"
#include "turbine/detail/turbine_messages.hpp"
#include "turbine/detail/turbine_result_screens.hpp"

namespace hydro {
namespace {

// The caller picks the length of the asterisk rule: 53 for the first display, 54 for the second.
// Green is set last and stays in force for the head and length lines that both displays print
// next.
void printHeading(TurbineContext& context, Console& console, int asterisks) {
  console.clear();
  console.colour(Colour::Yellow);
  console.print(context.texts[Text::DesignationLabel]);
  console.printLine(context.work().modelName);
  console.colour(Colour::White);
  // The cast suits the string constructor's unsigned count, so the number passed must not be
  // negative.
  console.printLine(std::string(static_cast<std::size_t>(asterisks), '*'));
  console.colour(Colour::Green);
}

void printHeadAndLength(TurbineContext& context, Console& console) {
  console.print(context.texts[Text::NetHeadLabel]);
  console.print(context.work().operatingPoint.netHeadM);
  console.printLine(" M ");
  console.print(context.texts[Text::RunnerLengthLabel]);
  console.print(context.work().runnerLengthMm);
  console.printLine(" mm");
  console.printLine();
}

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

// Keep leads on to the second display, whether the penstock was left alone, sized again or absent;
// Quit ends in the main menu.
enum class PenstockChoice { Keep, Quit };

// The first display, shown only while a penstock is in use.
PenstockChoice showFirstDisplay(TurbineContext& context, Console& console) {
  // Without a penstock the heading and the head are still printed, but no question holds the
  // screen, and the second display starts by clearing it.
  const std::optional<Penstock> penstock = penstockInUse(context.hydraulics.shared);
  printHeading(context, console, 53);
  // This comes before the head is printed and before the test for a penstock, so it runs in both
  // cases.
  retakeTurbineFlow(context.work(), penstock, context.settings);
  printHeadAndLength(context, console);
  if (!penstock) return PenstockChoice::Keep;

  console.printLine(context.texts[Text::NetHeadNote]);
  console.printLine();
  printPenstock(context, console);
  console.printLine();
  console.printLine();
  console.printLine();
  console.colour(Colour::White);
  switch (askYesNo(console, context.texts[Text::SizePenstockAgainQuestion], context.lastAnswer)) {
    case YesNoAnswer::Yes: {
      // This local hides the optional of the same name. The second display calls penstockInUse
      // again instead of reusing the value read above, so it works from the state that sizing
      // leaves behind.
      HydraulicsContext penstock = context.penstockContext();
      if (sizePenstock(penstock, console) == PenstockOutcome::Quit) return PenstockChoice::Quit;
      return PenstockChoice::Keep;
    }
    case YesNoAnswer::No:
      return PenstockChoice::Keep;
    case YesNoAnswer::Quit:
      // Quit falls out of the switch to the return below it, which also gives the function a
      // result on every path.
      break;
  }
  return PenstockChoice::Quit;
}

// The net head is printed in each row, but its "H=" label only in those whose number
// rowShowsHeadLabel accepts.
void printRow(TurbineContext& context, Console& console, const PartLoadRow& r) {
  console.print(context.texts[Text::PartLoadFlowLabel]);
  console.print(r.flowLps);
  console.print("L/Sec. =");
  console.print(r.shaftKw);
  console.print("kW  ");
  console.zone();
  console.print(context.texts[Text::PartLoadElectricLabel]);
  console.print(r.electricKw);
  console.print(context.texts[Text::PartLoadElectricUnit]);
  if (rowShowsHeadLabel(r.number)) console.print("H=");
  console.print(r.netHeadM);
  console.endLine();
}

void printPriceBlock(TurbineContext& context, Console& console, const TurbinePrice& price) {
  console.colour(Colour::LightCyan);
  console.printLine();
  console.print(context.texts[Text::PriceListLabel]);
  console.printLine(kPriceListDate);
  console.colour(Colour::White);
  console.print(context.texts[Text::TurbinePriceLabel]);
  console.print(price.turbinePrice);
  console.print(context.texts[Text::CurrencyName]);
  console.print("(");
  console.print(price.turbinePriceEur);
  console.printLine("EUR)");
  console.printLine(context.texts[Text::PriceConditionsNote]);
  console.print(context.texts[Text::SpareRotorPriceLabel]);
  console.print(price.spareRotorPrice);
  console.printLine(context.texts[Text::CurrencyName]);
}

// The order matters: the table is built from the work values first, and only an accepted table is
// turned into a design and stored in the context. A refusal returns before emplace, so it leaves
// any design already stored there untouched.
TurbineNext showSecondDisplay(TurbineContext& context, Console& console) {
  DesignWork& work = context.work();
  const std::optional<Penstock> penstock = penstockInUse(context.hydraulics.shared);
  printHeading(context, console, 54);
  if (TurbineRefusal r = buildPartLoadTable(work, penstock, context.settings);
      r != TurbineRefusal::None)
    return showTurbineMessage(r, context, console);
  // The reference points into the context, so it stays good only until the stored design is
  // replaced or reset.
  const TurbineDesign& d =
      context.turbine.design.emplace(designOf(work, penstock, context.settings));
  printHeadAndLength(context, console);
  if (penstock) {
    printPenstock(context, console);
    console.printLine();
    console.printLine(context.texts[Text::NetHeadNote]);
    console.printLine();
  }
  console.colour(Colour::LightCyan);
  for (const PartLoadRow& row : d.partLoadRows) printRow(context, console, row);
  console.printLine();
  console.colour(Colour::Cyan);
  console.print(context.texts[Text::RatedSpeedLabel]);
  console.print(d.turbine.ratedSpeedRpm);
  console.printLine(" RPM. (+ - 10% )  ");
  console.print(context.texts[Text::RunawaySpeedLabel]);
  console.print(d.turbine.runawaySpeedRpm);
  console.printLine("RPM.");
  // The settings start with the flag at 1, so the block stays hidden unless the flag is changed;
  // the design holds its price either way.
  if (context.settings.priceDisplayFlag != 1) printPriceBlock(context, console, d.price);
  console.colour(Colour::LightRed);
  console.printLine(context.texts[Text::ClosingNote1]);
  console.printLine(context.texts[Text::ClosingNote2]);
  console.printLine();
  return TurbineNext::PrintQuestion;
}

}  // namespace

// Only a quit in the first display skips the second, whose result, the print question or whatever
// a refusal leads to, is passed on unchanged.
TurbineNext showTurbineResult(TurbineContext& context, Console& console) {
  if (showFirstDisplay(context, console) == PenstockChoice::Quit) return TurbineNext::MainMenu;
  return showSecondDisplay(context, console);
}

}  // namespace hydro
