// The shipped text file and the program's own fixed wordings: the file's shape and checksum,
// for each language that every text fits the place where it is printed, and that the ranges
// the texts state are the ones the program checks.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "electrical/line_limits.hpp"
#include "hydraulics/answer_bounds.hpp"
#include "shell/reference_list.hpp"
#include "texts/maker_banner.hpp"
#include "texts/text_checksum.hpp"
#include "texts/text_ids.hpp"
#include "turbine/letterhead.hpp"
#include "turbine/turbine_limits.hpp"

namespace hydro {

// A line named in a failure message by its number.
std::ostream& operator<<(std::ostream& out, Text line) {
  return out << static_cast<int>(line);
}

namespace {

constexpr int kSlots = kTextSlotCount;
constexpr int kColumns = 80;

std::string shippedTextFile() {
  std::ifstream in(std::string(HYDRO_DATA_DIR) + "/txt.txt", std::ios::binary);
  EXPECT_TRUE(in) << "data/txt.txt is missing";
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a DOS text file; `wellFormed` is false when a line end is not CR LF.
std::vector<std::string> dosLines(const std::string& bytes, bool& wellFormed) {
  std::vector<std::string> lines;
  wellFormed = true;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      lines.push_back(line);
      line.clear();
      ++i;
    } else if (c == '\r' || c == '\n') {
      wellFormed = false;
      line += c;
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

const std::vector<std::string>& fileLines() {
  static const std::vector<std::string> lines = [] {
    bool wellFormed = true;
    return dosLines(shippedTextFile(), wellFormed);
  }();
  return lines;
}

int visibleLength(const std::string& text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? 0 : static_cast<int>(end + 1);
}

int leadingBlanks(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? static_cast<int>(text.size()) : static_cast<int>(first);
}

int length(const std::string& text) {
  return static_cast<int>(text.size());
}

// The room of every place and the layout lists (menu labels, zone texts, questions, labels before
// a number, texts before a text, yes/no questions) are the generated ones of texts/text_ids.hpp,
// from the rules the translators' guide states.

struct Language {
  const char* name;
  int block;              // 1 French, 2 English, 3 Spanish
  const char* yesNo;      // the letters its yes/no questions show
  bool asksChannelShape;  // the English texts skip the channel-shape question
  const char* to;         // between the ends of a range: "0.2 to 15"
  const char* either;     // between two accepted values: "1 or 3"
  bool opensQuestions;    // with an inverted question mark
};

void PrintTo(const Language& l, std::ostream* os) {
  *os << "block " << l.block << ", yes/no \"" << l.yesNo << '"'
      << (l.asksChannelShape ? "" : ", no channel-shape question");
}

class LanguageBlock : public testing::TestWithParam<Language> {
 protected:
  // Slot n of this language: line n of its block.
  const std::string& slot(Text t) const { return slot(static_cast<int>(t)); }
  const std::string& slot(int n) const {
    const auto& lines = fileLines();
    std::size_t index = static_cast<std::size_t>((GetParam().block - 1) * kSlots + n - 1);
    if (index >= lines.size()) {
      static const std::string missing;
      ADD_FAILURE() << "line " << index + 1 << " is missing";
      return missing;
    }
    return lines[index];
  }
};

TEST(TextResourceFile, HoldsThreeBlocksOf124LinesEndedByCrLf) {
  std::string bytes = shippedTextFile();
  bool wellFormed = false;
  std::vector<std::string> lines = dosLines(bytes, wellFormed);
  EXPECT_TRUE(wellFormed) << "a line end other than CR LF";
  EXPECT_EQ(lines.size(), 3u * kSlots);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "line 372 ends with CR LF";
}

TEST(TextResourceFile, ChecksumIsTheOneTheBuildCarries) {
  int checksum = 0;
  for (const std::string& line : fileLines())
    for (char c : line) checksum ^= static_cast<std::uint8_t>(c);
  EXPECT_EQ(checksum, kExpectedTextChecksum) << "run tools/make_texts.py after changing a wording";
}

TEST_P(LanguageBlock, EveryTextFitsItsPlaceAloneAndBesideTheTextItShares) {
  for (auto [n, room] : kTextRooms)
    EXPECT_LE(length(slot(n)), room) << "line " << n << ": \"" << slot(n) << "\"";
  for (auto [first, second, room] : kJoinedTexts)
    EXPECT_LE(length(slot(first)) + length(slot(second)), room)
        << "lines " << first << " and " << second << " on one row";
  // After the figures of a too-fast channel section, within the 72 columns the next section
  // blanks.
  EXPECT_LE(kVelocityFiguresMaxLength + length(slot(Text::VelocityAdvice)), 72);
}

TEST_P(LanguageBlock, EveryByteIsAPrintableCharacterOfTheCodePage) {
  // Control bytes would move the cursor; box-drawing bytes in a text are the mark of a text
  // written in another encoding (UTF-8 accents fall there).
  for (int n = 1; n <= kSlots; ++n)
    for (char c : slot(n)) {
      auto byte = static_cast<std::uint8_t>(c);
      EXPECT_TRUE(byte >= 32 && byte != 127 && !(byte >= 176 && byte <= 223))
          << "line " << n << " holds byte " << int(byte);
    }
}

TEST_P(LanguageBlock, MenuLabelsPutTheirDigitsInOneColumnOverTheQuitLetter) {
  for (Text n : kMenuLabels) EXPECT_EQ(length(slot(n)), kMenuLabelLength) << "line " << n;
  EXPECT_LE(visibleLength(slot(1)), 29) << "the transmission-line heading outruns its rule";
}

TEST_P(LanguageBlock, TransmissionLineAnswersAndValuesStandInColumn29) {
  for (Text n : kZoneTexts) {
    EXPECT_GE(length(slot(n)), kZoneTextMinLength) << "line " << n << ": \"" << slot(n) << "\"";
    EXPECT_LE(length(slot(n)), kZoneTextMaxLength) << "line " << n << ": \"" << slot(n) << "\"";
  }
}

TEST_P(LanguageBlock, TextsPrintedOverOneAnotherCoverEachOther) {
  EXPECT_GE(length(slot(32)), length(slot(31)));
  EXPECT_EQ(length(slot(108)), length(slot(109)));
  EXPECT_EQ(length(slot(109)), length(slot(110)));
  if (GetParam().asksChannelShape) {
    EXPECT_GE(length(slot(111)) + 3, length(slot(110)));
  }
  EXPECT_EQ(length(slot(38)), length(slot(39))) << "the advised diameters align";
}

TEST_P(LanguageBlock, PartLoadRowsKeepTheirRightHalfInColumn43) {
  EXPECT_EQ(length(slot(66)), 11);
}

TEST_P(LanguageBlock, QuestionsLabelsAndLeadInsEndAsTheirFollowersNeed) {
  for (Text n : kQuestions) {
    ASSERT_FALSE(slot(n).empty()) << "line " << n;
    EXPECT_NE(slot(n).back(), ' ') << "question " << n << " ends with a blank";
    EXPECT_NE(slot(n).back(), '?') << "question " << n << " brings its own question mark";
  }
  for (Text n : kLabelsBeforeNumber) {
    ASSERT_FALSE(slot(n).empty()) << "line " << n;
    EXPECT_NE(slot(n).back(), ' ') << "label " << n << " ends with a blank";
  }
  for (Text n : kFollowedByText) {
    ASSERT_FALSE(slot(n).empty()) << "line " << n;
    EXPECT_EQ(slot(n).back(), ' ') << "line " << n << " runs into the text after it";
  }
}

TEST_P(LanguageBlock, YesNoQuestionsShowTheLettersOfTheLanguage) {
  for (Text n : kYesNoQuestions)
    EXPECT_NE(slot(n).find(GetParam().yesNo), std::string::npos)
        << "line " << n << ": \"" << slot(n) << "\"";
  if (GetParam().asksChannelShape) {
    EXPECT_NE(slot(111).find(GetParam().yesNo), std::string::npos) << slot(111);
  }
}

// Paper shows a drawing's caption without the key hint that follows the separator.
TEST_P(LanguageBlock, DrawingCaptionsHoldTheirKeyHintAfterOneSeparator) {
  const std::string separator = kCaptionHintSeparator;
  for (Text n : {Text::TurbineDrawingCaption, Text::RunnerDrawingCaption}) {
    std::size_t at = slot(n).find(separator);
    ASSERT_NE(at, std::string::npos) << "line " << n << ": \"" << slot(n) << "\"";
    EXPECT_GT(at, 0u) << "line " << n << " has no caption before its key hint";
    EXPECT_EQ(slot(n).find(separator, at + 1), std::string::npos) << "line " << n;
  }
}

TEST_P(LanguageBlock, TitlesStandOverTheirRules) {
  // The weir title is underlined by a blank and 22 underscores from column 8.
  EXPECT_EQ(slot(22).front(), ' ');
  EXPECT_LE(length(slot(22)), 23);
  // The turbine title stands over the report's asterisks in columns 18 to 60.
  int first = leadingBlanks(slot(93)) + 1;
  EXPECT_GE(first, 18);
  EXPECT_LE(visibleLength(slot(93)), 60);
}

// A bound as the texts write it: the decimal point, no trailing zeros ("0.05", "1900").
std::string written(double bound) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", bound);
  return text;
}

// Where a refused value is asked again without a message, the text is the only explanation,
// so the range it states must be the one the program checks.
TEST_P(LanguageBlock, RangesInTheTextsAreTheOnesTheProgramChecks) {
  const std::string to = GetParam().to;
  auto range = [&](Bounds b) { return written(b.low) + to + written(b.high); };
  const std::string atMost = "\xF3 ";  // the code page's less-than-or-equal sign and a blank
  struct Case {
    Text line;
    std::string range;
  } cases[] = {
      {Text::CrestLengthInstruction, range(kWeirCrestLengthM)},
      {Text::WeirHeadInstruction, range(kWeirHeadM)},
      {Text::WeirExplanation7, range(kWeirCrestLengthM) + " m"},
      {Text::WeirExplanation7, range(kWeirHeadM) + " m"},
      {Text::LiningStricklerHeading, range(kLiningStricklerK)},
      {Text::ChannelLengthQuestion, range(kChannelLengthM)},
      {Text::WaterDepthInstruction, range(kWaterDepthM)},
      {Text::BottomWidthInstruction, range(kBottomWidthM)},
      {Text::TopWidthInstruction, range(kTopWidthM)},
      {Text::ChannelFlowQuestion, range(kChannelFlowLps)},
      {Text::PenstockFlowQuestion, range(kPenstockFlowLps)},
      {Text::PenstockLengthQuestion, range(kPenstockLengthM)},
      {Text::PipeStricklerQuestion, range(kPipeStricklerK)},
      {Text::TurbineHeadQuestion, range(Bounds{kLowestHeadM, kHighestHeadM})},
      {Text::PhasesQuestion, written(kSinglePhase) + GetParam().either + written(kThreePhase)},
      {Text::PowerFactorQuestion, atMost + written(kHighestPowerFactor)},
      {Text::AllowedDropQuestion, atMost + written(kHighestAllowedDropPercent)},
      // The messages name the bound that was passed.
      {Text::HeadAbove75Message, " " + written(kHighestHeadM) + " m"},
      {Text::HeadBelow3Message, " " + written(kLowestHeadM) + " m"},
      {Text::PowerBelow3Message, " " + written(kLowestPowerKw) + " kW"},
  };
  for (const Case& c : cases)
    EXPECT_NE(slot(c.line).find(c.range), std::string::npos)
        << "line " << c.line << ": \"" << slot(c.line) << "\" does not state \"" << c.range << "\"";
}

// The input adds the closing "? ". The gross head and the flow are also labels before a number
// on the result screens and in the report, where an opening mark would stand unclosed.
TEST_P(LanguageBlock, OnlySpanishQuestionsOpenWithAnInvertedQuestionMark) {
  constexpr char kInvertedQuestionMark = '\xA8';
  for (Text n : kQuestions) {
    bool alsoALabel = n == Text::GrossHeadQuestion || n == Text::FlowQuestion;
    ASSERT_FALSE(slot(n).empty()) << "line " << n;
    EXPECT_EQ(slot(n).front() == kInvertedQuestionMark, GetParam().opensQuestions && !alsoALabel)
        << "line " << n << ": \"" << slot(n) << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageBlock,
    testing::Values(Language{"French", 1, "(O/N", true, " \x85 ", " ou ", false},
                    Language{"English", 2, "(Y/N)", false, " to ", " or ", false},
                    Language{"Spanish", 3, "(S/N", true, " a ", " o ", true}),
    [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

bool printable(const std::string& text) {
  for (char c : text)
    if (static_cast<std::uint8_t>(c) < 32 || c == 127) return false;
  return !text.empty();
}

TEST(ReferenceLines, FitFromColumnFive) {
  for (const std::string& line : referenceLines()) {
    EXPECT_TRUE(printable(line)) << "\"" << line << "\"";
    EXPECT_LE(4 + length(line), kColumns - 1) << "\"" << line << "\"";
  }
}

TEST(MakerBanner, EveryLineFitsWhereTheBannerAndTheMenuPrintIt) {
  const MakerBanner& m = makerBanner();
  const std::pair<const std::string*, int> placed[] = {{&m.nameAndInitials, 28},
                                                       {&m.activity, 23},
                                                       {&m.postalTownCountry, 22},
                                                       {&m.telephone, 22},
                                                       {&m.fax, 22},
                                                       {&m.email, 22},
                                                       {&m.web, 22}};
  for (auto [text, column] : placed) {
    EXPECT_TRUE(printable(*text)) << "\"" << *text << "\"";
    EXPECT_LE(column - 1 + length(*text), kColumns - 1) << "\"" << *text << "\"";
  }
  // The loading mark stands at row 28, column 65, on the e-mail line's row.
  EXPECT_LE(22 - 1 + length(m.email), 64) << m.email;
}

TEST(Letterhead, TwelveLinesCentredUnderTheirRules) {
  const auto h = letterheadLines(makerBanner());
  const std::string upperRule = std::string(21, ' ') + std::string(25, '-');
  EXPECT_EQ(h[0], upperRule);
  EXPECT_EQ(h[2], upperRule);
  EXPECT_EQ(h[7], std::string(16, ' ') + std::string(32, '-'));
  for (std::size_t i : {1u, 3u, 4u, 5u, 6u, 8u, 9u, 10u, 11u}) {
    EXPECT_GE(leadingBlanks(h[i]), 14) << "letterhead line " << i + 1 << ": \"" << h[i] << "\"";
    EXPECT_LE(leadingBlanks(h[i]), 27) << "letterhead line " << i + 1 << ": \"" << h[i] << "\"";
    EXPECT_TRUE(printable(h[i]) && visibleLength(h[i]) > leadingBlanks(h[i]))
        << "letterhead line " << i + 1;
    EXPECT_LE(length(h[i]), kColumns) << "letterhead line " << i + 1;
  }
  EXPECT_NE(h[1].find(makerBanner().nameAndInitials), std::string::npos)
      << "the report names the supplier of the banner";
}

}  // namespace
}  // namespace hydro
