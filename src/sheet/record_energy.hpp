// A flow record given for the run's design sheets, and the performance page of a design over
// it: what the dialogue adds to each PDF report with --flow-record. The reading of a record's
// file is the one every face uses.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "energy/energy_options.hpp"
#include "energy/flow_record.hpp"
#include "platform/printer/chart.hpp"
#include "texts/language.hpp"
#include "turbine/turbine_design.hpp"

namespace hydro {

// The record of the file at `path`: a plain file of at most kFlowRecordLimitBytes, read by
// readFlowRecord under the path's name. A file that cannot be read is refused with the
// system's reason (or "not a plain file"), at line 0.
RecordReading readFlowRecordFile(const std::string& path);

struct SheetRecord {
  FlowRecord record;
  EnergyOptions options;
};

// The options of the design sheet on a command line: --flow-record=FILE,
// --residual-flow-lps=X, --downtime-percent=X, --electricity-price-eur-per-kwh=X.
struct SheetOptions {
  std::optional<std::string> flowRecordPath;
  EnergyOptions energy;
  bool energyOptionGiven = false;
};

// Takes the sheet's options out of `args` into `options`, leaving the others. An error message
// that names the option and its value, for a value that is not a decimal number, one outside
// its rule's range, or an option given twice.
std::optional<std::string> takeSheetOptions(std::vector<std::string>& args, SheetOptions& options);

// The record read from its file, or why it cannot be used (a file that cannot be read, a
// refused record, or energy options without a record).
std::optional<std::string> readSheetRecord(const SheetOptions& options,
                                           std::optional<SheetRecord>& record);

// The performance page of the design over the record.
std::vector<ChartPage> performancePages(const TurbineDesign& design, const SheetRecord& record,
                                        Language language);

}  // namespace hydro
