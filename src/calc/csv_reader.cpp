#include "calc/csv_reader.hpp"

namespace hydro::calc {
namespace {

constexpr int kEnd = ByteSource::kEnd;

const char* const kTooLong = "the record is longer than 1 MiB";

}  // namespace

int CsvReader::peek() {
  if (afterCr_) {
    afterCr_ = false;
    if (source_.peek() == '\n') source_.get();
  }
  return source_.peek();
}

int CsvReader::get() {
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
  endless_ = true;
}

CsvReader::CellEnd CsvReader::readQuotedCell(std::string& cell, std::size_t& bytes,
                                             std::string& fault) {
  get();  // the opening quote
  for (;;) {
    int c = get();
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
      fault = "text follows the closing quote of a cell";
      skipLine();
      return CellEnd::Fault;
    }
    cell += static_cast<char>(c);
    // A line end inside the quotes is the cell's own, and a line of the file all the same.
    if (c == '\r' && peek() == '\n') cell += static_cast<char>(get());
    if (c == '\n' || c == '\r') ++line_;
  }
}

CsvReader::CellEnd CsvReader::readPlainCell(std::string& cell, std::size_t& bytes,
                                            std::string& fault) {
  for (;;) {
    int c = get();
    if (c == kEnd) return CellEnd::Record;
    if (c == ',') return CellEnd::Comma;
    if (c == '\n' || c == '\r') {
      takeLineEnd(c);
      return CellEnd::Record;
    }
    cell += static_cast<char>(c);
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
    if (endless_) record.fault += kInputEndsThere;
    return true;
  }
}

}  // namespace hydro::calc
