#include "calc/studio_answer.hpp"

#include <nlohmann/json.hpp>
#include <optional>

#include "calc/adapters.hpp"
#include "calc/calc_json.hpp"
#include "calc/calc_options.hpp"
#include "calc/calculation.hpp"
#include "calc/case_source.hpp"
#include "calc/json_record.hpp"
#include "pictures/picture_io.hpp"
#include "platform/base/cp437.hpp"
#include "platform/printer/svg_drawing.hpp"
#include "sheet/design_sheet.hpp"
#include "texts/refusal_words.hpp"
#include "turbine/design_drawings.hpp"
#include "turbine/reached_limit.hpp"
#include "turbine/turbine_limits.hpp"

namespace hydro::calc {
namespace {

constexpr const char* kFormatKey = "format";
constexpr const char* kDrawingsKey = "drawings";
constexpr const char* kSheetKey = "sheet";
constexpr const char* kReportKey = "report";
constexpr const char* kFieldsKey = "fields";
constexpr const char* kTurbine = "turbine";
// The two drawings of the design sheet share its page.
constexpr std::size_t kDrawingsOnSheet = 2;

const char* kindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Number:
      return "number";
    case FieldKind::WholeNumber:
      return "wholeNumber";
    case FieldKind::YesNo:
      return "yesNo";
    case FieldKind::Code:
      return "code";
    case FieldKind::Text:
      return "text";
  }
  return "number";
}

// What is wrong with the studio's own members of a request, in the request's language; {v}
// is the name or the key as given.
enum class StudioFault { FieldsNotText, NotACalculation, NoFormat, NotYesNo };

std::string studioFaultText(StudioFault fault, Language language, const std::string& value = {}) {
  using W = InEachLanguage;
  // In the order of StudioFault.
  static const W kWords[] = {
      {"« fields » nomme un calcul", "fields names a calculation", "«fields» nombra un cálculo"},
      {"« {v} » n'est pas un calcul", "{v} is not a calculation", "«{v}» no es un cálculo"},
      {"« format » vaut \"json\" ou \"csv\"", "format must be \"json\" or \"csv\"",
       "«format» debe ser \"json\" o \"csv\""},
      {"« {v} » vaut true ou false", "{v} must be true or false", "«{v}» debe ser true o false"},
  };
  return withFigures(kWords[static_cast<int>(fault)].in(language), {{"v", value}});
}

std::string errorRecord(const std::string& field, const std::string& message) {
  CaseRecord record;
  record.caseNumber = 1;
  record.error = CaseError{field, message};
  return jsonRecord(record);
}

// The range a turbine is built for, beyond which the design refuses it: shown beside the
// inputs that the dialogue itself accepts at any value.
struct BuiltRange {
  std::string_view key;
  std::optional<double> low, high;
};
const BuiltRange kTurbineRanges[] = {
    {"grossHeadM", kLowestHeadM, kHighestHeadM},
    {"designFlowLps", std::nullopt, kHighestFlowLps},
    // Below the usual width a runner is refused however the head and flow are.
    {"runnerWidthCm", kLowestUsualWidthCm, kHighestWidthCm},
};

void addBuiltRange(nlohmann::json& entry, const std::string& calculation, std::string_view key) {
  if (calculation != kTurbine) return;
  for (const BuiltRange& range : kTurbineRanges) {
    if (range.key != key) continue;
    if (range.low) entry["low"] = *range.low;
    if (range.high) entry["high"] = *range.high;
  }
}

// The widths a turbine case's head and flow accept, where its inputs can be read, in place of
// the range the runner is built for.
void addAcceptedWidths(nlohmann::json& entry, const Calculation& calculation,
                       const nlohmann::json& inputs) {
  // Inputs that cannot be read leave the built range: their words are not wanted.
  static const TextSlots kNoWords;
  RawCase site;
  site.object = inputs;
  auto checked = checkInputs(calculation.inputs, site, kNoWords);
  auto* read = std::get_if<CaseInputs>(&checked);
  if (!read) return;
  auto turbine = turbineInputsOf(*read);
  if (auto* in = std::get_if<TurbineInputs>(&turbine)) {
    if (std::optional<WidthRangeCm> widths = acceptedWidthsCm(*in)) {
      entry["low"] = widths->lowCm;
      entry["high"] = widths->highCm;
    }
  }
}

std::string fieldsOf(const std::string& name, const nlohmann::json* inputs, Language language) {
  const Calculation* calculation = calculationNamed(name);
  if (!calculation)
    return errorRecord(kFieldsKey, studioFaultText(StudioFault::NotACalculation, language, name));
  nlohmann::json fields = nlohmann::json::array();
  for (const InputField& field : calculation->inputs) {
    nlohmann::json entry = {
        {"key", field.key}, {"kind", kindName(field.kind)}, {"required", field.required}};
    if (field.bounds) {
      entry["low"] = field.bounds->low;
      entry["high"] = field.bounds->high;
    }
    addBuiltRange(entry, name, field.key);
    if (inputs && name == kTurbine && field.key == "runnerWidthCm")
      addAcceptedWidths(entry, *calculation, *inputs);
    if (!field.acceptedValues.empty()) entry["accepted"] = field.acceptedValues;
    if (!field.group.empty()) entry["group"] = field.group;
    fields.push_back(entry);
  }
  return nlohmann::json{{kFieldsKey, fields}}.dump();
}

