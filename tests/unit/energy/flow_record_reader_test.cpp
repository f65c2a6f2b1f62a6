/*
 * Checks how the text of a flow record becomes either a daily series or a flow-duration table, or
 * is refused with a reason and a line. readFlowRecord tells CSV, USGS and GRDC text apart and
 * brings flows to litres per second. The tests of good records go through the fixture's record,
 * while those of refusals call readFlowRecord and look into the variant it returns. A long table
 * of bad records, run as one parameterised test, fixes the exact wording and line of each refusal.
 */
#include "energy/flow_record_reader.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "support/scratch_files.hpp"
#include "unit/energy/record_fixture.hpp"

namespace hydro::test {
namespace {

FlowRecord readRecord(const std::string& text, const std::string& name = "flows.csv") {
  return test::record(text, name);
}

// std::get throws when the record holds a duration table, so a wrongly recognised format fails the
// test here.
const DailySeries& daysOf(const FlowRecord& record) {
  return std::get<DailySeries>(record.flows);
}

// Reads a sample file below the test directory, whose path the build passes in as HYDRO_TEST_DIR.
std::string fixture(const std::string& file) {
  return fileBytes(std::string(HYDRO_TEST_DIR) + "/unit/energy/records/" + file);
}

TEST(FlowRecordReader, ADailySeriesInLitresKeepsItsDaysAndLeavesOutTheEmptyOnes) {
  // A byte-order mark, CR LF line ends, blanks around the fields and a blank last line.
  FlowRecord record = readRecord(
      "\xEF\xBB\xBF"
      "date, flowLps\r\n2021-01-01,100\r\n2021-01-02, \r\n 2021-01-04 ,45.5\r\n\r\n");
  EXPECT_EQ(record.format, RecordFormat::DailyCsv);
  EXPECT_EQ(record.name, "flows.csv");
  const DailySeries& series = daysOf(record);
  // 2021-01-02 has only a blank for its flow: the day is dropped, neither kept as zero nor
  // refused. The blank last line is not a row either.
  ASSERT_EQ(series.days.size(), 2u);
  EXPECT_EQ(series.days[0].date, (CalendarDate{2021, 1, 1}));
  EXPECT_EQ(series.days[0].flowLps, 100);
  EXPECT_EQ(series.days[1].date, (CalendarDate{2021, 1, 4}));
  EXPECT_EQ(series.days[1].flowLps, 45.5);
}

// The columns are found by their names, so the flow may stand before the date, and a number may be
// quoted. 0.125 m3/s x 1000 = 125 l/s.
TEST(FlowRecordReader, FlowsInCubicMetresAreTurnedIntoLitres) {
  FlowRecord record = readRecord("flowM3s,date\n0.125,2020-02-29\n\"2.5\",\"2020-03-01\"\n");
  const DailySeries& series = daysOf(record);
  ASSERT_EQ(series.days.size(), 2u);
  EXPECT_EQ(series.days[0].flowLps, 125);
  EXPECT_EQ(series.days[1].flowLps, 2500);
}

TEST(FlowRecordReader, QuotedFieldsFollowRfc4180) {
  // A quoted field may hold the separator; here that is a comma that makes the row wrong only
  // when it is not quoted.
  FlowRecord record = readRecord("\"date\",\"flowLps\"\n\"2021-01-01\",\"5\"\n");
  EXPECT_EQ(daysOf(record).days.at(0).flowLps, 5);
  // The first row holds the single field 1,5 and the second, where a doubled quote stands for one,
  // the field 10"0. Splitting the first at its inner comma would give the other refusal, "3 fields
  // where the header has 2".
  for (const char* row : {"2021-01-01,\"1,5\"\n", "2021-01-01,\"10\"\"0\"\n"}) {
    RecordReading reading = readFlowRecord(std::string("date,flowLps\n") + row, "q.csv");
    ASSERT_TRUE(std::holds_alternative<RecordRefusal>(reading)) << row;
    const RecordRefusal& refusal = std::get<RecordRefusal>(reading);
    // One field of two, and that field is no number: not three fields.
    EXPECT_NE(refusal.reason.find("is not a number"), std::string::npos) << refusal.reason;
    EXPECT_EQ(refusal.line, 2);
  }
}

// Case, spaces, underscores and brackets may vary as long as the header names one quantity and one
// unit.
TEST(FlowRecordReader, CommonSpellingsOfTheHeaderAreTakenWhereTheySayOneThing) {
  struct Case {
    const char* header;
    double flowLps;  // of the row "2021-01-01,2" (or "50,2" and "90,1" for a table)
  };
  // The same 2 is read in three units: 2 l/s stay 2, 2 m3/s become 2000, and 2 cubic feet per
  // second become 2 x 28.316846592 l/s. The escape \xC2\xB3 is the raised three in UTF-8.
  const Case daily[] = {
      {"date,flowLps", 2},
      {"Date,flow_lps", 2},
      {"DATE,Flow (l/s)", 2},
      {"date,discharge [l/s]", 2},
      {"date,flowM3s", 2000},
      {"date,flow_m3s", 2000},
      {"date,Discharge (m3/s)", 2000},
      {"date,Flow (m\xC2\xB3/s)", 2000},
      {"date,discharge_cfs", 2 * 28.316846592},
      {"date,Flow (ft3/s)", 2 * 28.316846592},
  };
  for (const Case& c : daily) {
    SCOPED_TRACE(c.header);
    FlowRecord record = readRecord(std::string(c.header) + "\n2021-01-01,2\n");
    ASSERT_EQ(daysOf(record).days.size(), 1u);
    EXPECT_DOUBLE_EQ(daysOf(record).days[0].flowLps, c.flowLps);
  }
  for (const char* header :
       {"exceedancePercent,flowLps", "Exceedance (%),Flow (l/s)", "exceedance,flow_lps"}) {
    SCOPED_TRACE(header);
    // Two rows are needed here, because a table of one point is refused.
    FlowRecord record = readRecord(std::string(header) + "\n50,2\n90,1\n");
    EXPECT_EQ(std::get<FlowDurationTable>(record.flows).points.size(), 2u);
  }
}

// The flow stays at 45 l/s from 50 to 100 %. A level stretch is allowed; only a flow that rises
// with the exceedance is refused.
TEST(FlowRecordReader, AFlowDurationTableKeepsItsPoints) {
  FlowRecord record =
      readRecord("exceedancePercent,flowM3s\n0,0.15\n50,0.045\n100,0.045\n", "fdc.csv");
  EXPECT_EQ(record.format, RecordFormat::DurationCsv);
  const auto& points = std::get<FlowDurationTable>(record.flows).points;
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].exceedancePercent, 0);
  EXPECT_DOUBLE_EQ(points[0].flowLps, 150);
  EXPECT_EQ(points[1].exceedancePercent, 50);
  EXPECT_DOUBLE_EQ(points[2].flowLps, 45);
}

