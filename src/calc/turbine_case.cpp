// The cross-flow turbine design: the site's head and flow, the runner width, the
// divided-runner answer and the penstock in use.
#include "calc/adapters.hpp"
#include "calc/field_faults.hpp"
#include "calc/result_fields.hpp"
#include "hydraulics/answer_bounds.hpp"
#include "turbine/reached_limit.hpp"
#include "turbine/turbine_calculation.hpp"

namespace hydro::calc {
namespace {

// Names three things that must agree: the nested record in the results, the prefix of its columns
// and the group of its input fields.
constexpr std::string_view kPenstock = "penstock";
// The order counts: turbineInputsOf reads the diameter as element 0, and its check for missing
// keys reports the first one absent in this order.
constexpr std::string_view kPenstockKeys[] = {"penstockDiameterMm", "penstockLengthM",
                                              "penstockStricklerK"};

// A strict test, so a typed diameter of 0 is refused. That keeps 0 free for turbineInputsOf to use
// when a calculation does not take a diameter.
bool aboveZero(Single value) {
  return value > 0;
}

// turbineResults and turbineColumns both walk this table, so a row added here reaches the record
// and the column list together, in the same place.
const ResultField<TurbineSizing> kSizing[] = {
    {"modelName", &TurbineSizing::modelName},
    {"proposedWidthCm", &TurbineSizing::proposedWidthCm},
    {"runnerWidthCm", &TurbineSizing::runnerWidthCm},
    {"dividedQuestionAsked", &TurbineSizing::dividedQuestionAsked},
    {"minFlowDivisor", &TurbineSizing::minFlowDivisor},
    {"turbineFlowLps", &TurbineSizing::turbineFlowLps},
    {"ratedFlowLps", &TurbineSizing::ratedFlowLps},
    {"minFlowLps", &TurbineSizing::minFlowLps},
    {"runnerSpeedRpm", &TurbineSizing::runnerSpeedRpm},
    {"ratedSpeedRpm", &TurbineSizing::ratedSpeedRpm},
    {"runawaySpeedRpm", &TurbineSizing::runawaySpeedRpm},
    {"kwPerRpm", &TurbineSizing::kwPerRpm},
    {"minShaftDiameterMm", &TurbineSizing::minShaftDiameterMm},
    {"torqueClass", &TurbineSizing::torqueClass},
    {"compartments", &TurbineSizing::compartments},
    {"runnerLengthMm", &TurbineSizing::runnerLengthMm},
    {"spans", &TurbineSizing::spans},
    {"bladeBending", &TurbineSizing::bladeBending},
    {"rotors", &TurbineSizing::rotors},
    {"spacers", &TurbineSizing::spacers},
    {"gateTorqueNm", &TurbineSizing::gateTorqueNm},
};

// The result screen's operating point, and the report's.
constexpr std::string_view kPoints[] = {"operatingPoint", "ratedPoint"};
// One table serves both points, since each is an OperatingPoint. The point's name goes in front to
// tell the columns apart, as in "ratedPoint.netHeadM".
const ResultField<OperatingPoint> kPoint[] = {
    {"grossHeadM", &OperatingPoint::grossHeadM},
    {"flowLps", &OperatingPoint::flowLps},
    {"frictionLossM", &OperatingPoint::frictionLossM},
    {"netHeadM", &OperatingPoint::netHeadM},
};

constexpr std::string_view kPartLoadRows = "partLoadRows";
// The row's own number is not in this table: turbineResults writes it as "row", and turbineColumns
// builds it into the column name.
const ResultField<PartLoadRow> kPartLoadRow[] = {
    {"flowLps", &PartLoadRow::flowLps},
    {"shaftKw", &PartLoadRow::shaftKw},
    {"electricKw", &PartLoadRow::electricKw},
    {"netHeadM", &PartLoadRow::netHeadM},
};
// The table's rows: 1 to 5 undivided, 1 to 3 and 6 to 9 divided.
constexpr int kPartLoadRowCount = 9;

const ResultField<TurbinePrice> kPrice[] = {
    {"turbinePrice", &TurbinePrice::turbinePrice},
    {"turbinePriceEur", &TurbinePrice::turbinePriceEur},
    {"rotorPrice", &TurbinePrice::rotorPrice},
    {"spareRotorPrice", &TurbinePrice::spareRotorPrice},
};

// A refusal says which limit the design reached, and what would pass: the widths this head and
// flow take where a typed width is at fault, else the largest design flow the head takes.
void addWhatWouldPass(Refusal& refusal, const TurbineOutcome& made, const TurbineInputs& in,
                      Language language) {
  // The advice needs the proposed width as well as the inputs, because a case without a typed
  // width was designed at the proposed one.
  const RefusalAdvice advice =
      adviseRefusal(made.refusal, made.reachedLimit, in, made.proposedWidthCm, language);
  // The figure is set even when there is no such flow, as null, so a refusal that passes through
  // here carries the key either way.
  refusal.figures.set(kLargestFlow, advice.largestDesignFlowLps
                                        ? RecordValue::number(*advice.largestDesignFlowLps)
                                        : RecordValue::null());
  // The line replaces the whole message, so it has to come before the sentences are appended; the
  // other way round they would be lost.
  if (advice.line) refusal.message = *advice.line;
  for (const std::string& sentence : advice.sentences) refusal.message += " " + sentence;
}

}  // namespace

// Designs the turbine and leaves any refusal, with its advice, in the outcome. The caller has to
// test the returned optional before using the design.
std::optional<TurbineDesign> designOfCase(const TurbineInputs& design, CaseInputs& inputs,
                                          const TextSlots& texts, CaseOutcome& outcome) {
  TurbineOutcome made = designTurbine(design);
  // The proposed width is written back among the inputs only when the case gave none and there is
  // a proposal (0 means none). This happens before the refusal is looked at, so a refused case
  // also shows the width that was tried.
  if (!design.runnerWidthCm && made.proposedWidthCm != 0)
    inputs.setWhole("runnerWidthCm", made.proposedWidthCm);
  outcome.refusal = refusalOf(made.refusal, texts);
  if (outcome.refusal) addWhatWouldPass(*outcome.refusal, made, design, texts.language());
  // The design is a member of a local, which a plain return would copy, so the move is explicit.
  // It comes last because the advice above still reads the rest of the outcome.
  return std::move(made.design);
}

// Builds the record in the order turbineColumns lists its names: sizing, the two points, the
// part-load rows, then the price. A change to one needs the same change in the other.
RecordValue turbineResults(const TurbineDesign& design) {
  RecordValue results = RecordValue::object();
  addResults<TurbineSizing>(results, design.turbine, kSizing);
  results.set(kPoints[0], resultRecord<OperatingPoint>(design.operatingPoint, kPoint));
  results.set(kPoints[1], resultRecord<OperatingPoint>(design.ratedPoint, kPoint));
  RecordValue rows = RecordValue::list();
  for (const PartLoadRow& row : design.partLoadRows) {
    // The table's own row number is kept, not the position in the list. In a divided design the
    // fourth entry is row 6, which belongs to the columns starting "partLoadRows.6.".
    RecordValue item = RecordValue::object().set("row", RecordValue::whole(row.number));
    addResults<PartLoadRow>(item, row, kPartLoadRow);
    rows.append(std::move(item));
  }
  results.set(kPartLoadRows, std::move(rows));
  addResults<TurbinePrice>(results, design.price, kPrice);
  return results;
}

std::vector<std::string> turbineColumns() {
  std::vector<std::string> columns = columnsOf<TurbineSizing>(kSizing);
  for (std::string_view point : kPoints)
    for (const auto& f : kPoint) columns.push_back(std::string(point) + "." + std::string(f.key));
  // Columns are made for all nine row numbers, 9 x 4 = 36 of them, because the list is fixed
  // before it is known whether a design is divided. One design fills only the rows of its own
  // kind.
  for (int row = 1; row <= kPartLoadRowCount; ++row)
    for (const auto& f : kPartLoadRow)
      columns.push_back(std::string(kPartLoadRows) + "." + std::to_string(row) + "." +
                        std::string(f.key));
  appendColumns<TurbinePrice>(columns, kPrice);
  return columns;
}

// Turns the case's fields into the design's inputs, or names the first penstock field that is
// missing. The width stays empty when not given, which is how designOfCase knows to record the
// proposed one.
std::variant<TurbineInputs, CaseError> turbineInputsOf(CaseInputs& inputs) {
  TurbineInputs in;
  in.grossHeadM = inputs.number("grossHeadM");
  in.designFlowLps = inputs.number("designFlowLps");
  if (inputs.has("runnerWidthCm")) in.runnerWidthCm = inputs.whole("runnerWidthCm");
  in.dividedRunner = inputs.yesNo("dividedRunner");
  bool anyPenstock = false;
  // The penstock is optional as a whole, but one of its keys, or a surge key alone, is enough to
  // ask for it. With only penstockLengthM given, the loop below stops at penstockDiameterMm and
  // reports that one.
  for (std::string_view key : kPenstockKeys) anyPenstock = anyPenstock || inputs.has(key);
  for (const InputField& f : surgeInputFields()) anyPenstock = anyPenstock || inputs.has(f.key);
  if (anyPenstock) {
    // A calculation that goes through the diameters does not take one: it fills each in.
    for (std::string_view key : kPenstockKeys) {
      if (inputs.takes(key) && !inputs.has(key))
        return CaseError{std::string(key),
                         fieldProblemText(key, {FieldFault::PenstockIncomplete}, inputs.words())};
    }
    // The diameter can be 0 here only for a calculation that does not take the key, since the loop
    // above has already returned for one that takes it and lacks it.
    in.penstock =
        Penstock{inputs.has(kPenstockKeys[0]) ? inputs.number(kPenstockKeys[0]) : Single{0},
                 inputs.number("penstockLengthM"), inputs.number("penstockStricklerK")};
  }
  return in;
}

// The penstock is described at the design flow and the gross head as typed, not at the designed
// turbine's operating point. The values are positional: flow, head, diameter, length, Strickler
// value.
std::optional<PenstockInputs> sitePenstockOf(const TurbineInputs& site) {
  if (!site.penstock) return std::nullopt;
  return PenstockInputs{site.designFlowLps, site.grossHeadM, site.penstock->diameterMm,
                        site.penstock->lengthM, site.penstock->stricklerK};
}

// Adds the penstock's figures to the results and also returns them for the sheet's page. Without a
// penstock the results stay untouched and nothing is returned.
std::optional<SheetPenstock> addSitePenstock(RecordValue& results, const TurbineInputs& site,
                                             const CaseInputs& inputs, const TextSlots& texts) {
  std::optional<PenstockInputs> penstock = sitePenstockOf(site);
  if (!penstock) return std::nullopt;
  // The figures start empty and are filled on the next line from the inputs and surge options
  // stored here, so all three parts describe the same pipe.
  SheetPenstock made{*penstock, surgeOptionsOf(inputs), {}};
  made.figures = describePenstock(made.inputs, made.surge);
  // The warnings go beside the penstock record, not inside it, which is why sitePenstockColumns
  // gives their columns no prefix.
  results.set(kPenstock, penstockResults(made.figures))
      .set("warnings", warningsRecord(made.figures.warnings, texts.language()));
  return made;
}

std::vector<std::string> sitePenstockColumns() {
  std::vector<std::string> columns = penstockColumns(std::string(kPenstock) + ".");
  for (std::string& c : warningColumns()) columns.push_back(std::move(c));
  return columns;
}

// The penstock fields are each marked as not required because a turbine can be designed without
// them; that they come together is checked in turbineInputsOf. The keys here must match the ones
// read there.
std::vector<InputField> turbineInputFields() {
  std::vector<InputField> fields = {
      {.key = "grossHeadM", .unit = "m"},
      {.key = "designFlowLps", .unit = "l/s"},
      {.key = "runnerWidthCm", .kind = FieldKind::WholeNumber, .required = false, .unit = "cm"},
      {.key = "dividedRunner", .kind = FieldKind::YesNo, .required = false, .defaultText = "false"},
      {.key = "penstockDiameterMm",
       .required = false,
       .accepts = aboveZero,
       .acceptedValues = "above 0",
       .group = kPenstock,
       .unit = "mm"},
      {.key = "penstockLengthM",
       .required = false,
       .bounds = kPenstockLengthM,
       .group = kPenstock,
       .unit = "m"},
      {.key = "penstockStricklerK",
       .required = false,
       .bounds = kPipeStricklerK,
       .group = kPenstock,
       .unit = "m^(1/3)/s"}};
  // The surge fields join the penstock's group, in line with turbineInputsOf, where giving one of
  // them calls for the penstock.
  for (InputField& f : surgeInputFields(kPenstock)) fields.push_back(std::move(f));
  return fields;
}

namespace {

std::vector<std::string> turbineWithPenstockColumns() {
  std::vector<std::string> columns = turbineColumns();
  for (std::string& c : sitePenstockColumns()) columns.push_back(std::move(c));
  return columns;
}

// Reads, designs, then fills the outcome, stopping early with an error for incomplete inputs or
// with a refusal and no results when there is no design.
CaseOutcome runTurbine(CaseInputs& inputs, const TextSlots& texts) {
  auto read = turbineInputsOf(inputs);
  CaseOutcome outcome;
  if (auto* error = std::get_if<CaseError>(&read)) {
    outcome.error = std::move(*error);
    return outcome;
  }
  const TurbineInputs& in = std::get<TurbineInputs>(read);
  std::optional<TurbineDesign> design = designOfCase(in, inputs, texts, outcome);
  if (!design) return outcome;
  outcome.results = turbineResults(*design);
  // This writes into the results, so they must already be set on the line before.
  outcome.sheetPages.penstock = addSitePenstock(*outcome.results, in, inputs, texts);
  // The design is moved away here, so whatever reads it has to come earlier.
  outcome.designed = DesignedTurbine{std::move(*design), std::nullopt};
  return outcome;
}

}  // namespace

// The refusal figure declared here is the one addWhatWouldPass sets.
Calculation turbineCalculation() {
  return {
      .name = "turbine",
      .summary = "a cross-flow turbine: designation, sizing, part-load table and price",
      .inputs = turbineInputFields(),
      .resultColumns = turbineWithPenstockColumns(),
      .run = runTurbine,
      .makesSheet = true,
      .refusalFigures = {kLargestFlow},
  };
}

}  // namespace hydro::calc
