// The whole plant: the turbine's site, the flow record and the energy options, and each
// optional, the channel, the line, the costs and the finance; each part's own record beside the
// figures of the whole.
#include <array>

#include "calc/adapters.hpp"
#include "calc/energy_inputs.hpp"
#include "calc/field_faults.hpp"
#include "calc/plant_case_inputs.hpp"
#include "calc/shortest_number.hpp"
#include "energy/annual_energy.hpp"
#include "plant/plant_calculation.hpp"

namespace hydro::calc {
namespace {

// The figures of the whole, its warnings followed by those of its penstock.
RecordValue plantFigures(const PlantFigures& f, const std::optional<PenstockResult>& penstock,
                         Language language) {
  // A short name for the static factory, used for the figures written in double precision.
  auto decimal = RecordValue::decimal;
  RecordValue items = RecordValue::list();
  for (const CostItem& c : f.costItems)
    items.append(RecordValue::object()
                     .set("item", RecordValue::text(std::string(c.item)))
                     .set("eur", decimal(c.eur)));
  RecordValue missing = RecordValue::list();
  for (std::string_view field : f.missing) missing.append(RecordValue::text(std::string(field)));
  RecordValue warnings = RecordValue::list();
  for (const PlantWarning& w : f.warnings)
    warnings.append(warningRecord(warningCode(w.code), warningText(w.code, language)));
  if (penstock) {
    // Kept in a named record because items() returns a reference into it; looping over a
    // temporary's items could leave that reference dangling.
    const RecordValue own = warningsRecord(penstock->warnings, language);
    for (const RecordValue& w : own.items()) warnings.append(w);
  }
  RecordValue cash = RecordValue::list();
  // The index is the year: the entry at index 0 is written as year 0, the next as year 1, so the
  // source must stay in year order.
  for (std::size_t year = 0; year < f.cumulativeDiscountedCashEur.size(); ++year)
    cash.append(RecordValue::object()
                    .set("year", RecordValue::whole(static_cast<long long>(year)))
                    .set("eur", decimal(f.cumulativeDiscountedCashEur[year])));
  // Heads and power go out as singles through store(), the other figures as decimals. set() on a
  // temporary returns an rvalue, so the chain moves the record along; the four lists moved into it
  // must not be read afterwards.
  return RecordValue::object()
      .set("forebayHeadM", RecordValue::number(store(f.forebayHeadM)))
      .set("installedKw", RecordValue::number(store(f.installedKw)))
      .set("generatedEnergyKwh", decimal(f.generatedEnergyKwh))
      .set("lineLossesKwh", decimal(f.lineLossesKwh))
      .set("deliveredEnergyKwh", decimal(f.deliveredEnergyKwh))
      .set("p90DeliveredEnergyKwh", optionalDecimal(f.p90DeliveredEnergyKwh))
      .set("lineLossesAtInstalledKw", decimal(f.lineLossesAtInstalledKw))
      .set("capitalCostEur", decimal(f.capitalCostEur))
      .set("costItems", std::move(items))
      .set("annualOmEur", decimal(f.annualOmEur))
      .set("lcoeEurPerKwh", optionalDecimal(f.lcoeEurPerKwh))
      .set("npvEur", optionalDecimal(f.npvEur))
      .set("irrPercent", optionalDecimal(f.irrPercent))
      .set("simplePaybackYears", optionalDecimal(f.simplePaybackYears))
      .set("discountedPaybackYears", optionalDecimal(f.discountedPaybackYears))
      .set("missing", std::move(missing))
      .set("warnings", std::move(warnings))
      .set("cumulativeDiscountedCashEur", std::move(cash));
}

// The figures go straight into the object, the flow record's summary sits one level down under
// "record", and the charts are added last.
RecordValue energyRecord(const EnergyResult& energy, bool withPrice) {
  RecordValue record = RecordValue::object();
  addEnergyFigures(record, energy.figures, energy.record.daily, withPrice);
  record.set("record", recordSummary(energy.record));
  addEnergyCharts(record, energy.charts);
  return record;
}

}  // namespace

// The variant is tried one alternative at a time, and the refusing part's own result is turned
// into its refusal text. The optional parts are dereferenced unchecked, so a refusal by the
// channel, penstock or line must come with that part present in the inputs.
void refusePlant(const PlantRefusal& refusal, const PlantInputs& in, const TextSlots& texts,
                 CaseOutcome& outcome) {
  if (const auto* channel = std::get_if<ChannelResult>(&refusal))
    outcome.refusal =
        channelRefusal(channelInputsOf(*in.channel, in.site.designFlowLps), *channel, texts);
  else if (const auto* penstock = std::get_if<PlantPenstockRefusal>(&refusal))
    outcome.refusal = penstockRefusal(in.site.penstock->diameterMm, penstock->forebayHeadM,
                                      penstock->penstock, texts);
  else if (const auto* turbine = std::get_if<TurbineOutcome>(&refusal))
    outcome.refusal = refusalOf(turbine->refusal, texts);
  else if (const auto* line = std::get_if<LineResult>(&refusal))
    outcome.refusal = lineRefusal(lineInputsOf(*in.line, 0), *line, texts.language());
  else if (const auto* energy = std::get_if<EnergyRefusal>(&refusal))
    outcome.refusal = energyRefusal(*energy, texts);
  else {
    // What is left is an input error, so it goes to outcome.error and not to outcome.refusal.
    // std::get throws if the variant holds anything else: a new alternative of PlantRefusal needs
    // its own branch above.
    outcome.error =
        plantInputError(std::get<PlantInputError>(refusal), FigureWords(texts, texts.language()));
  }
}

// The field's key is returned beside the message, so that the error can be tied to its input; the
// message is built from the refused value and what would be accepted.
CaseError plantInputError(const PlantInputError& error, const FigureWords& words) {
  return CaseError{error.field,
                   fieldProblemText(error.field,
                                    {FieldFault::NotAccepted, shortestDecimalText(error.value),
                                     acceptedInWords(error.accepted, words.language())},
                                    words)};
}

void addPlantSheet(const PlantInputs& inputs, const EnergyOptions& options,
                   const PlantRecord& plant, CaseOutcome& outcome) {
  // The sheet's turbine is the one designed for the forebay's head.
  outcome.designed = DesignedTurbine{plant.turbine, DesignEnergy{plant.energy, options}};
  // The plant's page keeps the site's gross head as given, while the penstock's page below takes
  // the forebay's head.
  outcome.sheetPages.plant = SheetPlant{plant, double(inputs.site.grossHeadM),
                                        options.electricityPriceEurPerKwh, inputs.finance};
  if (plant.penstock) {
    // A copy, so that the head can be replaced without touching the caller's inputs. With a gross
    // head of 50 m and a forebay head of 49.2 m, the penstock page is built for 49.2 m.
    TurbineInputs forebaySite = inputs.site;
    forebaySite.grossHeadM = store(plant.figures.forebayHeadM);
    // The site's penstock is dereferenced unchecked: this relies on a penstock result existing
    // only for a site that has a penstock.
    outcome.sheetPages.penstock =
        SheetPenstock{*sitePenstockOf(forebaySite), inputs.penstockSurge, *plant.penstock};
  }
}

namespace {

// Reads the case, computes it and returns with an error, a refusal or results. Values the
// calculation proposes are written back to the inputs, which is why they are not const.
CaseOutcome runPlant(CaseInputs& inputs, const TextSlots& texts) {
  CaseOutcome outcome;
  auto read = plantCaseOf(inputs);
  if (auto* error = std::get_if<CaseError>(&read)) {
    outcome.error = std::move(*error);
    return outcome;
  }
  // Refers into read, which lives to the end of the function. The case was read before anything is
  // written back below, so the tests on its runnerWidthCm still see whether a width was given.
  const PlantCase& plantCase = std::get<PlantCase>(read);
  PlantOutcome computed = computePlant(plantCase.plant, *plantCase.record, plantCase.options);
  if (const auto* refusal = std::get_if<PlantRefusal>(&computed)) {
    // A refused turbine can still carry a proposed width. It is written back only when no width
    // was given and the proposal is not 0: a proposal of 40 becomes runnerWidthCm 40, while a
    // given 35 stays.
    if (const auto* turbine = std::get_if<TurbineOutcome>(refusal);
        turbine && !plantCase.plant.site.runnerWidthCm && turbine->proposedWidthCm != 0)
      inputs.setWhole("runnerWidthCm", turbine->proposedWidthCm);
    refusePlant(*refusal, plantCase.plant, texts, outcome);
    return outcome;
  }
  const PlantRecord& plant = std::get<PlantRecord>(computed);
  // The same rule for a computed plant, whose proposal sits one level deeper, in the designed
  // turbine's own outcome.
  if (!plantCase.plant.site.runnerWidthCm && plant.turbine.turbine.proposedWidthCm != 0)
    inputs.setWhole("runnerWidthCm", plant.turbine.turbine.proposedWidthCm);
  RecordValue results = plantFigures(plant.figures, plant.penstock, texts.language());
  if (plant.channel) results.set("channel", channelResults(*plant.channel));
  if (plant.penstock) results.set("penstock", penstockResults(*plant.penstock));
  results.set("turbine", turbineResults(plant.turbine));
  // The section the line was computed with is filled in only when none was given, so a given one
  // is left as it was.
  if (plant.line && !inputs.has("conductorSectionMm2"))
    inputs.setNumber("conductorSectionMm2", plant.line->conductorSectionMm2);
  // The line's load is the plant's installed power, known only once the plant is computed; the
  // refusal path passes 0 in its place.
  if (plant.line)
    results.set("line", lineResults(lineInputsOf(*plantCase.plant.line, plant.figures.installedKw),
                                    *plant.line));
  results.set("energy",
              energyRecord(plant.energy, plantCase.options.electricityPriceEurPerKwh.has_value()));
  // The results are moved out here and not read again; the sheet is built from the plant itself.
  outcome.results = std::move(results);
  addPlantSheet(plantCase.plant, plantCase.options, plant, outcome);
  return outcome;
}

// Turns a part's own keys into paths into the nested results: prefix "line" and key "a" give
// "line.a".
std::vector<std::string> prefixed(std::string_view prefix, const std::vector<std::string>& keys) {
  std::vector<std::string> columns;
  for (const std::string& key : keys) columns.push_back(std::string(prefix) + "." + key);
  return columns;
}

// These names must match the keys that plantFigures sets and the objects that runPlant adds. The
// lists have no column of their own here; plantRows describes them as rows.
std::vector<std::string> plantColumns() {
  std::vector<std::string> columns = {"forebayHeadM",
                                      "installedKw",
                                      "generatedEnergyKwh",
                                      "lineLossesKwh",
                                      "deliveredEnergyKwh",
                                      "p90DeliveredEnergyKwh",
                                      "lineLossesAtInstalledKw",
                                      "capitalCostEur",
                                      "annualOmEur",
                                      "lcoeEurPerKwh",
                                      "npvEur",
                                      "irrPercent",
                                      "simplePaybackYears",
                                      "discountedPaybackYears"};
  std::vector<std::string> energy = energyFigureColumns();
  for (const std::string& c : recordSummaryColumns()) energy.push_back(c);
  // These two lie in an object inside the energy's, so with the prefix added below they become
  // "energy.workingRange." and the name.
  for (const char* c : {"workingRange.standStillRiverFlowLps", "workingRange.fullLoadRiverFlowLps"})
    energy.emplace_back(c);
  // The columns of every part are listed, even of those a plant may lack, because the set is built
  // without looking at a case.
  for (const auto& part :
       {prefixed("channel", channelColumns()), prefixed("penstock", penstockColumns()),
        prefixed("turbine", turbineColumns()), prefixed("line", lineColumns()),
        prefixed("energy", energy)})
    columns.insert(columns.end(), part.begin(), part.end());
  // Columns for the rows of the lists, without a prefix. "eur" serves both the cost items and the
  // yearly cash but is listed once.
  for (const char* c : {"item", "eur", "place", "input", "code", "text", "year"})
    columns.emplace_back(c);
  return columns;
}

// The missing fields are bare texts, so that list names its columns itself; cost items and cash
// are objects whose keys already are column names.
std::vector<CsvRowList> plantRows() {
  return {{.key = "costItems", .row = "cost"},
          {.key = "missing", .row = "missing", .placeColumn = "place", .valueColumn = "input"},
          {.key = "warnings", .row = "warning"},
          {.key = "cumulativeDiscountedCashEur", .row = "cash"}};
}

}  // namespace

// runPlant is local to this file, so callers reach it only through the run member set here.
Calculation plantCalculation() {
  return {
      .name = "plant",
      .summary = "the whole plant: energy delivered, capital cost and the investor's figures",
      .inputs = plantInputFields(),
      .resultColumns = plantColumns(),
      .run = runPlant,
      .csvRows = plantRows(),
      .makesSheet = true,
  };
}

}  // namespace hydro::calc