// The file gives cubic feet per second, and one of them is 28.316846592 l/s.
TEST(FlowRecordReader, TheUsgsFileGivesItsDischargeInLitresAndSkipsValueCodesAndGaps) {
  FlowRecord record = readRecord(fixture("usgs_daily.rdb"), "usgs_daily.rdb");
  EXPECT_EQ(record.format, RecordFormat::UsgsRdb);
  const DailySeries& series = daysOf(record);
  // 2024-02-29 says "Ice" and 2024-03-01 has no value: both are missing days.
  ASSERT_EQ(series.days.size(), 4u);
  EXPECT_EQ(series.days[0].date, (CalendarDate{2024, 2, 27}));
  EXPECT_DOUBLE_EQ(series.days[0].flowLps, 3.53 * 28.316846592);
  EXPECT_DOUBLE_EQ(series.days[1].flowLps, 2.5 * 28.316846592);  // estimated, still used
  EXPECT_EQ(series.days[2].date, (CalendarDate{2024, 3, 2}));
  // A measured zero is a flow and keeps its day, unlike a day without a value.
  EXPECT_EQ(series.days[2].flowLps, 0);
  EXPECT_DOUBLE_EQ(series.days[3].flowLps, 283.16846592);
}

// The flows are in m3/s, so 0.12 in the file reads as 120 l/s. The day marked -999 is left out
// before the check for negative flows could refuse it.
TEST(FlowRecordReader, TheGrdcFileGivesItsFlowsInLitresAndSkipsTheMissingValue) {
  FlowRecord record = readRecord(fixture("grdc_day.txt"), "grdc_day.txt");
  EXPECT_EQ(record.format, RecordFormat::GrdcDay);
  const DailySeries& series = daysOf(record);
  ASSERT_EQ(series.days.size(), 3u);
  EXPECT_EQ(series.days[0].date, (CalendarDate{2023, 12, 30}));
  EXPECT_DOUBLE_EQ(series.days[0].flowLps, 120);
  EXPECT_EQ(series.days[1].date, (CalendarDate{2024, 1, 1}));  // -999 on the 31st
  EXPECT_DOUBLE_EQ(series.days[1].flowLps, 45);
  EXPECT_DOUBLE_EQ(series.days[2].flowLps, 1500);
}

