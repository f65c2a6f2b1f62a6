/*
 * Picks the reader for a flow record from its content; the file name plays no part and only labels
 * the result. The first line that is neither blank nor a comment decides, and the chosen reader
 * then gets the whole text again from the start.
 */
#include "energy/flow_record_reader.hpp"

#include "energy/detail/record_readers.hpp"
#include "energy/detail/record_text.hpp"

namespace hydro {
namespace {

constexpr std::string_view kGrdcColumnRow = "YYYY-MM-DD;";

// The first line that is neither blank nor a comment; empty when there is none.
std::string_view firstDataLine(std::string_view text, bool& sawComment) {
  RecordLines lines(text);
  std::string_view line;
  sawComment = false;
  while (lines.next(line)) {
    // Only a "#" in the very first column marks a comment; after a space it counts as data.
    if (!line.empty() && line.front() == '#') {
      sawComment = true;
      continue;
    }
    if (!trimmed(line).empty()) return line;
  }
  return {};
}

}  // namespace

const char* formatName(RecordFormat format) {
  switch (format) {
    case RecordFormat::DailyCsv:
      return "daily-csv";
    case RecordFormat::DurationCsv:
      return "duration-csv";
    case RecordFormat::UsgsRdb:
      return "usgs-rdb";
    case RecordFormat::GrdcDay:
      return "grdc-day";
  }
  return "";
}

std::string RecordRefusal::message() const {
  if (line == 0) return name + ": " + reason;
  return name + ", line " + std::to_string(line) + ": " + reason;
}

RecordReading readFlowRecord(std::string_view text, std::string_view name) {
  bool sawComment = false;
  std::string_view first = firstDataLine(text, sawComment);
  if (first.empty() && !sawComment) return RecordRefusal{std::string(name), 0, "the file is empty"};
  // Tested before the tab, so a line with this start goes to the GRDC reader whatever follows.
  if (first.substr(0, kGrdcColumnRow.size()) == kGrdcColumnRow) return readGrdcDay(text, name);
  // A file of comments alone also goes to the USGS reader.
  if (first.find('\t') != std::string_view::npos || (sawComment && first.empty()))
    return readUsgsRdb(text, name);
  return readCsvRecord(text, name);
}

}  // namespace hydro
