// `hydrodesign calc` run as a command: its input forms, its output formats, the error records
// of bad input with the other cases still computed, and its exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "support/calc_run.hpp"
#include "support/dialogue.hpp"

namespace hydro::test {
namespace {

// The plain case that several tests share: it needs no file, is accepted, and leaves the runner
// width to be proposed.
const std::vector<std::string> kSmallTurbine = {"turbine", "--gross-head-m=20",
                                                "--design-flow-lps=100"};

// The weir record is compared as text, so the order of its members and the number of digits count
// as part of the format. The turbine record is parsed first, so there only the values matter.
TEST(CalcCommand, OneCaseFromItsOptionsGivesItsRecordAndStatusZero) {
  CalcRun run = runCalc({"weir", "--weir-crest-length-m=1", "--weir-head-m=0.1"});
  EXPECT_EQ(run.exitStatus, 0);
  // The shown flow is the computed one without its decimals, 56.02857 giving 56. That it is cut
  // and not rounded can be seen in the cases further down, where 442.9447 gives 442.
  EXPECT_EQ(run.out,
            "{\"case\":1,\"inputs\":{\"weirCrestLengthM\":1,\"weirHeadM\":0.1},"
            "\"results\":{\"weirFlowLps\":56.02857,\"shownWeirFlowLps\":56}}\n");
  EXPECT_EQ(run.err, "");

  CalcRun turbine = runCalc(kSmallTurbine);
  EXPECT_EQ(turbine.exitStatus, 0);
  nlohmann::json record = nlohmann::json::parse(turbine.out);
  // The defaults are filled in: the proposed width, and no divided runner.
  EXPECT_EQ(record["inputs"], nlohmann::json::parse(R"({"grossHeadM": 20, "designFlowLps": 100,
                                                        "runnerWidthCm": 9, "dividedRunner": false})"));
  EXPECT_EQ(record["results"]["modelName"], "K.V.O.29 9-5AH");
  // Five rows belong to this undivided runner; a divided one fills other rows, as the CSV test
  // shows.
  EXPECT_EQ(record["results"]["partLoadRows"].size(), 5u);
}

// Two cases are given in every form the command reads, and each form must lead to the same bytes.
// The input texts are uneven on purpose, so that line ends, blank lines, quotes and a byte order
// mark are shown to make no difference.
TEST(CalcCommand, OptionsJsonLinesCsvAndStandardInputGiveTheSameRecords) {
  // One line ends in CR LF, one in LF, and the blank line between them is no case: the line after
  // it is still case 2.
  const std::string jsonLines =
      "{\"grossHeadM\": 20, \"designFlowLps\": 100}\r\n"
      "\n"
      "{\"grossHeadM\": 5, \"designFlowLps\": 300, \"runnerWidthCm\": 56, \"penstock\": "
      "{\"penstockDiameterMm\": 450, \"penstockLengthM\": 60, \"penstockStricklerK\": 90}}\n";
  // The file opens with a byte order mark, which must not become part of the first column's name.
  // Empty cells count as values not given, so the first row gets the proposed width and no
  // penstock, just like the first JSON line. The three flat penstock columns stand for the nested
  // object of the second.
  const std::string csv =
      "\xEF\xBB\xBFgrossHeadM,designFlowLps,runnerWidthCm,penstockDiameterMm,penstockLengthM,"
      "penstockStricklerK\r\n"
      "20,\"100\",,,,\r\n"
      "5,300,56,\"450\",60,90\r\n";
  // The name in capitals shows that the ending is recognised in either case, while cases.txt tells
  // no format and needs the option.
  CalcSetup files{.files = {{"cases.jsonl", jsonLines}, {"cases.CSV", csv}, {"cases.txt", csv}}};
  CalcRun fromJson = runCalc({"turbine", "--input=cases.jsonl"}, files);
  CalcRun fromCsv = runCalc({"turbine", "--input=cases.CSV"}, files);
  CalcRun named = runCalc({"turbine", "--input=cases.txt", "--input-format=csv"}, files);
  CalcRun fromStdin = runCalc({"turbine", "--input=-"}, {.standardInput = jsonLines});
  CalcRun first = runCalc(kSmallTurbine);
  CalcRun second = runCalc({"turbine", "--gross-head-m=5", "--design-flow-lps=300",
                            "--runner-width-cm=56", "--penstock-diameter-mm=450",
                            "--penstock-length-m=60", "--penstock-strickler-k=90"});
  ASSERT_EQ(fromJson.exitStatus, 0) << fromJson.err;
  ASSERT_EQ(linesOf(fromJson.out).size(), 2u);
  EXPECT_EQ(fromCsv.out, fromJson.out);
  EXPECT_EQ(named.out, fromJson.out);
  EXPECT_EQ(fromStdin.out, fromJson.out);
  // Run alone, the second case is numbered 1. Only that number is changed before the comparison,
  // so every other byte has to agree with the batch.
  std::string secondAsCase2 = second.out;
  secondAsCase2.replace(0, std::string("{\"case\":1").size(), "{\"case\":2");
  EXPECT_EQ(first.out + secondAsCase2, fromJson.out);
  // Equal outputs would also result if every form dropped the penstock, so its presence is checked
  // separately.
  EXPECT_NE(fromJson.out.find("\"penstock\":{\"penstockDiameterMm\":450"), std::string::npos);
}

TEST(CalcCommand, EachKindOfBadInputGetsItsErrorRecordAndTheOtherCasesAreComputed) {
  const std::string jsonLines =
      "{\"weirCrestLengthM\": 1, \"weirHeadM\": 0.1}\n"
      "{\"weirCrestLengthM\": 1}\n"
      "{\"weirCrestLengthM\": 1, \"weirHeadM\": 0.1, \"weirWidthM\": 2}\n"
      "{\"weirCrestLengthM\": \"wide\", \"weirHeadM\": 0.1}\n"
      "{\"weirCrestLengthM\": 15.5, \"weirHeadM\": 0.1}\n"
      "{\"weirCrestLengthM\": 1, \"weirHeadM\": 0.1\n"
      "{\"weirCrestLengthM\": 2, \"weirHeadM\": 0.25}\n"
      "{\"weirCrestLengthM\": 1, \"weirHeadM\": 0.2, \"weirHeadM\": 0.3}\n";
  // Faults in the cases belong in the records on standard output: standard error stays empty, and
  // status 4 alone tells that some failed.
  CalcRun run = runCalc({"weir", "--input=cases.jsonl"}, {.files = {{"cases.jsonl", jsonLines}}});
  EXPECT_EQ(run.exitStatus, 4);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> expected = {
      R"({"case":1,"inputs":{"weirCrestLengthM":1,"weirHeadM":0.1},"results":{"weirFlowLps":56.02857,"shownWeirFlowLps":56}})",
      R"({"case":2,"error":{"field":"weirHeadM","message":"line 2: Head H over the crest (m): missing"}})",
      R"({"case":3,"error":{"field":"weirWidthM","message":"line 3: \"weirWidthM\" is not a key of this calculation"}})",
      R"({"case":4,"error":{"field":"weirCrestLengthM","message":"line 4: Crest length L (m): \"wide\" is a text, not a number"}})",
      R"({"case":5,"error":{"field":"weirCrestLengthM","message":"line 5: Crest length L (m): 15.5 is not within 0.2 to 15"}})",
      R"({"case":6,"error":{"field":null,"message":"line 6: not JSON: at column 41, the text ends before it is whole"}})",
      R"({"case":7,"inputs":{"weirCrestLengthM":2,"weirHeadM":0.25},"results":{"weirFlowLps":442.9447,"shownWeirFlowLps":442}})",
      R"({"case":8,"error":{"field":"weirHeadM","message":"line 8: Head H over the crest (m): given twice"}})",
  };
  EXPECT_EQ(linesOf(run.out), expected);

  const std::string csv =
      "weirCrestLengthM,weirHeadM\n"
      "1,0.1\n"
      "1\n"
      "nan,0.1\n"
      "1,inf\n"
      "1,\"0.1\"x\n"
      "2,.25\n"
      "\"1,0.1\n";
  // The open quote takes in the comma, the line end and whatever would follow, so that row has to
  // be the last of the file.
  CalcRun fromCsv = runCalc({"weir", "--input=cases.csv"}, {.files = {{"cases.csv", csv}}});
  EXPECT_EQ(fromCsv.exitStatus, 4);
  // A row whose cells cannot be told apart has a null field, since no single input is to blame;
  // the two numbers that are not finite name theirs.
  const std::vector<std::string> expectedFromCsv = {
      R"({"case":1,"inputs":{"weirCrestLengthM":1,"weirHeadM":0.1},"results":{"weirFlowLps":56.02857,"shownWeirFlowLps":56}})",
      R"({"case":2,"error":{"field":null,"message":"line 3: the row has 1 cell, the header 2 cells"}})",
      R"({"case":3,"error":{"field":"weirCrestLengthM","message":"line 4: Crest length L (m): \"nan\" is not a finite number"}})",
      R"({"case":4,"error":{"field":"weirHeadM","message":"line 5: Head H over the crest (m): \"inf\" is not a finite number"}})",
      R"({"case":5,"error":{"field":null,"message":"line 6: text follows the closing quote of a cell"}})",
      R"({"case":6,"inputs":{"weirCrestLengthM":2,"weirHeadM":0.25},"results":{"weirFlowLps":442.9447,"shownWeirFlowLps":442}})",
      R"({"case":7,"error":{"field":null,"message":"line 8: a quoted cell is not closed before the end of the input"}})",
  };
  EXPECT_EQ(linesOf(fromCsv.out), expectedFromCsv);
}

