/*
 * Calculates a transmission line in steps that share one LineResult, each reading the inputs and
 * what earlier steps stored there. computeLine runs them in the order they depend on: current,
 * length and spacing first, then the recommended section, then the figures that follow from the
 * section in use. A section or spacing that cannot be calculated with ends the work with a
 * refusal, which the last two functions turn into a code or into the question it concerns.
 */
#include "electrical/line_calculation.hpp"

#include "electrical/detail/line_formulas.hpp"
#include "electrical/line_limits.hpp"

namespace hydro {
namespace {

bool isSinglePhase(const LineInputs& inputs) {
  return inputs.phaseCount == kSinglePhase;
}

}  // namespace

void computeApparentPower(const LineInputs& inputs, LineResult& result) {
  result.apparentPowerKva = apparentPowerKva(inputs.loadPowerKw, inputs.powerFactor);
}

void computeLineCurrent(const LineInputs& inputs, LineResult& result) {
  result.lineCurrentA = lineCurrentA(isSinglePhase(inputs), inputs.loadPowerKw, inputs.lineVoltageV,
                                     inputs.powerFactor);
  result.shownLineCurrentA = store(intFloor(result.lineCurrentA));
}

// Single-phase current runs out and back, so 500 m of line counts as 1000 m of conductor in the
// steps that follow.
void computeLineLength(const LineInputs& inputs, LineResult& result) {
  result.lineLengthM =
      isSinglePhase(inputs) ? store(double(inputs.lineLengthM) * k(2)) : inputs.lineLengthM;
}

void computeSpacing(const LineInputs& inputs, LineResult& result) {
  result.conductorSpacingM = isSinglePhase(inputs)
                                 ? inputs.conductorSpacingM
                                 : geometricMeanSpacingM(inputs.conductorSpacingM);
}

// Needs the current and the conductor length already stored in the result.
void recommendSection(const LineInputs& inputs, LineResult& result) {
  result.sectionFactor = sectionFactorFor(inputs.conductorCode);
  result.allowedDropV = allowedDropV(inputs.allowedDropPercent, inputs.lineVoltageV);
  result.recommendedSectionMm2 = recommendedSectionMm2(result.sectionFactor, result.lineLengthM,
                                                       result.lineCurrentA, result.allowedDropV);
  result.shownRecommendedSectionMm2 = store(intFloor(result.recommendedSectionMm2));
}

// Needs the section, spacing, length and current in the result. The refusal is cleared first, so
// the step can be repeated with another section; on a refusal the later figures keep their earlier
// values.
void computeLineConstants(const LineInputs& inputs, LineResult& result) {
  const bool singlePhase = isSinglePhase(inputs);
  result.refusal = LineRefusal::None;
  if (!positiveAccepted(result.conductorSectionMm2)) {
    result.refusal = LineRefusal::SectionNotPositive;
    return;
  }
  result.conductorRadiusM = conductorRadiusM(result.conductorSectionMm2);
  // The radius comes from the section, so this can only be tested once the section has passed.
  if (!reactanceLogarithmPositive(result.conductorSpacingM, result.conductorRadiusM)) {
    result.refusal = LineRefusal::SpacingWithinRadius;
    return;
  }
  result.lineInductanceH =
      lineInductanceH(result.lineLengthM, result.conductorSpacingM, result.conductorRadiusM);
  result.lineReactanceOhm = lineReactanceOhm(result.lineInductanceH);
  result.lineResistanceOhm =
      lineResistanceOhm(inputs.conductorCode, result.lineLengthM, result.conductorSectionMm2);
  result.lineImpedanceOhm = lineImpedanceOhm(result.lineResistanceOhm, result.lineReactanceOhm);
  result.voltageDropV = voltageDropV(singlePhase, result.lineImpedanceOhm, result.lineCurrentA);
  result.sendingEndVoltageV = sendingEndVoltageV(inputs.lineVoltageV, result.voltageDropV);
  if (!singlePhase)
    result.sendingEndNeutralVoltageV =
        sendingEndNeutralVoltageV(inputs.lineVoltageV, result.voltageDropV);
  result.lineLossesW = lineLossesW(singlePhase, result.lineCurrentA, result.lineResistanceOhm);
}

LineResult computeLine(const LineInputs& inputs) {
  LineResult result;
  computeApparentPower(inputs, result);
  computeLineCurrent(inputs, result);
  computeLineLength(inputs, result);
  computeSpacing(inputs, result);
  recommendSection(inputs, result);
  // Without a chosen section the rounded-down recommendation is used, so 16.7 mm2 is calculated as
  // 16.
  result.conductorSectionMm2 =
      inputs.conductorSectionMm2.value_or(result.shownRecommendedSectionMm2);
  computeLineConstants(inputs, result);
  // An earlier refusal is kept. Written as "not less than", the test refuses a drop equal to the
  // voltage and also one that is not a number. The figures stay in the result.
  if (result.refusal == LineRefusal::None && !(result.voltageDropV < inputs.lineVoltageV))
    result.refusal = LineRefusal::DropBeyondVoltage;
  return result;
}

std::string_view refusalCode(LineRefusal refusal) {
  switch (refusal) {
    case LineRefusal::SectionNotPositive:
      return "sectionNotPositive";
    case LineRefusal::SpacingWithinRadius:
      return "spacingWithinRadius";
    case LineRefusal::DropBeyondVoltage:
      return "dropBeyondVoltage";
    case LineRefusal::None:
      break;
  }
  return "";
}

// A drop that is too large leads back to the section question, since a larger section lowers the
// resistance.
std::optional<Text> refusalText(LineRefusal refusal) {
  switch (refusal) {
    case LineRefusal::SectionNotPositive:
    case LineRefusal::DropBeyondVoltage:
      return Text::ChosenSectionQuestion;
    case LineRefusal::SpacingWithinRadius:
      return Text::SpacingQuestion;
    case LineRefusal::None:
      break;
  }
  return std::nullopt;
}

}  // namespace hydro
