// What the two energy calculations read besides the site: the flow record (a file, or the
// record's text with a name, as the browser gives it) and the energy options; and how their
// figures are written.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "calc/calculation.hpp"
#include "energy/energy_options.hpp"
#include "energy/energy_result.hpp"
#include "energy/flow_record.hpp"

namespace hydro::calc {

// flowRecord, flowRecordName, flowRecordText and the three energy options.
std::vector<InputField> energyInputFields();

// The record of the case, read from its file or its text; an error naming the field, with the
// file's own reason and line, when it cannot be used.
std::variant<FlowRecord, CaseError> flowRecordOf(const CaseInputs& inputs);

// The options of the case, with their defaults filled in (no residual flow, no downtime).
EnergyOptions energyOptionsOf(CaseInputs& inputs);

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