// A line too long to be a case is skipped to its end; an input whose line never ends (a device
// of endless bytes) is read no further than twice the limit, and ends there.
TEST(CalcCommand, AnOverlongLineIsSkippedAndAnEndlessOneEndsTheInput) {
  const std::string kGoodCase = R"({"weirCrestLengthM": 1, "weirHeadM": 0.2})";
  // The first line is 1536 x 1024 bytes, or 1.5 MiB: over the limit of 1 MiB for a line, but short
  // of the 2 MiB at which reading stops. Its end is therefore found, and the case behind it can
  // still be read.
  CalcRun skipped =
      runCalc({"weir", "--input=cases.jsonl"},
              {.files = {{"cases.jsonl", std::string(1536 << 10, 'x') + "\n" + kGoodCase + "\n"}}});
  std::vector<std::string> records = linesOf(skipped.out);
  ASSERT_EQ(records.size(), 2u) << skipped.out;
  EXPECT_EQ(nlohmann::json::parse(records[0])["error"]["message"],
            "line 1: the line is longer than 1 MiB");
  // A computed second case proves that the rest of the long line was skipped, not read as further
  // cases.
  EXPECT_TRUE(nlohmann::json::parse(records[1]).contains("results"));

  // The device gives zero bytes without end and never a line end, so the test finishes only if the
  // reading is bounded. Its name tells no format, hence the option, and both readers are tried
  // because each has to stop by itself.
  for (const char* format : {"--input-format=jsonl", "--input-format=csv"}) {
    CalcRun endless = runCalc({"weir", "--input=/dev/zero", format});
    EXPECT_EQ(endless.exitStatus, 4) << format;
    std::vector<std::string> lines = linesOf(endless.out);
    // Exactly one record: what was read is neither cut into several cases nor followed by a second
    // message about an empty input.
    ASSERT_EQ(lines.size(), 1u) << format;
    std::string message = nlohmann::json::parse(lines[0])["error"]["message"];
    EXPECT_NE(message.find("longer than 1 MiB; nothing after it is read"), std::string::npos)
        << message;
  }
}

