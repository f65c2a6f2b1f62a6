/*
 * Turns a checked case into the site, options and flow record that an energy calculation works on,
 * and turns the finished figures back into record values and CSV columns. The fields come from
 * energyInputFields; once the inputs are checked against them, energyCaseOf takes the site, the
 * options and the record in that order and stops at the first error. A record is read from a path
 * or from text, or was kept already read, and is handed on as a shared constant. Column names
 * repeat the keys set by the writing functions, so both must change together.
 */
#include "calc/energy_inputs.hpp"

#include <optional>

#include "calc/adapters.hpp"
#include "calc/field_faults.hpp"
#include "energy/flow_record_reader.hpp"
#include "sheet/record_energy.hpp"

namespace hydro::calc {
namespace {

constexpr std::string_view kFlowRecord = "flowRecord";
constexpr std::string_view kFlowRecordName = "flowRecordName";
constexpr std::string_view kFlowRecordText = "flowRecordText";
// The name of a record given as text without one.
constexpr std::string_view kUnnamedRecord = "flowRecordText";

// A field of an energy option: its key, range and unit from the one rule of the option.
InputField optionField(const EnergyOptionRule& rule, std::string_view defaultText = {}) {
  // A decimal field is range-checked and kept as a double, with both ends of the range allowed. An
  // empty defaultText means no default: the key then stays without a value unless the case gives
  // one.
  return {.key = rule.key,
          .required = false,
          .bounds = Bounds{rule.lowest, rule.highest},
          .decimal = true,
          .unit = rule.unit,
          .defaultText = defaultText};
}

std::variant<FlowRecord, CaseError> recordOf(RecordReading reading, std::string_view field) {
  // The caller passes the key the record came from, so the reader's message lands on the field the
  // user filled in.
  if (auto* refusal = std::get_if<RecordRefusal>(&reading))
    return CaseError{std::string(field), refusal->message()};
  return std::get<FlowRecord>(std::move(reading));
}

RecordValue dateValue(const std::optional<CalendarDate>& date) {
  return date ? RecordValue::text(isoDate(*date)) : RecordValue::null();
}

// The record of the case, read from its file or its text, or the one it was given already
// read; an error naming the field, with the file's own reason and line, when it cannot be used.
std::variant<FlowRecord, CaseError> flowRecordOf(const CaseInputs& inputs) {
  // At most one source may be given. Two are refused rather than ranked, since they could hold
  // different records; the error is put on flowRecordText.
  bool hasFile = inputs.has(kFlowRecord), hasText = inputs.has(kFlowRecordText);
  if (hasFile && hasText)
    return CaseError{std::string(kFlowRecordText),
                     fieldProblemText(kFlowRecordText, {FieldFault::RecordTwice}, inputs.words())};
  if (hasText) {
    // The view points into the text held by inputs, which outlives the call below. A name given
    // along with a file is not used: this branch alone reads it.
    std::string_view name = inputs.has(kFlowRecordName)
                                ? std::string_view(inputs.text(kFlowRecordName))
                                : kUnnamedRecord;
    return recordOf(readFlowRecord(inputs.text(kFlowRecordText), name), kFlowRecordText);
  }
  // Both fields are optional to the checker, so a case without a record is first noticed here.
  if (!hasFile)
    return CaseError{std::string(kFlowRecord),
                     fieldProblemText(kFlowRecord, {FieldFault::RecordMissing}, inputs.words())};
  // A batch's record files are found from its folder.
  const std::string& path = inputs.text(kFlowRecord);
  // With the folder "batch", "river.csv" is opened as "batch/river.csv", while "/data/river.csv"
  // stays as it is. An empty path is never joined to the folder, which would otherwise name the
  // folder itself.
  const bool relative = !path.empty() && path.front() != '/';
  return recordOf(readFlowRecordFile(
                      relative && !inputs.folder().empty() ? inputs.folder() + "/" + path : path),
                  kFlowRecord);
}

// The options of the case (the check fills in their defaults: no residual flow, no downtime).
EnergyOptions energyOptionsOf(CaseInputs& inputs) {
  EnergyOptions options;
  // These two are read without asking has, which relies on their "0" defaults having been filled
  // in by checkInputs. The price has no default, so it must be asked for first; left out, it keeps
  // the initial value of EnergyOptions.
  options.residualFlowLps = inputs.decimal(kResidualFlowRule.key);
  options.downtimePercent = inputs.decimal(kDowntimeRule.key);
  if (inputs.has(kElectricityPriceRule.key))
    options.electricityPriceEurPerKwh = inputs.decimal(kElectricityPriceRule.key);
  return options;
}

}  // namespace

std::variant<FlowRecord, CaseError> flowRecordFromText(std::string_view text,
                                                       std::string_view name) {
  return recordOf(readFlowRecord(text, name), kFlowRecordText);
}

bool notNegative(Single value) {
  return value >= 0;
}

bool aboveZero(Single value) {
  return value > 0;
}

RecordValue optionalDecimal(const std::optional<double>& value) {
  return value ? RecordValue::decimal(*value) : RecordValue::null();
}

Refusal energyRefusal(EnergyRefusal refusal, const TextSlots& texts) {
  return {std::string(refusalCode(refusal)), refusalWords(refusal).in(texts.language())};
}

std::vector<InputField> energyInputFields() {
  // No record field is marked required, because either source will do and a kept record can stand
  // in for both; flowRecordOf reports the lack. The record's text is not echoed, so a long record
  // is not repeated among the written inputs.
  return {
      {.key = kFlowRecord, .kind = FieldKind::Text, .required = false, .acceptedValues = "FILE"},
      {.key = kFlowRecordName, .kind = FieldKind::Text, .required = false},
      {.key = kFlowRecordText, .kind = FieldKind::Text, .required = false, .echoed = false},
      optionField(kResidualFlowRule, "0"),
      optionField(kDowntimeRule, "0"),
      optionField(kElectricityPriceRule)};
}

std::variant<EnergyCase, CaseError> energyCaseOf(CaseInputs& inputs) {
  // The site comes first, so a case with both a bad site and a bad record reports the site.
  auto site = turbineInputsOf(inputs);
  if (auto* error = std::get_if<CaseError>(&site)) return std::move(*error);
  EnergyOptions options = energyOptionsOf(inputs);
  const bool givenRecord = inputs.has(kFlowRecord) || inputs.has(kFlowRecordText);
  // A kept record is used when the case names neither a file nor a text. It is shared by pointer,
  // not read or copied again. A source given in the case takes precedence over it.
  if (inputs.keptFlowRecord() && !givenRecord)
    return EnergyCase{std::get<TurbineInputs>(site), options, inputs.keptFlowRecord()};
  auto record = flowRecordOf(inputs);
  if (auto* error = std::get_if<CaseError>(&record)) return std::move(*error);
  // The record is moved into its shared holder, so its data is not copied on the way from the
  // reader.
  return EnergyCase{std::get<TurbineInputs>(site), options,
                    std::make_shared<const FlowRecord>(std::get<FlowRecord>(std::move(record)))};
}

void addEnergyFigures(RecordValue& results, const EnergyFigures& f, bool daily, bool withPrice) {
  auto decimal = RecordValue::decimal;
  results.set("meanAnnualEnergyKwh", decimal(f.meanAnnualEnergyKwh))
      .set("capacityFactor", decimal(f.capacityFactor))
      .set("fullLoadHours", decimal(f.fullLoadHours))
      .set("runningSharePercent", decimal(f.runningSharePercent))
      .set("turbinedVolumeSharePercent", decimal(f.turbinedVolumeSharePercent))
      .set("q30Lps", optionalDecimal(f.q30Lps))
      .set("q50Lps", optionalDecimal(f.q50Lps))
      .set("q95Lps", optionalDecimal(f.q95Lps))
      .set("eurPerAnnualKwh", optionalDecimal(f.eurPerAnnualKwh));
  // Without a price the two keys are left out altogether. With one, they are present even when
  // they have no value, and then hold null.
  if (withPrice)
    results.set("yearlyRevenueEur", optionalDecimal(f.yearlyRevenueEur))
        .set("turbinePaybackYears", optionalDecimal(f.turbinePaybackYears));
  // A record that is not daily gets neither list, not even an empty one.
  if (!daily) return;
  RecordValue years = RecordValue::list();
  for (const YearlyEnergy& y : f.yearlyEnergyKwh)
    years.append(RecordValue::object()
                     .set("year", RecordValue::whole(y.year))
                     .set("energyKwh", decimal(y.energyKwh))
                     .set("coverage", decimal(y.coverage)));
  RecordValue months = RecordValue::list();
  // Without monthly means the list is written empty. With them, a month that has no value still
  // takes its place as null, so the position in the list keeps telling the month.
  if (f.monthlyMeanEnergyKwh)
    for (const std::optional<double>& month : *f.monthlyMeanEnergyKwh)
      months.append(optionalDecimal(month));
  results.set("yearlyEnergyKwh", std::move(years)).set("monthlyMeanEnergyKwh", std::move(months));
}

RecordValue recordSummary(const RecordSummary& s) {
  RecordValue record = RecordValue::object()
                           .set("name", RecordValue::text(s.name))
                           .set("format", RecordValue::text(formatName(s.format)));
  // A daily record is described by its days, another by its number of points; the two sets of keys
  // do not occur together.
  if (s.daily)
    return record.set("firstDay", dateValue(s.firstDay))
        .set("lastDay", dateValue(s.lastDay))
        .set("daysPresent", RecordValue::whole(s.daysPresent))
        .set("daysInSpan", RecordValue::whole(s.daysInSpan));
  return record.set("points", RecordValue::whole(s.points));
}

void addEnergyCharts(RecordValue& results, const EnergyCharts& charts) {
  auto decimal = RecordValue::decimal;
  // Unlike the two curves set at the end, the working range is a single object, so its columns
  // carry the "workingRange." prefix.
  results.set(
      "workingRange",
      RecordValue::object()
          .set("standStillRiverFlowLps", decimal(charts.workingRange.standStillRiverFlowLps))
          .set("fullLoadRiverFlowLps", decimal(charts.workingRange.fullLoadRiverFlowLps)));
  RecordValue power = RecordValue::list();
  for (const PowerCurvePoint& p : charts.powerCurve)
    power.append(RecordValue::object()
                     .set("riverFlowLps", decimal(p.riverFlowLps))
                     .set("electricKw", decimal(p.electricKw)));
  RecordValue duration = RecordValue::list();
  for (const DurationCurvePoint& p : charts.durationCurve)
    duration.append(RecordValue::object()
                        .set("exceedancePercent", decimal(p.exceedancePercent))
                        .set("flowLps", decimal(p.flowLps))
                        .set("electricKw", decimal(p.electricKw)));
  results.set("powerCurve", std::move(power)).set("durationCurve", std::move(duration));
}

std::vector<std::string> energyFigureColumns() {
  // The price columns are listed even though addEnergyFigures sets those keys only when withPrice
  // is true.
  return {"meanAnnualEnergyKwh",
          "capacityFactor",
          "fullLoadHours",
          "runningSharePercent",
          "turbinedVolumeSharePercent",
          "q30Lps",
          "q50Lps",
          "q95Lps",
          "eurPerAnnualKwh",
          "yearlyRevenueEur",
          "turbinePaybackYears"};
}

std::vector<std::string> recordSummaryColumns() {
  // Days and points are both listed, though recordSummary fills one set or the other.
  return {"record.name",        "record.format",     "record.firstDay", "record.lastDay",
          "record.daysPresent", "record.daysInSpan", "record.points"};
}

std::vector<std::string> chartColumns() {
  // The last four names are members of the curve points; electricKw belongs to both curves and is
  // listed once.
  return {"workingRange.standStillRiverFlowLps",
          "workingRange.fullLoadRiverFlowLps",
          "riverFlowLps",
          "exceedancePercent",
          "flowLps",
          "electricKw"};
}

std::vector<CsvRowList> yearlyAndMonthlyRows() {
  // A yearly item is an object that names its own members. A monthly item is a plain value, so its
  // list also has to name a column for the place and one for the value.
  return {{.key = "yearlyEnergyKwh", .row = "year"},
          {.key = "monthlyMeanEnergyKwh",
           .row = "month",
           .placeColumn = "month",
           .valueColumn = "energyKwh"}};
}

}  // namespace hydro::calc
