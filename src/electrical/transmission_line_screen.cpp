// Menu choice 5: the low-voltage line from the plant to its consumers. The head and the load
// questions come once per visit; the conductor questions and their results repeat, scrolling
// down the screen, until an answer leads back to the main menu.
//
// Mended faults: answers for which the formulas have no result are asked again silently, like
// the other refusals of this screen: a phase count other than 1 or 3 (fractions such as 1.5,
// negative values), a negative power, power factor, voltage, length, spacing or allowed drop,
// a spacing within the conductor's radius (asked again once the section is chosen), and a
// negative or zero chosen section.
#include <optional>
#include <string>

#include "electrical/electrical_screens.hpp"
#include "electrical/line_formulas.hpp"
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

// A quantity that has no meaning below zero: asked until it is above; false for 0 (back to
// the main menu).
bool askPositive(Console& console, const std::string& question, Single& value) {
  for (;;) {
    value = askNumber(console, question);
    if (value == 0) return false;
    if (value > 0) return true;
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
    line.conductorSpacingM = *spacing;
    if (line.conductorSpacingM == 0) return false;
    if (line.conductorSpacingM > 0) break;
  }
  if (line.phaseCount != kSinglePhase)
    line.conductorSpacingM = geometricMeanSpacingM(line.conductorSpacingM);
  return true;
}

// Steps that end the visit return false.
bool askLoadAndLine(LineContext& context, Console& console) {
  TransmissionLine& line = context.line;
  const TextSlots& text = context.texts;

  console.clear();
  console.colour(Colour::Yellow);
  console.printLine(text[Text::LineHeading]);
  console.printLine("*****************************      ");
  console.colour(Colour::White);

  for (;;) {
    line.phaseCount = askNumber(console, text[Text::PhasesQuestion]);
    if (line.phaseCount == 0) return false;
    if (line.phaseCount == kSinglePhase || line.phaseCount == kThreePhase) break;
  }
  if (!askPositive(console, text[Text::LinePowerQuestion], line.loadPowerKw)) return false;
  line.powerFactor = askNumber(console, text[Text::PowerFactorQuestion]);
  for (;;) {
    if (line.powerFactor == 0) return false;
    if (line.powerFactor > 0 && line.powerFactor <= kHighestPowerFactor) break;
    line.powerFactor = console.readNumber();  // a bare "? ": the question is not printed again
  }

  line.apparentPowerKva = apparentPowerKva(line.loadPowerKw, line.powerFactor);
  console.colour(Colour::LightRed);
  console.print(text[Text::ApparentPowerLabel]);
  console.zone();
  console.print(line.apparentPowerKva);
  console.printLine("Kva");
  console.colour(Colour::White);

  if (!askPositive(console, text[Text::VoltageQuestion], line.lineVoltageV)) return false;
  bool singlePhase = line.phaseCount == kSinglePhase;
  line.lineCurrentA =
      lineCurrentA(singlePhase, line.loadPowerKw, line.lineVoltageV, line.powerFactor);
  console.print(text[Text::LineCurrentLabel]);
  console.zone();
  console.print(store(intFloor(line.lineCurrentA)));
  console.printLine("AMP");

  if (!askPositive(console, text[Text::LineLengthQuestion], line.lineLengthM)) return false;
  if (singlePhase) line.lineLengthM = store(double(line.lineLengthM) * k(2));
  return true;
}

// One pass of the conductor questions and their results; false leaves for the main menu.
bool conductorPass(LineContext& context, Console& console) {
  TransmissionLine& line = context.line;
  const TextSlots& text = context.texts;
  bool singlePhase = line.phaseCount == kSinglePhase;

  console.colour(Colour::LightGreen);
  console.printLine();
  if (!askSpacing(context, console)) return false;

  for (;;) {
    line.conductorCode = askText(console, text[Text::ConductorMaterialQuestion]);
    if (isQuit(line.conductorCode)) return false;
    if (line.conductorCode == "0" || line.conductorCode == "1") break;
  }
  line.sectionFactor = sectionFactorFor(line.conductorCode);

  for (;;) {
    line.allowedDropPercent = askNumber(console, text[Text::AllowedDropQuestion]);
    if (line.allowedDropPercent == 0) return false;
    if (line.allowedDropPercent > 0 && line.allowedDropPercent <= kHighestAllowedDropPercent) break;
  }
  line.allowedDropV = allowedDropV(line.allowedDropPercent, line.lineVoltageV);

  line.conductorSectionMm2 = recommendedSectionMm2(line.sectionFactor, line.lineLengthM,
                                                   line.lineCurrentA, line.allowedDropV);
  console.print(text[Text::RecommendedSectionLabel]);
  console.zone();
  console.print(store(intFloor(line.conductorSectionMm2)));
  console.printLine("mm\xFD");

  do {
    line.conductorSectionMm2 = askNumber(console, text[Text::ChosenSectionQuestion]);
  } while (line.conductorSectionMm2 <= 0);

  line.conductorRadiusM = conductorRadiusM(line.conductorSectionMm2);
  // Conductors spaced within their own radius: the spacing is asked again.
  while (!reactanceLogarithmPositive(line.conductorSpacingM, line.conductorRadiusM))
    if (!askSpacing(context, console)) return false;
  console.colour(Colour::Cyan);
  line.lineInductanceH =
      lineInductanceH(line.lineLengthM, line.conductorSpacingM, line.conductorRadiusM);
  line.lineReactanceOhm = lineReactanceOhm(line.lineInductanceH);
  line.lineResistanceOhm =
      lineResistanceOhm(line.conductorCode, line.lineLengthM, line.conductorSectionMm2);
  line.lineImpedanceOhm = lineImpedanceOhm(line.lineResistanceOhm, line.lineReactanceOhm);

  auto ohmLine = [&console](const char* label, Single value) {
    console.print(label);
    console.print(value);
    console.zone();
    console.printLine("OHM");
  };
  ohmLine("Resist:      ", line.lineResistanceOhm);
  ohmLine("Ind.Reac.:   ", line.lineReactanceOhm);
  ohmLine("Imped.total:", line.lineImpedanceOhm);

  line.voltageDropV = voltageDropV(singlePhase, line.lineImpedanceOhm, line.lineCurrentA);
  if (singlePhase) {
    console.print(text[Text::SendingVoltageLabel]);
    console.zone();
    console.print(sendingEndVoltageV(line.lineVoltageV, line.voltageDropV));
    console.printLine("V");
  } else {
    console.print(text[Text::SendingVoltageLabel]);
    console.print(sendingEndVoltageV(line.lineVoltageV, line.voltageDropV));
    console.print(" / ");
    console.print(sendingEndNeutralVoltageV(line.lineVoltageV, line.voltageDropV));
    console.printLine("V");
  }
  console.print(text[Text::PowerLostLabel]);
  console.print(lineLossesW(singlePhase, line.lineCurrentA, line.lineResistanceOhm));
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