// An input that holds no case is not a batch done: it says so with status 4, and a CSV header
// is checked even when no row follows it (a column that is no key ends the run at once).
TEST(CalcCommand, AnInputWithoutACaseSaysSoAndAHeaderAloneIsChecked) {
  struct Case {
    const char* name;
    std::string file;  // as cases.csv, or cases.jsonl for a name ending in "(JSON Lines)"
    int status;
    // Empty where the run ends with status 2, since such a run writes nothing to standard output.
    std::vector<std::string> records;
    std::string error = {};  // on standard error
  };
  // The record is numbered 1 although there is no case, so a reader of the output finds an
  // ordinary error record and not an empty file.
  const std::string kNoCase =
      R"({"case":1,"error":{"field":null,"message":"the input holds no case"}})";
  // The column is named twice in the message, once as the fault and once in the advice on keeping
  // it, and both places must show the same escaped excerpt.
  auto notAKey = [](const std::string& shown) {
    return "hydrodesign calc: --input=cases.csv: the column \"" + shown +
           "\" is not a key of the weir calculation (--keep=" + shown +
           " carries it through to the records)\n";
  };
  const std::vector<Case> cases = {
      {"an empty file", "", 4, {kNoCase}},
      {"blank lines (JSON Lines)", "\n \r\n\n", 4, {kNoCase}},
      {"only blank lines", "\r\n\r\r\n", 4, {kNoCase}},
      {"a header of the calculation's keys",
       "\xEF\xBB\xBFweirCrestLengthM,weirHeadM\r\n",
       4,
       {R"({"case":1,"error":{"field":null,"message":"line 1: the input holds no case, only its header"}})"}},
      {"a header with a key twice",
       "\nweirHeadM,weirHeadM",
       4,
       {R"({"case":1,"error":{"field":"weirHeadM","message":"line 2: Head H over the crest (m): given twice"}})"}},
      {"a header of unknown keys", "bogus,nonsense\n", 2, {}, notAKey("bogus")},
      // Quoted escaped, and no more than an excerpt of it.
      {"bytes with no line end",
       "\x1b]0;x\x07\xC2\x9B" + std::string(100, 'q'),
       2,
       {},
       notAKey("\\u001B]0;x\\u0007\\u009B" + std::string(33, 'q') + "...")},
      {"CR line ends",
       "weirCrestLengthM,weirHeadM\r2,0.25\r",
       0,
       {R"({"case":1,"inputs":{"weirCrestLengthM":2,"weirHeadM":0.25},"results":{"weirFlowLps":442.9447,"shownWeirFlowLps":442}})"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The suffix of the case's name decides the file's name, and the file's name in turn decides
    // the format the command assumes.
    const bool jsonLines = std::string_view(c.name).ends_with("(JSON Lines)");
    const std::string name = jsonLines ? "cases.jsonl" : "cases.csv";
    CalcRun run = runCalc({"weir", "--input=" + name}, {.files = {{name, c.file}}});
    EXPECT_EQ(run.exitStatus, c.status);
    // The whole of standard error is compared, so cases without an expected error also prove that
    // nothing was written there.
    EXPECT_EQ(run.err, c.error);
    EXPECT_EQ(linesOf(run.out), c.records);
  }
}

// However deep or long a value, its case is an error record of one short message and the batch
// goes on: a value is quoted in at most an excerpt, and arrays and objects nested deeper than
// any case needs are refused as they are read.
TEST(CalcCommand, AValueTooDeepOrTooLongToRepeatGivesAShortErrorAndTheBatchGoesOn) {
  // Placed straight after the deeply nested line, this case shows that the batch survives it.
  const std::string kGood = R"({"weirCrestLengthM": 2, "weirHeadM": 0.25})";
  const std::string x(100000, 'x');
  // A parser that calls itself once for each level could exhaust the stack on 100000 of them,
  // which is why the depth has to be limited while reading and not afterwards.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Six lines: nesting far too deep, a good case, an overlong text, an overlong key, an overlong
  // text without its closing quote, and nesting that just fits. In the last one the case's own
  // object is one level and the 31 arrays bring it to the permitted 32.
  const std::string jsonLines = R"({"weirCrestLengthM": 2, "weirHeadM": )" + deep + "}\n" + kGood +
                                "\n" + R"({"weirCrestLengthM": 2, "weirHeadM": ")" + x + "\"}\n" +
                                R"({"weirCrestLengthM": 2, ")" + x + "\": 1}\n" +
                                R"({"weirCrestLengthM": 2, "weirHeadM": ")" + x + "\n" +
                                R"({"weirCrestLengthM": 2, "weirHeadM": )" + std::string(31, '[') +
                                std::string(31, ']') + "}\n";
  const std::string x40(40, 'x');
  // Each excerpt holds 40 characters before the dots. In case 5 one of them is the opening quote,
  // which leaves 39 letters; in case 6 they are 31 opening and 9 closing brackets. The column in
  // case 5 follows from the quote at column 38 and the 100000 letters after it, which put the end
  // of the line at 100039.
  const std::vector<std::string> expected = {
      R"({"case":1,"error":{"field":null,"message":"line 1: nested too deep: arrays and objects within each other go 32 levels deep at most"}})",
      R"({"case":2,"inputs":{"weirCrestLengthM":2,"weirHeadM":0.25},"results":{"weirFlowLps":442.9447,"shownWeirFlowLps":442}})",
      R"({"case":3,"error":{"field":"weirHeadM","message":"line 3: Head H over the crest (m): \")" +
          x40 + "...\\\" is a text, not a number\"}}",
      R"({"case":4,"error":{"field":")" + x40 + "...\",\"message\":\"line 4: \\\"" + x40 +
          "...\\\" is not a key of this calculation\"}}",
      R"({"case":5,"error":{"field":null,"message":"line 5: not JSON: at column 100039, '\")" +
          std::string(39, 'x') + "...' is not expected\"}}",
      // As deep as a value may go: read, and refused for what it is.
      R"({"case":6,"error":{"field":"weirHeadM","message":"line 6: Head H over the crest (m): \")" +
          std::string(31, '[') + std::string(9, ']') + "...\\\" is not a number\"}}",
  };
  CalcRun run = runCalc({"weir", "--input=cases.jsonl"}, {.files = {{"cases.jsonl", jsonLines}}});
  EXPECT_EQ(run.exitStatus, 4);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(linesOf(run.out), expected);

  // The same limit must hold when both input and output are CSV. There the quotes around the
  // excerpt are doubled, because the message is itself a quoted cell.
  CalcRun fromCsv =
      runCalc({"weir", "--input=cases.csv", "--format=csv"},
              {.files = {{"cases.csv", "weirCrestLengthM,weirHeadM\n2," + x + "\n"}}});
  EXPECT_EQ(fromCsv.exitStatus, 4);
  EXPECT_NE(
      fromCsv.out.find("Head H over the crest (m): \"\"" + x40 + "...\"\" is not a number\"\n"),
      std::string::npos)
      << fromCsv.out.substr(0, 400);
}

