// The calc command and the dialogue agree: the test cases of each calculation go through
// `hydrodesign calc` and, typed, through the real program headless, in each language; every
// figure the screens show is the calc value in the program's own number format, and every
// refusal ends the run asking again where the dialogue does, under the refusal's message where
// the dialogue shows one.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/turbine_dialogue.hpp"
#include "hydraulics/answer_bounds.hpp"
#include "hydraulics/penstock_calculation.hpp"
#include "platform/console/number_format.hpp"
#include "support/calc_run.hpp"
#include "support/dialogue.hpp"
#include "texts/text_ids.hpp"

namespace hydro::test {
namespace {

using Json = nlohmann::json;

struct LanguageCase {
  Language language;
  const char* code;    // --language
  const char* toMenu;  // the keys that choose it and reach the main menu
};

const LanguageCase kLanguages[] = {{Language::English, "en", kToMenuEnglish},
                                   {Language::French, "fr", kToMenuFrench},
                                   {Language::Spanish, "es", kToMenuSpanish}};

// Text slot n as the screen shows it within a row: UTF-8, its blanks kept.
std::string rawSlot(int n, Language language) {
  std::istringstream in(shippedFile("txt.txt"));
  std::string line;
  for (int i = 0; i < (static_cast<int>(language) - 1) * 124 + n; ++i) std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return cp437ToUtf8(line);
}

// A number as the dialogue shows it.
std::string shown(const Json& value) {
  if (value.is_number_integer()) return formatNumber(static_cast<Integer>(value.get<int>()));
  return formatNumber(value.get<Single>());
}

// A number as it is typed: the text the record wrote, which reads back to the same single.
std::string typed(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// The figures one record makes the dialogue show, and the keys that make it.
struct Expectation {
  std::string keys;                         // from the main menu's question on
  std::vector<std::string> shownSomewhere;  // each on some screen of the run
  // Each on one row that starts with its label: {label, the rest of the row after it}.
  std::vector<std::pair<std::string, std::string>> rows;
  std::string refusal;  // the message the run shows, for a refusal
};

bool anyRow(const DialogueResult& r, const std::string& label, const std::string& rest) {
  for (const Wait& w : r.waits)
    for (const std::string& row : w.rows)
      if (row.rfind(label, 0) == 0 && row.find(rest, label.size()) != std::string::npos)
        return true;
  return false;
}

// Rows of the form "label<blanks to the next zone>figure": the label, then the figure.
void zoned(Expectation& e, const std::string& label, const std::string& figure) {
  e.rows.emplace_back(label, figure);
}

Expectation weirCase(const Json& in, const Json& out, Language l) {
  Expectation e;
  e.keys = "1\nx" + typed(in["weirCrestLengthM"]) + "\n" + typed(in["weirHeadM"]) + "\n";
  e.shownSomewhere = {slot(33, l) + shown(out["shownWeirFlowLps"]) + slot(34, l)};
  return e;
}

Expectation channelCase(const Json& in, const Json& out, Language l) {
  Expectation e;
  e.keys = "2\n";
  for (const char* key : {"channelStricklerK", "channelFlowLps", "channelLengthM", "waterDepthM",
                          "bottomWidthM", "topWidthM"})
    e.keys += typed(in[key]) + "\n";
  // The English texts take the symmetric shape without asking.
  if (l != Language::English) e.keys += in["channelShape"] == "symmetric" ? "S\n" : "N\n";
  if (out.is_null()) return e;
  e.shownSomewhere = {slot(107, l) + " + - " + shown(out["estimatedAreaM2"]) + "m\xC2\xB2"};
  e.rows = {{slot(112, l), shown(out["slopePercent"]) + "%"},
            {slot(113, l), shown(out["headLossM"]) + "m"},
            {slot(119, l), shown(out["wetAreaM2"]) + "m\xC2\xB2"},
            {slot(120, l), shown(out["meanVelocityMps"]) + "m/s."}};
  return e;
}

Expectation penstockCase(const Json& in, const Json& out, Language l) {
  Expectation e;
  e.keys = "3\n";
  for (const char* key : {"designFlowLps", "grossHeadM", "penstockDiameterMm", "penstockLengthM",
                          "penstockStricklerK"})
    e.keys += typed(in[key]) + "\n";
  if (out.is_null()) return e;
  e.rows = {{slot(38, l), shown(out["minAdvisedDiameterMm"]) + "mm"},
            {slot(39, l), shown(out["maxAdvisedDiameterMm"]) + "mm"},
            {slot(48, l), shown(in["designFlowLps"]) + "l/s.=" + shown(out["frictionLossM"]) + "m"},
            {slot(49, l), shown(out["wallThicknessTotalMm"]) + "mm"}};
  return e;
}

// The penstock screen's keys that hand the pipe to the turbine design: a flow for which the
// screen accepts the diameter (a pipe that eats the head is shown, and refused by the design),
// the head of the design.
std::string penstockScreenKeys(const Json& turbine) {
  const Json& pipe = turbine["penstock"];
  for (Single flowLps :
       {turbine["designFlowLps"].get<Single>(), 50.0f, 100.0f, 200.0f, 400.0f, 650.0f}) {
    PenstockInputs screen{
        flowLps, turbine["grossHeadM"].get<Single>(), pipe["penstockDiameterMm"].get<Single>(),
        pipe["penstockLengthM"].get<Single>(), pipe["penstockStricklerK"].get<Single>()};
    if (!kPenstockFlowLps.contains(flowLps) ||
        computePenstock(screen).refusal == PenstockRefusal::DiameterOutOfRange)
      continue;
    return "3\n" + typed(Json(flowLps)) + "\n" + typed(turbine["grossHeadM"]) + "\n" +
           typed(pipe["penstockDiameterMm"]) + "\n" + typed(pipe["penstockLengthM"]) + "\n" +
           typed(pipe["penstockStricklerK"]) + "\nY\n";
  }
  ADD_FAILURE() << "no flow of the penstock screen accepts " << pipe;
  return {};
}

Expectation turbineCase(const Json& in, const Json& out, Language l) {
  Expectation e;
  const bool penstock = in.contains("penstock");
  if (penstock) e.keys = penstockScreenKeys(in);
  e.keys += "4\n" + typed(in["grossHeadM"]) + "\n" + typed(in["designFlowLps"]) + "\n";
  if (in.contains("runnerWidthCm")) e.keys += typed(in["runnerWidthCm"]) + "\n";
  if (out.is_null()) return e;
  if (out["dividedQuestionAsked"].get<bool>())
    e.keys += in["dividedRunner"].get<bool>() ? "Y\n" : "N\n";
  e.keys += "xy";                 // the two drawings
  if (penstock) e.keys += "N\n";  // the penstock is not sized again
  e.shownSomewhere = {slot(54, l) + shown(out["proposedWidthCm"]) + "cm",
                      slot(92, l) + " " + out["modelName"].get<std::string>()};
  // The turbine flow and the smallest flow stand on a screen that waits only for the
  // divided-runner question, which shows the smallest flow of the undivided runner.
  if (out["dividedQuestionAsked"].get<bool>()) {
    e.shownSomewhere.push_back(slot(57, l) + shown(out["turbineFlowLps"]) + "L/Sec.");
    if (!in["dividedRunner"].get<bool>())
      e.shownSomewhere.push_back(slot(58, l) + shown(out["minFlowLps"]) + "l/s.");
  }
  e.rows = {{slot(64, l), shown(out["operatingPoint"]["netHeadM"]) + " M"},
            {slot(65, l), shown(out["runnerLengthMm"]) + " mm"},
            {slot(69, l), shown(out["ratedSpeedRpm"]) + " RPM. (+ - 10% )"},
            {slot(70, l), shown(out["runawaySpeedRpm"]) + "RPM."}};
  for (const Json& row : out["partLoadRows"]) {
    const int n = row["row"].get<int>();
    const bool withHead = n != 4 && n != 5;
    e.rows.emplace_back(
        rawSlot(66, l) + shown(row["flowLps"]) + "L/Sec. =" + shown(row["shaftKw"]) + "kW",
        rawSlot(67, l) + shown(row["electricKw"]) + rawSlot(68, l) + (withHead ? "H=" : "") +
            shown(row["netHeadM"]).substr(0, shown(row["netHeadM"]).size() - 1));
  }
  return e;
}

Expectation lineCase(const Json& in, const Json& out, Language l) {
  Expectation e;
  e.keys = "5\n";
  for (const char* key :
       {"phaseCount", "loadPowerKw", "powerFactor", "lineVoltageV", "lineLengthM",
        "conductorSpacingM", "conductorCode", "allowedDropPercent", "conductorSectionMm2"})
    e.keys += typed(in[key]) + "\n";
  if (out.is_null()) return e;
  e.keys += "Q\n";
  const bool threePhase = in["phaseCount"] == 3;
  zoned(e, slot(14, l), shown(out["apparentPowerKva"]) + "Kva");
  zoned(e, slot(10, l), shown(out["shownLineCurrentA"]) + "AMP");
  zoned(e, slot(11, l), shown(out["shownRecommendedSectionMm2"]) + "mm\xC2\xB2");
  zoned(e, "Resist:", shown(out["lineResistanceOhm"]));
  zoned(e, "Ind.Reac.:", shown(out["lineReactanceOhm"]));
  zoned(e, "Imped.total:", shown(out["lineImpedanceOhm"]));
  zoned(e, slot(18, l),
        threePhase ? shown(out["sendingEndVoltageV"]) + " / " +
                         shown(out["sendingEndNeutralVoltageV"]) + "V"
                   : shown(out["sendingEndVoltageV"]) + "V");
  zoned(e, slot(19, l), shown(out["lineLossesW"]) + "W");
  return e;
}

// The dialogue's messages of a turbine design, any of which a refused design shows first.
const Text kTurbineMessages[] = {Text::OutsideRangeMessage, Text::WidthBelow6Message,
                                 Text::HeadAbove75Message,  Text::WidthBelow3Message,
                                 Text::PowerBelow3Message,  Text::IndexAboveMessage,
                                 Text::HeadBelow3Message,   Text::PenstockLossMessage};

// The question each refusal of a section or a pipe sends the dialogue back to, and whether the
// dialogue shows the refusal's message above it: a too-fast channel section states its figures
// and the advice; the other refusals only ask again.
struct AskedAgain {
  const char* code;
  Text question;
  bool messageShown;
};
const AskedAgain kAskedAgain[] = {{"velocityAboveLimit", Text::WaterDepthInstruction, true},
                                  {"topBelowBottom", Text::BottomWidthInstruction, false},
                                  {"diameterOutOfRange", Text::DiameterQuestion, false},
                                  {"sectionNotPositive", Text::ChosenSectionQuestion, false},
                                  {"spacingWithinRadius", Text::SpacingQuestion, false}};

const AskedAgain* askedAgainFor(const std::string& code) {
  for (const AskedAgain& a : kAskedAgain)
    if (code == a.code) return &a;
  return nullptr;
}

struct Subject {
  const char* calculation;
  std::function<Expectation(const Json&, const Json&, Language)> expect;
};

struct AgreementCase {
  Subject subject;
  LanguageCase language;
};

void PrintTo(const AgreementCase& c, std::ostream* os) {
  *os << c.subject.calculation << " in " << c.language.code;
}

class CalcDialogueAgreement : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(CalcDialogueAgreement, EveryShownFigureIsTheCalcValueInTheDialoguesNumberFormat) {
  const AgreementCase& c = GetParam();
  const Language l = c.language.language;
  const std::string cases =
      std::string(HYDRO_TEST_DIR) + "/calc/cases/" + c.subject.calculation + ".jsonl";
  CalcRun run = runCalc(
      {c.subject.calculation, "--input=" + cases, std::string("--language=") + c.language.code});
  ASSERT_TRUE(run.exitStatus == 0 || run.exitStatus == 4) << run.err;
  std::vector<std::string> records = linesOf(run.out);
  ASSERT_FALSE(records.empty());
  for (const std::string& line : records) {
    const Json record = Json::parse(line);
    SCOPED_TRACE(line);
    ASSERT_TRUE(record.contains("inputs")) << "a test case that is not valid";
    const Json& in = record["inputs"];
    // The English dialogue never asks the shape: it has no one-side-vertical section.
    if (l == Language::English && in.value("channelShape", "") == "oneSideVertical") continue;
    const Json results = record.value("results", Json());
    Expectation e = c.subject.expect(in, results, l);
    DialogueResult r = runDialogue(std::string(c.language.toMenu) + e.keys);
    for (const std::string& text : e.shownSomewhere)
      EXPECT_TRUE(r.anyShows(text)) << "not shown: [" << text << "]\n" << r.last().text();
    for (const auto& [label, rest] : e.rows)
      EXPECT_TRUE(anyRow(r, label, rest)) << "no row [" << label << "..." << rest << "]\n"
                                          << r.last().text();
    if (!record.contains("refusal")) continue;
    const std::string message = record["refusal"]["message"].get<std::string>();
    if (std::string(c.subject.calculation) == "turbine") {
      // The first of the design's messages the run shows begins the refusal's, and the rows
      // below it say the rest: the limit reached and what would pass. A typed width that no
      // runner of the head and flow has is said in the core's own words, and asked again.
      std::optional<std::string> first;
      for (const Wait& w : r.waits) {
        for (Text message : kTurbineMessages)
          if (w.contains(slot(static_cast<int>(message), l)))
            first = slot(static_cast<int>(message), l);
        if (first) break;
      }
      std::string rest = message;
      if (first && message.rfind(*first, 0) == 0) rest = message.substr(first->size());
      for (std::size_t from = 0; from < rest.size();) {
        std::size_t end = rest.find(". ", from);
        end = end == std::string::npos ? rest.size() : end + 1;
        const std::string sentence = rest.substr(from, end - from);
        const std::size_t start = sentence.find_first_not_of(' ');
        if (start != std::string::npos) {
          EXPECT_TRUE(r.anyShows(sentence.substr(start))) << "not shown: [" << sentence << "]";
        }
        from = end;
      }
      EXPECT_FALSE(r.anyShows(slot(92, l))) << "a refused design reached the result screen";
    } else if (record["refusal"]["code"] == "noNetHead") {
      // The penstock screen says that the pipe eats the head in the message's words.
      EXPECT_TRUE(r.anyShows(message)) << "[" << message << "]\n" << r.last().text();
    } else if (const AskedAgain* again =
                   askedAgainFor(record["refusal"]["code"].get<std::string>())) {
      // The run ends asking the refusal's question again, below its message where it has one.
      const std::string question = slot(static_cast<int>(again->question), l);
      EXPECT_TRUE(r.last().contains(question)) << "[" << question << "]\n" << r.last().text();
      if (again->messageShown) {
        EXPECT_TRUE(r.last().contains(message)) << "[" << message << "]\n" << r.last().text();
      }
    } else {
      // The question the refusal sends back to is the one the run ends asking.
      EXPECT_TRUE(r.last().contains(message)) << "[" << message << "]\n" << r.last().text();
    }
  }
}

std::vector<AgreementCase> everyCalculationInEachLanguage() {
  const Subject subjects[] = {{"weir", weirCase},
                              {"channel", channelCase},
                              {"penstock", penstockCase},
                              {"turbine", turbineCase},
                              {"line", lineCase}};
  std::vector<AgreementCase> all;
  for (const Subject& s : subjects)
    for (const LanguageCase& l : kLanguages) all.push_back({s, l});
  return all;
}

INSTANTIATE_TEST_SUITE_P(, CalcDialogueAgreement,
                         ::testing::ValuesIn(everyCalculationInEachLanguage()),
                         [](const ::testing::TestParamInfo<AgreementCase>& info) {
                           std::string name = info.param.subject.calculation;
                           name[0] = static_cast<char>(name[0] - 'a' + 'A');
                           return name + "In_" + info.param.language.code;
                         });

}  // namespace
}  // namespace hydro::test
