// The studio's one entry: the command's records with nothing of the studio's own keys left in
// them, a design's drawings after its record, CSV, and the ranges of the inputs.
#include "calc/studio_answer.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "calc/calc_json.hpp"
#include "pictures/picture_io.hpp"
#include "platform/base/cp437.hpp"
#include "platform/files/data_files.hpp"
#include "platform/printer/svg_drawing.hpp"
#include "support/pdf_tools.hpp"
#include "support/scratch_files.hpp"
#include "turbine/design_drawings.hpp"

namespace hydro::test {
namespace {

constexpr const char* kDesign =
    R"("calculation": "turbine", "language": "fr", "inputs": {"grossHeadM": 20, "designFlowLps": 100})";

std::string request(const std::string& extra = "") {
  return "{" + std::string(kDesign) + extra + "}";
}

TEST(StudioAnswer, IsTheCommandsRecordWithTheDrawingsOfTheDesignAfterIt) {
  calc::StudioCore studio(DataFiles({HYDRO_DATA_DIR}));
  calc::TextFileTexts texts(DataFiles({HYDRO_DATA_DIR}));
  std::string record = calc::calculateJson(request(), texts);
  std::string answer = studio.answer(request(R"(, "drawings": true)"));
  ASSERT_EQ(answer.substr(0, record.size() - 1), record.substr(0, record.size() - 1));
  nlohmann::json drawings = nlohmann::json::parse(answer)["drawings"];

  // The drawings the printed report has for the same design, in French.
  nlohmann::json results = nlohmann::json::parse(record)["results"];
  TurbineDesign design;
  design.turbine.modelName = results["modelName"];
  design.turbine.runnerLengthMm = Integer(results["runnerLengthMm"]);
  design.turbine.compartments = Integer(results["compartments"]);
  PictureSet pictures;
  DataFiles files({HYDRO_DATA_DIR});
  loadPicture(pictures.tup, files);
  loadPicture(pictures.tu6, files);
  auto expected = printedDrawings(pictures, files, design, texts.slots(Language::French));
  ASSERT_EQ(expected.size(), 2u);
  EXPECT_EQ(drawings["casing"], svgOfDrawing(expected[0], 2));
  EXPECT_EQ(drawings["runner"], svgOfDrawing(expected[1], 2));
  // Asked again, the same drawings.
  EXPECT_EQ(studio.answer(request(R"(, "drawings": true)")), answer);
}

// The lines a report of the same design leaves on the printer, as the sheet's report: the
// printed lines of the dialogue's own report, blanks at line ends aside.
TEST(StudioAnswer, CarriesTheSheetsReportLinesWhenAskedAndNoneForARefusal) {
  calc::StudioCore studio(DataFiles({HYDRO_DATA_DIR}));
  nlohmann::json answer = nlohmann::json::parse(studio.answer(
      R"({"calculation": "turbine", "language": "en", "inputs": {"grossHeadM": 20,
          "designFlowLps": 100, "runnerWidthCm": 9}, "sheet": true})"));
  ASSERT_TRUE(answer.contains("results")) << answer.dump();
  std::string report;
  for (const auto& line : answer["report"]) report += line.get<std::string>() + "\n";
  std::string printed = fileBytes(std::string(HYDRO_TEST_DIR) +
                                  "/dialogue/expected/report_no_penstock_divisor_2.prn");
  EXPECT_EQ(printedLines(report), printedLines(cp437ToUtf8(printed)));