// A refusal is an answer about the case, so it stands in the record beside the inputs. No runner
// width appears among them: none was given, and the 80 m head is above the 75 m limit, so none is
// proposed.
TEST(CalcCommand, ARefusalIsWrittenInTheChosenLanguageWithStatusFour) {
  CalcRun run = runCalc({"turbine", "--gross-head-m=80", "--design-flow-lps=100", "--language=fr"});
  EXPECT_EQ(run.exitStatus, 4);
  EXPECT_EQ(run.out,
            "{\"case\":1,\"inputs\":{\"grossHeadM\":80,\"designFlowLps\":100,"
            "\"dividedRunner\":false},\"refusal\":{\"code\":\"headTooHigh\",\"message\":"
            "\"Chute sup\xC3\xA9rieure \xC3\xA0 75 m : hors du domaine de cette turbine.\","
            "\"largestDesignFlowLps\":null}}\n");
}

// A refused section or pipe says what is wrong and what would be accepted: the too-fast section
// as the dialogue states it, the widths with the range of the surface width's instruction,
// the diameter with the range the flow accepts and the conductor by its section or spacing (in
// the run's language too, though the text file has no line for them), figures as the screens
// round them.
TEST(CalcCommand, ARefusedSectionOrPipeSaysWhatIsWrongAndWhatIsAccepted) {
  // With K = 30 the speed limit K/30 is exactly 1 m/s. The section 0.3 m deep, 0.5 m wide below
  // and 1 m above has 0.225 m2, so 300 l/s run through it at 1.33 m/s and are refused.
  const std::vector<std::string> channel = {"channel", "--channel-strickler-k=30",
                                            "--channel-flow-lps=300", "--channel-length-m=100"};
  // Load, length and spacing are left to each case, since they are what brings about the different
  // refusals of a line.
  const std::vector<std::string> line = {"line",
                                         "--phase-count=3",
                                         "--power-factor=0.8",
                                         "--line-voltage-v=400",
                                         "--conductor-code=0",
                                         "--allowed-drop-percent=5"};
  const std::vector<std::string> penstock = {"penstock", "--design-flow-lps=100",
                                             "--gross-head-m=50", "--penstock-length-m=200",
                                             "--penstock-strickler-k=90"};
  // A head of just 1 m before 1900 m of pipe, so that a diameter the flow accepts still loses far
  // more than there is.
  const std::vector<std::string> longPipe = {"penstock", "--design-flow-lps=650",
                                             "--gross-head-m=1", "--penstock-length-m=1900",
                                             "--penstock-strickler-k=60"};
  struct Case {
    // A reference to one of the option lists above, which must therefore outlive the table.
    const std::vector<std::string>& calculation;
    std::vector<std::string> args;
    const char* code;
    std::string message;
  };
  // Several cases sit close to a limit. The diameters 151.6 and 335.1 mm fall just outside the
  // range of 151.6891 to 335 mm; 151.7 mm lies inside it and is refused only later, for losing
  // 58.94 m of a 50 m head. The spacing of 0.001 m is 1 mm, less than the conductor's radius of
  // about 1.57 mm. A load of 1 W over 1 m leads to a section of 0, which is refused instead of
  // being reported as a result.
  const std::vector<Case> cases = {
      {channel,
       {"--water-depth-m=0.3", "--bottom-width-m=0.5", "--top-width-m=1", "--language=fr"},
       "velocityAboveLimit",
       "V = 1.33 m/s > K/30 = 1.00 m/s : \xC3\xA9largissez ou creusez la section"},
      {channel,
       {"--water-depth-m=0.3", "--bottom-width-m=0.5", "--top-width-m=1", "--language=en"},
       "velocityAboveLimit",
       "V = 1.33 m/s > K/30 = 1.00 m/s: try a wider or deeper section"},
      {channel,
       {"--water-depth-m=0.5", "--bottom-width-m=1", "--top-width-m=0.5", "--language=es"},
       "topBelowBottom",
       "B = 0.5 m < b = 1 m (0.2 a 2.8, al menos b)"},
      {penstock,
       {"--penstock-diameter-mm=151.6", "--language=en"},
       "diameterOutOfRange",
       "D = 151.6 mm is not within 151.6891 to 335 mm, the inner diameters this flow accepts "
       "(advised: 178 to 291 mm)"},
      {line,
       {"--load-power-kw=10", "--line-length-m=100", "--conductor-spacing-m=0.001"},
       "spacingWithinRadius",
       "conductors 0.001 m apart stand within their own radius, 1.567012E-03 m: space them "
       "wider"},
      // A chosen section that would drop more than the line's voltage serves no load: its
      // losses (1e28 W here) describe no line.
      {line,
       {"--load-power-kw=1e6", "--line-length-m=1e6", "--conductor-spacing-m=1e4",
        "--conductor-section-mm2=0.01"},
       "dropBeyondVoltage",
       "A = 0.01 mm\xC2\xB2 drops 8.950005E+12 V, the line voltage of 400 V or more: choose a "
       "larger section (recommended: 6.314772E+09 mm\xC2\xB2)"},
      {line,
       {"--load-power-kw=0.001", "--line-length-m=1", "--conductor-spacing-m=0.3"},
       "sectionNotPositive",
       "A = 0 mm\xC2\xB2 is no conductor section: give a section above 0"},
      // A pipe that loses the whole head is refused as the turbine refuses it, with the loss.
      {penstock,
       {"--penstock-diameter-mm=151.7", "--language=en"},
       "noNetHead",
       "The penstock loses 58.94 m of the 50 m head: none is left for a turbine."},
      {longPipe,
       {"--penstock-diameter-mm=646", "--language=es"},
       "noNetHead",
       "La tubería pierde 23.56 m de 1 m de salto: no queda salto para turbinar."},
      {penstock,
       {"--penstock-diameter-mm=335.1", "--language=fr"},
       "diameterOutOfRange",
       "D = 335.1 mm n'est pas compris entre 151.6891 et 335 mm, les diamètres intérieurs que ce "
       "débit accepte (conseillés : 178 à 291 mm)"},
  };
  for (const Case& c : cases) {
    // The shared options are copied before the case's own are added, so the lists stay as they are
    // for the cases after it.
    std::vector<std::string> args = c.calculation;
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(c.message);
    CalcRun run = runCalc(args);
    EXPECT_EQ(run.exitStatus, 4);
    nlohmann::json record = nlohmann::json::parse(run.out);
    // The code is the same in every language and suits a program; the message changes with the
    // language and is compared in full.
    EXPECT_EQ(record["refusal"]["code"], c.code);
    EXPECT_EQ(record["refusal"]["message"], c.message);
  }
}

