// Batches that join back to the user's own sites: each case's id first in its record, the kept
// columns carried through, a column the batch does not use refused at once, record files found
// from the batch's folder, and the progress line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "calc/progress_line.hpp"
#include "support/calc_run.hpp"

namespace hydro::test {
namespace {

// One row for each outcome: A7 is computed, B2 is refused because 80 m is too high a head, and
// 0042 is an error because "wide" is no number. The first owner holds a comma inside quotes and
// the last is empty, to try the kept column at its edges.
const std::string kSitesCsv =
    "id,grossHeadM,designFlowLps,owner\n"
    "A7,20,100,\"Ruiz, M.\"\n"
    "B2,80,100,Lund\n"
    "0042,wide,100,\n";
// Tests that share this setup differ only in their options, above all in whether owner is kept.
const CalcSetup kSites{.files = {{"sites.csv", kSitesCsv}}};

// The same three rows are run through JSON, CSV and text. Status 4 tells that some case failed,
// yet all three records must be there.
TEST(CalcBatch, TheIdIsFirstInEveryRecordOfEveryFormatAndTheKeptColumnsFollowTheCase) {
  CalcRun json = runCalc({"turbine", "--input=sites.csv", "--keep=owner"}, kSites);
  EXPECT_EQ(json.exitStatus, 4) << json.err;
  std::vector<std::string> lines = linesOf(json.out);
  // The checks below index the lines, so a wrong count has to stop the test here. A call of rfind
  // with position 0 can match only at the start, which makes each of them a test of the record's
  // beginning.
  ASSERT_EQ(lines.size(), 3u);
  // A result, a refusal and an error record alike; an id from CSV is its text unchanged.
  EXPECT_EQ(lines[0].rfind(R"({"id":"A7","case":1,"owner":"Ruiz, M.","inputs":)", 0), 0u);
  EXPECT_EQ(lines[1].rfind(R"({"id":"B2","case":2,"owner":"Lund","inputs":)", 0), 0u);
  EXPECT_NE(lines[1].find(R"("refusal":{"code":"headTooHigh")"), std::string::npos);
  EXPECT_EQ(lines[2].rfind(R"({"id":"0042","case":3,"owner":"","error":{"field":"grossHeadM")", 0),
            0u);

  CalcRun csv = runCalc({"turbine", "--input=sites.csv", "--keep=owner", "--format=csv"}, kSites);
  std::vector<std::string> rows = linesOf(csv.out);
  // Four rows are the header and one for each case, so row n belongs to case n.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].rfind("id,case,owner,grossHeadM,designFlowLps,", 0), 0u);
  EXPECT_EQ(rows[1].rfind("A7,1,\"Ruiz, M.\",20,100,", 0), 0u);
  // The second comma after the 3 closes an empty owner cell: a kept value that is blank still
  // takes its column.
  EXPECT_EQ(rows[3].rfind("0042,3,,", 0), 0u);

  CalcRun text = runCalc({"turbine", "--input=sites.csv", "--keep=owner", "--format=text"}, kSites);
  EXPECT_EQ(text.out.rfind("# 1\nIdentifier: A7\nowner: Ruiz, M.\nInputs:\n", 0), 0u) << text.out;
}

TEST(CalcBatch, AnIdGivenAsAnOptionStartsTheOneCasesRecordInEveryFormat) {
  struct Case {
    std::vector<std::string> args;
    int exitStatus;
    // The record's beginning: the JSON line, the text, or the row after CSV's header.
    std::string starts;
  };
  const std::vector<std::string> site = {"turbine", "--gross-head-m=20", "--design-flow-lps=100"};
  // Works on a copy of the site's options, so no case sees the additions of another, and what is
  // added comes last in the list.
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = site;
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const Case cases[] = {
      {with({"--id=A7"}), 0, R"({"id":"A7","case":1,"inputs":{"grossHeadM":20,)"},
      // A text that reads as a number stays the text typed.
      {with({"--id=0042"}), 0, R"({"id":"0042","case":1,"inputs":)"},
      {{"turbine", "--id=B2", "--gross-head-m=80", "--design-flow-lps=100"},
       4,
       R"({"id":"B2","case":1,"inputs":)"},
      {{"turbine", "--gross-head-m=wide", "--id=B2", "--design-flow-lps=100"},
       4,
       R"({"id":"B2","case":1,"error":{"field":"grossHeadM",)"},
      {with({"--id=Ruiz, \"M.\"", "--format=csv"}), 0, R"("Ruiz, ""M.""",1,20,100,)"},
      {with({"--id=A7", "--format=text"}), 0, "# 1\nIdentifier: A7\nInputs:\n"},
  };
  // The last argument does double duty: it names the case in a failure and tells whether the
  // output is CSV. A new CSV case must therefore have its format option last.
  for (const Case& c : cases) {
    CalcRun run = runCalc(c.args);
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(run.exitStatus, c.exitStatus) << run.err;
    std::string record = run.out;
    // Row 0 is the header. Using at() makes a missing row fail with an exception instead of
    // reading past the end.
    if (c.args.back() == "--format=csv") record = linesOf(run.out).at(1);
    EXPECT_EQ(record.rfind(c.starts, 0), 0u) << run.out;
  }
  // The text format labels the identifier in the run's language, as a batch's.
  CalcRun batch = runCalc(
      {"turbine", "--input=sites.csv", "--keep=owner", "--format=text", "--language=fr"}, kSites);
  // Both runs describe A7, so their second lines, the ones below "# 1", must match to the letter,
  // label included.
  CalcRun one = runCalc(with({"--id=A7", "--format=text", "--language=fr"}));
  EXPECT_EQ(linesOf(one.out).at(1), linesOf(batch.out).at(1));
}

// An empty value and a missing one get the same advice, while an id beside an input file is
// refused even though the file is there. Each is a fault of the command line, hence status 2 and
// no record at all.
TEST(CalcBatch, AnIdOptionNeedsATextAndTheOneCaseOfTheOptions) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const Case cases[] = {
      {{"turbine", "--id=", "--gross-head-m=20", "--design-flow-lps=100"},
       "--id needs a text: --id=TEXT"},
      {{"turbine", "--id", "--gross-head-m=20", "--design-flow-lps=100"},
       "--id needs a text: --id=TEXT"},
      {{"turbine", "--input=sites.csv", "--keep=owner", "--id=A7"},
       "--id names the one case given by its options; the cases of --input carry their own id"},
  };
  for (const Case& c : cases) {
    CalcRun run = runCalc(c.args, kSites);
    EXPECT_EQ(run.exitStatus, 2) << c.says;
    EXPECT_EQ(run.err.rfind("hydrodesign calc: " + c.says + "\n", 0), 0u) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// The id 17 must come back as a number, without quotes, and the kept object as an object. Its
// members are written in the order km, river, although the line gives river first.
TEST(CalcBatch, AJsonLineKeepsItsIdsTypeAndItsKeptMembersAsTheyAre) {
  const std::string lines =
      R"({"id": 17, "weirCrestLengthM": 1, "weirHeadM": 0.1, "site": {"river": "Aa", "km": 2.5}})"
      "\n"
      R"({"id": "x", "weirCrestLengthM": 1, "weirHeadM": 0.1, "note": 1})"
      "\n"
      R"({"id": [1], "weirCrestLengthM": 1, "weirHeadM": 0.1})"
      "\n";
  // Only site is kept, so the member note in the second line has nothing to excuse it.
  CalcRun run =
      runCalc({"weir", "--input=cases.jsonl", "--keep=site"}, {.files = {{"cases.jsonl", lines}}});
  std::vector<std::string> records = linesOf(run.out);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].rfind(R"({"id":17,"case":1,"site":{"km":2.5,"river":"Aa"},"inputs":)", 0),
            0u);
  // A member that is neither a key nor kept stays that line's error.
  EXPECT_EQ(
      records[1],
      R"({"id":"x","case":2,"error":{"field":"note","message":"line 2: \"note\" is not a key of this calculation"}})");
  // An id of the wrong type cannot name its record, so the record starts with the case number
  // instead.
  EXPECT_EQ(
      records[2],
      R"({"case":3,"error":{"field":"id","message":"line 3: Identifier: [1] is neither a text nor a number"}})");
}

// The record still carries the first id, A, so that the user can find the row; B appears nowhere.
TEST(CalcBatch, AnIdColumnGivenTwiceIsEachRowsError) {
  CalcRun run =
      runCalc({"weir", "--input=cases.csv"},
              {.files = {{"cases.csv", "id,weirCrestLengthM,weirHeadM,id\nA,1,0.1,B\n"}}});
  EXPECT_EQ(
      linesOf(run.out),
      std::vector<std::string>{
          R"({"id":"A","case":1,"error":{"field":"id","message":"line 2: Identifier: given twice"}})"});
}

// The header alone settles this, so even A7, which could be computed, gives no record. In JSON
// Lines the same mistake costs only the line that makes it.
TEST(CalcBatch, AColumnThatIsNeitherAKeyNorKeptIsOneErrorBeforeAnyCase) {
  CalcRun run = runCalc({"turbine", "--input=sites.csv"}, kSites);
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "hydrodesign calc: --input=sites.csv: the column \"owner\" is not a key of the turbine "
            "calculation (--keep=owner carries it through to the records)\n");
}

TEST(CalcBatch, KeptNamesMustBeNewToTheRecord) {
  struct Case {
    std::string keep;
    std::string says;
  };
  // The names clash in turn with an input, a group of inputs, the two fields that open a record, a
  // result and an earlier kept name; the last case keeps nothing.
  const Case cases[] = {
      {"--keep=grossHeadM", "--keep=grossHeadM: grossHeadM is a key of the turbine calculation"},
      {"--keep=penstock", "--keep=penstock: penstock is a key of the turbine calculation"},
      {"--keep=case", "--keep=case: the record writes case itself"},
      {"--keep=id", "--keep=id: the record writes id itself"},
      {"--keep=modelName", "--keep=modelName: the record writes modelName itself"},
      {"--keep=owner,owner", "--keep=owner: owner is kept twice"},
      {"--keep=", "--keep needs column names: --keep=COL[,COL...]"},
  };
  for (const Case& c : cases) {
    CalcRun run = runCalc({"turbine", "--input=sites.csv", c.keep}, kSites);
    EXPECT_EQ(run.exitStatus, 2) << c.keep;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(CalcBatch, FlowRecordsAreFoundFromTheBatchFilesFolder) {
  const std::string river = "date,flowLps\n2021-01-01,100\n2021-01-02,45\n";
  // The batch names river.csv without a folder, and the file exists only in basin, so looking from
  // the working directory would not find it.
  CalcSetup setup{
      .files = {{"basin/sites.jsonl",
                 R"({"id": 1, "grossHeadM": 20, "designFlowLps": 100, "flowRecord": "river.csv"})"
                 "\n"},
                {"basin/river.csv", river}}};
  CalcRun run = runCalc({"energy", "--input=basin/sites.jsonl"}, setup);
  EXPECT_EQ(run.exitStatus, 0) << run.out << run.err;
  nlohmann::json record = nlohmann::json::parse(run.out);
  // The record names the file as the batch gives it.
  EXPECT_EQ(record["inputs"]["flowRecord"], "river.csv");
  // The two dated rows show that the file was really read, not merely named.
  EXPECT_EQ(record["results"]["record"]["daysPresent"], 2);
}

TEST(CalcBatch, TheProgressLineGoesToStandardErrorAndEndsWithTheLastCase) {
  CalcRun run = runCalc({"turbine", "--input=sites.csv", "--keep=owner", "--progress"}, kSites);
  EXPECT_EQ(linesOf(run.out).size(), 3u);
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.front(), '\r');
  EXPECT_EQ(run.err.back(), '\n');
  // Every redraw begins with a carriage return, so what follows the last one is the line left
  // standing on the terminal.
  std::string last = run.err.substr(run.err.rfind('\r') + 1);
  EXPECT_EQ(last.rfind("3 cases, 100 % of the input, ", 0), 0u) << last;
  EXPECT_NE(last.find(" s left"), std::string::npos) << last;

  // Off when standard error is no terminal, unless asked for.
  CalcRun quiet = runCalc({"turbine", "--input=sites.csv", "--keep=owner"}, kSites);
  EXPECT_EQ(quiet.err, "");
}

TEST(ProgressLine, IsRedrawnAtMostTenTimesASecondWithTheTimeLeftFromTheShareRead) {
  using namespace std::chrono_literals;
  // The times are passed in, so the test needs no waiting and cannot depend on the machine's
  // speed.
  const auto start = calc::ProgressLine::Clock::time_point{};
  calc::ProgressLine line(1000, start);
  // After 1 s a quarter of the 1000 bytes is read, so the other three quarters should take 3 s at
  // the same pace.
  EXPECT_EQ(line.update(100, 250, start + 1s),
            "\r100 cases, 25 % of the input, 100 cases/s, 3 s left");
  EXPECT_EQ(line.update(110, 260, start + 1s + 99ms), "");
  // Just 100 ms after the last drawn line it is drawn again; the update turned down 1 ms earlier
  // did not restart the wait. The rate is 200 / 1.1 = 181.8, shown as 182, and the half still
  // unread needs another 1.1 s, shown as 1.
  EXPECT_EQ(line.update(200, 500, start + 1s + 100ms),
            "\r200 cases, 50 % of the input, 182 cases/s, 1 s left");
  // Without the input's size: the cases and the rate, blanks over the longer line before.
  calc::ProgressLine unsized(std::nullopt, start);
  // One case in 2 s is half a case a second and is shown as 1. Nothing was drawn on this line
  // before, so no blanks are added.
  EXPECT_EQ(unsized.finish(1, 10, start + 2s), "\r1 case, 1 cases/s\n");
}

}  // namespace
}  // namespace hydro::test
