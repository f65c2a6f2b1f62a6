// The low-voltage transmission line: the load, the line and one conductor choice.
#include "calc/adapters.hpp"
#include "calc/result_fields.hpp"
#include "electrical/line_calculation.hpp"
#include "electrical/line_limits.hpp"
#include "texts/refusal_words.hpp"

namespace hydro::calc {
namespace {

// The voltage to neutral is a three-phase figure only.
constexpr std::string_view kNeutralVoltage = "sendingEndNeutralVoltageV";

// Both lineResults and lineColumns read this table, so a figure added here reaches the record and
// the column names together.
const ResultField<LineResult> kResults[] = {
    {"apparentPowerKva", &LineResult::apparentPowerKva},
    {"lineCurrentA", &LineResult::lineCurrentA},
    {"shownLineCurrentA", &LineResult::shownLineCurrentA},
    {"lineLengthM", &LineResult::lineLengthM},
    {"conductorSpacingM", &LineResult::conductorSpacingM},
    {"sectionFactor", &LineResult::sectionFactor},
    {"allowedDropV", &LineResult::allowedDropV},
    {"recommendedSectionMm2", &LineResult::recommendedSectionMm2},
    {"shownRecommendedSectionMm2", &LineResult::shownRecommendedSectionMm2},
    {"conductorSectionMm2", &LineResult::conductorSectionMm2},
    {"conductorRadiusM", &LineResult::conductorRadiusM},
    {"lineInductanceH", &LineResult::lineInductanceH},
    {"lineReactanceOhm", &LineResult::lineReactanceOhm},
    {"lineResistanceOhm", &LineResult::lineResistanceOhm},
    {"lineImpedanceOhm", &LineResult::lineImpedanceOhm},
    {"voltageDropV", &LineResult::voltageDropV},
    {"sendingEndVoltageV", &LineResult::sendingEndVoltageV},
    {kNeutralVoltage, &LineResult::sendingEndNeutralVoltageV},
    {"lineLossesW", &LineResult::lineLossesW},
};

// Why the conductor is refused (the text file has only the questions the dialogue asks again):
// the section, the drop beside the voltage, or the spacing beside the radius.
std::string lineRefusalMessage(const LineInputs& in, const LineResult& r, Language language) {
  // Two kinds are tested and whatever is left gets the spacing message, so a new LineRefusal value
  // needs a branch of its own before the last return.
  if (r.refusal == LineRefusal::SectionNotPositive)
    return refusalWords(RefusalWords::SectionNotPositive, language,
                        {{"value", figureText(r.conductorSectionMm2)}});
  if (r.refusal == LineRefusal::DropBeyondVoltage)
    return refusalWords(RefusalWords::DropBeyondVoltage, language,
                        {{"value", figureText(r.conductorSectionMm2)},
                         {"drop", figureText(r.voltageDropV)},
                         {"voltage", figureText(in.lineVoltageV)},
                         {"recommended", figureText(r.shownRecommendedSectionMm2)}});
  return refusalWords(
      RefusalWords::SpacingWithinRadius, language,
      {{"value", figureText(in.conductorSpacingM)}, {"radius", figureText(r.conductorRadiusM)}});
}

}  // namespace

// Call it only for a result whose refusal is not None, as runLine does. The inputs are needed as
// well as the result because the messages quote the voltage and the spacing as given.
Refusal lineRefusal(const LineInputs& in, const LineResult& r, Language language) {
  return Refusal{std::string(refusalCode(r.refusal)), lineRefusalMessage(in, r, language)};
}

// The last argument singles out one key of the table: the neutral voltage when the line is not
// three-phase, and the empty text, which matches no key, when it is.
RecordValue lineResults(const LineInputs& in, const LineResult& r) {
  return resultRecord<LineResult>(r, kResults, in.phaseCount == kThreePhase ? "" : kNeutralVoltage);
}

// The columns do not depend on the case, so the neutral voltage has its column even where a
// single-phase case has no such figure.
std::vector<std::string> lineColumns() {
  return columnsOf<LineResult>(kResults);
}

// The keys must be spelled as runLine reads them. A field that names no kind is a number, and one
// that does not say otherwise is required. The phase count has a rule instead of bounds, since a
// range from 1 to 3 would let 2 through.
std::vector<InputField> lineInputFields() {
  return {{.key = "phaseCount", .accepts = phaseCountAccepted, .acceptedValues = "1 or 3"},
          {.key = "loadPowerKw", .bounds = kLoadPowerKw, .unit = "kW"},
          {.key = "powerFactor", .bounds = kPowerFactor},
          {.key = "lineVoltageV", .bounds = kLineVoltageV, .unit = "V"},
          {.key = "lineLengthM", .bounds = kLineLengthM, .unit = "m"},
          {.key = "conductorSpacingM", .bounds = kConductorSpacingM, .unit = "m"},
          {.key = "conductorCode",
           .kind = FieldKind::Code,
           .codes = {{"0", "aluminium"}, {"1", "copper"}}},
          {.key = "allowedDropPercent", .bounds = kAllowedDropPercent, .unit = "%"},
          {.key = "conductorSectionMm2",
           .required = false,
           .bounds = kConductorSectionMm2,
           .unit = "mm²"}};
}

namespace {

// Copies the checked fields into LineInputs, computes, and fills either the refusal or the
// results. The required fields are read without asking whether they are given, which holds because
// lineInputFields marks them required.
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
  // number() needs a given field, so the one optional field is asked for first; left out, it keeps
  // the value LineInputs starts with.
  if (inputs.has("conductorSectionMm2"))
    in.conductorSectionMm2 = inputs.number("conductorSectionMm2");
  LineResult r = computeLine(in);
  // Puts the section the calculation used back among the inputs, so that a case that left it out
  // still shows one. It comes before the refusal is looked at, because a refused case needs the
  // section in its inputs too.
  inputs.setNumber("conductorSectionMm2", r.conductorSectionMm2);
  CaseOutcome outcome;
  if (r.refusal != LineRefusal::None) {
    outcome.refusal = lineRefusal(in, r, texts.language());
    return outcome;
  }
  outcome.results = lineResults(in, r);
  return outcome;
}

}  // namespace

Calculation lineCalculation() {
  return {
      .name = "line",
      .summary = "the low-voltage transmission line to the consumers",
      .inputs = lineInputFields(),
      .resultColumns = lineColumns(),
      .run = runLine,
  };
}

}  // namespace hydro::calc