// Status 2 stands for a command line or header that cannot be used, 4 for an input that was read
// but gave a case without results, and 1 for trouble outside the cases, such as a text file that
// is not found.
TEST(CalcCommand, ExitStatusesTellHowTheRunWent) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string error;  // the one line on standard error ("" for none)
  };
  // The order of the command's checks shows in some cases. A missing file is reported as missing
  // even when its name tells no format, and a value set off by a space is answered with the
  // corrected option, not with a complaint about the stray word. The invalid case lacks its crest
  // length; that is a fault of the case, so standard error stays empty.
  const std::vector<Case> cases = {
      {"no calculation",
       {},
       2,
       "hydrodesign calc: name a calculation: weir, channel, penstock, turbine, line, energy, "
       "width-study, plant or penstock-study"},
      {"an unknown calculation",
       {"dam"},
       2,
       "hydrodesign calc: unknown calculation \"dam\" (weir, channel, penstock, turbine, line, "
       "energy, width-study, plant or penstock-study)"},
      {"an unknown option",
       {"weir", "--crest=1"},
       2,
       "hydrodesign calc: unknown option --crest for the weir calculation"},
      {"an option without its value",
       {"weir", "--weir-head-m"},
       2,
       "hydrodesign calc: --weir-head-m needs a value: --weir-head-m=N"},
      {"an unknown format",
       {"weir", "--format=xml"},
       2,
       "hydrodesign calc: unknown output format \"xml\" (json, csv or text)"},
      {"an unknown language",
       {"weir", "--language=de"},
       2,
       "hydrodesign calc: unknown language \"de\" (en, fr or es)"},
      {"options and a file",
       {"weir", "--input=a.jsonl", "--weir-head-m=1"},
       2,
       "hydrodesign calc: a case is given either by its options or by --input, not both"},
      {"a format not told by the name",
       {"weir", "--input=cases.txt"},
       2,
       "hydrodesign calc: --input=cases.txt: the format cannot be told from the name; give "
       "--input-format=jsonl or csv"},
      {"a missing file",
       {"weir", "--input=none.csv"},
       2,
       "hydrodesign calc: --input=none.csv: No such file or directory"},
      {"a missing file whose name tells no format",
       {"weir", "--input=/nonexistent"},
       2,
       "hydrodesign calc: --input=/nonexistent: No such file or directory"},
      {"a field's value after a space",
       {"weir", "--weir-crest-length-m", "2", "--weir-head-m=0.25"},
       2,
       "hydrodesign calc: --weir-crest-length-m takes its value after \"=\", with no space: "
       "--weir-crest-length-m=2"},
      {"the input after a space",
       {"weir", "--input", "cases.csv"},
       2,
       "hydrodesign calc: --input takes its value after \"=\", with no space: --input=cases.csv"},
      {"a folder",
       {"weir", "--input=folder.csv"},
       2,
       "hydrodesign calc: --input=folder.csv: Is a directory"},
      {"an invalid case", {"weir", "--weir-head-m=1"}, 4, ""},
      {"no text file",
       {"weir", "--weir-crest-length-m=1", "--weir-head-m=0.1", "--data-dir=nowhere"},
       1,
       "hydrodesign calc: File not found (txt.txt)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file inside makes the folder.
    CalcRun run = runCalc(c.args, {.files = {{"folder.csv/.keep", ""}, {"cases.txt", ""}}});
    EXPECT_EQ(run.exitStatus, c.status);
    // Limited to status 2, because a run that ends with 4 does write its record to standard
    // output.
    if (c.status == 2) {
      EXPECT_EQ(run.out, "");
    }
    // Only the first line is compared, so more help may follow it. The test for an empty list
    // comes first because there would be no element 0 to read.
    EXPECT_EQ(linesOf(run.err).empty() ? "" : linesOf(run.err)[0], c.error);
  }
}