// message() joins the name, the line and the reason. The second record is refused as a whole, its
// line is 0, and the message then names no line.
TEST(FlowRecordReader, ARefusalNamesTheFileAndTheLine) {
  RecordReading reading = readFlowRecord("date,flowLps\n2021-02-29,4\n", "river.csv");
  ASSERT_TRUE(std::holds_alternative<RecordRefusal>(reading));
  EXPECT_EQ(std::get<RecordRefusal>(reading).message(),
            "river.csv, line 2: the date 2021-02-29 does not exist");
  reading = readFlowRecord("date,flowLps\n2021-02-01,\n", "river.csv");
  EXPECT_EQ(std::get<RecordRefusal>(reading).message(),
            "river.csv: no usable day: every day's flow is missing");
}

// One text that must be refused. The line counts from 1, and 0 means that the refusal concerns the
// file as a whole; the reason is the bare sentence without file name or line.
struct BadRecord {
  const char* name;
  std::string text;
  int line;
  const char* reason;
};

const std::string kUsgsHead =
    "# comment\nagency_cd\tsite_no\tdatetime\t1_00060_00003\t1_00060_00003_cd\n";
const std::string kUsgsTypes = "5s\t15s\t20d\t14n\t10s\n";
const std::string kGrdcHead = "# Title: GRDC STATION DATA FILE\nYYYY-MM-DD;hh:mm; Value\n";

