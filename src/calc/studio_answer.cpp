#include "calc/studio_answer.hpp"

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "calc/adapters.hpp"
#include "calc/calc_json.hpp"
#include "calc/calc_options.hpp"
#include "calc/calculation.hpp"
#include "calc/case_source.hpp"
#include "calc/energy_inputs.hpp"
#include "calc/json_record.hpp"
#include "pictures/picture_io.hpp"
#include "platform/base/cp437.hpp"
#include "platform/printer/pdf/pdf_layout.hpp"
#include "platform/printer/svg_drawing.hpp"
#include "sheet/design_sheet.hpp"
#include "sheet/performance_page.hpp"
#include "texts/figure_words.hpp"
#include "turbine/design_drawings.hpp"
#include "turbine/reached_limit.hpp"
#include "turbine/turbine_limits.hpp"

namespace hydro::calc {
namespace {

constexpr std::string_view kCasesKey = "cases";
constexpr std::string_view kLanguageKey = "language";
constexpr std::string_view kRecordKey = "record";
constexpr std::string_view kFormatKey = "format";
constexpr std::string_view kDrawingsKey = "drawings";
constexpr std::string_view kSheetKey = "sheet";
constexpr std::string_view kFieldsKey = "fields";
constexpr std::string_view kLabelsKey = "labels";
constexpr std::string_view kTurbine = "turbine";
const std::string_view kAnswerKeys[] = {kCasesKey,  kLanguageKey, kRecordKey,
                                        kFormatKey, kDrawingsKey, kSheetKey};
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
  // Reached only by a value that none of the cases names.
  return "number";
}

std::string errorRecord(std::optional<std::string> field, const std::string& message) {
  CaseRecord record;
  record.caseNumber = 1;
  record.error = CaseError{std::move(field), message};
  return jsonRecord(record);
}

std::string jsonKey(std::string_view key) {
  return "\"" + std::string(key) + "\"";
}

// The range a turbine is built for, beyond which the design refuses it: shown beside the
// inputs that the dialogue itself accepts at any value.
struct BuiltRange {
  std::string_view key;
  // An empty limit leaves that side open: the flow has an upper limit here and no lower one.
  std::optional<double> low, high;
};
const BuiltRange kTurbineRanges[] = {
    {"grossHeadM", kLowestHeadM, kHighestHeadM},
    {"designFlowLps", std::nullopt, kHighestFlowLps},
    // Below the usual width a runner is refused however the head and flow are.
    {"runnerWidthCm", kLowestUsualWidthCm, kHighestWidthCm},
};

void addBuiltRange(nlohmann::json& entry, std::string_view calculation, std::string_view key) {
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

std::string fieldsOf(const nlohmann::json& named, const nlohmann::json* inputs) {
  const Calculation* calculation =
      named.is_string() ? calculationNamed(named.get<std::string>()) : nullptr;
  if (!calculation) return errorRecord(std::string(kFieldsKey), "fields must name a calculation");
  nlohmann::json fields = nlohmann::json::array();
  for (const InputField& field : calculation->inputs) {
    nlohmann::json entry = {
        {"key", field.key}, {"kind", kindName(field.kind)}, {"required", field.required}};
    if (field.bounds) {
      entry["low"] = field.bounds->low;
      entry["high"] = field.bounds->high;
    }
    addBuiltRange(entry, calculation->name, field.key);
    if (inputs && calculation->name == kTurbine && field.key == "runnerWidthCm")
      addAcceptedWidths(entry, *calculation, *inputs);
    if (!field.acceptedValues.empty()) entry["accepted"] = field.acceptedValues;
    if (!field.group.empty()) entry["group"] = field.group;
    fields.push_back(entry);
  }
  return nlohmann::json{{kFieldsKey, fields}}.dump();
}

std::optional<Language> languageOf(const nlohmann::json& named) {
  return named.is_string() ? languageNamed(named.get<std::string>()) : std::nullopt;
}

// The figure words of every result and input in the language, from the one vocabulary: a key's
// words where it stands, and its unit apart.
std::string labelsOf(const nlohmann::json& named, CalcTexts& texts) {
  std::optional<Language> language = languageOf(named);
  if (!language)
    return errorRecord(std::string(kLabelsKey), "labels must be \"en\", \"fr\" or \"es\"");
  FigureWords vocabulary(texts.slots(*language), *language);
  nlohmann::json words = {{"inputs", nlohmann::json::object()},
                          {"results", nlohmann::json::object()}};
  for (const FigureWord& w : vocabulary.all()) {
    std::string label = w.label, unit = w.unit;
    // Words that carry their unit ("Flow Q (l/s)") give it apart.
    std::size_t open = label.rfind(" (");
    if (unit.empty() && open != std::string::npos && label.back() == ')') {
      unit = label.substr(open + 2, label.size() - open - 3);
      label.erase(open);
    }
    for (auto [place, name] :
         {std::pair{FigurePlace::Inputs, "inputs"}, std::pair{FigurePlace::Results, "results"}}) {
      // Words of a place of their own come before the words for any place.
      if (w.place && *w.place != place) continue;
      if (!w.place && words[name].contains(w.key)) continue;
      words[name][w.key] = {label, unit};
    }
  }
  return nlohmann::json{{kLabelsKey, words},
                        {"months", vocabulary.itemNames("monthlyMeanEnergyKwh")}}
      .dump();
}

// The report's lines as the design sheet prints them, before its drawings and charts.
std::string reportMember(const DesignedTurbine& sheet, const TextSlots& texts) {
  nlohmann::json lines = nlohmann::json::array();
  for (const std::string& line : designSheetLines(sheet, texts)) lines.push_back(cp437ToUtf8(line));
  return "\"report\":" + lines.dump() +
         ",\"reportLinesPerPage\":" + std::to_string(pdf::kLinesPerPage);
}

// Each part-load row's water-to-wire efficiency, as the sheet's part-load curve draws it.
std::string efficiencyMember(const TurbineDesign& design) {
  nlohmann::json rows = nlohmann::json::array();
  for (const PartLoadRow& row : design.partLoadRows)
    rows.push_back({{"row", row.number}, {"efficiencyPercent", waterToWireEfficiencyPercent(row)}});
  return "\"efficiency\":" + rows.dump();
}

// A yes or no of the request, false when it is not given; none when it is not a yes or no.
std::optional<bool> flagOf(const nlohmann::json& request, std::string_view key) {
  auto found = request.find(key);
  if (found == request.end()) return false;
  if (!found->is_boolean()) return std::nullopt;
  return found->get<bool>();
}

}  // namespace

// Members are initialised in the order of their declaration: files_ takes its copy first, and only
// then is the argument moved into texts_. Swapping the two declarations would copy from a
// moved-from value.
StudioCore::StudioCore(DataFiles files) : files_(files), texts_(std::move(files)) {}

std::string StudioCore::answer(std::string_view requestJson) {
  // Read as every request is read (a value nested too deep is refused before anything repeats
  // it).
  JsonReading reading = readJson(requestJson);
  if (!reading.fault.empty()) return errorRecord(std::nullopt, "the request is " + reading.fault);
  const nlohmann::json& request = reading.value;
  if (!request.is_object())
    return errorRecord(std::nullopt, "the request is a JSON object, {\"cases\": ..., ...}");
  // A key given twice within a case is that case's error; anywhere else, the request's.
  std::string repeatedInCase;
  if (const std::optional<std::string>& repeated = reading.repeatedKey) {
    const std::string inCases = std::string(kCasesKey) + ".";
    std::size_t caseEnd = repeated->find('.', inCases.size());
    if (repeated->rfind(inCases, 0) != 0 || caseEnd == std::string::npos)
      return errorRecord(*repeated, *repeated + " is given twice");
    repeatedInCase = *repeated;
  }
  try {
    if (auto fields = request.find(kFieldsKey); fields != request.end()) {
      // With a turbine case's inputs beside it, the widths its head and flow accept.
      auto inputs = request.find("inputs");
      return fieldsOf(*fields, inputs != request.end() && inputs->is_object() ? &*inputs : nullptr);
    }
    if (auto labels = request.find(kLabelsKey); labels != request.end())
      return labelsOf(*labels, texts_);
    if (auto record = request.find(kRecordKey); record != request.end() && record->is_object())
      return keepRecord(*record);
  } catch (const TextsUnavailable& e) {
    return errorRecord(std::nullopt, e.what());
  }

  for (const auto& [key, value] : request.items()) {
    bool known = false;
    for (std::string_view k : kAnswerKeys) known = known || key == k;
    if (!known) return errorRecord(key, key + " is not a key of a request");
  }
  Language language = Language::English;
  if (auto named = request.find(kLanguageKey); named != request.end()) {
    std::optional<Language> chosen = languageOf(*named);
    if (!chosen)
      return errorRecord(std::string(kLanguageKey), "language must be \"en\", \"fr\" or \"es\"");
    language = *chosen;
  }
  std::optional<bool> drawings = flagOf(request, kDrawingsKey), sheet = flagOf(request, kSheetKey);
  if (!drawings) return errorRecord(std::string(kDrawingsKey), "drawings must be true or false");
  if (!sheet) return errorRecord(std::string(kSheetKey), "sheet must be true or false");
  // An export: the one case's record alone, in JSON or in CSV.
  bool single = false, csv = false;
  if (auto format = request.find(kFormatKey); format != request.end()) {
    if (*format != "csv" && *format != "json")
      return errorRecord(std::string(kFormatKey), "format must be \"json\" or \"csv\"");
    single = true;
    csv = *format == "csv";
  }
  std::shared_ptr<const FlowRecord> record;
  if (auto handle = request.find(kRecordKey); handle != request.end()) {
    if (!handle->is_number_integer() || handle->get<long>() != recordHandle_ || !record_)
      return errorRecord(std::string(kRecordKey),
                         "the flow record " + handle->dump() + " is not kept: choose it again");
    record = record_;
  }
  auto cases = request.find(kCasesKey);
  if (cases == request.end() || !cases->is_object() || cases->empty())
    return errorRecord(std::string(kCasesKey),
                       "cases must be an object, {\"turbine\": {\"key\": value, ...}, ...}");
  if (single && cases->size() != 1)
    return errorRecord(std::string(kFormatKey), "an export is the record of one case");

  std::string answer = "{";
  for (const auto& [name, inputs] : cases->items()) {
    const Calculation* calculation = calculationNamed(name);
    if (!calculation) return errorRecord(std::string(kCasesKey), name + " is not a calculation");
    if (!inputs.is_object())
      return errorRecord(name, name + " must be an object, {\"key\": value, ...}");
    RawCase rawCase;
    rawCase.object = inputs;
    const std::string prefix = std::string(kCasesKey) + "." + name + ".";
    if (repeatedInCase.rfind(prefix, 0) == 0)
      rawCase.repeatedKey = repeatedInCase.substr(prefix.size());
    rawCase.keptFlowRecord = record;
    CaseAnswer made = answerCase(*calculation, rawCase, language, texts_);
    if (single) return csv ? csvOf(made) : jsonRecord(made.record);
    if (answer.size() > 1) answer += ",";
    answer += jsonKey(name) + ":" + jsonRecord(made.record);
    if (name != kTurbine || !made.record.designed) continue;
    const TurbineDesign& design = made.record.designed->design;
    if (*drawings) {
      std::string drawn = drawingsMember(design, language);
      if (!drawn.empty()) answer += "," + drawn;
      answer += "," + efficiencyMember(design);
    }
    if (*sheet) answer += "," + reportMember(*made.record.designed, *made.texts);
  }
  return answer + "}";
}

std::string StudioCore::keepRecord(const nlohmann::json& record) {
  auto name = record.find("name");
  auto text = record.find("text");
  if (name == record.end() || !name->is_string() || text == record.end() || !text->is_string())
    return errorRecord(std::string(kRecordKey),
                       "record must be {\"name\": ..., \"text\": ...}, both texts");
  // A record that cannot be used replaces the kept one all the same: no figure comes from it.
  record_.reset();
  ++recordHandle_;
  auto read =
      flowRecordFromText(text->get_ref<const std::string&>(), name->get_ref<const std::string&>());
  if (auto* error = std::get_if<CaseError>(&read)) {
    CaseRecord refused;
    refused.caseNumber = 1;
    refused.error = std::move(*error);
    return jsonRecord(refused);
  }
  record_ = std::make_shared<const FlowRecord>(std::get<FlowRecord>(std::move(read)));
  return nlohmann::json{{kRecordKey, {{"handle", recordHandle_}}}}.dump();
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
  lastDrawingsMember_ = jsonKey(kDrawingsKey) + ":" + member.dump();
  return lastDrawingsMember_;
}

}  // namespace hydro::calc
