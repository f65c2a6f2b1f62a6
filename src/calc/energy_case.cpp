// The annual energy of a turbine design over a river's flow record: the turbine's own results,
// the energy figures beside them, and what a chart of them needs.
#include "calc/adapters.hpp"
#include "calc/energy_inputs.hpp"
#include "energy/annual_energy.hpp"

namespace hydro::calc {
namespace {

// Runs in stages that each may end the case: reading the inputs gives an error, the design may
// fail, the energy computation may refuse. The results are put into the outcome after all three
// have passed.
CaseOutcome runEnergy(CaseInputs& inputs, const TextSlots& texts) {
  CaseOutcome outcome;
  auto read = energyCaseOf(inputs);
  if (auto* error = std::get_if<CaseError>(&read)) {
    outcome.error = std::move(*error);
    return outcome;
  }
  const EnergyCase& energyCase = std::get<EnergyCase>(read);
  const TurbineInputs& in = energyCase.site;
  const EnergyOptions& options = energyCase.options;
  std::optional<TurbineDesign> design = designOfCase(in, inputs, texts, outcome);
  // designOfCase was given the outcome to fill in, so it is returned as that call left it.
  if (!design) return outcome;
  EnergyOutcome energy = computeEnergy(EnergyTurbine(*design), *energyCase.record, options);
  if (auto* refusal = std::get_if<EnergyRefusal>(&energy)) {
    outcome.refusal = energyRefusal(*refusal, texts);
    return outcome;
  }
  // A reference into energy, as energyCase is one into read; both variants must stay alive and
  // unmoved to the end of the function.
  const EnergyResult& result = std::get<EnergyResult>(energy);
  RecordValue results = turbineResults(*design);
  // Does two things: it adds the penstock's figures to the results and returns the penstock for
  // the sheet, which is handed on below.
  std::optional<SheetPenstock> penstock = addSitePenstock(results, in, inputs, texts);
  addEnergyFigures(results, result.figures, result.record.daily,
                   options.electricityPriceEurPerKwh.has_value());
  results.set("record", recordSummary(result.record));
  addEnergyCharts(results, result.charts);
  outcome.results = std::move(results);
  // The design is moved out here, so whatever reads it, such as turbineResults above, has to come
  // earlier.
  outcome.designed = DesignedTurbine{std::move(*design), DesignEnergy{result, options}};
  outcome.sheetPages.penstock = std::move(penstock);
  return outcome;
}

std::vector<InputField> energyFields() {
  std::vector<InputField> fields = turbineInputFields();
  for (InputField& f : energyInputFields()) fields.push_back(std::move(f));
  return fields;
}

// The parts come in the order in which runEnergy adds them to the results, so that the position
// hint in CsvColumns can match one after the other. A new part needs its place in both.
std::vector<std::string> energyColumns() {
  std::vector<std::string> columns = turbineColumns();
  for (std::string& c : sitePenstockColumns()) columns.push_back(std::move(c));
  for (auto part : {energyFigureColumns(), recordSummaryColumns(), chartColumns()})
    columns.insert(columns.end(), part.begin(), part.end());
  // Plain names without a list's key before them: these are figures of single list items, which
  // get rows of their own.
  for (const char* c : {"year", "month", "energyKwh", "coverage"}) columns.emplace_back(c);
  return columns;
}

// Each key must be the name the list has in the results, as CsvColumns leaves out a list by that
// name. Since the list is not empty, the records of this calculation have a row column.
std::vector<CsvRowList> energyRows() {
  std::vector<CsvRowList> rows = yearlyAndMonthlyRows();
  rows.push_back({.key = "powerCurve", .row = "power"});
  rows.push_back({.key = "durationCurve", .row = "duration"});
  return rows;
}

}  // namespace

// The figure named in refusalFigures gets a "refusal." column; a further figure carried by a
// refusal has to be added there to appear in the CSV.
Calculation energyCalculation() {
  return {
      .name = "energy",
      .summary = "the annual energy of a turbine design over a river's flow record",
      .inputs = energyFields(),
      .resultColumns = energyColumns(),
      .run = runEnergy,
      .csvRows = energyRows(),
      .makesSheet = true,
      .refusalFigures = {kLargestFlow},
  };
}

}  // namespace hydro::calc
