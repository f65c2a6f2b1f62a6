// Menu choice 5: the low-voltage line from the plant to its consumers. The head and the load
// questions come once per visit; the conductor questions and their results repeat, scrolling
// down the screen, until an answer leads back to the main menu.
//
// Mended faults: answers for which the formulas have no result are asked again silently, like
// the other refusals of this screen: a phase count other than 1 or 3 (fractions such as 1.5,
// negative values), a negative spacing, and a negative or zero chosen section.
#include <string>

#include "electrical/electrical_screens.hpp"
#include "electrical/line_formulas.hpp"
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

// Steps that end the visit return false.
bool askLoadAndLine(Session& session, Console& console) {
  TransmissionLine& line = session.line;
  const TextSlots& text = session.texts;

  console.clear();
  console.colour(14);
  console.printLine(text[1]);
  console.printLine("*****************************      ");
  console.colour(15);

  for (;;) {
    line.phaseCount = askNumber(console, text[5]);
    if (line.phaseCount == 0) return false;
    if (line.phaseCount == 1 || line.phaseCount == 3) break;
  }
  line.loadPowerKw = askNumber(console, text[3]);
  if (line.loadPowerKw == 0) return false;
  line.powerFactor = askNumber(console, text[4]);
  for (;;) {
    if (line.powerFactor == 0) return false;
    if (line.powerFactor <= 1) break;
    line.powerFactor = console.readNumber();  // a bare "? ": the question is not printed again
  }

  line.apparentPowerKva = apparentPowerKva(line.loadPowerKw, line.powerFactor);
  console.colour(12);
  console.print(text[14]);
  console.zone();
  console.print(line.apparentPowerKva);
  console.printLine("Kva");
  console.colour(15);

  line.lineVoltageV = askNumber(console, text[8]);
  if (line.lineVoltageV == 0) return false;
  bool singlePhase = line.phaseCount == 1;
  line.lineCurrentA =
      lineCurrentA(singlePhase, line.loadPowerKw, line.lineVoltageV, line.powerFactor);
  console.print(text[10]);
  console.zone();
  console.print(store(intFloor(line.lineCurrentA)));
  console.printLine("AMP");

  line.lineLengthM = askNumber(console, text[2]);
  if (line.lineLengthM == 0) return false;
  if (singlePhase) line.lineLengthM = store(double(line.lineLengthM) * k(2));
  return true;
}

// One pass of the conductor questions and their results; false leaves for the main menu.
bool conductorPass(Session& session, Console& console) {
  TransmissionLine& line = session.line;
  const TextSlots& text = session.texts;
  bool singlePhase = line.phaseCount == 1;

  console.colour(10);
  console.printLine();
  for (;;) {
    line.spacingText = askText(console, text[9]);
    if (line.spacingText == "q" || line.spacingText == "Q") return false;
    line.conductorSpacingM = leadingNumber(line.spacingText);
    if (line.conductorSpacingM == 0) return false;
    if (line.conductorSpacingM > 0) break;
  }
  if (!singlePhase) line.conductorSpacingM = geometricMeanSpacingM(line.conductorSpacingM);

  for (;;) {
    line.conductorCode = askText(console, text[6]);
    if (line.conductorCode == "Q" || line.conductorCode == "q") return false;
    if (line.conductorCode == "0" || line.conductorCode == "1") break;
  }
  line.sectionFactor = sectionFactorFor(line.conductorCode);

  for (;;) {
    line.allowedDropPercent = askNumber(console, text[16]);
    if (line.allowedDropPercent == 0) return false;
    if (line.allowedDropPercent <= 20) break;
  }
  line.allowedDropV = allowedDropV(line.allowedDropPercent, line.lineVoltageV);

  line.conductorSectionMm2 = recommendedSectionMm2(line.sectionFactor, line.lineLengthM,
                                                   line.lineCurrentA, line.allowedDropV);
  console.print(text[11]);
  console.zone();
  console.print(store(intFloor(line.conductorSectionMm2)));
  console.printLine("mm\xFD");

  do {
    line.conductorSectionMm2 = askNumber(console, text[17]);
  } while (line.conductorSectionMm2 <= 0);

  console.colour(3);
  line.conductorRadiusM = conductorRadiusM(line.conductorSectionMm2);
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
    console.print(text[18]);
    console.zone();
    console.print(sendingEndVoltageV(line.lineVoltageV, line.voltageDropV));
    console.printLine("V");
  } else {
    console.print(text[18]);
    console.print(sendingEndVoltageV(line.lineVoltageV, line.voltageDropV));
    console.print(" / ");
    console.print(sendingEndNeutralVoltageV(line.lineVoltageV, line.voltageDropV));
    console.printLine("V");
  }
  console.print(text[19]);
  console.print(lineLossesW(singlePhase, line.lineCurrentA, line.lineResistanceOhm));
  console.printLine("W");

  console.colour(14);
  console.printLine();
  console.printLine(" Q = Quit");
  console.colour(15);
  return true;
}

}  // namespace

ScreenId computeTransmissionLine(Session& session, Console& console) {
  if (!askLoadAndLine(session, console)) return ScreenId::MainMenu;
  while (conductorPass(session, console)) {
  }
  return ScreenId::MainMenu;
}

}  // namespace hydro
