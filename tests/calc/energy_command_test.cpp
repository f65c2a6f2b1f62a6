// `hydrodesign calc energy` and `calc width-study` run as commands: the record from a file or,
// as the studio gives it, from its text; the figures beside the turbine's results; a record
// that cannot be used as an error naming its line; the CSV rows of the yearly, monthly and
// chart figures and of the widths.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc/calc_json.hpp"
#include "platform/files/data_files.hpp"
#include "support/calc_run.hpp"
#include "support/scratch_files.hpp"

namespace hydro::test {
namespace {

// Four days of 2021 at 100, 45, 20 and 150 l/s.
const std::string kFourDays =
    "date,flowLps\n2021-01-01,100\n2021-01-02,45\n2021-01-03,20\n2021-01-04,150\n";
const CalcSetup kRecordFile{.files = {{"river.csv", kFourDays}}};
// The site most tests here share. Its record is named as kRecordFile names its file, so the two
// constants have to change together; no format is given, and the output is then one JSON record
// per case.
const std::vector<std::string> kSmallTurbine = {"energy", "--gross-head-m=20",
                                                "--design-flow-lps=100", "--flow-record=river.csv"};

// Checks with EXPECT because a function that returns a value cannot use ASSERT. With no output it
// returns a null record after reporting both streams, so the cause of the failure is in the log.
nlohmann::json onlyRecord(const CalcRun& run) {
  std::vector<std::string> lines = linesOf(run.out);
  EXPECT_EQ(lines.size(), 1u) << run.out << run.err;
  return lines.empty() ? nlohmann::json() : nlohmann::json::parse(lines[0]);
}

// Takes the arguments by value, so kSmallTurbine stays as it is for the next test and calls can be
// nested to add several options.
std::vector<std::string> withOption(std::vector<std::string> args, const std::string& option) {
  args.push_back(option);
  return args;
}

TEST(EnergyCommand, TheFiguresStandBesideTheTurbinesResults) {
  CalcRun run =
      runCalc(withOption(kSmallTurbine, "--electricity-price-eur-per-kwh=0.2"), kRecordFile);
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  nlohmann::json record = onlyRecord(run);
  // Read through a const reference, since looking up an absent key in a non-const json would
  // insert it as null. The reference points into `record`, which has to outlive it.
  const nlohmann::json& results = record["results"];
  // Rows 95 l/s 11.44 kW ... 28 l/s 2.4 kW; 45 l/s lies between 38 (4 kW) and 47 (5.6 kW):
  // (274.56 + 125.87 + 0 + 274.56) / 4 x 365 = 61592.5 kWh.
  EXPECT_EQ(results["modelName"], "K.V.O.29 9-5AH");
  // The 45 l/s day gives 4 + 7/9 x 1.6 = 5.244 kW, or 125.87 kWh in 24 hours; 100 and 150 l/s are
  // both held at the 11.44 kW of the top row, and 20 l/s is below the lowest row and gives
  // nothing.
  EXPECT_EQ(results["meanAnnualEnergyKwh"], 61593);
  EXPECT_EQ(results["capacityFactor"], 0.6146);  // 61592.5 / (11.44 x 8760)
  // Three of the four days run: 20 l/s is under the 28 l/s at which the turbine stands still.
  EXPECT_EQ(results["runningSharePercent"], 75);
  EXPECT_EQ(results["eurPerAnnualKwh"], 0.0889);  // 5478 EUR / 61592.5
  // 61592.5 kWh x 0.2 EUR = 12318.5 EUR, and the 5478 EUR of the turbine over that is 0.44 years,
  // shown as 0.4.
  EXPECT_EQ(results["yearlyRevenueEur"], 12319);
  EXPECT_EQ(results["turbinePaybackYears"], 0.4);
  // A year counts only the energy of the days present, not scaled up: 274.56 + 125.87 + 274.56 =
  // 675 kWh, with a coverage of 4 / 365 = 0.011.
  EXPECT_EQ(results["yearlyEnergyKwh"],
            nlohmann::json::parse(R"([{"year": 2021, "energyKwh": 675, "coverage": 0.011}])"));
  ASSERT_EQ(results["monthlyMeanEnergyKwh"].size(), 12u);
  // A month's mean is scaled to its full length: 674.99 / 4 x 31 = 5231 kWh. February has no day
  // in the record, so it is null rather than 0, which would read as a month without production.
  EXPECT_EQ(results["monthlyMeanEnergyKwh"][0], 5231);
  EXPECT_TRUE(results["monthlyMeanEnergyKwh"][1].is_null());
  EXPECT_EQ(results["record"], nlohmann::json::parse(R"({"name": "river.csv",
      "format": "daily-csv", "firstDay": "2021-01-01", "lastDay": "2021-01-04",
      "daysPresent": 4, "daysInSpan": 4})"));
  EXPECT_EQ(results["workingRange"],
            nlohmann::json::parse(R"({"standStillRiverFlowLps": 28, "fullLoadRiverFlowLps": 95})"));
  // The length of the curve does not follow the record: four days still give 101 points.
  EXPECT_EQ(results["durationCurve"].size(), 101u);
  EXPECT_EQ(record["inputs"]["residualFlowLps"], 0);  // the defaults are filled in
  EXPECT_EQ(record["inputs"]["downtimePercent"], 0);
  // Without a price there is no revenue.
  nlohmann::json plain = onlyRecord(runCalc(kSmallTurbine, kRecordFile));
  EXPECT_FALSE(plain["results"].contains("yearlyRevenueEur"));
}

TEST(EnergyCommand, AFlowDurationTableHasNoYearsAndAQ95OutsideItIsNull) {
  // This table is in m3/s where the daily record is in l/s, so 0.045 has to come out as a Q50 of
  // 45. It ends at 90 percent, and the Q95 beyond that is null instead of being extrapolated.
  CalcSetup files{.files = {{"fdc.csv", "exceedancePercent,flowM3s\n0,0.15\n50,0.045\n90,0.03\n"}}};
  nlohmann::json record = onlyRecord(runCalc(
      {"energy", "--gross-head-m=20", "--design-flow-lps=100", "--flow-record=fdc.csv"}, files));
  const nlohmann::json& results = record["results"];
  // Without dates there is nothing to group by, so the keys are absent altogether, unlike a month
  // without days, which keeps its place as null.
  EXPECT_FALSE(results.contains("yearlyEnergyKwh"));
  EXPECT_FALSE(results.contains("monthlyMeanEnergyKwh"));
  EXPECT_TRUE(results["q95Lps"].is_null());
  EXPECT_EQ(results["q50Lps"], 45);
  // The option is the same as for a daily record; the kind of record is told from the file itself.
  EXPECT_EQ(results["record"]["format"], "duration-csv");
  EXPECT_EQ(results["record"]["points"], 3);
}

TEST(EnergyCommand, TheStudiosTextAndAFileGiveTheSameFigures) {
  calc::TextFileTexts texts(DataFiles({HYDRO_DATA_DIR}));
  // The name has to be the file's name in the other run: it is repeated in the results' `record`,
  // and the results are compared whole below.
  nlohmann::json request = {{"calculation", "energy"},
                            {"inputs",
                             {{"grossHeadM", 20},
                              {"designFlowLps", 100},
                              {"flowRecordName", "river.csv"},
                              {"flowRecordText", kFourDays}}}};
  nlohmann::json fromText = nlohmann::json::parse(calc::calculateJson(request.dump(), texts));
  nlohmann::json fromFile = onlyRecord(runCalc(kSmallTurbine, kRecordFile));
  EXPECT_EQ(fromText["results"], fromFile["results"]);
  // The text itself is not repeated in the record; its name is.
  EXPECT_FALSE(fromText["inputs"].contains("flowRecordText"));
  EXPECT_EQ(fromText["inputs"]["flowRecordName"], "river.csv");
}

TEST(EnergyCommand, ARecordThatCannotBeUsedIsAnErrorAndTheOtherCasesGoOn) {
  // No process ever opens this FIFO for writing, so a plain blocking open for reading would hang
  // the run instead of failing the case.
  const std::string fifo = scratchDirectory("hydro-calc-fifo") + "/river.csv";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // One case per line, in the order the checks below rely on: a good record, a bad date, an absent
  // file, no record, both a file and a text, a head too low, a device, a FIFO and a file that is
  // no record.
  const std::string cases =
      "{\"grossHeadM\": 20, \"designFlowLps\": 100, \"flowRecord\": \"river.csv\"}\n"
      "{\"grossHeadM\": 20, \"designFlowLps\": 100, \"flowRecord\": \"leap.csv\"}\n"
      "{\"grossHeadM\": 20, \"designFlowLps\": 100, \"flowRecord\": \"absent.csv\"}\n"
      "{\"grossHeadM\": 20, \"designFlowLps\": 100}\n"
      "{\"grossHeadM\": 20, \"designFlowLps\": 100, \"flowRecord\": \"river.csv\", "
      "\"flowRecordText\": \"date,flowLps\"}\n"
      "{\"grossHeadM\": 2, \"designFlowLps\": 100, \"flowRecord\": \"river.csv\"}\n"
      "{\"grossHeadM\": 20, \"designFlowLps\": 100, \"flowRecord\": \"/dev/zero\"}\n"
      "{\"grossHeadM\": 20, \"designFlowLps\": 100, \"flowRecord\": \"" +
      fifo +
      "\"}\n"
      "{\"grossHeadM\": 20, \"designFlowLps\": 100, \"flowRecord\": \"secret.txt\"}\n";
  CalcSetup setup{.files = {{"cases.jsonl", cases},
                            {"river.csv", kFourDays},
                            {"leap.csv", "date,flowLps\n2021-02-28,1\n2021-02-29,1\n"},
                            {"secret.txt", "root:*:19000:0:99999:7:::\n"}}};
  CalcRun run = runCalc({"energy", "--input=cases.jsonl"}, setup);
  // One case in error is enough for status 4, though the first case has its results and every case
  // still has its line.
  EXPECT_EQ(run.exitStatus, 4);
  std::vector<std::string> lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 9u);
  auto error = [&](int i) { return nlohmann::json::parse(lines[i])["error"]; };
  EXPECT_TRUE(nlohmann::json::parse(lines[0]).contains("results"));
  EXPECT_EQ(error(1)["field"], "flowRecord");
  EXPECT_EQ(error(1)["message"], "line 2: leap.csv, line 3: the date 2021-02-29 does not exist");
  EXPECT_EQ(error(2)["message"], "line 3: absent.csv: No such file or directory");
  EXPECT_EQ(error(3)["message"],
            "line 4: Flow record: missing: give the record's file or its content");
  // When both sources are given, the text is the field named, not the file.
  EXPECT_EQ(error(4)["field"], "flowRecordText");
  // A site the design refuses is a refusal, as for the turbine alone.
  EXPECT_EQ(nlohmann::json::parse(lines[5])["refusal"]["code"], "headTooLow");
  // A device could be read for ever: a record is a plain file.
  EXPECT_EQ(error(6)["message"], "line 7: /dev/zero: not a plain file");
  // Nor is a FIFO waited on for a writer.
  EXPECT_EQ(error(7)["message"], "line 8: " + fifo + ": not a plain file");
  // A file that is no record at all is never quoted.
  const std::string notARecord = error(8)["message"];
  EXPECT_EQ(notARecord.rfind("line 9: secret.txt, line 1: not a flow record", 0), 0u) << notARecord;
  EXPECT_EQ(notARecord.find("root"), std::string::npos) << notARecord;
}

TEST(EnergyCommand, InCsvTheYearsMonthsAndChartPointsAreRowsOfTheirOwn) {
  CalcRun run = runCalc(withOption(kSmallTurbine, "--format=csv"), kRecordFile);
  std::vector<std::string> lines = linesOf(run.out);
  // The checks below use fixed positions that follow from this sum: the case at 1, the year at 2,
  // the months at 3 to 14, the power rows at 15 to 19 and the curve from 20. A new kind of row in
  // between shifts them.
  ASSERT_EQ(lines.size(), 1u + 1 + 1 + 12 + 5 + 101);  // header, case, year, months, rows, curve
  EXPECT_EQ(lines[0].rfind("id,case,row,grossHeadM,", 0), 0u);
  const std::vector<std::string> header = cellsOf(lines[0]);
  // Finds a cell by its column's name, so that a new column does not disturb the checks. An
  // unknown column is a failure of its own, since the empty string returned could otherwise pass
  // for an empty cell.
  auto cell = [&](const std::string& line, const std::string& column) {
    std::vector<std::string> cells = cellsOf(line);
    for (std::size_t i = 0; i < header.size(); ++i)
      if (header[i] == column) return cells.at(i);
    ADD_FAILURE() << "no column " << column;
    return std::string();
  };
  EXPECT_EQ(cell(lines[1], "row"), "case");
  EXPECT_EQ(cell(lines[1], "meanAnnualEnergyKwh"), "61593");
  EXPECT_EQ(cell(lines[1], "flowRecord"), "river.csv");
  EXPECT_EQ(cell(lines[2], "row"), "year");
  EXPECT_EQ(cell(lines[2], "year"), "2021");
  EXPECT_EQ(cell(lines[2], "energyKwh"), "675");
  // A figure of the whole case is left empty on the other rows, so that adding up the column does
  // not count it twice.
  EXPECT_EQ(cell(lines[2], "meanAnnualEnergyKwh"), "");
  EXPECT_EQ(cell(lines[3], "row"), "month");
  EXPECT_EQ(cell(lines[3], "month"), "1");
  EXPECT_EQ(cell(lines[3], "energyKwh"), "5231");
  EXPECT_EQ(cell(lines[4], "month"), "2");
  // The null of the JSON record is an empty cell here, and the month keeps its row.
  EXPECT_EQ(cell(lines[4], "energyKwh"), "");
  EXPECT_EQ(cell(lines[15], "row"), "power");
  EXPECT_EQ(cell(lines[15], "riverFlowLps"), "28");
  EXPECT_EQ(cell(lines[20], "row"), "duration");
  EXPECT_EQ(cell(lines[20], "exceedancePercent"), "0");
  // The flow exceeded 0 percent of the time is the highest of the record, 150 l/s.
  EXPECT_EQ(cell(lines[20], "flowLps"), "150");
  // Every row has the header's columns.
  for (const std::string& line : lines)
    EXPECT_EQ(std::count(line.begin(), line.end(), ','),
              std::count(lines[0].begin(), lines[0].end(), ','));
}

TEST(WidthStudyCommand, EveryWidthIsARecordOfItsOwnWithTheMarkedOnesNamed) {
  CalcRun run = runCalc({"width-study", "--gross-head-m=20", "--design-flow-lps=100",
                         "--flow-record=river.csv", "--downtime-percent=5"},
                        kRecordFile);
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  nlohmann::json record = onlyRecord(run);
  const nlohmann::json& results = record["results"];
  // The width is what the study varies, so it is not among the inputs, not even as a default.
  EXPECT_FALSE(record["inputs"].contains("runnerWidthCm"));
  ASSERT_EQ(results["widths"].size(), 99u);
  EXPECT_EQ(results["widths"][0]["refusal"]["code"], "runnerUnder3Cm");
  EXPECT_EQ(results["widths"][0]["refusal"]["message"],
            "Runner width under 3 cm: enter a larger flow.");
  // Widths are listed from 1 cm in steps of 1 cm, so index 8 is the 9 cm turbine of the first
  // test.
  const nlohmann::json& nine = results["widths"][8];
  EXPECT_EQ(nine["modelName"], "K.V.O.29 9-5AH");
  EXPECT_EQ(nine["ratedPowerKw"], 11.44);
  EXPECT_EQ(nine["turbinePriceEur"], 5478);
  EXPECT_EQ(nine["meanAnnualEnergyKwh"], 58513);  // 61592.5 x 0.95
  int marked = 0;
  for (const nlohmann::json& width : results["widths"]) {
    if (width["widthCm"] == results["mostEnergyWidthCm"]) {
      EXPECT_TRUE(width["mostEnergy"]);
    }
    if (width["widthCm"] == results["lowestPricePerKwhWidthCm"]) {
      EXPECT_TRUE(width["lowestPricePerKwh"]);
    }
    // An absent mark counts as false. The checks above require the marks on the widths that the
    // results name; a total of 2 then shows that no other width has one. A width holding both
    // marks counts twice.
    marked += width.value("mostEnergy", false) + width.value("lowestPricePerKwh", false);
  }
  EXPECT_EQ(marked, 2);

  CalcRun csv = runCalc({"width-study", "--gross-head-m=20", "--design-flow-lps=100",
                         "--flow-record=river.csv", "--format=csv"},
                        kRecordFile);
  std::vector<std::string> lines = linesOf(csv.out);
  int widths = 0, years = 0, months = 0;
  for (const std::string& line : lines) {
    // The row starts with an empty id, then case 1, then the kind of row, as in the header
    // `id,case,row`.
    widths += line.rfind(",1,width,", 0) == 0;
    years += line.rfind(",1,year,", 0) == 0;
    months += line.rfind(",1,month,", 0) == 0;
  }
  // A width has either a model or a refusal. This count comes from the run with downtime, which
  // lowers the energy of a width but not whether it is accepted, so it holds for the CSV run too.
  std::size_t accepted = 0;
  for (const nlohmann::json& width : results["widths"]) accepted += width.contains("modelName");
  // A refused width still has its row, but no year or month rows.
  EXPECT_EQ(widths, 99);
  EXPECT_EQ(years, int(accepted));  // one year of days for each accepted width
  EXPECT_EQ(months, int(12 * accepted));
}

// The energy figures under the performance page's words, the months by name, a year's figures
// after it, a width's below it.
TEST(EnergyCommand, InTextTheListsOfValuesAndOfWidthsAreLabelledLines) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> lines;
  };
  // The Spanish strings are split after \xAD because a hex escape takes in every hex digit that
  // follows, and the next letter is an "a". The coverage of 0.011 is shown here as 1.1 percent.
  const std::vector<Case> cases = {
      {withOption(kSmallTurbine, "--format=text"),
       {"  Mean annual energy (kWh): ", "  Capacity factor (%): ",
        "  Annual energy 2021: Energy (kWh) 675, Coverage (%) 1.1\n",
        "  Mean energy by month (kWh):\n    Jan: 5231\n    Feb: no value\n"}},
      {withOption(withOption(kSmallTurbine, "--format=text"), "--language=es"),
       {"  Energ\xC3\xAD"
        "a anual media (kWh): ",
        "  Energ\xC3\xAD"
        "a media por mes (kWh):\n    ene.: 5231\n    feb.: sin valor\n"}},
      {{"width-study", "--gross-head-m=20", "--design-flow-lps=100", "--flow-record=river.csv",
        "--format=text"},
       {"  Runner width (cm) 1:\n    Refusal:\n      Message: Runner width under 3 cm",
        "  Runner width (cm) 9:\n    Runner width used (cm): 9\n"}},
  };
  for (const Case& c : cases) {
    CalcRun run = runCalc(c.args, kRecordFile);
    for (const std::string& line : c.lines)
      EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out.substr(0, 1500);
  }
}

