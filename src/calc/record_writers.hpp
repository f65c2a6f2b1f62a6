// The three ways the command writes its records: JSON Lines, CSV (one column per input and
// result, the part-load rows in fixed columns) and labelled text for a person.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "calc/calculation.hpp"
#include "calc/case_runner.hpp"
#include "calc/record_value.hpp"
#include "texts/language.hpp"
#include "texts/text_slots.hpp"

namespace hydro::calc {

enum class OutputFormat { Json, Csv, Text };

class RecordWriter {
 public:
  virtual ~RecordWriter() = default;
  // What comes before the first record (the CSV header line).
  virtual std::string header() const { return {}; }
  // One record with its line end.
  virtual std::string format(const CaseRecord& record) const = 0;
};

// `texts` must outlive the writer; they and the language give the text format's labels. The
// kept names are the batch's columns carried through (CSV columns after the case's own).
std::unique_ptr<RecordWriter> recordWriter(OutputFormat format, const Calculation& calculation,
                                           const TextSlots& texts, Language language,
                                           const KeptNames& kept = {});

// A scalar value as a CSV cell or a text line shows it.
std::string scalarText(const RecordValue& value);

// A text of the input (a record's name, a message quoting a value) as a line for a person shows
// it: control characters (C0, DEL and C1) and the backslash escaped as \n, \r, \t, \\ and
// \u00XX, so that no text can end a line, start a forged one or drive the terminal.
std::string escapedForText(std::string_view text);

// A CSV cell, in double quotes (its quotes doubled) when it holds a comma, a quote or a line
// end.
void appendCsvCell(std::string& out, std::string_view cell);

}  // namespace hydro::calc
