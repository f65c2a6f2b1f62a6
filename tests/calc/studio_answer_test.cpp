// The studio's one entry: one answer per change holding each case's record as the command
// writes it, a design's drawings, efficiencies and report lines beside the records, CSV, a flow
// record read once and kept under a handle, the figure words, and the ranges of the inputs.
#include "calc/studio_answer.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "calc/calc_json.hpp"
#include "pictures/picture_io.hpp"
#include "platform/base/cp437.hpp"
#include "platform/files/data_files.hpp"
#include "platform/printer/pdf/pdf_layout.hpp"
#include "platform/printer/svg_drawing.hpp"
#include "support/pdf_tools.hpp"
#include "support/scratch_files.hpp"
#include "turbine/design_drawings.hpp"

namespace hydro::test {
namespace {

constexpr const char* kSite = R"({"grossHeadM": 20, "designFlowLps": 100})";
constexpr const char* kRecordText = "date,flowLps\n2001-01-01,50\n2001-01-02,120\n2001-01-03,80\n";

// One change's request: the language, the cases by calculation, and the studio's own keys.
std::string change(const std::string& cases, const std::string& extra = "",
                   const std::string& language = "fr") {
  return R"({"language": ")" + language + R"(", "cases": {)" + cases + "}" + extra + "}";
}

std::string turbineCase(const std::string& inputs = kSite) {
  return R"("turbine": )" + inputs;
}

// The command's record for one case, as calculateJson answers a request of it.
std::string commandRecord(calc::TextFileTexts& texts, const std::string& calculation,
                          const std::string& inputs, const std::string& language = "fr") {
  return calc::calculateJson(R"({"calculation": ")" + calculation + R"(", "language": ")" +
                                 language + R"(", "inputs": )" + inputs + "}",
                             texts);
}

nlohmann::json parsed(const std::string& text) {
  return nlohmann::json::parse(text);
}

struct Studio : ::testing::Test {
  DataFiles files{{HYDRO_DATA_DIR}};
  calc::StudioCore studio{files};
  calc::TextFileTexts texts{files};
};

TEST_F(Studio, AnswersAChangeWithEachCasesRecordAndTheDrawingsOfTheDesign) {
  std::string penstock =
      R"({"designFlowLps": 100, "grossHeadM": 20, "penstockDiameterMm": 250, "penstockLengthM": 100,
          "penstockStricklerK": 90})";
  nlohmann::json answer = parsed(studio.answer(
      change(turbineCase() + R"(, "penstock": )" + penstock, R"(, "drawings": true)")));
  EXPECT_EQ(answer["turbine"], parsed(commandRecord(texts, "turbine", kSite)));
  EXPECT_EQ(answer["penstock"], parsed(commandRecord(texts, "penstock", penstock)));

  // The drawings the printed report has for the same design, in French.
  nlohmann::json results = answer["turbine"]["results"];
  TurbineDesign design;
  design.turbine.modelName = results["modelName"];
  design.turbine.runnerLengthMm = Integer(results["runnerLengthMm"]);
  design.turbine.compartments = Integer(results["compartments"]);
  PictureSet pictures;
  loadPicture(pictures.tup, files);
  loadPicture(pictures.tu6, files);
  auto expected = printedDrawings(pictures, files, design, texts.slots(Language::French));
  ASSERT_EQ(expected.size(), 2u);
  EXPECT_EQ(answer["drawings"]["casing"], svgOfDrawing(expected[0], 2));
  EXPECT_EQ(answer["drawings"]["runner"], svgOfDrawing(expected[1], 2));
  // One efficiency a part-load row: electric kW / (9.81 x flow m3/s x net head m).
  ASSERT_EQ(answer["efficiency"].size(), results["partLoadRows"].size());
  for (std::size_t i = 0; i < results["partLoadRows"].size(); ++i) {
    const nlohmann::json& row = results["partLoadRows"][i];
    double expectedPercent =
        row["electricKw"].get<double>() /
        (9.81 * row["flowLps"].get<double>() / 1000 * row["netHeadM"].get<double>()) * 100;
    EXPECT_EQ(answer["efficiency"][i]["row"], row["row"]);
    EXPECT_NEAR(answer["efficiency"][i]["efficiencyPercent"].get<double>(), expectedPercent, 1e-4);
  }
  // Asked again, the same answer; a refused design has neither drawings nor efficiencies.
  EXPECT_EQ(parsed(studio.answer(
                change(turbineCase() + R"(, "penstock": )" + penstock, R"(, "drawings": true)"))),
            answer);
  nlohmann::json refused = parsed(studio.answer(
      change(turbineCase(R"({"grossHeadM": 90, "designFlowLps": 100})"), R"(, "drawings": true)")));
  EXPECT_TRUE(refused["turbine"].contains("refusal"));
  EXPECT_FALSE(refused.contains("drawings"));
  EXPECT_FALSE(refused.contains("efficiency"));
}

