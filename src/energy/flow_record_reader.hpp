// Reads a flow record of any of its formats from the text of its file.
#pragma once

#include <string_view>

#include "energy/flow_record.hpp"

namespace hydro {

// The format is told by the first line that is not a "#" comment: a GRDC day file's
// "YYYY-MM-DD;..." column row, a USGS file's tab-separated header, or else the header of a
// comma-separated record. `name` names the record in the result and in a refusal.
RecordReading readFlowRecord(std::string_view text, std::string_view name);

}  // namespace hydro
