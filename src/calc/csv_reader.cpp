/*
 * Splits a byte stream into records, looking one byte ahead. For each record, next calls a quoted
 * or plain cell reader until a cell ends in something other than a comma. The cell readers share
 * one byte count, so the length limit holds for the record and not for each cell. When a record
 * breaks a rule, the rest of the line is skipped so that the next call can start on a fresh one;
 * if no line end comes within reach, endless_ stops all further reading.
 */
#include "calc/csv_reader.hpp"

namespace hydro::calc {
namespace {

constexpr int kEnd = ByteSource::kEnd;

const char* const kTooLong = "the record is longer than 1 MiB";

}  // namespace

bool CsvReader::takeLineEnd() {
  int c = source_.peek();
  // A CR is taken even when no LF follows and the answer is false; readPlainCell then adds it to
  // the cell itself.
  if (c == '\r') {
    source_.get();
    if (source_.peek() != '\n') return false;
  }
  if (source_.peek() != '\n') return false;
  source_.get();
  ++line_;
  return true;
}

void CsvReader::skipLine() {
  for (std::size_t skipped = 0; skipped < kLongestRecordBytes; ++skipped) {
    int c = source_.get();
    // Running out of input is an ordinary end, so endless_ stays unset.
    if (c == kEnd) return;
    if (c == '\n') {
      ++line_;
      return;
    }
  }
  endless_ = true;
}

CsvReader::CellEnd CsvReader::readQuotedCell(std::string& cell, std::size_t& bytes,
                                             std::string& fault) {
  source_.get();  // the opening quote
  for (;;) {
    int c = source_.get();
    if (c == kEnd) {
      fault = "a quoted cell is not closed before the end of the input";
      return CellEnd::Fault;
    }
    if (++bytes > kLongestRecordBytes) {
      fault = kTooLong;
      skipLine();
      return CellEnd::Fault;
    }
    if (c == '"') {
      // Two quotes in a row stand for one: "a""b" in the input gives the cell a"b.
      if (source_.peek() == '"') {
        source_.get();
        cell += '"';
        continue;
      }
      int after = source_.peek();
      if (after == ',') {
        source_.get();
        return CellEnd::Comma;
      }
      // The end of the input closes a record as well as a line end does, so the last line needs
      // none.
      if (after == kEnd || takeLineEnd()) return CellEnd::Record;
      fault = "text follows the closing quote of a cell";
      skipLine();
      return CellEnd::Fault;
    }
    // A line end inside quotes is part of the cell but still counts, which keeps the firstLine of
    // later records right.
    if (c == '\n') ++line_;
    cell += static_cast<char>(c);
  }
}

CsvReader::CellEnd CsvReader::readPlainCell(std::string& cell, std::size_t& bytes,
                                            std::string& fault) {
  for (;;) {
    // Looks without taking, because takeLineEnd must find the line end still in place.
    int c = source_.peek();
    if (c == kEnd) return CellEnd::Record;
    if (c == ',') {
      source_.get();
      return CellEnd::Comma;
    }
    if (c == '\n' || c == '\r') {
      if (takeLineEnd()) return CellEnd::Record;
      cell += '\r';  // a CR that ends no line belongs to the cell
    } else {
      source_.get();
      cell += static_cast<char>(c);
    }
    if (++bytes > kLongestRecordBytes) {
      fault = kTooLong;
      skipLine();
      return CellEnd::Fault;
    }
  }
}

bool CsvReader::next(CsvRecord& record) {
  record.cells.clear();
  record.fault.clear();
  if (endless_) return false;
  // Empty lines, and a stray CR among them, hold no record.
  while (source_.peek() == '\n' || source_.peek() == '\r') takeLineEnd();
  if (source_.peek() == kEnd) return false;
  // Set after the empty lines and before any cell, so a record spread over several lines reports
  // the one it starts on.
  record.firstLine = line_;
  std::size_t bytes = 0;
  for (;;) {
    // Added before anything is read, so "a," gives two cells, the second empty.
    std::string& cell = record.cells.emplace_back();
    CellEnd end = source_.peek() == '"' ? readQuotedCell(cell, bytes, record.fault)
                                        : readPlainCell(cell, bytes, record.fault);
    if (end == CellEnd::Comma) continue;
    if (endless_) record.fault += kInputEndsThere;
    return true;
  }
}

}  // namespace hydro::calc
