// Menu choice 5: the low-voltage line from the plant to its consumers. The head and the load
// questions come once per visit; the conductor questions and their results repeat, scrolling
// down the screen, until an answer leads back to the main menu.
//
// Mended faults: answers for which the formulas have no result are asked again silently, like
// the other refusals of this screen: a phase count other than 1 or 3 (fractions such as 1.5,
// negative values), a negative power, power factor, voltage, length, spacing or allowed drop,
// a spacing within the conductor's radius (asked again once the section is chosen), a
// negative or zero chosen section, and an answer outside its range (line_limits.hpp), which
// would make a figure overflow.
#include <optional>
#include <string>

#include "electrical/electrical_screens.hpp"
#include "electrical/line_limits.hpp"
#include "platform/console/answers.hpp"
#include "platform/console/number_input.hpp"

namespace hydro {
namespace {

Single askNumber(Console& console, const std::string& question) {
  console.print(question);
  console.zone();
  return console.readNumber();
}

std::string askText(Console& console, const std::string& question) {
  console.print(question);
  console.zone();
  return console.readLine();
}

// A quantity asked until it lies within its bounds; false for 0 (back to the main menu).
bool askWithinBounds(Console& console, const std::string& question, Bounds bounds, Single& value) {
  for (;;) {
    value = askNumber(console, question);
    if (value == 0) return false;
    if (bounds.contains(value)) return true;
  }
}

// The spacing, converted for three conductors in a plane; false leads back to the main menu.
bool askSpacing(LineContext& context, Console& console) {
  TransmissionLine& line = context.line;
  for (;;) {
    line.spacingText = askText(console, context.texts[Text::SpacingQuestion]);
    if (isQuit(line.spacingText)) return false;
    std::optional<Single> spacing = numberOfAnswer(line.spacingText);
    if (!spacing) continue;  // a decimal comma: asked again
    line.inputs.conductorSpacingM = *spacing;
    if (line.inputs.conductorSpacingM == 0) return false;
    if (kConductorSpacingM.contains(line.inputs.conductorSpacingM)) break;
  }
  computeSpacing(line.inputs, line.result);
  return true;
}

// Steps that end the visit return false.
bool askLoadAndLine(LineContext& context, Console& console) {
  LineInputs& in = context.line.inputs;
  LineResult& result = context.line.result;
  const TextSlots& text = context.texts;

  console.clear();
  console.colour(Colour::Yellow);
  console.printLine(text[Text::LineHeading]);
  console.printLine("*****************************      ");
  console.colour(Colour::White);

  for (;;) {
    in.phaseCount = askNumber(console, text[Text::PhasesQuestion]);
    if (in.phaseCount == 0) return false;
    if (phaseCountAccepted(in.phaseCount)) break;
  }
  if (!askWithinBounds(console, text[Text::LinePowerQuestion], kLoadPowerKw, in.loadPowerKw))
    return false;
  in.powerFactor = askNumber(console, text[Text::PowerFactorQuestion]);
  for (;;) {
    if (in.powerFactor == 0) return false;
    if (powerFactorAccepted(in.powerFactor)) break;
    in.powerFactor = console.readNumber();  // a bare "? ": the question is not printed again
  }

  computeApparentPower(in, result);
  console.colour(Colour::LightRed);
  console.print(text[Text::ApparentPowerLabel]);
  console.zone();
  console.print(result.apparentPowerKva);
  console.printLine("Kva");
  console.colour(Colour::White);

  if (!askWithinBounds(console, text[Text::VoltageQuestion], kLineVoltageV, in.lineVoltageV))
    return false;
  computeLineCurrent(in, result);
  console.print(text[Text::LineCurrentLabel]);
  console.zone();
  console.print(result.shownLineCurrentA);
  console.printLine("AMP");

  if (!askWithinBounds(console, text[Text::LineLengthQuestion], kLineLengthM, in.lineLengthM))
    return false;
  computeLineLength(in, result);
  return true;
}

// One pass of the conductor questions and their results; false leaves for the main menu.
bool conductorPass(LineContext& context, Console& console) {
  LineInputs& in = context.line.inputs;
  LineResult& result = context.line.result;
  const TextSlots& text = context.texts;

  console.colour(Colour::LightGreen);
  console.printLine();
  if (!askSpacing(context, console)) return false;

  for (;;) {
    in.conductorCode = askText(console, text[Text::ConductorMaterialQuestion]);
    if (isQuit(in.conductorCode)) return false;
    if (conductorCodeAccepted(in.conductorCode)) break;
  }

  for (;;) {
    in.allowedDropPercent = askNumber(console, text[Text::AllowedDropQuestion]);
    if (in.allowedDropPercent == 0) return false;
    if (allowedDropAccepted(in.allowedDropPercent)) break;
  }

  recommendSection(in, result);
  console.print(text[Text::RecommendedSectionLabel]);
  console.zone();
  console.print(result.shownRecommendedSectionMm2);
  console.printLine("mm\xFD");

  do {
    in.conductorSectionMm2 = askNumber(console, text[Text::ChosenSectionQuestion]);
  } while (!kConductorSectionMm2.contains(*in.conductorSectionMm2));
  result.conductorSectionMm2 = *in.conductorSectionMm2;

  // Conductors spaced within their own radius: the spacing is asked again.
  for (computeLineConstants(in, result); result.refusal == LineRefusal::SpacingWithinRadius;
       computeLineConstants(in, result))
    if (!askSpacing(context, console)) return false;
  console.colour(Colour::Cyan);

  auto ohmLine = [&console](const char* label, Single value) {
    console.print(label);
    console.print(value);
    console.zone();
    console.printLine("OHM");
  };
  ohmLine("Resist:      ", result.lineResistanceOhm);
  ohmLine("Ind.Reac.:   ", result.lineReactanceOhm);
  ohmLine("Imped.total:", result.lineImpedanceOhm);

  console.print(text[Text::SendingVoltageLabel]);
  if (in.phaseCount == kSinglePhase) {
    console.zone();
    console.print(result.sendingEndVoltageV);
  } else {
    console.print(result.sendingEndVoltageV);
    console.print(" / ");
    console.print(result.sendingEndNeutralVoltageV);
  }
  console.printLine("V");
  console.print(text[Text::PowerLostLabel]);
  console.print(result.lineLossesW);
  console.printLine("W");

  console.colour(Colour::Yellow);
  console.printLine();
  console.printLine(" Q = Quit");
  console.colour(Colour::White);
  return true;
}

}  // namespace

void computeTransmissionLine(LineContext& context, Console& console) {
  if (!askLoadAndLine(context, console)) return;
  while (conductorPass(context, console)) {
  }
}

}  // namespace hydro