// Help that was asked for is a success, so it goes to standard output with status 0. Fragments are
// looked for instead of the whole text, which leaves the wording free to change; the square
// brackets are part of what is checked, as they mark the options that may be left out.
TEST(CalcCommand, HelpListsEachCalculationWithItsOptions) {
  CalcRun run = runCalc({"--help"});
  EXPECT_EQ(run.exitStatus, 0);
  for (const char* text : {"usage: hydrodesign calc CALCULATION", "  turbine: ", "--gross-head-m=N",
                           "[--divided-runner=true|false]", "[--penstock-diameter-mm=N]",
                           "--conductor-code=CODE", "in English in every language"})
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
}

// On Linux this device accepts being opened but fails every write as if the disk were full.
// Buffered output may meet that failure only when it is flushed, so the command has to look for it
// after its last write as well. Help is tried too, since it must not report success when nobody
// could read it.
TEST(CalcCommand, AnOutputThatCannotBeWrittenEndsTheRunWithStatusOne) {
  const std::vector<std::vector<std::string>> runs = {kSmallTurbine, {"--help"}};
  for (const std::vector<std::string>& args : runs) {
    SCOPED_TRACE(args[0]);
    CalcRun run = runCalc(args, {.outputTo = "/dev/full"});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "hydrodesign calc: standard output: No space left on device\n");
  }
}

