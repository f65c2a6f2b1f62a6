// The penstock sizing: the flow, the head and the pipe; the pressure surge of the gate's closing
// and the warnings.
#include "calc/adapters.hpp"
#include "calc/energy_inputs.hpp"
#include "calc/result_fields.hpp"
#include "hydraulics/answer_bounds.hpp"
#include "hydraulics/penstock_calculation.hpp"
#include "texts/refusal_words.hpp"

namespace hydro::calc {
namespace {

// These two names are shared by surgeInputFields, which declares the fields, and surgeOptionsOf,
// which reads them.
constexpr std::string_view kGateClosingTime = "gateClosingTimeS";
constexpr std::string_view kAllowableStress = "allowableStressMpa";

// The steel's weight and the surge are not in the table: penstockResults adds them after it, one
// as a decimal and the other as an object of its own, and penstockColumns names them in the same
// order.
const ResultField<PenstockResult> kResults[] = {
    {"minDiameterDm", &PenstockResult::minDiameterDm},
    {"maxDiameterDm", &PenstockResult::maxDiameterDm},
    {"minAdvisedDiameterMm", &PenstockResult::minAdvisedDiameterMm},
    {"maxAdvisedDiameterMm", &PenstockResult::maxAdvisedDiameterMm},
    {"lowestDiameterMm", &PenstockResult::lowestDiameterMm},
    {"highestDiameterMm", &PenstockResult::highestDiameterMm},
    {"frictionLossM", &PenstockResult::frictionLossM},
    {"netHeadM", &PenstockResult::netHeadM},
    {"wallThicknessMm", &PenstockResult::wallThicknessMm},
    {"wallThicknessTotalMm", &PenstockResult::wallThicknessTotalMm},
};

constexpr std::string_view kSteel = "steelKg";
constexpr std::string_view kSurge = "surge";
// The order counts: surgeRecord picks the keys by position, so kSurgeKeys[5] must stay the hoop
// stress. A key put in the middle shifts the later ones, and the indexes there have to move with
// it.
constexpr std::string_view kSurgeKeys[] = {"velocityMps", "waveSpeedMps",        "criticalTimeS",
                                           "surgeHeadM",  "highestHeadM",        "hoopStressMpa",
                                           "stressHolds", "shortestClosingTimeS"};

// Without a surge the whole member is null. Within one, stressHolds has three states: true, false,
// and null when the result holds no verdict.
RecordValue surgeRecord(const std::optional<PenstockSurge>& surge) {
  if (!surge) return RecordValue::null();
  const PenstockSurge& s = *surge;
  return RecordValue::object()
      .set(kSurgeKeys[0], RecordValue::decimal(s.velocityMps))
      .set(kSurgeKeys[1], RecordValue::decimal(s.waveSpeedMps))
      .set(kSurgeKeys[2], RecordValue::decimal(s.criticalTimeS))
      .set(kSurgeKeys[3], RecordValue::decimal(s.surgeHeadM))
      .set(kSurgeKeys[4], RecordValue::decimal(s.highestHeadM))
      .set(kSurgeKeys[5], RecordValue::decimal(s.hoopStressMpa))
      .set(kSurgeKeys[6],
           s.stressHolds ? RecordValue::boolean(*s.stressHolds) : RecordValue::null())
      .set(kSurgeKeys[7], optionalDecimal(s.shortestClosingTimeS));
}

constexpr std::string_view kWarnings = "warnings";
// A penstock has at most one warning of each kind.
constexpr int kMostWarnings = 3;

// Why the diameter is refused (the text file has no line for the diameters the check accepts,
// only the two it advises): the diameter, the range this flow accepts and the advised diameters.
std::string diameterRefusalMessage(Single diameterMm, const PenstockResult& r, Language language) {
  return refusalWords(
      RefusalWords::DiameterOutOfRange, language,
      {{"value", figureText(diameterMm)},
       {"low", rangeEndText(r.lowestDiameterMm, RangeEnd::Lowest)},
       {"high", rangeEndText(store(double(r.highestDiameterMm)), RangeEnd::Highest)},
       {"advisedLow", figureText(r.minAdvisedDiameterMm)},
       {"advisedHigh", figureText(r.maxAdvisedDiameterMm)}});
}

// A pipe that eats the head, with the loss against the head, as the penstock screen says it.
std::string noNetHeadMessage(Single grossHeadM, const PenstockResult& r, Language language) {
  return refusalWords(RefusalWords::PenstockLosesHead, language,
                      {{"loss", figureText(r.frictionLossM)}, {"head", figureText(grossHeadM)}});
}

}  // namespace

// Only NoNetHead has a message of its own; any other refusal is worded as a diameter out of range.
// The caller must have seen that there is a refusal, since None would also be worded that way.
Refusal penstockRefusal(Single diameterMm, Single grossHeadM, const PenstockResult& r,
                        const TextSlots& texts) {
  const std::string message = r.refusal == PenstockRefusal::NoNetHead
                                  ? noNetHeadMessage(grossHeadM, r, texts.language())
                                  : diameterRefusalMessage(diameterMm, r, texts.language());
  return Refusal{std::string(refusalCode(r.refusal)), message};
}

namespace {

CaseOutcome runPenstock(CaseInputs& inputs, const TextSlots& texts) {
  const Single diameterMm = inputs.number("penstockDiameterMm");
  // The values go in by position: flow, head, diameter, length, roughness. All are read as Single,
  // so the compiler would not notice two of them swapped.
  PenstockInputs in{inputs.number("designFlowLps"), inputs.number("grossHeadM"), diameterMm,
                    inputs.number("penstockLengthM"), inputs.number("penstockStricklerK")};
  PenstockResult r = computePenstock(in, surgeOptionsOf(inputs));
  CaseOutcome outcome;
  // A refused penstock gets neither results nor warnings.
  if (r.refusal != PenstockRefusal::None) {
    outcome.refusal = penstockRefusal(diameterMm, inputs.number("grossHeadM"), r, texts);
    return outcome;
  }
  outcome.results = penstockResults(r);
  // The results must be assigned first, as this line adds the warnings to the record they already
  // hold.
  outcome.results->set(kWarnings, warningsRecord(r.warnings, texts.language()));
  return outcome;
}

}  // namespace

// Both fields may be left out. Their rules differ at zero: a closing time of 0 is accepted, an
// allowable stress of 0 is not. The group lets another calculation nest them in one of its JSON
// objects.
std::vector<InputField> surgeInputFields(std::string_view group) {
  return {{.key = kGateClosingTime,
           .required = false,
           .accepts = notNegative,
           .acceptedValues = "0 or more",
           .group = group,
           .unit = "s"},
          {.key = kAllowableStress,
           .required = false,
           .accepts = aboveZero,
           .acceptedValues = "above 0",
           .group = group,
           .unit = "MPa"}};
}

// number() may only be called for a given field, hence the two checks; an option not given keeps
// the value SurgeOptions starts with.
SurgeOptions surgeOptionsOf(const CaseInputs& inputs) {
  SurgeOptions options;
  if (inputs.has(kGateClosingTime)) options.gateClosingTimeS = inputs.number(kGateClosingTime);
  if (inputs.has(kAllowableStress)) options.allowableStressMpa = inputs.number(kAllowableStress);
  return options;
}

RecordValue penstockResults(const PenstockResult& result) {
  return resultRecord<PenstockResult>(result, kResults)
      .set(kSteel, RecordValue::decimal(result.steelKg))
      .set(kSurge, surgeRecord(result.surge));
}

// The prefix is put before each name as it stands, with no separator added. An empty one gives
// "surge.velocityMps", while "penstock." gives "penstock.surge.velocityMps", the path through the
// nested objects.
std::vector<std::string> penstockColumns(std::string_view prefix) {
  std::vector<std::string> columns;
  for (const std::string& c : columnsOf<PenstockResult>(kResults))
    columns.push_back(std::string(prefix) + c);
  columns.push_back(std::string(prefix) + std::string(kSteel));
  for (std::string_view key : kSurgeKeys)
    columns.push_back(std::string(prefix) + std::string(kSurge) + "." + std::string(key));
  return columns;
}

RecordValue warningRecord(std::string_view code, std::string_view text) {
  return RecordValue::object()
      .set("code", RecordValue::text(std::string(code)))
      .set("text", RecordValue::text(std::string(text)));
}

// Without warnings the list is empty but still there, and the order is that of the result.
RecordValue warningsRecord(const std::vector<PenstockWarning>& warnings, Language language) {
  RecordValue list = RecordValue::list();
  for (PenstockWarning w : warnings)
    list.append(warningRecord(warningCode(w), warningText(w).in(language)));
  return list;
}

// Numbers the warnings from 1, giving six names from "warnings.1.code" and "warnings.1.text" to
// "warnings.3.text". A further kind of warning needs kMostWarnings raised, or a penstock with all
// of them would have one without columns.
std::vector<std::string> warningColumns() {
  std::vector<std::string> columns;
  for (int i = 1; i <= kMostWarnings; ++i)
    for (const char* member : {".code", ".text"})
      columns.push_back(std::string(kWarnings) + "." + std::to_string(i) + member);
  return columns;
}

// The diameter has no bounds here because the range accepted depends on the flow: computePenstock
// judges it, so a bad diameter ends as a refusal and not as an input error.
Calculation penstockCalculation() {
  std::vector<InputField> inputs = {
      {.key = "designFlowLps", .bounds = kPenstockFlowLps, .unit = "l/s"},
      {.key = "grossHeadM", .bounds = kPenstockGrossHeadM, .unit = "m"},
      {.key = "penstockDiameterMm", .unit = "mm"},
      {.key = "penstockLengthM", .bounds = kPenstockLengthM, .unit = "m"},
      {.key = "penstockStricklerK", .bounds = kPipeStricklerK, .unit = "m^(1/3)/s"}};
  // The returned vector lives until the loop ends, so its fields can be moved out of it.
  for (InputField& f : surgeInputFields()) inputs.push_back(std::move(f));
  // The penstock's columns come before the warnings', the order in which runPenstock fills the
  // record.
  std::vector<std::string> columns = penstockColumns();
  for (std::string& c : warningColumns()) columns.push_back(std::move(c));
  return {
      .name = "penstock",
      .summary =
          "the penstock: advised diameters, friction head loss, wall thickness, pressure "
          "surge",
      .inputs = std::move(inputs),
      .resultColumns = std::move(columns),
      .run = runPenstock,
  };
}

}  // namespace hydro::calc
