// The penstock study: the plant of one site with every diameter its penstock accepts, each
// diameter's wall, steel, cost, energy delivered, LCOE and NPV, and the diameters of the lowest
// LCOE and of the highest NPV.
#include <memory>

#include "calc/adapters.hpp"
#include "calc/energy_inputs.hpp"
#include "calc/plant_case_inputs.hpp"
#include "plant/penstock_study.hpp"

namespace hydro::calc {
namespace {

constexpr std::string_view kDiameter = "penstockDiameterMm";
constexpr std::string_view kSteelPrice = "steelEurPerKg";
constexpr std::string_view kPenstockCostItem = "penstock";

RecordValue optionalDiameter(const std::optional<Single>& diameterMm) {
  return diameterMm ? RecordValue::number(*diameterMm) : RecordValue::null();
}

// The first item of that name counts. A plant without one gives 0, so the row shows a cost of 0
// and not null.
double penstockCostEur(const PlantFigures& f) {
  for (const CostItem& item : f.costItems)
    if (item.item == kPenstockCostItem) return item.eur;
  return 0;
}

// The plant's inputs with the row's diameter.
PlantInputs rowInputs(const PlantInputs& plant, const PenstockStudyRow& row) {
  // Works on a copy, so the plant shared by all rows keeps its own values. The site must have a
  // penstock, as it is written to without a check.
  PlantInputs inputs = plant;
  inputs.site.penstock->diameterMm = row.penstockDiameterMm;
  return inputs;
}

// Every row starts with its diameter; then come either the refusal's code and message or the
// plant's figures. One refused diameter therefore leaves the other rows as they are.
RecordValue diameterRecord(const PenstockStudyRow& row, const PlantInputs& inputs,
                           const TextSlots& texts) {
  RecordValue record =
      RecordValue::object().set(kDiameter, RecordValue::number(row.penstockDiameterMm));
  if (const auto* refusal = std::get_if<PlantRefusal>(&row.plant)) {
    // refusePlant fills a whole outcome, so it gets a scratch one: the refusal belongs to this row
    // and must not become the study's. It takes the inputs with the row's diameter, since the
    // plant's own are not those of the row.
    CaseOutcome refused;
    refusePlant(*refusal, rowInputs(inputs, row), texts, refused);
    // The case's own faults stop the study before its rows: a row's is a part's refusal.
    return record.set("refusal", RecordValue::object()
                                     .set("code", RecordValue::text(refused.refusal->code))
                                     .set("message", RecordValue::text(refused.refusal->message)));
  }
  const PlantRecord& plant = std::get<PlantRecord>(row.plant);
  const PlantFigures& f = plant.figures;
  return record
      .set("wallThicknessTotalMm", RecordValue::number(plant.penstock->wallThicknessTotalMm))
      .set("steelKg", RecordValue::decimal(plant.penstock->steelKg))
      .set("penstockCostEur", RecordValue::decimal(penstockCostEur(f)))
      .set("deliveredEnergyKwh", RecordValue::decimal(f.deliveredEnergyKwh))
      .set("lcoeEurPerKwh", optionalDecimal(f.lcoeEurPerKwh))
      .set("npvEur", optionalDecimal(f.npvEur));
}

// The design the sheet shows: the one of the lowest LCOE, else the first the study computed.
const PenstockStudyRow* sheetRow(const PenstockStudy& study) {
  // With 300 refused, 350 and 400 computed and the lowest LCOE at 400, the first is 350 but 400 is
  // returned; with no lowest LCOE it is 350. Null means that every row was refused. The pointer is
  // into the study's rows and lasts no longer than they do.
  const PenstockStudyRow* first = nullptr;
  for (const PenstockStudyRow& row : study.rows) {
    if (!std::holds_alternative<PlantRecord>(row.plant)) continue;
    if (!first) first = &row;
    // An exact comparison, which finds the row only if the lowest diameter is the very value of
    // one of the rows.
    if (study.lowestLcoeDiameterMm && row.penstockDiameterMm == *study.lowestLcoeDiameterMm)
      return &row;
  }
  return first;
}

// Leaves early in three cases: fields that do not make a plant, inputs the study finds wrong, and
// an energy refusal. The first two are errors, the third a refusal, and none of them has results.
CaseOutcome runPenstockStudy(CaseInputs& inputs, const TextSlots& texts) {
  CaseOutcome outcome;
  auto read = plantCaseOf(inputs);
  if (auto* error = std::get_if<CaseError>(&read)) {
    outcome.error = std::move(*error);
    return outcome;
  }
  PlantCase& plantCase = std::get<PlantCase>(read);
  // Read here, after plantCaseOf, and without asking whether it is given: studyFields adds the
  // price as a required field.
  plantCase.plant.costs.steelEurPerKg = inputs.number(kSteelPrice);
  PenstockStudyOutcome studied =
      studyPenstockDiameters(plantCase.plant, *plantCase.record, plantCase.options);
  if (const auto* error = std::get_if<PlantInputError>(&studied)) {
    outcome.error = plantInputError(*error, inputs.words());
    return outcome;
  }
  if (const auto* energy = std::get_if<EnergyRefusal>(&studied)) {
    outcome.refusal = energyRefusal(*energy, texts);
    return outcome;
  }
  // Shared because the sheet's pages keep the study after this function returns.
  auto study = std::make_shared<const PenstockStudy>(std::get<PenstockStudy>(std::move(studied)));
  RecordValue rows = RecordValue::list();
  for (const PenstockStudyRow& row : study->rows)
    rows.append(diameterRecord(row, plantCase.plant, texts));
  outcome.results =
      RecordValue::object()
          .set("lowestDiameterMm", RecordValue::number(study->advice.lowestDiameterMm))
          .set("highestDiameterMm", RecordValue::whole(study->advice.highestDiameterMm))
          .set("lowestLcoeDiameterMm", optionalDiameter(study->lowestLcoeDiameterMm))
          .set("highestNpvDiameterMm", optionalDiameter(study->highestNpvDiameterMm))
          .set("diameters", std::move(rows));
  // When every diameter was refused there is no design to draw, so no sheet is added, but the
  // results still list each diameter with its refusal.
  if (const PenstockStudyRow* shown = sheetRow(*study)) {
    addPlantSheet(rowInputs(plantCase.plant, *shown), plantCase.options,
                  std::get<PlantRecord>(shown->plant), outcome);
    outcome.sheetPages.penstockStudy = study;
  }
  return outcome;
}

// The plant's fields without the diameter, which the study goes through, the pipe's length and
// roughness required, and the steel's price among the costs.
std::vector<InputField> studyFields() {
  std::vector<InputField> fields;
  for (InputField& f : plantInputFields()) {
    // With the field gone, a case that gives a diameter is turned down for an unknown key.
    if (f.key == kDiameter) continue;
    if (f.key == "penstockLengthM" || f.key == "penstockStricklerK") f.required = true;
    // Noted before the field is moved away. The steel's price then goes right behind the price per
    // metre and takes its group, so both sit in the same object of a JSON case.
    const bool perMetre = f.key == "penstockEurPerM";
    fields.push_back(std::move(f));
    if (perMetre)
      fields.push_back({.key = kSteelPrice,
                        .accepts = aboveZero,
                        .acceptedValues = "above 0",
                        .group = fields.back().group,
                        .unit = "EUR/kg"});
  }
  return fields;
}

// The first four names belong to the study as a whole, the others to one diameter. They repeat the
// keys set in runPenstockStudy and diameterRecord, so a key renamed there must be renamed here.
std::vector<std::string> studyColumns() {
  std::vector<std::string> columns;
  for (const char* c :
       {"lowestDiameterMm", "highestDiameterMm", "lowestLcoeDiameterMm", "highestNpvDiameterMm",
        "penstockDiameterMm", "wallThicknessTotalMm", "steelKg", "penstockCostEur",
        "deliveredEnergyKwh", "lcoeEurPerKwh", "npvEur"})
    columns.emplace_back(c);
  return columns;
}

}  // namespace

// The key in csvRows must be the name under which runPenstockStudy stores its list of rows.
Calculation penstockStudyCalculation() {
  return {
      .name = "penstock-study",
      .summary = "the plant of one site at every penstock diameter: LCOE, NPV, energy delivered",
      .inputs = studyFields(),
      .resultColumns = studyColumns(),
      .run = runPenstockStudy,
      .csvRows = {{.key = "diameters", .row = "diameter"}},
      .makesSheet = true,
  };
}

}  // namespace hydro::calc
