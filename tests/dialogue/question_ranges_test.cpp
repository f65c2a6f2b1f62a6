// Every question whose answer the program bounds states the range on the screen where it is
// asked, in each language, also each time a refused answer brings it again; the bounds typed
// exactly are taken. The ranges are read from the program's own bounds.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogue/turbine_dialogue.hpp"
#include "electrical/line_limits.hpp"
#include "hydraulics/answer_bounds.hpp"
#include "support/dialogue.hpp"
#include "turbine/turbine_limits.hpp"

namespace hydro::test {
namespace {

// How a language writes a range: "0.2 to 15", "1 or 3".
struct RangeWords {
  Language language;
  const char* name;
  const char* toMenu;
  const char* to;
  const char* either;
};

constexpr RangeWords kLanguages[] = {
    {Language::French, "French", kToMenuFrench, " à ", " ou "},
    {Language::English, "English", kToMenuEnglish, " to ", " or "},
    {Language::Spanish, "Spanish", kToMenuSpanish, " a ", " o "},
};

// A bound as the texts and the keys write it: "0.05", "1900".
std::string written(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// Just outside a bound, in the hundredths every bound allows.
constexpr double kOutside = 0.01;

struct Question {
  const char* name;
  std::string keys;  // from the main menu's question to the question
  std::function<std::string(const RangeWords&)> range;
  std::vector<std::string> refused;   // keys of each refused answer, Enter included
  std::vector<std::string> accepted;  // the bounds themselves
  // A text that shows only once the answer is taken: what the screen asks or shows next.
  std::function<std::string(Language)> next;
};

Question bounded(const char* name, std::string keys, Bounds bounds,
                 std::function<std::string(Language)> next) {
  return {
      name,
      std::move(keys),
      [bounds](const RangeWords& w) { return written(bounds.low) + w.to + written(bounds.high); },
      {written(bounds.low - kOutside) + "\n", written(bounds.high + kOutside) + "\n"},
      {written(bounds.low) + "\n", written(bounds.high) + "\n"},
      std::move(next)};
}

std::function<std::string(Language)> slotText(int n) {
  return [n](Language language) { return slot(n, language); };
}

std::string atMost(double high) {
  return "\xE2\x89\xA4 " + written(high);  // "≤ 20"
}

// K 40, 300 L/s, 100 m: then the drawing's depth question.
const std::string kChannelData = "2\n40\n300\n100\n";
// 100 L/s, head 50 m, D 250 mm: then the length question.
const std::string kPipeData = "3\n100\n50\n250\n";
// Single-phase, 5 kW: then the power factor question.
const std::string kLineLoad = "5\n1\n5\n";

std::vector<Question> questions() {
  return {
      bounded("WeirCrestLength", "1\nx", kWeirCrestLengthM, slotText(32)),
      bounded("WeirHead", "1\nx2\n", kWeirHeadM, slotText(33)),
      bounded("ChannelStricklerK", "2\n", kLiningStricklerK, slotText(23)),
      bounded("ChannelFlow", "2\n40\n", kChannelFlowLps, slotText(106)),
      bounded("ChannelLength", "2\n40\n300\n", kChannelLengthM, slotText(107)),
      bounded("ChannelWaterDepth", kChannelData, kWaterDepthM, slotText(109)),
      bounded("ChannelBottomWidth", kChannelData + ".5\n", kBottomWidthM, slotText(110)),
      // H 1.5 and b .2: every accepted B gives a section slow enough for K 40.
      bounded("ChannelTopWidth", kChannelData + "1.5\n.2\n", kTopWidthM,
              [](Language language) {
                return language == Language::English ? slot(112, language) : slot(111, language);
              }),
      bounded("PenstockFlow", "3\n", kPenstockFlowLps, slotText(35)),
      bounded("PenstockLength", kPipeData, kPenstockLengthM, slotText(42)),
      bounded("PenstockStricklerK", kPipeData + "200\n", kPipeStricklerK, slotText(89)),
      // A head outside the turbine's range is refused with its message; above 75 m the
      // message's picture waits for a key.
      {"TurbineHead",
       "4\n",
       [](const RangeWords& w) { return written(kLowestHeadM) + w.to + written(kHighestHeadM); },
       {written(kLowestHeadM - kOutside) + "\n", written(kHighestHeadM + kOutside) + "\nx"},
       {written(kLowestHeadM) + "\n", written(kHighestHeadM) + "\n"},
       slotText(36)},
      {"LinePhases",
       "5\n",
       [](const RangeWords& w) { return written(kSinglePhase) + w.either + written(kThreePhase); },
       {written(kSinglePhase + 1) + "\n", written(kThreePhase + 1) + "\n"},
       {written(kSinglePhase) + "\n", written(kThreePhase) + "\n"},
       slotText(3)},
      {"LinePowerFactor",
       kLineLoad,
       [](const RangeWords&) { return atMost(kHighestPowerFactor); },
       {written(kHighestPowerFactor + kOutside) + "\n"},
       {written(kHighestPowerFactor) + "\n"},
       slotText(14)},
      {"LineAllowedDrop",
       kLineLoad + ".8\n230\n500\n.3\n1\n",
       [](const RangeWords&) { return atMost(kHighestAllowedDropPercent); },
       {written(kHighestAllowedDropPercent + kOutside) + "\n"},
       {written(kHighestAllowedDropPercent) + "\n"},
       slotText(11)},
  };
}

struct QuestionInLanguage {
  Question question;
  RangeWords words;
};

void PrintTo(const QuestionInLanguage& c, std::ostream* os) {
  *os << c.question.name << " in " << c.words.name;
}

std::vector<QuestionInLanguage> everyQuestionInEveryLanguage() {
  std::vector<QuestionInLanguage> cases;
  for (const RangeWords& words : kLanguages)
    for (const Question& q : questions()) cases.push_back({q, words});
  return cases;
}

class BoundedQuestion : public testing::TestWithParam<QuestionInLanguage> {};

TEST_P(BoundedQuestion, StatesItsRangeEachTimeItIsAskedAndTakesItsBounds) {
  const Question& q = GetParam().question;
  const RangeWords& words = GetParam().words;
  const std::string range = q.range(words);
  const std::string next = q.next(words.language);
  const std::string toQuestion = words.toMenu + q.keys;

  std::string keys = toQuestion;
  for (const std::string& answer : q.refused) keys += answer;
  DialogueResult r = runDialogue(keys);
  EXPECT_EQ(r.exitStatus, 3) << r.standardError;
  std::vector<const Wait*> asked;  // the line waits from the question on
  for (const Wait& w : r.waits) {
    if (w.kind != "line") continue;
    if (asked.empty() && !w.contains(range)) continue;
    asked.push_back(&w);
  }
  ASSERT_EQ(asked.size(), q.refused.size() + 1) << "the range \"" << range << "\" at the question"
                                                << (asked.empty() ? "" : "\n" + asked[0]->text());
  for (const Wait* w : asked) EXPECT_TRUE(w->contains(range)) << w->text();
  EXPECT_FALSE(r.anyShows(next)) << "a refused answer was taken";

  for (const std::string& answer : q.accepted) {
    DialogueResult taken = runDialogue(toQuestion + answer);
    EXPECT_TRUE(taken.anyShows(next)) << answer << " was refused\n" << taken.last().text();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, BoundedQuestion,
                         testing::ValuesIn(everyQuestionInEveryLanguage()),
                         [](const testing::TestParamInfo<QuestionInLanguage>& info) {
                           return std::string(info.param.question.name) + "In" +
                                  info.param.words.name;
                         });

}  // namespace
}  // namespace hydro::test
