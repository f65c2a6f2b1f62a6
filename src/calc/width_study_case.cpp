// The width study: the plant of one site at every runner width, each with its energy over
// the site's flow record, and the widths of the lowest price per annual kWh and of the most
// energy; with costs and finance, the plant's figures at each width and the widths of the
// lowest LCOE and of the highest NPV.
#include "calc/adapters.hpp"
#include "calc/energy_inputs.hpp"
#include "calc/plant_case_inputs.hpp"
#include "plant/plant_width_study.hpp"

namespace hydro::calc {
namespace {

// The key stays in the record with a null when the study names no such width.
RecordValue optionalWidth(const std::optional<Integer>& width) {
  return width ? RecordValue::whole(*width) : RecordValue::null();
}

// The plant's figures at a width that an investor compares.
void addPlantFigures(RecordValue& width, const PlantWidth& plant) {
  const PlantFigures& f = *plant.figures;
  width.set("installedKw", RecordValue::number(store(f.installedKw)))
      .set("deliveredEnergyKwh", RecordValue::decimal(f.deliveredEnergyKwh))
      .set("capitalCostEur", RecordValue::decimal(f.capitalCostEur))
      .set("lcoeEurPerKwh", optionalDecimal(f.lcoeEurPerKwh))
      .set("npvEur", optionalDecimal(f.npvEur))
      .set("irrPercent", optionalDecimal(f.irrPercent));
}

RecordValue widthRecord(const WidthStudyEntry& entry, const PlantWidth& plant, bool withPrice,
                        bool daily, const TextSlots& texts) {
  RecordValue width = RecordValue::object().set("widthCm", RecordValue::whole(entry.widthCm));
  if (std::optional<Refusal> refusal = refusalOf(entry.outcome.refusal, texts))
    return width.set("refusal", RecordValue::object()
                                    .set("code", RecordValue::text(refusal->code))
                                    .set("message", RecordValue::text(refusal->message)));
  const TurbineDesign& design = *entry.outcome.design;
  width.set("runnerWidthCm", RecordValue::whole(design.turbine.runnerWidthCm))
      .set("modelName", RecordValue::text(design.turbine.modelName))
      .set("ratedPowerKw", RecordValue::number(store(entry.ratedPowerKw)))
      .set("turbinePrice", RecordValue::number(design.price.turbinePrice))
      .set("turbinePriceEur", RecordValue::number(design.price.turbinePriceEur));
  // An accepted design always has its figures: the options and the record were checked first.
  if (entry.figures) addEnergyFigures(width, *entry.figures, daily, withPrice);
  if (plant.figures) addPlantFigures(width, plant);
  return width.set("lowestPricePerKwh", RecordValue::boolean(entry.lowestPricePerKwh))
      .set("mostEnergy", RecordValue::boolean(entry.mostEnergy))
      .set("lowestLcoe", RecordValue::boolean(plant.lowestLcoe))
      .set("highestNpv", RecordValue::boolean(plant.highestNpv));
}

CaseOutcome runWidthStudy(CaseInputs& inputs, const TextSlots& texts) {
  CaseOutcome outcome;
  auto read = plantCaseOf(inputs);
  if (auto* error = std::get_if<CaseError>(&read)) {
    outcome.error = std::move(*error);
    return outcome;
  }
  const PlantCase& plantCase = std::get<PlantCase>(read);
  const EnergyOptions& options = plantCase.options;
  PlantWidthStudyOutcome study = studyPlantWidths(plantCase.plant, *plantCase.record, options);
  if (auto* refusal = std::get_if<PlantRefusal>(&study)) {
    refusePlant(*refusal, plantCase.plant, texts, outcome);
    return outcome;
  }
  const PlantWidthStudy& plants = std::get<PlantWidthStudy>(study);
  const WidthStudy& result = plants.widths;
  bool withPrice = options.electricityPriceEurPerKwh.has_value();
  RecordValue widths = RecordValue::list();
  for (std::size_t i = 0; i < result.widths.size(); ++i)
    widths.append(
        widthRecord(result.widths[i], plants.plants[i], withPrice, result.record.daily, texts));
  outcome.results =
      RecordValue::object()
          .set("lowestPricePerKwhWidthCm", optionalWidth(result.lowestPricePerKwhWidthCm))
          .set("mostEnergyWidthCm", optionalWidth(result.mostEnergyWidthCm))
          .set("lowestLcoeWidthCm", optionalWidth(plants.lowestLcoeWidthCm))
          .set("highestNpvWidthCm", optionalWidth(plants.highestNpvWidthCm))
          .set("record", recordSummary(result.record))
          .set("widths", std::move(widths));
  return outcome;
}

// The plant's fields: the turbine's without the width, which the study goes through, and
// without the surge's, which no width changes; the energy options with the electricity price
// among them, as the energy calculation takes it.
std::vector<InputField> studyFields() {
  std::vector<InputField> fields;
  std::vector<InputField> surge = surgeInputFields();
  auto studied = [&](const InputField& f) {
    if (f.key == "runnerWidthCm") return false;
    for (const InputField& s : surge)
      if (s.key == f.key) return false;
    return true;
  };
  for (InputField& f : turbineInputFields())
    if (studied(f)) fields.push_back(std::move(f));
  for (auto part : {energyInputFields(), plantPartFields(), plantFinanceFields()})
    for (InputField& f : part) fields.push_back(std::move(f));
  return fields;
}

std::vector<std::string> studyColumns() {
  std::vector<std::string> columns = {"lowestPricePerKwhWidthCm", "mostEnergyWidthCm",
                                      "lowestLcoeWidthCm", "highestNpvWidthCm"};
  for (const std::string& c : recordSummaryColumns()) columns.push_back(c);
  for (const char* c :
       {"widthCm", "runnerWidthCm", "modelName", "ratedPowerKw", "turbinePrice", "turbinePriceEur"})
    columns.emplace_back(c);
  for (const std::string& c : energyFigureColumns()) columns.push_back(c);
  for (const char* c : {"installedKw", "deliveredEnergyKwh", "capitalCostEur", "lcoeEurPerKwh",
                        "npvEur", "irrPercent", "lowestPricePerKwh", "mostEnergy", "lowestLcoe",
                        "highestNpv", "year", "month", "energyKwh", "coverage"})
    columns.emplace_back(c);
  return columns;
}

std::vector<CsvRowList> studyRows() {
  // The key has to match the one under which runWidthStudy sets its list, and the carried column a
  // key that widthRecord sets. The yearly and monthly lists follow the widths.
  std::vector<CsvRowList> rows = {{.key = "widths", .row = "width", .carriedColumn = "widthCm"}};
  for (const CsvRowList& r : yearlyAndMonthlyRows()) rows.push_back(r);
  return rows;
}

}  // namespace

Calculation widthStudyCalculation() {
  return {
      .name = "width-study",
      .summary = "the plant of one site at every runner width: its design, energy and costs",
      .inputs = studyFields(),
      .resultColumns = studyColumns(),
      .run = runWidthStudy,
      .csvRows = studyRows(),
  };
}

}  // namespace hydro::calc