// The lines a report of the same design leaves on the printer, as the sheet's report: the
// printed lines of the dialogue's own report, blanks at line ends aside.
TEST_F(Studio, CarriesTheSheetsReportLinesWhenAskedAndNoneForARefusal) {
  nlohmann::json answer = parsed(studio.answer(
      change(turbineCase(R"({"grossHeadM": 20, "designFlowLps": 100, "runnerWidthCm": 9})"),
             R"(, "sheet": true)", "en")));
  ASSERT_TRUE(answer["turbine"].contains("results")) << answer.dump();
  std::string report;
  for (const auto& line : answer["report"]) report += line.get<std::string>() + "\n";
  std::string printed = fileBytes(std::string(HYDRO_TEST_DIR) +
                                  "/dialogue/expected/report_no_penstock_divisor_2.prn");
  EXPECT_EQ(printedLines(report), printedLines(cp437ToUtf8(printed)));
  // The page breaks the report where the printer does.
  EXPECT_EQ(answer["reportLinesPerPage"], pdf::kLinesPerPage);

  nlohmann::json refused = parsed(studio.answer(
      change(turbineCase(R"({"grossHeadM": 90, "designFlowLps": 100})"), R"(, "sheet": true)")));
  EXPECT_TRUE(refused["turbine"].contains("refusal"));
  EXPECT_FALSE(refused.contains("report"));
  EXPECT_FALSE(refused.contains("reportLinesPerPage"));
}

TEST_F(Studio, ExportsOneCaseAsTheCommandWritesIt) {
  const std::string request =
      R"({"calculation": "turbine", "language": "fr", "inputs": )" + std::string(kSite) + "}";
  EXPECT_EQ(studio.answer(change(turbineCase(), R"(, "format": "csv", "drawings": true)")),
            calc::calculateCsv(request, texts));
  EXPECT_EQ(studio.answer(change(turbineCase(), R"(, "format": "json", "drawings": true)")),
            calc::calculateJson(request, texts));
  nlohmann::json two = parsed(
      studio.answer(change(turbineCase() + R"(, "weir": {"weirCrestLengthM": 1, "weirHeadM": 0.2})",
                           R"(, "format": "csv")")));
  EXPECT_EQ(two["error"]["field"], "format");
}

TEST_F(Studio, KeepsAFlowRecordUnderAHandleForTheEnergyCases) {
  nlohmann::json kept = parsed(studio.answer(
      nlohmann::json{{"record", {{"name", "river.csv"}, {"text", kRecordText}}}}.dump()));
  ASSERT_TRUE(kept["record"]["handle"].is_number_integer()) << kept.dump();
  const std::string handle = kept["record"]["handle"].dump();
  const std::string energyInputs =
      R"({"grossHeadM": 20, "designFlowLps": 100, "residualFlowLps": 10, "flowRecordName": "river.csv"})";
  nlohmann::json answer = parsed(
      studio.answer(change(R"("energy": )" + energyInputs + R"(, "width-study": )" + energyInputs,
                           R"(, "record": )" + handle)));
  // As the command gives it for the same record as text: the text itself is not echoed.
  nlohmann::json withText = parsed(energyInputs);
  withText["flowRecordText"] = kRecordText;
  EXPECT_EQ(answer["energy"], parsed(commandRecord(texts, "energy", withText.dump())));
  EXPECT_EQ(answer["width-study"], parsed(commandRecord(texts, "width-study", withText.dump())));

  // A record that cannot be read says why, by the record's name and line, and replaces the kept
  // one: its handle, and the one before, give no figure.
  nlohmann::json refused = parsed(studio.answer(nlohmann::json{
      {"record", {{"name", "twice.csv"}, {"text", "date,flowLps\n2001-01-01,5\n2001-01-01,6\n"}}}}
                                                    .dump()));
  ASSERT_TRUE(refused.contains("error")) << refused.dump();
  EXPECT_EQ(refused["error"]["field"], "flowRecordText");
  EXPECT_NE(refused["error"]["message"].get<std::string>().find("twice.csv"), std::string::npos);
  nlohmann::json stale =
      parsed(studio.answer(change(R"("energy": )" + energyInputs, R"(, "record": )" + handle)));
  EXPECT_EQ(stale["error"]["field"], "record");
  EXPECT_FALSE(stale.contains("energy"));
}

TEST_F(Studio, RefusesAKeyGivenTwiceAndItsOwnKeysWithTheWrongValues) {
  struct Case {
    std::string request, field;
    bool caseError;  // the case's error record rather than the request's
  };
  const Case cases[] = {
      {change(turbineCase(R"({"grossHeadM": 20, "grossHeadM": 30, "designFlowLps": 100})")),
       "grossHeadM", true},
      {R"({"language": "fr", "language": "en", "cases": {)" + turbineCase() + "}}", "language",
       false},
      {change(turbineCase() + ", " + turbineCase()), "cases.turbine", false},
      {change(turbineCase(), R"(, "format": "xml")"), "format", false},
      {change(turbineCase(), R"(, "drawings": 1)"), "drawings", false},
      {change(turbineCase(), R"(, "sheet": "yes")"), "sheet", false},
      {change(turbineCase(), R"(, "record": 7)"), "record", false},
      {change(turbineCase(), R"(, "colour": "blue")"), "colour", false},
      {change(R"("dam": {})"), "cases", false},
      {R"({"language": "fr", "cases": {}})", "cases", false},
  };
  for (const Case& c : cases) {
    nlohmann::json answer = parsed(studio.answer(c.request));
    const nlohmann::json& error = c.caseError ? answer["turbine"]["error"] : answer["error"];
    EXPECT_EQ(error["field"], c.field) << c.request << "\n" << answer.dump();
    EXPECT_FALSE(answer.contains("results")) << c.request;
    EXPECT_FALSE(answer["turbine"].contains("results")) << c.request;
  }
}

