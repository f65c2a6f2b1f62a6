// The low-voltage transmission line: the load, the line and one conductor choice.
#include "calc/adapters.hpp"
#include "electrical/line_calculation.hpp"
#include "electrical/line_limits.hpp"

namespace hydro::calc {
namespace {

constexpr std::string_view kAboveZero = "above 0";

CaseOutcome runLine(CaseInputs& inputs, const TextSlots& texts) {
  LineInputs in;
  in.phaseCount = inputs.number("phaseCount");
  in.loadPowerKw = inputs.number("loadPowerKw");
  in.powerFactor = inputs.number("powerFactor");
  in.lineVoltageV = inputs.number("lineVoltageV");
  in.lineLengthM = inputs.number("lineLengthM");
  in.conductorSpacingM = inputs.number("conductorSpacingM");
  in.conductorCode = inputs.code("conductorCode");
  in.allowedDropPercent = inputs.number("allowedDropPercent");
  if (inputs.has("conductorSectionMm2"))
    in.conductorSectionMm2 = inputs.number("conductorSectionMm2");
  LineResult r = computeLine(in);
  inputs.setNumber("conductorSectionMm2", r.conductorSectionMm2);
  CaseOutcome outcome;
  if (r.refusal != LineRefusal::None) {
    outcome.refusal = refusalOf(refusalCode(r.refusal), *refusalText(r.refusal), texts);
    return outcome;
  }
  auto number = RecordValue::number;
  RecordValue results = RecordValue::object();
  results.set("apparentPowerKva", number(r.apparentPowerKva))
      .set("lineCurrentA", number(r.lineCurrentA))
      .set("shownLineCurrentA", number(r.shownLineCurrentA))
      .set("lineLengthM", number(r.lineLengthM))
      .set("conductorSpacingM", number(r.conductorSpacingM))
      .set("sectionFactor", number(r.sectionFactor))
      .set("allowedDropV", number(r.allowedDropV))
      .set("recommendedSectionMm2", number(r.recommendedSectionMm2))
      .set("shownRecommendedSectionMm2", number(r.shownRecommendedSectionMm2))
      .set("conductorSectionMm2", number(r.conductorSectionMm2))
      .set("conductorRadiusM", number(r.conductorRadiusM))
      .set("lineInductanceH", number(r.lineInductanceH))
      .set("lineReactanceOhm", number(r.lineReactanceOhm))
      .set("lineResistanceOhm", number(r.lineResistanceOhm))
      .set("lineImpedanceOhm", number(r.lineImpedanceOhm))
      .set("voltageDropV", number(r.voltageDropV))
      .set("sendingEndVoltageV", number(r.sendingEndVoltageV));
  // The voltage to neutral is a three-phase figure only.
  if (in.phaseCount == kThreePhase)
    results.set("sendingEndNeutralVoltageV", number(r.sendingEndNeutralVoltageV));
  results.set("lineLossesW", number(r.lineLossesW));
  outcome.results = std::move(results);
  return outcome;
}

}  // namespace

Calculation lineCalculation() {
  return {
      .name = "line",
      .summary = "the low-voltage transmission line to the consumers",
      .inputs = {{.key = "phaseCount", .accepts = phaseCountAccepted, .acceptedValues = "1 or 3"},
                 {.key = "loadPowerKw", .accepts = positiveAccepted, .acceptedValues = kAboveZero},
                 {.key = "powerFactor",
                  .accepts = powerFactorAccepted,
                  .acceptedValues = "above 0 and at most 1"},
                 {.key = "lineVoltageV", .accepts = positiveAccepted, .acceptedValues = kAboveZero},
                 {.key = "lineLengthM", .accepts = positiveAccepted, .acceptedValues = kAboveZero},
                 {.key = "conductorSpacingM",
                  .accepts = positiveAccepted,
                  .acceptedValues = kAboveZero},
                 {.key = "conductorCode",
                  .kind = FieldKind::Code,
                  .codes = {{"0", "aluminium"}, {"1", "copper"}}},
                 {.key = "allowedDropPercent",
                  .accepts = allowedDropAccepted,
                  .acceptedValues = "above 0 and at most 20"},
                 {.key = "conductorSectionMm2", .required = false}},
      .resultColumns = {"apparentPowerKva", "lineCurrentA", "shownLineCurrentA", "lineLengthM",
                        "conductorSpacingM", "sectionFactor", "allowedDropV",
                        "recommendedSectionMm2", "shownRecommendedSectionMm2",
                        "conductorSectionMm2", "conductorRadiusM", "lineInductanceH",
                        "lineReactanceOhm", "lineResistanceOhm", "lineImpedanceOhm", "voltageDropV",
                        "sendingEndVoltageV", "sendingEndNeutralVoltageV", "lineLossesW"},
      .labels = {{"phaseCount", Text::PhasesQuestion},
                 {"loadPowerKw", Text::LinePowerQuestion},
                 {"powerFactor", Text::PowerFactorQuestion},
                 {"lineVoltageV", Text::VoltageQuestion},
                 {"lineLengthM", Text::LineLengthQuestion},
                 {"conductorSpacingM", Text::SpacingQuestion},
                 {"conductorCode", Text::ConductorMaterialQuestion},
                 {"allowedDropPercent", Text::AllowedDropQuestion},
                 {"conductorSectionMm2", Text::ChosenSectionQuestion},
                 {"apparentPowerKva", Text::ApparentPowerLabel},
                 {"shownLineCurrentA", Text::LineCurrentLabel},
                 {"shownRecommendedSectionMm2", Text::RecommendedSectionLabel},
                 {"sendingEndVoltageV", Text::SendingVoltageLabel},
                 {"lineLossesW", Text::PowerLostLabel}},
      .run = runLine,
  };
}

}  // namespace hydro::calc