const std::vector<BadRecord> kBadRecords = {
    {"an empty file", "", 0, "the file is empty"},
    {"a file of blank lines", "\n  \r\n", 0, "the file is empty"},
    {"a flow without its unit", "date,flow\n2021-01-01,3\n", 1,
     "the flow column \"flow\" has no unit: name it flowLps (l/s) or flowM3s (m3/s)"},
    {"an unknown column", "date,flowLps,remark\n2021-01-01,3,x\n", 1,
     "unknown column \"remark\" in the header (give a header such as date,flowLps (or flowM3s) "
     "for daily flows, or exceedancePercent,flowLps for a flow-duration table)"},
    {"no unit: no flow column", "date\n2021-01-01\n", 1,
     "no flow column in the header: give flowLps (l/s) or flowM3s (m3/s)"},
    {"two flow units", "date,flowLps,flowM3s\n", 1,
     "two flow columns, \"flowLps\" and \"flowM3s\": give one"},
    {"two flow columns of which one has no unit", "date,Flow (l/s),discharge\n", 1,
     "two flow columns, \"Flow (l/s)\" and \"discharge\": give one"},
    {"a column twice", "date,flowLps,Date\n", 1, "the column \"Date\" is given twice"},
    {"neither date nor exceedance", "flowLps\n3\n", 1,
     "no date or exceedancePercent column in the header (give a header such as date,flowLps (or "
     "flowM3s) for daily flows, or exceedancePercent,flowLps for a flow-duration table)"},
    // A file that is no record at all: its first line is never quoted, whatever it holds.
    {"a file that is no record", "root:*:19000:0:99999:7:::\ndaemon:*:19000\n", 1,
     "not a flow record: its first line has no date and no flow column (give a header such as "
     "date,flowLps (or flowM3s) for daily flows, or exceedancePercent,flowLps for a "
     "flow-duration table)"},
    {"a first line with a quote not closed", "\"root,x\n", 1,
     "not a flow record: its first line is not a header (a quote that is not closed)"},
    {"a row with a quote not closed", "date,flowLps\n2021-01-01,\"5\n", 2,
     "a quote that is not closed"},
    {"both date and exceedance", "date,exceedancePercent,flowLps\n", 1,
     "both date and exceedancePercent: a record is either a daily series or a flow-duration "
     "table"},
    {"dates out of order", "date,flowLps\n2021-01-02,1\n2021-01-03,1\n2021-01-01,1\n", 4,
     "the date 2021-01-01 comes after 2021-01-03 on line 3: the dates must rise"},
    {"a repeated date", "date,flowLps\n2021-01-02,1\n\n2021-01-02,1\n", 4,
     "the date 2021-01-02 is given twice (also on line 2)"},
    {"a repeated date with a missing flow", "date,flowLps\n2021-01-02,\n2021-01-02,1\n", 3,
     "the date 2021-01-02 is given twice (also on line 2)"},
    {"the 29th of February of a common year", "date,flowLps\n1900-02-29,1\n", 2,
     "the date 1900-02-29 does not exist"},
    {"a thirteenth month", "date,flowLps\n2021-13-01,1\n", 2, "the date 2021-13-01 does not exist"},
    {"the 31st of April", "date,flowLps\n2021-04-31,1\n", 2, "the date 2021-04-31 does not exist"},
    {"a date in another layout", "date,flowLps\n01/02/2021,1\n", 2,
     "the date \"01/02/2021\" is not written YYYY-MM-DD"},
    {"a negative flow", "date,flowLps\n2021-01-01,-0.5\n", 2, "the flow \"-0.5\" is negative"},
    {"a flow with letters", "date,flowLps\n2021-01-01,12a\n", 2,
     "the flow \"12a\" is not a number"},
    {"a flow that is no number", "date,flowM3s\n2021-01-01,nan\n", 2,
     "the flow \"nan\" is not a number"},
    {"a flow beyond any river", "date,flowM3s\n2021-01-01,1e7\n", 2,
     "the flow \"1e7\" is beyond any river"},
    {"a decimal comma", "date,flowLps\n2021-01-01,1,5\n", 2, "3 fields where the header has 2"},
    {"an exceedance above 100", "exceedancePercent,flowLps\n0,5\n101,1\n", 3,
     "the exceedance \"101\" is outside 0 to 100 %"},
    {"a negative exceedance", "exceedancePercent,flowLps\n-1,5\n", 2,
     "the exceedance \"-1\" is outside 0 to 100 %"},
    {"an exceedance that is no number", "exceedancePercent,flowLps\nQ95,5\n", 2,
     "the exceedance \"Q95\" is not a number"},
    {"an exceedance that falls back", "exceedancePercent,flowLps\n10,5\n10,4\n", 3,
     "the exceedance \"10\" does not rise above the one on line 2"},
    {"a flow rising with the exceedance", "exceedancePercent,flowLps\n10,5\n\n50,4\n90,4.5\n", 5,
     "the flow \"4.5\" rises with the exceedance: it is above the flow on line 4"},
    {"a table point without a flow", "exceedancePercent,flowLps\n10,\n", 2, "no flow at \"10\" %"},
    {"a table of one point", "exceedancePercent,flowLps\n50,5\n", 0,
     "a flow-duration table needs at least two points"},
    {"a header and no day", "date,flowLps\n", 0, "no usable day: the file holds no day"},
    {"no day with a flow", "date,flowLps\n2021-01-01,\n2021-01-02,\n", 0,
     "no usable day: every day's flow is missing"},
    {"a USGS file without its type row", kUsgsHead + "USGS\t1\t2021-01-01\t3\tA\n", 3,
     "the row after the header must give the type of each column, such as 5s 15s 20d 14n 10s"},
    {"a USGS file without discharge", "agency_cd\tsite_no\tdatetime\t1_00065_00003\n", 1,
     "no mean daily discharge column (parameter 00060, statistic 00003, such as "
     "12345_00060_00003) in the header"},
    {"a USGS file of two sites",
     kUsgsHead + kUsgsTypes + "USGS\t1\t2021-01-01\t3\tA\nUSGS\t2\t2021-01-01\t3\tA\n", 5,
     "a second site, \"2\" after \"1\": a record is one site's"},
    {"a USGS value that is no number", kUsgsHead + kUsgsTypes + "USGS\t1\t2021-01-01\t3e\tA\n", 4,
     "the flow \"3e\" is not a number"},
    {"a USGS row cut short", kUsgsHead + kUsgsTypes + "USGS\t1\t2021-01-01\n", 4,
     "3 fields where the header has 5"},
    {"only comments", "# nothing here\n", 0, "no header row after the comment lines"},
    {"a GRDC unit other than m3/s",
     "# Unit of measure:                  mm/d\nYYYY-MM-DD;hh:mm; Value\n", 1,
     "the unit of measure is \"mm/d\", where a day file gives m3/s"},
    {"a GRDC negative value", kGrdcHead + "2021-01-01;--:--;  -5.000\n", 3,
     "the flow \"-5.000\" is negative"},
    {"a GRDC column row without a value", "# GRDC\nYYYY-MM-DD;hh:mm; Flag\n", 2,
     "the column row must be YYYY-MM-DD;hh:mm;Value (or ...;Original)"},
    {"a GRDC file of missing values", kGrdcHead + "2021-01-01;--:--;-999.000\n", 0,
     "no usable day: every day's flow is missing"},
};