TEST_F(Studio, GivesTheFigureWordsOfALanguage) {
  nlohmann::json french = parsed(studio.answer(R"({"labels": "fr"})"));
  nlohmann::json english = parsed(studio.answer(R"({"labels": "en"})"));
  EXPECT_EQ(english["labels"]["results"]["electricKw"][1], "kW");
  EXPECT_EQ(english["labels"]["results"]["runnerWidthCm"][0], "Runner width used");
  EXPECT_EQ(english["labels"]["inputs"]["runnerWidthCm"][0], "Runner width");
  EXPECT_NE(french["labels"]["results"]["ratedFlowLps"][0],
            english["labels"]["results"]["ratedFlowLps"][0]);
  ASSERT_EQ(french["months"].size(), 12u);
  EXPECT_NE(french["months"][0], english["months"][0]);
  EXPECT_TRUE(parsed(studio.answer(R"({"labels": "de"})")).contains("error"));
}

// The studio reads a request as the command reads a case: one nested too deep, wherever it
// is, is answered with its error record, whatever the studio's own keys ask for.
TEST_F(Studio, ARequestNestedTooDeepIsAnsweredWithItsErrorRecord) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string expected =
      R"({"case":1,"error":{"field":null,"message":"the request is nested too deep: arrays and objects within each other go 32 levels deep at most"}})";
  for (const std::string& extra :
       {R"(, "cases": {"turbine": {"grossHeadM": )" + deep + "}}",
        R"(, "format": "csv", "drawings": )" + deep, R"(, "sheet": true, "extra": )" + deep,
        R"(, "record": {"name": "r.csv", "text": )" + deep + "}"}) {
    SCOPED_TRACE(extra.substr(0, 30));
    EXPECT_EQ(studio.answer(R"({"language": "en")" + extra + "}"), expected);
  }
}

TEST_F(Studio, ListsTheInputsWithTheRangesBesideThem) {
  nlohmann::json fields = parsed(studio.answer(R"({"fields": "turbine"})"))["fields"];
  auto field = [&](const std::string& key) {
    for (const nlohmann::json& f : fields)
      if (f["key"] == key) return f;
    return nlohmann::json();
  };
  EXPECT_EQ(field("grossHeadM")["low"], 3);
  EXPECT_EQ(field("grossHeadM")["high"], 75);
  EXPECT_FALSE(field("designFlowLps").contains("low"));
  EXPECT_EQ(field("designFlowLps")["high"], 660);
  EXPECT_EQ(field("penstockLengthM")["group"], "penstock");
  EXPECT_EQ(field("penstockLengthM")["low"], 5);
  EXPECT_EQ(field("dividedRunner")["kind"], "yesNo");
  // Below 6 cm a runner is refused at any head and flow.
  EXPECT_EQ(field("runnerWidthCm")["low"], 6);
  EXPECT_EQ(field("runnerWidthCm")["high"], 99);
  EXPECT_TRUE(nlohmann::json::parse(studio.answer(R"({"fields": "nothing"})")).contains("error"));
}

TEST(StudioAnswer, TheWidthsRangeIsTheOneTheHeadAndFlowAccept) {
  calc::StudioCore studio(DataFiles({HYDRO_DATA_DIR}));
  auto widths = [&](const std::string& inputs) {
    const nlohmann::json fields = nlohmann::json::parse(
        studio.answer(R"({"fields": "turbine", "inputs": )" + inputs + "}"))["fields"];
    for (const nlohmann::json& f : fields)
      if (f["key"] == "runnerWidthCm") return std::pair{f["low"], f["high"]};
    return std::pair{nlohmann::json(), nlohmann::json()};
  };
  // As the dialogue's width question states them, and as calc's refusal of a typed 5 cm.
  EXPECT_EQ(widths(R"({"grossHeadM": 20, "designFlowLps": 100})"),
            std::pair(nlohmann::json(6), nlohmann::json(57)));
  // Inputs that cannot be read, or a head no width serves: the range the runner is built for.
  EXPECT_EQ(widths(R"({"grossHeadM": "20,5", "designFlowLps": 100})"),
            std::pair(nlohmann::json(6), nlohmann::json(99)));
  EXPECT_EQ(widths(R"({"grossHeadM": 2, "designFlowLps": 100})"),
            std::pair(nlohmann::json(6), nlohmann::json(99)));
}

}  // namespace
}  // namespace hydro::test