// The case itself is good, so the altered file is the only reason to stop, and it must be found
// before the first record is written.
TEST(CalcCommand, AnAlteredTextFileIsRefusedBeforeAnyCase) {
  std::string altered = shippedFile("txt.txt");
  // Flipping one bit keeps the file's length, so only a check of its content can notice the
  // change.
  altered[0] = static_cast<char>(altered[0] ^ 1);
  CalcRun run = runCalc(kSmallTurbine, {.files = {{"txt.txt", altered}}});
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "hydrodesign calc: txt.txt: integrity test failed\n");
}

TEST(CalcCommand, CsvHasAColumnPerInputAndResultAndFixedPartLoadColumns) {
  // The first case has an undivided runner, the second, with its lower head and larger flow, a
  // divided one, and the third is refused. Between them they fill different columns of the same
  // table.
  const std::string cases =
      "{\"grossHeadM\": 20, \"designFlowLps\": 100}\n"
      "{\"grossHeadM\": 5, \"designFlowLps\": 300}\n"
      "{\"grossHeadM\": 80, \"designFlowLps\": 100}\n";
  CalcRun run = runCalc({"turbine", "--input=-", "--format=csv"}, {.standardInput = cases});
  EXPECT_EQ(run.exitStatus, 4);
  std::vector<std::string> lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 4u);
  // Splits at every comma and knows nothing of quotes, so it suits only rows without a comma
  // inside a cell. The comparison of each row's length with the header's would show one that
  // breaks this.
  auto cells = [](const std::string& line) {
    // Starting with one empty cell means that n commas give n + 1 cells, so empty cells at the end
    // of a row are counted too.
    std::vector<std::string> split(1);
    for (char c : line) {
      if (c == ',')
        split.emplace_back();
      else
        split.back() += c;
    }
    return split;
  };
  std::vector<std::string> header = cells(lines[0]);
  // Looking columns up by name leaves their order free, apart from the first three, which are
  // checked by position.
  auto column = [&](const std::string& name) {
    auto at = std::find(header.begin(), header.end(), name);
    EXPECT_NE(at, header.end()) << name;
    return static_cast<std::size_t>(at - header.begin());
  };
  // The id column is there although none of these cases has an id, so a reader can count on the
  // same first columns for every file.
  EXPECT_EQ(header[0], "id");
  EXPECT_EQ(header[1], "case");
  EXPECT_EQ(header[2], "grossHeadM");
  std::vector<std::string> undivided = cells(lines[1]), divided = cells(lines[2]),
                           refused = cells(lines[3]);
  for (const auto& row : {undivided, divided, refused}) EXPECT_EQ(row.size(), header.size());
  // The adjusted width is a result of its own beside the width of the inputs.
  EXPECT_EQ(undivided[column("runnerWidthCm")], "9");
  EXPECT_EQ(undivided[column("results.runnerWidthCm")], "9");
  EXPECT_EQ(undivided[column("operatingPoint.netHeadM")], "20");
  // Rows keep their own number instead of moving up: the undivided runner fills 1 to 5 and leaves
  // 6 empty, while the divided one leaves 4 empty and still has its flow of 111 under 6.
  EXPECT_EQ(undivided[column("partLoadRows.1.flowLps")], "95");
  EXPECT_EQ(undivided[column("partLoadRows.5.flowLps")], "28");
  EXPECT_EQ(undivided[column("partLoadRows.6.flowLps")], "");
  EXPECT_EQ(divided[column("partLoadRows.4.flowLps")], "");
  EXPECT_EQ(divided[column("partLoadRows.6.flowLps")], "111");
  EXPECT_EQ(refused[column("refusal.code")], "headTooHigh");
  // A refused case leaves the result columns empty rather than dropping them, which keeps the row
  // as long as the header.
  EXPECT_EQ(refused[column("modelName")], "");
}