// GoogleTest finds this function through the type's namespace and prints the case's name with it;
// otherwise it would print the bytes of the struct.
void PrintTo(const BadRecord& bad, std::ostream* out) {
  *out << bad.name;
}

class BadRecordTest : public testing::TestWithParam<BadRecord> {};

// The reason is compared word for word, so a change to a message has to be made in the table too.
TEST_P(BadRecordTest, IsRefusedWithItsReasonAndLine) {
  const BadRecord& bad = GetParam();
  RecordReading reading = readFlowRecord(bad.text, "bad");
  ASSERT_TRUE(std::holds_alternative<RecordRefusal>(reading));
  const RecordRefusal& refusal = std::get<RecordRefusal>(reading);
  EXPECT_EQ(refusal.reason, bad.reason);
  EXPECT_EQ(refusal.line, bad.line);
  EXPECT_EQ(refusal.name, "bad");
}

// GoogleTest allows no blanks or punctuation in the name of a case, and names must be unique
// within the suite. Letters and digits are kept, and each one after a dropped character is put in
// upper case: "an empty file" becomes AnEmptyFile. Two names that differ only in punctuation could
// collide.
std::string caseName(const testing::TestParamInfo<BadRecord>& info) {
  std::string name;
  bool upper = true;
  for (const char* c = info.param.name; *c; ++c) {
    // isalnum is undefined for negative values, which a plain char can hold, hence the cast.
    bool letter = std::isalnum(static_cast<unsigned char>(*c));
    if (letter) name += upper ? static_cast<char>(std::toupper(*c)) : *c;
    // Starts a new word after anything that is not a letter or digit, so "m3/s" becomes M3S.
    upper = !letter;
  }
  return name;
}

// Makes one test of each record, so that a single one can be run by its name, such as
// FlowRecordReader/BadRecordTest.IsRefusedWithItsReasonAndLine/AnEmptyFile.
INSTANTIATE_TEST_SUITE_P(FlowRecordReader, BadRecordTest, testing::ValuesIn(kBadRecords), caseName);

}  // namespace
}  // namespace hydro::test