// A text of the input on a text line is escaped: a record's name cannot end its line and forge
// result lines, nor a key quoted in an error drive the terminal.
TEST(EnergyCommand, InTextTheControlCharactersOfTheInputAreEscaped) {
  // dump() writes the line breaks of the name as \n, so the case stays on one input line and the
  // real control characters only appear once it is parsed.
  nlohmann::json forged = {{"grossHeadM", 20},
                           {"designFlowLps", 100},
                           {"flowRecordName", "river\nResults:\n  Mean annual energy (kWh): 1\r"},
                           {"flowRecordText", kFourDays}};
  // Holds an ESC sequence that clears a screen, U+009B in its two UTF-8 bytes, a tab, a backslash
  // and DEL. The backslash has to be doubled in the output, or a typed \b could not be told from
  // an escape.
  nlohmann::json unknownKey = {{"a\x1b[2J\xC2\x9B\t\\b\x7F", 1}};
  CalcRun run =
      runCalc({"energy", "--input=cases.jsonl", "--format=text"},
              {.files = {{"cases.jsonl", forged.dump() + "\n" + unknownKey.dump() + "\n"}}});
  EXPECT_EQ(run.exitStatus, 4);
  const std::vector<std::string> lines = linesOf(run.out);
  // The one line is the heading of the first case; the second case is an error and has no results.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Results:"), 1) << run.out;
  for (const char* line :
       {"  Name of the record: river\\nResults:\\n  Mean annual energy (kWh): 1\\r",
        "Error: line 2: \"a\\u001B[2J\\u009B\\t\\\\b\\u007F\" is not a key of this calculation"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << run.out;
}

TEST(EnergyCommand, HelpNamesTheRecordAndTheOptions) {
  CalcRun run = runCalc({"--help"});
  EXPECT_NE(run.out.find("energy: the annual energy"), std::string::npos);
  EXPECT_NE(run.out.find("width-study: "), std::string::npos);
  EXPECT_NE(run.out.find("[--flow-record=FILE]"), std::string::npos);
  EXPECT_NE(run.out.find("[--residual-flow-lps=N]"), std::string::npos);
}

}  // namespace
}  // namespace hydro::test
