// The CSV reader: RFC 4180 cells (quotes, doubled quotes, commas and line ends inside quotes,
// CR LF, LF or CR), the line each record starts on, and the faults that stop one record only.
#include "calc/csv_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hydro::calc {
namespace {

// Parallel lists with one entry for each record read, faulty ones included, so cells[i], lines[i]
// and faults[i] describe the same record.
struct Read {
  std::vector<std::vector<std::string>> cells;
  std::vector<long> lines;
  std::vector<CsvFault> faults;
};

// Collects records until next() returns false. A faulty record still makes next() return true,
// with its fault set, so the loop goes on to the records after it.
Read readAll(const std::string& text) {
  MemorySource bytes(text);
  CsvReader reader(bytes);
  Read read;
  CsvRecord record;
  while (reader.next(record)) {
    read.cells.push_back(record.cells);
    read.lines.push_back(record.firstLine);
    read.faults.push_back(record.fault);
  }
  return read;
}

using Cells = std::vector<std::vector<std::string>>;

TEST(CsvReader, ReadsQuotedCellsWithCommasQuotesAndLineEnds) {
  struct Case {
    const char* name;
    std::string text;
    Cells cells;
  };
  const std::vector<Case> cases = {
      {"plain cells, LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
      {"CR LF line ends", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
      {"no line end at the end", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
      {"a comma in quotes", "\"x,y\",z\n", {{"x,y", "z"}}},
      {"doubled quotes", "\"say \"\"hi\"\"\",\"\"\n", {{"say \"hi\"", ""}}},
      {"a line end in quotes", "\"two\r\nlines\",b\n", {{"two\r\nlines", "b"}}},
      {"empty cells", ",,\n", {{"", "", ""}}},
      {"empty lines hold no record", "a\n\n\r\n\nb\n", {{"a"}, {"b"}}},
      {"CR line ends", "a,b\r1,2\r", {{"a", "b"}, {"1", "2"}}},
      {"a CR alone ends a line among LFs", "a\rb,c\n", {{"a"}, {"b", "c"}}},
      {"CR, LF and CR LF mixed, with empty lines", "a\r\n\r\n\rb\n\nc\r", {{"a"}, {"b"}, {"c"}}},
      {"a CR in quotes is the cell's", "\"x\ry\",z\r", {{"x\ry", "z"}}},
      {"a quote inside a plain cell is kept", "a\"b,c\n", {{"a\"b", "c"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Read read = readAll(c.text);
    EXPECT_EQ(read.cells, c.cells);
    for (CsvFault fault : read.faults) EXPECT_EQ(fault, CsvFault::None);
  }
}

TEST(CsvReader, CountsTheLinesOfQuotedLineEndsAndSkippedLines) {
  for (const char* text : {"h\n\"1\n2\n3\"\n\nlast\n", "h\r\"1\r2\r\n3\"\r\rlast\r"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(readAll(text).lines, (std::vector<long>{1, 2, 6}));
  }
}

TEST(CsvReader, AFaultyRecordIsReportedAndTheNextOneIsRead) {
  Read read = readAll("\"ok\"x,1\nnext,2\n");
  ASSERT_EQ(read.faults.size(), 2u);
  EXPECT_EQ(read.faults[0], CsvFault::TextAfterQuote);
  EXPECT_EQ(read.faults[1], CsvFault::None);
  EXPECT_EQ(read.cells[1], (std::vector<std::string>{"next", "2"}));
  EXPECT_EQ(read.lines[1], 2);
}

TEST(CsvReader, AQuoteLeftOpenEndsTheInputWithAFault) {
  Read read = readAll("a,b\n\"never closed,\n1,2\n");
  ASSERT_EQ(read.faults.size(), 2u);
  EXPECT_EQ(read.faults[1], CsvFault::QuoteNotClosed);
  EXPECT_EQ(read.lines[1], 2);
}

TEST(CsvReader, ARecordLongerThanTheLimitIsSkippedToItsLineEnd) {
  // The first cell alone passes the limit by 10 bytes. Exactly two records show that ",y" is
  // dropped with it and does not come back as a record.
  std::string text = std::string(kLongestRecordBytes + 10, 'x') + ",y\nnext\n";
  Read read = readAll(text);
  ASSERT_EQ(read.faults.size(), 2u);
  EXPECT_EQ(read.faults[0], CsvFault::TooLong);
  EXPECT_EQ(read.cells[1], (std::vector<std::string>{"next"}));
}

}  // namespace
}  // namespace hydro::calc
