/*
 * Splits a byte stream into CSV records with one byte of lookahead. next() skips empty lines, then
 * picks the quoted or the plain cell reader by the cell's first byte; each tells whether a comma,
 * the record's end or a fault stopped it. After a fault in mid-line the rest of the line is
 * skipped, so the following call starts on a fresh line. The line count, the pending CR and the
 * endless mark carry over between calls.
 */
#include "calc/csv_reader.hpp"

namespace hydro::calc {
namespace {

constexpr int kEnd = ByteSource::kEnd;

}  // namespace

int CsvReader::peek() {
  if (afterCr_) {
    // Cleared before looking, so that one LF at most is swallowed: CR LF LF is a line end and then
    // an empty line.
    afterCr_ = false;
    if (source_.peek() == '\n') source_.get();
  }
  return source_.peek();
}

int CsvReader::get() {
  // Called for its effect: it drops the LF still owed to an earlier CR.
  peek();
  return source_.get();
}

void CsvReader::takeLineEnd(int first) {
  ++line_;
  afterCr_ = first == '\r';
}

void CsvReader::skipLine() {
  for (std::size_t skipped = 0; skipped < kLongestRecordBytes; ++skipped) {
    int c = get();
    if (c == kEnd) return;
    if (c == '\n' || c == '\r') {
      takeLineEnd(c);
      return;
    }
  }
  // From here on next() returns false; reaching the end of the input above does not set this.
  endless_ = true;
}

CsvReader::CellEnd CsvReader::readQuotedCell(std::string& cell, std::size_t& bytes,
                                             CsvFault& fault) {
  get();  // the opening quote
  for (;;) {
    int c = get();
    if (c == kEnd) {
      fault = CsvFault::QuoteNotClosed;
      return CellEnd::Fault;
    }
    // The count runs over all the cells of the record, not this one alone.
    if (++bytes > kLongestRecordBytes) {
      fault = CsvFault::TooLong;
      skipLine();
      return CellEnd::Fault;
    }
    if (c == '"') {
      // A quote closes the cell unless another follows, so the next byte must be seen before
      // deciding; it is left unread for skipLine in the fault case.
      int after = peek();
      if (after == '"') {
        get();
        cell += '"';
        continue;
      }
      if (after == ',') {
        get();
        return CellEnd::Comma;
      }
      if (after == kEnd) return CellEnd::Record;
      if (after == '\n' || after == '\r') {
        takeLineEnd(get());
        return CellEnd::Record;
      }
      fault = CsvFault::TextAfterQuote;
      skipLine();
      return CellEnd::Fault;
    }
    cell += static_cast<char>(c);
    // A line end inside the quotes is the cell's own, and a line of the file all the same.
    if (c == '\r' && peek() == '\n') cell += static_cast<char>(get());
    // A CR LF counts as one line, as c still holds the CR.
    if (c == '\n' || c == '\r') ++line_;
  }
}

CsvReader::CellEnd CsvReader::readPlainCell(std::string& cell, std::size_t& bytes,
                                            CsvFault& fault) {
  for (;;) {
    int c = get();
    // A last line without a line end is a whole record. A comma before the end gives one more,
    // empty cell: "a," has two.
    if (c == kEnd) return CellEnd::Record;
    if (c == ',') return CellEnd::Comma;
    if (c == '\n' || c == '\r') {
      takeLineEnd(c);
      return CellEnd::Record;
    }
    cell += static_cast<char>(c);
    if (++bytes > kLongestRecordBytes) {
      fault = CsvFault::TooLong;
      skipLine();
      return CellEnd::Fault;
    }
  }
}

bool CsvReader::next(CsvRecord& record) {
  record.cells.clear();
  record.fault = CsvFault::None;
  record.inputEndsHere = false;
  if (endless_) return false;
  // Empty lines hold no record.
  for (int c = peek(); c == '\n' || c == '\r'; c = peek()) takeLineEnd(get());
  if (peek() == kEnd) return false;
  record.firstLine = line_;
  std::size_t bytes = 0;
  for (;;) {
    std::string& cell = record.cells.emplace_back();
    CellEnd end = peek() == '"' ? readQuotedCell(cell, bytes, record.fault)
                                : readPlainCell(cell, bytes, record.fault);
    if (end == CellEnd::Comma) continue;
    // The faulty record is still handed over; the call after it returns false.
    record.inputEndsHere = endless_;
    return true;
  }
}

}  // namespace hydro::calc