// The text file's labels where its screens have one, the command's own words for the others,
// the units in brackets; a result named like an input under a label of its own.
TEST(CalcCommand, TextShowsTheFiguresUnderLabelsInTheChosenLanguage) {
  CalcRun run = runCalc(
      {"turbine", "--gross-head-m=20", "--design-flow-lps=100", "--format=text", "--language=fr"});
  EXPECT_EQ(run.exitStatus, 0);
  // Some fragments span several lines and so also fix which line follows which. The literals are
  // broken after an accented letter wherever the next letter is one of a to f: it would otherwise
  // be read as one more digit of the hexadecimal escape.
  for (const char* line :
       {"# 1\nDonn\xC3\xA9"
        "es:\n  Chute brute H (m): 20\n",
        "D\xC3\xA9"
        "bit Q (l/s): 100\n",
        "  Largeur de roue (cm): 9\n  Roue divis\xC3\xA9"
        "e en deux sections: non\nR\xC3\xA9sultats:\n",
        "  Largeur de roue propos\xC3\xA9"
        "e (cm): 9\n  Largeur de roue retenue (cm): 9\n",
        "  Diam\xC3\xA8tre minimal de l'arbre (mm): 35.98471\n",
        "  Point de fonctionnement:\n    Chute brute H (m): 20\n",
        "  Fonctionnement \xC3\xA0 charge partielle 1: D\xC3\xA9"
        "bit (l/s) 95, Puissance \xC3\xA0 l'arbre (kW) 14.3, Puissance \xC3\xA9lectrique (kW) "
        "11.44, Chute nette (m) 20\n",
        "  Prix de la turbine (monnaie locale): 221000\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

}  // namespace
}  // namespace hydro::test
