// `hydrodesign calc penstock-study`: one record per case with a row per diameter, a study of
// refusals still results with status 0, the rows as CSV rows of their own, and the sheet of the
// design at the lowest LCOE with the study's page last.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/printer/pdf/pdf_document.hpp"
#include "support/calc_run.hpp"
#include "support/pdf_tools.hpp"
#include "support/river_record.hpp"
#include "support/scratch_files.hpp"

namespace hydro::test {
namespace {

using Json = nlohmann::json;

const CalcSetup kRiver{.files = {{"river.csv", riverRecord()}}};

// The position of each option matters: the steel price is at index 5, where a test below replaces
// or removes it. Further options go to the end, so they do not move it.
std::vector<std::string> study(std::vector<std::string> more) {
  std::vector<std::string> args = {
      "penstock-study",          "--gross-head-m=30",         "--design-flow-lps=200",
      "--penstock-length-m=300", "--penstock-strickler-k=90", "--steel-eur-per-kg=3",
      "--flow-record=river.csv"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// What the LCOE and the NPV are worked out from. A study also runs without these options, as the
// CSV test does.
const std::vector<std::string> kFinance = {"--electricity-price-eur-per-kwh=0.12",
                                           "--discount-rate-percent=5", "--lifetime-years=30"};

TEST(PenstockStudyCommand, EachDiameterIsARowAndTheMarkedOnesAreAmongThem) {
  CalcRun run = runCalc(study(kFinance), kRiver);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const Json results = Json::parse(run.out)["results"];
  // ASSERT stops the test on a wrong count, since front() and back() of an empty list are
  // undefined.
  const Json& rows = results["diameters"];
  // 214.52 mm to 474 mm: 26 steps and the highest.
  ASSERT_EQ(rows.size(), 27u);
  EXPECT_EQ(rows.front()["penstockDiameterMm"], results["lowestDiameterMm"]);
  EXPECT_EQ(rows.back()["penstockDiameterMm"], results["highestDiameterMm"]);
  // The marked diameters are rows whose LCOE is the least and whose NPV the most.
  double lowestLcoe = 0, highestNpv = 0;
  // A first pass picks up the figures of the two marked rows. Both start at 0, so a marked
  // diameter that matches no row is caught by the ASSERTs after the loop. The match is on the
  // exact number, so the rows and the summary have to be rounded alike.
  for (const Json& row : rows) {
    if (row["penstockDiameterMm"] == results["lowestLcoeDiameterMm"])
      lowestLcoe = row["lcoeEurPerKwh"];
    if (row["penstockDiameterMm"] == results["highestNpvDiameterMm"]) highestNpv = row["npvEur"];
  }
  ASSERT_GT(lowestLcoe, 0);
  ASSERT_GT(highestNpv, 0);
  for (const Json& row : rows) {
    // A refused diameter has no cost or value to compare, but it has to give its reason.
    if (row.contains("refusal")) {
      EXPECT_FALSE(row["refusal"]["code"].get<std::string>().empty());
      continue;
    }
    EXPECT_GE(row["lcoeEurPerKwh"].get<double>(), lowestLcoe);
    EXPECT_LE(row["npvEur"].get<double>(), highestNpv);
  }
}

TEST(PenstockStudyCommand, AStudyOfRefusalsIsStillItsResultsWithStatusZero) {
  // A head of 2 m is refused whatever the pipe. A refusal is an answer of the design and leaves
  // the status at 0, whereas an input that cannot be used gives 4.
  CalcRun run = runCalc(
      {"penstock-study", "--gross-head-m=2", "--design-flow-lps=100", "--penstock-length-m=5",
       "--penstock-strickler-k=90", "--steel-eur-per-kg=3", "--flow-record=river.csv"},
      kRiver);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const Json results = Json::parse(run.out)["results"];
  // With no diameter accepted there is none to mark; the keys stay, with null.
  EXPECT_TRUE(results["lowestLcoeDiameterMm"].is_null());
  EXPECT_TRUE(results["highestNpvDiameterMm"].is_null());
  for (const Json& row : results["diameters"]) EXPECT_EQ(row["refusal"]["code"], "headTooLow");
}

TEST(PenstockStudyCommand, TheSteelPriceIsRequiredAndAboveZero) {
  for (const char* price : {"--steel-eur-per-kg=0", "--steel-eur-per-kg=-2"}) {
    std::vector<std::string> args = study({});
    // Index 5 is the steel price in study(). It is replaced rather than appended, so that the
    // option is given only once.
    args[5] = price;
    CalcRun run = runCalc(args, kRiver);
    EXPECT_EQ(run.exitStatus, 4);
    EXPECT_EQ(Json::parse(run.out)["error"]["field"], "steelEurPerKg");
  }
  std::vector<std::string> without = study({});
  // Leaving the price out names the same field as a wrong price does: it has no default.
  without.erase(without.begin() + 5);
  EXPECT_EQ(Json::parse(runCalc(without, kRiver).out)["error"]["field"], "steelEurPerKg");
}

TEST(PenstockStudyCommand, InCsvEachDiameterIsARowOfItsOwn) {
  CalcRun run = runCalc(study({"--format=csv"}), kRiver);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const std::vector<std::string> lines = linesOf(run.out);
  // The finance options are left out here and there are still 27 diameters, so the range tried
  // does not depend on them.
  ASSERT_EQ(lines.size(), 1u + 1u + 27u);  // the header, the case, the diameters
  const std::vector<std::string> header = cellsOf(lines[0]);
  // An unknown name gives header.size(), and the at() in rowWord then throws for a row as wide as
  // the header instead of reading another cell.
  const auto column = [&](const char* name) {
    return std::find(header.begin(), header.end(), name) - header.begin();
  };
  const auto rowWord = [&](std::size_t line) {
    return cellsOf(lines[line]).at(static_cast<std::size_t>(column("row")));
  };
  EXPECT_EQ(rowWord(1), "case");
  for (std::size_t i = 2; i < lines.size(); ++i) EXPECT_EQ(rowWord(i), "diameter");
}

TEST(PenstockStudyCommand, TheSheetIsTheDesignOfTheLowestLcoeWithTheStudysPageLast) {
  if (!pdfOutputBuiltIn()) GTEST_SKIP() << "PDF output is not built in";
  const std::string folder = scratchDirectory("hydro-penstock-study");
  std::vector<std::string> args = study(kFinance);
  args.push_back("--pdf=" + folder + "/study.pdf");
  CalcRun run = runCalc(args, kRiver);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  const std::string path = folder + "/study.pdf";
  // The page shows the diameter in whole millimetres, so the figure of the record is rounded
  // before it is looked for. The record is still written to standard output when a sheet is asked
  // for.
  const std::string lowest = std::to_string(
      std::lround(Json::parse(run.out)["results"]["lowestLcoeDiameterMm"].get<double>()));
  // The report, the drawings, the performance page, the plant's, the penstock's and the study's.
  ASSERT_EQ(pdfInfoField(path, "Pages"), "6");
  // The penstock's own page comes just before the study's, which has to stay last.
  EXPECT_NE(pdfPageText(path, 5).find("Pressure surge"), std::string::npos);
  const std::string page = pdfPageText(path, 6);
  // The literals are wrapped because all the items of a braced list in a range-for need one type,
  // and the sum beside them is a std::string.
  for (const std::string& text :
       {std::string("Cost of energy and energy delivered by diameter"),
        "Lowest cost: " + lowest + " mm", std::string("Diameters tried"), std::string("refused")})
    EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace hydro::test
