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
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "electrical/electrical_screens.hpp"
#include "electrical/line_limits.hpp"
#include "platform/console/answers.hpp"
#include "platform/console/number_input.hpp"

namespace hydro {
namespace {

void askQuestion(Console& console, const std::string& question) {
  console.print(question);
  console.zone();
}

Single askNumber(Console& console, const std::string& question) {
  askQuestion(console, question);
  return console.readNumber();
}

std::string askText(Console& console, const std::string& question) {
  askQuestion(console, question);
  return console.readLine();
}

// A quantity read with `read` until `accepted` takes it, each refused answer read again, into
// `value` (0 after a zero). False for a zero where it leads back to the main menu.
bool readUntilAccepted(const std::function<Single()>& read,
                       const std::function<bool(Single)>& accepted, Single& value,
                       ZeroAnswer zero = ZeroAnswer::LeadsBack) {
  std::optional<Single> answer = askUntilAccepted(
      [&] {
        return NumberAnswer{false, read()};
      },
      accepted, zero);
  value = answer.value_or(0);
  return answer.has_value();
}

// The same with the question printed before each answer.
bool askNumberUntilAccepted(Console& console, const std::string& question,
                            const std::function<bool(Single)>& accepted, Single& value,
                            ZeroAnswer zero = ZeroAnswer::LeadsBack) {
  return readUntilAccepted([&] { return askNumber(console, question); }, accepted, value, zero);
}

std::function<bool(Single)> within(Bounds bounds) {
  return [bounds](Single value) { return bounds.contains(value); };
}

// The spacing, converted for three conductors in a plane; false leads back to the main menu.
bool askSpacing(LineContext& context, Console& console) {
  TransmissionLine& line = context.line;
  std::optional<Single> spacing = askWithin(
      console, kConductorSpacingM,
      [&] { askQuestion(console, context.texts[Text::SpacingQuestion]); }, ZeroAnswer::LeadsBack);
  if (!spacing) return false;
  line.inputs.conductorSpacingM = *spacing;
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

  if (!askNumberUntilAccepted(console, text[Text::PhasesQuestion], phaseCountAccepted,
                              in.phaseCount))
    return false;
  if (!askNumberUntilAccepted(console, text[Text::LinePowerQuestion], within(kLoadPowerKw),
                              in.loadPowerKw))
    return false;
  // After a refusal a bare "? ": the question is not printed again.
  bool asked = false;
  auto readPowerFactor = [&] {
    if (std::exchange(asked, true)) return console.readNumber();
    return askNumber(console, text[Text::PowerFactorQuestion]);
  };
  if (!readUntilAccepted(readPowerFactor, powerFactorAccepted, in.powerFactor)) return false;

  computeApparentPower(in, result);
  console.colour(Colour::LightRed);
  console.print(text[Text::ApparentPowerLabel]);
  console.zone();
  console.print(result.apparentPowerKva);
  console.printLine("Kva");
  console.colour(Colour::White);

  if (!askNumberUntilAccepted(console, text[Text::VoltageQuestion], within(kLineVoltageV),
                              in.lineVoltageV))
    return false;
  computeLineCurrent(in, result);
  console.print(text[Text::LineCurrentLabel]);
  console.zone();
  console.print(result.shownLineCurrentA);
  console.printLine("AMP");

  if (!askNumberUntilAccepted(console, text[Text::LineLengthQuestion], within(kLineLengthM),
                              in.lineLengthM))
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

  if (!askNumberUntilAccepted(console, text[Text::AllowedDropQuestion], allowedDropAccepted,
                              in.allowedDropPercent))
    return false;

  recommendSection(in, result);
  console.print(text[Text::RecommendedSectionLabel]);
  console.zone();
  console.print(result.shownRecommendedSectionMm2);
  console.printLine("mm\xFD");

  Single section = 0;
  askNumberUntilAccepted(console, text[Text::ChosenSectionQuestion], within(kConductorSectionMm2),
                         section, ZeroAnswer::IsJudged);
  in.conductorSectionMm2 = section;
  result.conductorSectionMm2 = section;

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