// The report's lines as the design sheet prints them, before its drawings and charts.
std::string reportMember(const DesignedTurbine& sheet, const TextSlots& texts) {
  nlohmann::json lines = nlohmann::json::array();
  for (const std::string& line : designSheetLines(sheet, texts)) lines.push_back(cp437ToUtf8(line));
  return std::string("\"") + kReportKey + "\":" + lines.dump();
}

}  // namespace

StudioCore::StudioCore(DataFiles files) : files_(files), texts_(std::move(files)) {}

std::string StudioCore::answer(std::string_view requestJson) {
  // Read as every request is read (a value nested too deep is refused before anything repeats
  // it); what cannot be read is answered by the request's own error record.
  JsonReading reading = readJson(requestJson);
  nlohmann::json& request = reading.value;
  if (!reading.fault.empty() || !request.is_object()) return calculateJson(requestJson, texts_);
  Language language = Language::English;
  if (auto named = request.find("language"); named != request.end() && named->is_string())
    language = languageNamed(named->get<std::string>()).value_or(Language::English);
  if (auto fields = request.find(kFieldsKey); fields != request.end()) {
    if (!fields->is_string())
      return errorRecord(kFieldsKey, studioFaultText(StudioFault::FieldsNotText, language));
    auto inputs = request.find("inputs");
    const nlohmann::json* site =
        inputs != request.end() && inputs->is_object() ? &*inputs : nullptr;
    return fieldsOf(fields->get<std::string>(), site, language);
  }
  bool csv = false, drawings = false;
  if (auto format = request.find(kFormatKey); format != request.end()) {
    if (*format != "csv" && *format != "json")
      return errorRecord(kFormatKey, studioFaultText(StudioFault::NoFormat, language));
    csv = *format == "csv";
    request.erase(kFormatKey);
  }
  if (auto wanted = request.find(kDrawingsKey); wanted != request.end()) {
    if (!wanted->is_boolean())
      return errorRecord(kDrawingsKey,
                         studioFaultText(StudioFault::NotYesNo, language, kDrawingsKey));
    drawings = wanted->get<bool>() && request.value("calculation", "") == kTurbine;
    request.erase(kDrawingsKey);
  }
  bool sheet = false;
  if (auto wanted = request.find(kSheetKey); wanted != request.end()) {
    if (!wanted->is_boolean())
      return errorRecord(kSheetKey, studioFaultText(StudioFault::NotYesNo, language, kSheetKey));
    sheet = wanted->get<bool>();
    request.erase(kSheetKey);
  }
  std::string forwarded = request.dump();
  if (csv) return calculateCsv(forwarded, texts_);
  if (!sheet && !drawings) return calculateJson(forwarded, texts_);
  RecordWithDesign made = calculateJsonWithDesign(forwarded, texts_);
  std::string answer = std::move(made.json), report, drawn;
  if (sheet && made.designed && made.texts) report = reportMember(*made.designed, *made.texts);
  if (drawings && made.designed) {
    drawn = drawingsMember(made.designed->design, language);
  }
  for (const std::string* member : {&drawn, &report}) {
    if (member->empty()) continue;
    answer.pop_back();  // the record's closing brace
    answer += "," + *member + "}";
  }
  return answer;
}

// The design's two drawings, as the printed report has them.
std::string StudioCore::drawingsMember(const TurbineDesign& design, Language language) {
  const TurbineSizing& turbine = design.turbine;
  // A design's drawings change with few of its figures: the last ones are kept.
  std::string key = turbine.modelName + '\n' + std::to_string(turbine.runnerLengthMm) + '\n' +
                    std::to_string(turbine.compartments) + '\n' +
                    std::to_string(static_cast<int>(language));
  if (key == lastDrawingsKey_) return lastDrawingsMember_;
  if (!picturesLoaded_) {
    loadPicture(pictures_.tup, files_);
    loadPicture(pictures_.tu6, files_);
    picturesLoaded_ = true;
  }
  std::vector<VectorDrawing> made =
      printedDrawings(pictures_, files_, design, texts_.slots(language));
  if (made.size() != kDrawingsOnSheet) return {};
  nlohmann::json member = {{"casing", svgOfDrawing(made[0], kDrawingsOnSheet)},
                           {"runner", svgOfDrawing(made[1], kDrawingsOnSheet)}};
  lastDrawingsKey_ = std::move(key);
  lastDrawingsMember_ = std::string("\"") + kDrawingsKey + "\":" + member.dump();
  return lastDrawingsMember_;
}

}  // namespace hydro::calc
