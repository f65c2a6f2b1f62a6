// The width study: the design of one site at every runner width, each with its energy over
// the site's flow record, and the widths of the lowest price per annual kWh and of the most
// energy.
#include "calc/adapters.hpp"
#include "calc/energy_inputs.hpp"
#include "energy/width_study.hpp"

namespace hydro::calc {
namespace {

RecordValue optionalWidth(const std::optional<Integer>& width) {
  return width ? RecordValue::whole(*width) : RecordValue::null();
}

RecordValue widthRecord(const WidthStudyEntry& entry, bool withPrice, bool daily,
                        const TextSlots& texts) {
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
  return width.set("lowestPricePerKwh", RecordValue::boolean(entry.lowestPricePerKwh))
      .set("mostEnergy", RecordValue::boolean(entry.mostEnergy));
}

CaseOutcome runWidthStudy(CaseInputs& inputs, const TextSlots& texts) {
  CaseOutcome outcome;
  auto read = energyCaseOf(inputs);
  if (auto* error = std::get_if<CaseError>(&read)) {
    outcome.error = std::move(*error);
    return outcome;
  }
  const EnergyCase& energyCase = std::get<EnergyCase>(read);
  const EnergyOptions& options = energyCase.options;
  WidthStudyOutcome study = studyWidths(energyCase.site, energyCase.record, options);
  if (auto* refusal = std::get_if<EnergyRefusal>(&study)) {
    outcome.refusal = energyRefusal(*refusal, texts);
    return outcome;
  }
  const WidthStudy& result = std::get<WidthStudy>(study);
  bool withPrice = options.electricityPriceEurPerKwh.has_value();
  RecordValue widths = RecordValue::list();
  for (const WidthStudyEntry& entry : result.widths)
    widths.append(widthRecord(entry, withPrice, result.record.daily, texts));
  outcome.results =
      RecordValue::object()
          .set("lowestPricePerKwhWidthCm", optionalWidth(result.lowestPricePerKwhWidthCm))
          .set("mostEnergyWidthCm", optionalWidth(result.mostEnergyWidthCm))
          .set("record", recordSummary(result.record))
          .set("widths", std::move(widths));
  return outcome;
}

// The site's fields: the turbine's without the width, which the study goes through.
std::vector<InputField> studyFields() {
  std::vector<InputField> fields;
  for (InputField& f : turbineInputFields())
    if (f.key != "runnerWidthCm") fields.push_back(std::move(f));
  for (InputField& f : energyInputFields()) fields.push_back(std::move(f));
  return fields;
}

std::vector<std::string> studyColumns() {
  std::vector<std::string> columns = {"lowestPricePerKwhWidthCm", "mostEnergyWidthCm"};
  for (const std::string& c : recordSummaryColumns()) columns.push_back(c);
  for (const char* c :
       {"widthCm", "runnerWidthCm", "modelName", "ratedPowerKw", "turbinePrice", "turbinePriceEur"})
    columns.emplace_back(c);
  for (const std::string& c : energyFigureColumns()) columns.push_back(c);
  for (const char* c :
       {"lowestPricePerKwh", "mostEnergy", "year", "month", "energyKwh", "coverage"})
    columns.emplace_back(c);
  return columns;
}

std::vector<CsvRowList> studyRows() {
  std::vector<CsvRowList> rows = {{.key = "widths", .row = "width", .carriedColumn = "widthCm"}};
  for (const CsvRowList& r : yearlyAndMonthlyRows()) rows.push_back(r);
  return rows;
}

}  // namespace

Calculation widthStudyCalculation() {
  return {
      .name = "width-study",
      .summary = "the design and annual energy of one site at every runner width",
      .inputs = studyFields(),
      .resultColumns = studyColumns(),
      .run = runWidthStudy,
      .csvRows = studyRows(),
  };
}

}  // namespace hydro::calc