  nlohmann::json refused = nlohmann::json::parse(studio.answer(
      R"({"calculation": "turbine", "inputs": {"grossHeadM": 90, "designFlowLps": 100}, "sheet": true})"));
  EXPECT_TRUE(refused.contains("refusal"));
  EXPECT_FALSE(refused.contains("report"));
  nlohmann::json weir = nlohmann::json::parse(studio.answer(
      R"({"calculation": "weir", "inputs": {"weirCrestLengthM": 1, "weirHeadM": 0.2}, "sheet": true})"));
  EXPECT_TRUE(weir.contains("results"));
  EXPECT_FALSE(weir.contains("report"));
}

// The studio's own members of a request, wrong, are said in the request's language under their
// key.
TEST(StudioAnswer, ItsOwnMembersFaultsAreSaidInTheRequestsLanguage) {
  struct Case {
    const char* members;
    const char* field;
    const char* english;
    const char* french;
    const char* spanish;
  };
  const Case cases[] = {
      {R"("fields": 3)", "fields", "fields names a calculation", "« fields » nomme un calcul",
       "«fields» nombra un cálculo"},
      {R"("fields": "dam")", "fields", "dam is not a calculation", "« dam » n'est pas un calcul",
       "«dam» no es un cálculo"},
      {R"("calculation": "weir", "inputs": {}, "format": "xml")", "format",
       "format must be \"json\" or \"csv\"", "« format » vaut \"json\" ou \"csv\"",
       "«format» debe ser \"json\" o \"csv\""},
      {R"("calculation": "weir", "inputs": {}, "sheet": 1)", "sheet", "sheet must be true or false",
       "« sheet » vaut true ou false", "«sheet» debe ser true o false"},
  };
  calc::StudioCore studio(DataFiles({HYDRO_DATA_DIR}));
  for (const Case& c : cases)
    for (const auto& [language, said] : {std::pair<std::string, std::string>{"en", c.english},
                                         {"fr", c.french},
                                         {"es", c.spanish}}) {
      const std::string request =
          R"({"language": ")" + language + R"(", )" + std::string(c.members) + "}";
      SCOPED_TRACE(request);
      const nlohmann::json error = nlohmann::json::parse(studio.answer(request))["error"];
      EXPECT_EQ(error["field"], c.field);
      EXPECT_EQ(error["message"], said);
    }
}

TEST(StudioAnswer, GivesNoDrawingsForARefusalAndCsvWhenAsked) {
  calc::StudioCore studio(DataFiles({HYDRO_DATA_DIR}));
  calc::TextFileTexts texts(DataFiles({HYDRO_DATA_DIR}));
  std::string refused =
      R"({"calculation": "turbine", "inputs": {"grossHeadM": 90, "designFlowLps": 100}, "drawings": true})";
  EXPECT_EQ(studio.answer(refused),
            calc::calculateJson(
                R"({"calculation": "turbine", "inputs": {"grossHeadM": 90, "designFlowLps": 100}})",
                texts));
  EXPECT_EQ(studio.answer(request(R"(, "format": "csv", "drawings": true)")),
            calc::calculateCsv(request(), texts));
}

TEST(StudioAnswer, RefusesItsOwnKeysWithTheWrongValues) {
  calc::StudioCore studio(DataFiles({HYDRO_DATA_DIR}));
  for (const std::string& extra :
       {std::string(R"(, "format": "xml")"), std::string(R"(, "drawings": 1)"),
        std::string(R"(, "sheet": "yes")")}) {
    nlohmann::json answer = nlohmann::json::parse(studio.answer(request(extra)));
    EXPECT_TRUE(answer.contains("error")) << extra;
    EXPECT_FALSE(answer.contains("results")) << extra;
  }
}

// The studio reads a request as the command reads a case: one nested too deep, wherever it
// is, is answered with its error record, whatever the studio's own keys ask for.
TEST(StudioAnswer, ARequestNestedTooDeepIsAnsweredWithItsErrorRecord) {
  calc::StudioCore studio(DataFiles({HYDRO_DATA_DIR}));
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string expected =
      R"({"case":1,"error":{"field":null,"message":"the request is nested too deep: arrays and objects within each other go 32 levels deep at most"}})";
  for (const std::string& extra :
       {R"(, "inputs": {"grossHeadM": )" + deep + "}", R"(, "format": "csv", "drawings": )" + deep,
        R"(, "sheet": true, "extra": )" + deep}) {
    SCOPED_TRACE(extra.substr(0, 30));
    EXPECT_EQ(studio.answer(R"({"calculation": "turbine")" + extra + "}"), expected);
  }
}

TEST(StudioAnswer, ListsTheInputsWithTheRangesBesideThem) {
  calc::StudioCore studio(DataFiles({HYDRO_DATA_DIR}));
  nlohmann::json fields =
      nlohmann::json::parse(studio.answer(R"({"fields": "turbine"})"))["fields"];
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
