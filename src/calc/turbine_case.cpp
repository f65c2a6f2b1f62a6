// The cross-flow turbine design: the site's head and flow, the runner width, the
// divided-runner answer and the penstock in use.
#include "calc/adapters.hpp"
#include "hydraulics/answer_bounds.hpp"
#include "turbine/turbine_calculation.hpp"

namespace hydro::calc {
namespace {

constexpr std::string_view kPenstock = "penstock";
constexpr std::string_view kPenstockKeys[] = {"penstockDiameterMm", "penstockLengthM",
                                              "penstockStricklerK"};

bool aboveZero(Single value) {
  return value > 0;
}

RecordValue pointRecord(const OperatingPoint& p) {
  return RecordValue::object()
      .set("grossHeadM", RecordValue::number(p.grossHeadM))
      .set("flowLps", RecordValue::number(p.flowLps))
      .set("frictionLossM", RecordValue::number(p.frictionLossM))
      .set("netHeadM", RecordValue::number(p.netHeadM));
}

RecordValue partLoadRecord(const std::vector<NumberedPartLoadRow>& rows) {
  RecordValue list = RecordValue::list();
  for (const NumberedPartLoadRow& r : rows)
    list.append(RecordValue::object()
                    .set("row", RecordValue::whole(r.row))
                    .set("flowLps", RecordValue::number(r.values.flowLps))
                    .set("shaftKw", RecordValue::number(r.values.shaftKw))
                    .set("electricKw", RecordValue::number(r.values.electricKw))
                    .set("netHeadM", RecordValue::number(r.values.netHeadM)));
  return list;
}

}  // namespace

RecordValue turbineResults(const TurbineResult& r) {
  auto number = RecordValue::number;
  auto whole = RecordValue::whole;
  return RecordValue::object()
      .set("modelName", RecordValue::text(r.modelName))
      .set("proposedWidthCm", whole(r.proposedWidthCm))
      .set("runnerWidthCm", whole(r.runnerWidthCm))
      .set("dividedQuestionAsked", RecordValue::boolean(r.dividedQuestionAsked))
      .set("minFlowDivisor", whole(r.minFlowDivisor))
      .set("turbineFlowLps", number(r.turbineFlowLps))
      .set("ratedFlowLps", number(r.ratedFlowLps))
      .set("minFlowLps", number(r.minFlowLps))
      .set("runnerSpeedRpm", number(r.runnerSpeedRpm))
      .set("ratedSpeedRpm", number(r.ratedSpeedRpm))
      .set("runawaySpeedRpm", number(r.runawaySpeedRpm))
      .set("kwPerRpm", number(r.kwPerRpm))
      .set("minShaftDiameterMm", number(r.minShaftDiameterMm))
      .set("torqueClass", number(r.torqueClass))
      .set("compartments", whole(r.compartments))
      .set("runnerLengthMm", whole(r.runnerLengthMm))
      .set("spans", number(r.spans))
      .set("bladeBending", number(r.bladeBending))
      .set("rotors", number(r.rotors))
      .set("spacers", number(r.spacers))
      .set("gateTorqueNm", number(r.gateTorqueNm))
      .set("operatingPoint", pointRecord(r.operatingPoint))
      .set("ratedPoint", pointRecord(r.ratedPoint))
      .set("partLoadRows", partLoadRecord(r.partLoadRows))
      .set("turbinePrice", number(r.turbinePrice))
      .set("turbinePriceEur", number(r.turbinePriceEur))
      .set("rotorPrice", number(r.rotorPrice))
      .set("spareRotorPrice", number(r.spareRotorPrice));
}

std::vector<std::string> turbineColumns() {
  std::vector<std::string> columns = {"modelName",
                                      "proposedWidthCm",
                                      "runnerWidthCm",
                                      "dividedQuestionAsked",
                                      "minFlowDivisor",
                                      "turbineFlowLps",
                                      "ratedFlowLps",
                                      "minFlowLps",
                                      "runnerSpeedRpm",
                                      "ratedSpeedRpm",
                                      "runawaySpeedRpm",
                                      "kwPerRpm",
                                      "minShaftDiameterMm",
                                      "torqueClass",
                                      "compartments",
                                      "runnerLengthMm",
                                      "spans",
                                      "bladeBending",
                                      "rotors",
                                      "spacers",
                                      "gateTorqueNm"};
  for (const char* point : {"operatingPoint", "ratedPoint"})
    for (const char* member : {"grossHeadM", "flowLps", "frictionLossM", "netHeadM"})
      columns.push_back(std::string(point) + "." + member);
  for (const std::string& c : partLoadColumns()) columns.push_back(c);
  for (const char* c : {"turbinePrice", "turbinePriceEur", "rotorPrice", "spareRotorPrice"})
    columns.emplace_back(c);
  return columns;
}

std::variant<TurbineInputs, CaseError> turbineInputsOf(CaseInputs& inputs) {
  TurbineInputs in;
  in.grossHeadM = inputs.number("grossHeadM");
  in.designFlowLps = inputs.number("designFlowLps");
  if (inputs.has("runnerWidthCm")) in.runnerWidthCm = inputs.whole("runnerWidthCm");
  if (!inputs.has("dividedRunner")) inputs.setYesNo("dividedRunner", false);
  in.dividedRunner = inputs.yesNo("dividedRunner");
  bool anyPenstock = false;
  for (std::string_view key : kPenstockKeys) anyPenstock = anyPenstock || inputs.has(key);
  if (anyPenstock) {
    for (std::string_view key : kPenstockKeys) {
      if (!inputs.has(key))
        return CaseError{std::string(key), std::string(key) +
                                               " is missing: a penstock needs its "
                                               "diameter, length and Strickler coefficient"};
    }
    in.penstock =
        TurbinePenstockInputs{inputs.number("penstockDiameterMm"), inputs.number("penstockLengthM"),
                              inputs.number("penstockStricklerK")};
  }
  return in;
}

std::vector<InputField> turbineInputFields() {
  return {
      {.key = "grossHeadM"},
      {.key = "designFlowLps"},
      {.key = "runnerWidthCm", .kind = FieldKind::WholeNumber, .required = false},
      {.key = "dividedRunner", .kind = FieldKind::YesNo, .required = false},
      {.key = "penstockDiameterMm",
       .required = false,
       .accepts = aboveZero,
       .acceptedValues = "above 0",
       .group = kPenstock},
      {.key = "penstockLengthM", .required = false, .bounds = kPenstockLengthM, .group = kPenstock},
      {.key = "penstockStricklerK",
       .required = false,
       .bounds = kPipeStricklerK,
       .group = kPenstock}};
}

std::vector<FigureLabel> turbineLabels() {
  return {{"grossHeadM", Text::GrossHeadQuestion},
          {"designFlowLps", Text::FlowQuestion},
          {"penstockDiameterMm", Text::DiameterQuestion},
          {"penstockLengthM", Text::PenstockLengthQuestion},
          {"penstockStricklerK", Text::StricklerQuestion},
          {"modelName", Text::DesignationLabel},
          {"proposedWidthCm", Text::ProposedWidthLabel},
          {"turbineFlowLps", Text::TurbineFlowLabel},
          {"minFlowLps", Text::SmallestFlowLabel},
          {"runnerLengthMm", Text::RunnerLengthLabel},
          {"netHeadM", Text::NetHeadLabel},
          {"ratedSpeedRpm", Text::RatedSpeedLabel},
          {"runawaySpeedRpm", Text::RunawaySpeedLabel},
          {"turbinePrice", Text::TurbinePriceLabel},
          {"spareRotorPrice", Text::SpareRotorPriceLabel}};
}

Refusal turbineRefusal(TurbineRefusal refusal, const TextSlots& texts) {
  return refusalOf(refusalCode(refusal), *refusalText(refusal), texts);
}

namespace {

CaseOutcome runTurbine(CaseInputs& inputs, const TextSlots& texts) {
  auto read = turbineInputsOf(inputs);
  CaseOutcome outcome;
  if (auto* error = std::get_if<CaseError>(&read)) {
    outcome.error = std::move(*error);
    return outcome;
  }
  const TurbineInputs& in = std::get<TurbineInputs>(read);
  TurbineResult r = designTurbine(in);
  if (!in.runnerWidthCm && r.proposedWidthCm != 0)
    inputs.setWhole("runnerWidthCm", r.proposedWidthCm);
  if (r.refusal != TurbineRefusal::None) {
    outcome.refusal = turbineRefusal(r.refusal, texts);
    return outcome;
  }
  outcome.results = turbineResults(r);
  return outcome;
}

}  // namespace

Calculation turbineCalculation() {
  return {
      .name = "turbine",
      .summary = "a cross-flow turbine: designation, sizing, part-load table and price",
      .inputs = turbineInputFields(),
      .resultColumns = turbineColumns(),
      .labels = turbineLabels(),
      .run = runTurbine,
  };
}

}  // namespace hydro::calc
