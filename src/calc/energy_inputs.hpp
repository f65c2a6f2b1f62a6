// What the two energy calculations read besides the site: the flow record (a file, or the
// record's text with a name, as the browser gives it) and the energy options; and how their
// figures are written.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/calculation.hpp"
#include "energy/energy_options.hpp"
#include "energy/energy_result.hpp"
#include "energy/flow_record.hpp"
#include "turbine/turbine_calculation.hpp"

namespace hydro::calc {

// What both energy calculations read of a case: the site, the options and the record.
struct EnergyCase {
  TurbineInputs site;
  EnergyOptions options;
  std::shared_ptr<const FlowRecord> record;  // never null
};

// The case's site, options and record, or the
// error of the first that cannot be used.
std::variant<EnergyCase, CaseError> energyCaseOf(CaseInputs& inputs);

// A record given as its text with its name (as the browser gives it), or the error of the
// flowRecordText field with the reader's reason and line.
std::variant<FlowRecord, CaseError> flowRecordFromText(std::string_view text,
                                                       std::string_view name);

// The rule of a field of 0 or more.
bool notNegative(Single value);
// The rule of a field above 0.
bool aboveZero(Single value);
// A figure that may be missing: its decimal, or null.
RecordValue optionalDecimal(const std::optional<double>& value);
// The refusal of the energy figures as written: its code and its words in the texts' language.
Refusal energyRefusal(EnergyRefusal refusal, const TextSlots& texts);

// flowRecord, flowRecordName, flowRecordText and the three energy options.
std::vector<InputField> energyInputFields();

// The figures under their keys, added to `results`.
void addEnergyFigures(RecordValue& results, const EnergyFigures& figures, bool daily,
                      bool withPrice);
// What the record was: its name, format, days or points.
RecordValue recordSummary(const RecordSummary& summary);
// The duration curve, the power curve and the working range, added to `results`.
void addEnergyCharts(RecordValue& results, const EnergyCharts& charts);

// The CSV columns of the figures, of the record summary and of the chart rows, and the rows
// of the yearly and monthly figures.
std::vector<std::string> energyFigureColumns();
std::vector<std::string> recordSummaryColumns();
std::vector<std::string> chartColumns();
std::vector<CsvRowList> yearlyAndMonthlyRows();

}  // namespace hydro::calc
