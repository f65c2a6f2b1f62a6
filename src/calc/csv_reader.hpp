// Comma-separated values as RFC 4180 writes them: cells in double quotes may hold commas, line
// ends and doubled quotes; lines end in CR LF, LF or a CR alone. Records are read one at a time,
// each handed over as soon as its line end is read (never waiting for a byte after it).
#pragma once

#include <string>
#include <vector>

#include "calc/byte_source.hpp"
#include "platform/files/input_limits.hpp"

namespace hydro::calc {

// The longest record read; a longer one is skipped to its line end and reported. A line end
// that does not come within as many bytes again ends the input there (endless input such as
// /dev/zero is not read for ever).
inline constexpr std::size_t kLongestRecordBytes = kCalcInputRecordLimitBytes;

// Why a record could not be read; the words are the case source's, in the run's language.
enum class CsvFault { None, QuoteNotClosed, TextAfterQuote, TooLong };

struct CsvRecord {
  std::vector<std::string> cells;
  long firstLine = 0;
  CsvFault fault = CsvFault::None;
  bool inputEndsHere = false;  // the faulty record's line had no end within reach
};

class CsvReader {
 public:
  explicit CsvReader(ByteSource& source) : source_(source) {}

  // The next record; wholly empty lines are skipped. False at the end of the input.
  bool next(CsvRecord& record);

 private:
  enum class CellEnd { Comma, Record, Fault };

  CellEnd readQuotedCell(std::string& cell, std::size_t& bytes, CsvFault& fault);
  CellEnd readPlainCell(std::string& cell, std::size_t& bytes, CsvFault& fault);
  // Reads to the end of the current line, counting it; no further than kLongestRecordBytes.
  void skipLine();
  // Takes the line end (LF, CR or CR LF) at the reader's position, counting it.
  void takeLineEnd(int first);
  // The source's bytes, with the LF of a CR LF whose CR ended a record left out.
  int get();
  int peek();

  ByteSource& source_;
  long line_ = 1;
  bool endless_ = false;  // a skipped line had no end within reach
  // A CR ended the last line: an LF right after it belongs to that line end. It is looked for
  // only when the next byte is wanted, so that a record from a pipe is not held back.
  bool afterCr_ = false;
};

}  // namespace hydro::calc
