// The text of a flow-record file: its numbered lines, the fields of a line, and the numbers
// in them. Shared by the readers of every record format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hydro {

// The lines of a text, numbered from 1, without their line ends (LF or CR LF) and without a
// UTF-8 byte-order mark at the start.
class RecordLines {
 public:
  explicit RecordLines(std::string_view text);

  // The next line, or false at the end.
  bool next(std::string_view& line);
  // The number of the line `next` gave last.
  int lineNumber() const { return lineNumber_; }

 private:
  std::string_view rest_;
  bool done_ = false;
  int lineNumber_ = 0;
};

// The fields of a line between separators, without the blanks (spaces, and tabs unless the tab
// separates) around them. A field in double quotes is quoted as in RFC 4180: it may hold the
// separator, and a doubled quote in it is one quote ("1,5" is 1,5; "10""0" is 10"0).
class LineFields {
 public:
  // Splits the line; false, with the reason, for a quote that is not closed or a text after
  // a closing quote.
  bool split(std::string_view line, char separator, std::string& reason);
  const std::vector<std::string_view>& fields() const { return fields_; }

 private:
  std::vector<std::string_view> fields_;
  std::string unquoted_;  // the quoted fields with their doubled quotes made single
};

// The text without blanks at either end.
std::string_view trimmed(std::string_view text);

// A decimal number written [sign] digits [. digits] [e|E [sign] digits] (readDecimalText);
// empty for any other text, and for a number beyond the range of a double.
std::optional<double> readDecimal(std::string_view text);

// The text as a message quotes it: in double quotes, at most 40 characters, each byte outside
// printable ASCII shown as "?". Only a piece of a line that is read as part of a record is ever
// quoted, never a whole line.
std::string quoted(std::string_view text);

}  // namespace hydro
