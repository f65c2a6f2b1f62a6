// The readers of each record format. Each takes the whole text of a file and the name it goes
// by, and returns the record or the refusal that says why and on which line.
#pragma once

#include <string_view>

#include "energy/flow_record.hpp"

namespace hydro {

// A comma-separated file (RFC 4180 quoting) with a header: `date` (YYYY-MM-DD) and one of
// `flowLps`, `flowM3s` for a daily series (an empty flow is a missing day), or
// `exceedancePercent` (0 to 100) and one of `flowLps`, `flowM3s` for a flow-duration table.
// The header's names are also taken in their common spellings where they say one thing:
// any case, `flow_lps`, `Flow (m3/s)`, `discharge [cfs]`, `exceedance`.
RecordReading readCsvRecord(std::string_view text, std::string_view name);

// A USGS daily-values file (RDB): tab-separated, "#" comment lines, a header row, a row of
// column types; the date in `datetime` and the mean daily discharge (parameter 00060,
// statistic 00003) in ft3/s. An empty value, or a value code (letters or asterisks only, such
// as Ice, Eqp or ***), is a missing day.
RecordReading readUsgsRdb(std::string_view text, std::string_view name);

// A GRDC day file: semicolon-separated, a "#" header block, then the row
// "YYYY-MM-DD;hh:mm;Value" and rows of date, time and flow in m3/s; -999 is a missing day.
RecordReading readGrdcDay(std::string_view text, std::string_view name);

}  // namespace hydro
