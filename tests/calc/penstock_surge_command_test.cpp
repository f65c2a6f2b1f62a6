// The pressure surge and the warnings as the command writes them: under `surge` and `warnings`
// in calc penstock, under the design's `penstock` in calc turbine and calc energy, in the
// case's language, and in CSV columns of their own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/calc_run.hpp"
#include "support/river_record.hpp"

namespace hydro::test {
namespace {

using Json = nlohmann::json;

// Gives neither a closing time nor an allowable stress, so each test adds the ones it is about.
const std::vector<std::string> kPipe = {"--penstock-diameter-mm=200", "--penstock-length-m=150",
                                        "--penstock-strickler-k=90"};

// Works on a copy of the arguments, so the shared lists stay unchanged and calls can be nested.
std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Parses the whole output as one value, so a second record would make the parse throw.
Json recordOf(const CalcRun& run) {
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  return Json::parse(run.out);
}

// Keeps the order of the warnings, so the comparisons below check that order as well.
std::vector<std::string> codesOf(const Json& warnings) {
  std::vector<std::string> codes;
  for (const Json& w : warnings) codes.push_back(w["code"]);
  return codes;
}

TEST(PenstockSurgeCommand, TheSurgeAndItsWarningsStandInThePenstocksRecord) {
  // 200 mm under 20 m loses 10.13 m, more than a third; 1.6 mm of wall carries 205 MPa under
  // the full surge and 12.3 MPa under the head alone.
  const std::vector<std::string> site = {"--design-flow-lps=100", "--gross-head-m=20"};
  Json record = recordOf(runCalc(with(with({"penstock"}, site), kPipe)));
  const Json& surge = record["results"]["surge"];
  // No closing time is given, so the stress is that of the full surge.
  EXPECT_NEAR(surge["hoopStressMpa"].get<double>(), 205.18297, 1e-4);
  // Without an allowable stress there is no limit to judge by: null means not judged, which is
  // different from false.
  EXPECT_TRUE(surge["stressHolds"].is_null());
  EXPECT_TRUE(surge["shortestClosingTimeS"].is_null());
  EXPECT_EQ(codesOf(record["results"]["warnings"]),
            std::vector<std::string>{"penstockLosesOneThird"});

  record =
      recordOf(runCalc(with(with({"penstock"}, site), with(kPipe, {"--allowable-stress-mpa=10"}))));
  // The 12.3 MPa of the head alone is already above 10, so no closing, however slow, could make
  // this pipe hold.
  EXPECT_EQ(record["results"]["surge"]["stressHolds"], false);
  EXPECT_EQ(codesOf(record["results"]["warnings"]),
            (std::vector<std::string>{"penstockLosesOneThird", "surgeStressAboveAllowable"}));
  // A closing slow enough for 150 MPa, given beside the penstock of a design.
  record = recordOf(
      runCalc(with(with({"turbine", "--language=fr"}, site),
                   with(kPipe, {"--allowable-stress-mpa=150", "--gate-closing-time-s=2"}))));
  const Json& penstock = record["results"]["penstock"];
  // The 10.13 m is more than a third of the 20 m head, 6.67 m, so this warning stays in the last
  // run too.
  EXPECT_EQ(penstock["frictionLossM"], 10.13);
  EXPECT_EQ(penstock["surge"]["stressHolds"], true);
  // The surge of a slow closing is 2 L V / (g T). With 100 l/s in 200 mm, V is 3.18 m/s, and 2 x
  // 150 x 3.18 / (9.81 x 2) is about 48.7 m. The velocity is taken from the record, so the check
  // is on the formula alone.
  EXPECT_NEAR(penstock["surge"]["surgeHeadM"].get<double>(),
              2 * 150 * penstock["surge"]["velocityMps"].get<double>() / (9.81 * 2), 1e-9);
  // The stress now holds, so only the loss is left to warn of. The warnings of a design stand
  // beside its `penstock`, not inside it.
  ASSERT_EQ(record["results"]["warnings"].size(), 1u);
  EXPECT_EQ(record["results"]["warnings"][0]["text"].get<std::string>().rfind(
                "La conduite forcée perd plus du tiers", 0),
            0u);
  EXPECT_EQ(record["inputs"]["penstock"]["gateClosingTimeS"], 2);
}

TEST(PenstockSurgeCommand, APlantListsItsPenstocksWarningsAndItsSurge) {
  // 260 mm under 30 m loses more than 10 m; a 4 s closing puts 36 MPa on the 3.1 mm wall.
  CalcRun run =
      runCalc({"plant", "--gross-head-m=30", "--design-flow-lps=200", "--penstock-diameter-mm=260",
               "--penstock-length-m=300", "--penstock-strickler-k=90", "--gate-closing-time-s=4",
               "--allowable-stress-mpa=20", "--flow-record=river.csv"},
              {.files = {{"river.csv", riverRecord()}}});
  const Json results = recordOf(run)["results"];
  EXPECT_EQ(codesOf(results["warnings"]),
            (std::vector<std::string>{"penstockLosesOneThird", "surgeStressAboveAllowable"}));
  EXPECT_EQ(results["penstock"]["surge"]["stressHolds"], false);
  // The head alone puts about 12 MPa on the wall, under the 20 allowed, so a slower closing would
  // do; it has to be longer than the 4 s that failed.
  EXPECT_GT(results["penstock"]["surge"]["shortestClosingTimeS"].get<double>(), 4);
}

TEST(PenstockSurgeCommand, ADesignWithoutPenstockHasNoneAndItsSurgeFieldsAskForOne) {
  Json plain = recordOf(runCalc({"turbine", "--gross-head-m=20", "--design-flow-lps=100"}));
  EXPECT_FALSE(plain["results"].contains("penstock"));
  EXPECT_FALSE(plain["results"].contains("warnings"));
  // The closing time is valid in itself, so the error names the field that is missing, the
  // diameter, and not the one given.
  CalcRun alone =
      runCalc({"turbine", "--gross-head-m=20", "--design-flow-lps=100", "--gate-closing-time-s=3"});
  EXPECT_EQ(alone.exitStatus, 4);
  EXPECT_EQ(Json::parse(alone.out)["error"]["field"], "penstockDiameterMm");
}

TEST(PenstockSurgeCommand, OutOfRangeSurgeInputsAreErrorsNamingTheField) {
  const std::vector<std::string> penstock = {"penstock",
                                             "--design-flow-lps=100",
                                             "--gross-head-m=50",
                                             "--penstock-diameter-mm=250",
                                             "--penstock-length-m=200",
                                             "--penstock-strickler-k=90"};
  struct Case {
    const char* option;
    const char* field;
  };
  // The two limits differ at zero: an allowable stress of 0 is an error, while a closing time of 0
  // is accepted, as the last check shows.
  for (const Case& c : {Case{"--gate-closing-time-s=-0.5", "gateClosingTimeS"},
                        Case{"--allowable-stress-mpa=0", "allowableStressMpa"},
                        Case{"--allowable-stress-mpa=-3", "allowableStressMpa"}}) {
    SCOPED_TRACE(c.option);
    CalcRun run = runCalc(with(penstock, {c.option}));
    EXPECT_EQ(run.exitStatus, 4);
    EXPECT_EQ(Json::parse(run.out)["error"]["field"], c.field);
  }
  EXPECT_EQ(runCalc(with(penstock, {"--gate-closing-time-s=0"})).exitStatus, 0);
}

TEST(PenstockSurgeCommand, InCsvTheSurgeAndTheWarningsHaveColumnsOfTheirOwn) {
  CalcRun run = runCalc({"penstock", "--design-flow-lps=100", "--gross-head-m=50",
                         "--penstock-diameter-mm=160", "--penstock-length-m=200",
                         "--penstock-strickler-k=90", "--format=csv"});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const std::vector<std::string> lines = linesOf(run.out);
  // The header and the case only: warnings are spread over numbered columns, not put on rows of
  // their own.
  ASSERT_EQ(lines.size(), 2u);
  for (const char* column : {"surge.waveSpeedMps", "surge.shortestClosingTimeS", "warnings.1.code",
                             "warnings.2.text", "warnings.3.code"})
    EXPECT_NE(lines[0].find(column), std::string::npos) << column;
  // Looked for anywhere in the row, so this does not fix which numbered column holds which
  // warning.
  EXPECT_NE(lines[1].find("penstockLosesOneThird"), std::string::npos);
  EXPECT_NE(lines[1].find("diameterOutsideAdvice"), std::string::npos);
}

}  // namespace
}  // namespace hydro::test
