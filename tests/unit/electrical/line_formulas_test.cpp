// The transmission line calculation against worked examples, and its steps.
#include "electrical/line_formulas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "electrical/line_calculation.hpp"
#include "platform/console/number_format.hpp"

namespace hydro {
namespace {

// One worked example: the answers typed in and the figures expected. The expected figures are kept
// as printed text, with the spaces of the number rule, so a test checks the value and its printed
// form together.
struct LineCase {
  const char* name;
  bool singlePhase;
  Single powerKw, powerFactor, voltageV, typedLengthM, spacingM;
  const char* code;
  Single dropPercent, chosenSectionMm2;
  // What the screen shows, by the number rule.
  const char *kva, *current, *section, *resistance, *reactance, *impedance, *sendingEnd, *neutral,
      *losses;
};

// GoogleTest finds this function by the type of its argument and uses it to describe a failing
// case; without it the raw bytes of the struct would be shown.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << (c.singlePhase ? "single-phase, " : "three-phase, ") << c.powerKw << " kW, cos "
      << c.powerFactor << ", " << c.voltageV << " V, " << c.typedLengthM << " m";
}

// The values are matched to the fields of LineInputs by position, so their order here must follow
// that struct. The length goes in as typed, one way, because computeLine does the doubling for a
// single-phase line.
LineInputs inputsOf(const LineCase& c) {
  return {c.singlePhase ? Single(1) : Single(3),
          c.powerKw,
          c.powerFactor,
          c.voltageV,
          c.typedLengthM,
          c.spacingM,
          c.code,
          c.dropPercent,
          c.chosenSectionMm2};
}

class LineExamples : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineExamples, GiveTheFiguresOfTheWorkedExample) {
  const LineCase& c = GetParam();
  const LineResult r = computeLine(inputsOf(c));
  // A refused line has no figures worth comparing, so the case stops here.
  ASSERT_EQ(r.refusal, LineRefusal::None);
  EXPECT_EQ(formatNumber(r.apparentPowerKva), c.kva);
  EXPECT_EQ(formatNumber(r.shownLineCurrentA), c.current);
  EXPECT_EQ(formatNumber(r.shownRecommendedSectionMm2), c.section);
  EXPECT_EQ(formatNumber(r.lineResistanceOhm), c.resistance);
  EXPECT_EQ(formatNumber(r.lineReactanceOhm), c.reactance);
  EXPECT_EQ(formatNumber(r.lineImpedanceOhm), c.impedance);
  EXPECT_EQ(formatNumber(r.sendingEndVoltageV), c.sendingEnd);
  // The voltage to neutral is compared for three-phase lines alone; the string in a single-phase
  // case is not read.
  if (!c.singlePhase) {
    EXPECT_EQ(formatNumber(r.sendingEndNeutralVoltageV), c.neutral);
  }
  EXPECT_EQ(formatNumber(r.lineLossesW), c.losses);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineExamples,
    ::testing::Values(LineCase{"SinglePhaseCopper", true, 5, 0.8f, 230, 500, 0.3f, "1", 5, 95,
                               " 6 ", " 27 ", " 94 ", " .1852632 ", " .258736 ", " .3182244 ",
                               " 238 ", " 137 ", " 136 "},
                      LineCase{"ThreePhaseAluminium", false, 20, 0.85f, 400, 800, 0.5f, "0", 5, 35,
                               " 23 ", " 33 ", " 95 ", " .6546286 ", " .269098 ", " .7077798 ",
                               " 441 ", " 254 ", " 2265 "},
                      // 0.064 mm2 by the drop, 0.4 by the current: the current rule wins.
                      LineCase{"CurrentRuleWins", true, 1, 1, 250, 10, 0.3f, "1", 20, 1, " 1 ",
                               " 4 ", " 0 ", " .352 ", " .00785 ", " .3520875 ", " 251 ", " 145 ",
                               " 5 "},
                      // 230 whole microhenries: the reactance falls between two singles and shows
                      // in the exponent form.
                      LineCase{"ShortLineReactance", true, 5, 0.8f, 230, 140, 0.3f, "1", 5, 95,
                               " 6 ", " 27 ", " 26 ", " 5.187368E-02 ", " 7.222001E-02 ",
                               " 8.891911E-02 ", " 232 ", " 134 ", " 38 "}),
    [](const auto& info) { return std::string(info.param.name); });

// With no section given, the calculation goes on with 94, the 94.51794 cut as it is printed, so
// leaving the answer out and typing the printed number give the same line. Both runs work with the
// same section, hence the exact comparison.
TEST(LineCalculation, WithoutAChosenSectionTheRecommendedOneAsPrintedIsTaken) {
  LineInputs in{1, 5, 0.8f, 230, 500, 0.3f, "1", 5, std::nullopt};
  const LineResult recommended = computeLine(in);
  ASSERT_EQ(recommended.refusal, LineRefusal::None);
  EXPECT_FLOAT_EQ(recommended.recommendedSectionMm2, 94.51794f);
  EXPECT_FLOAT_EQ(recommended.conductorSectionMm2, 94);
  in.conductorSectionMm2 = 94;
  const LineResult typed = computeLine(in);
  EXPECT_EQ(typed.lineImpedanceOhm, recommended.lineImpedanceOhm);
  EXPECT_EQ(typed.lineLossesW, recommended.lineLossesW);
  // The length is doubled once for the return conductor; three-phase keeps it.
  EXPECT_FLOAT_EQ(typed.lineLengthM, 1000);
}

// A refusal comes with a code and with the question to ask again. It depends on the section, typed
// or recommended, because the conductor's radius, which the spacing must exceed, follows from it.
TEST(LineCalculation, RefusesWhatTheScreenAsksAgainOnceTheSectionIsKnown) {
  struct Case {
    const char* name;
    LineInputs in;
    LineRefusal refusal;
    const char* code;
    Text text;
  };
  const Case cases[] = {
      // The current rule gives .4 mm2, printed as 0: typing what is printed is refused.
      {"recommended section printed as 0",
       {1, 1, 1, 250, 10, 0.3f, "1", 20, std::nullopt},
       LineRefusal::SectionNotPositive,
       "sectionNotPositive",
       Text::ChosenSectionQuestion},
      {"negative section",
       {1, 5, 0.8f, 230, 500, 0.3f, "1", 5, -95},
       LineRefusal::SectionNotPositive,
       "sectionNotPositive",
       Text::ChosenSectionQuestion},
      // 95 mm2 has a radius of 6.2 mm.
      {"spacing within the radius",
       {1, 5, 0.8f, 230, 500, 0.006f, "1", 5, 95},
       LineRefusal::SpacingWithinRadius,
       "spacingWithinRadius",
       Text::SpacingQuestion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LineResult r = computeLine(c.in);
    EXPECT_EQ(r.refusal, c.refusal);
    EXPECT_EQ(refusalCode(r.refusal), c.code);
    EXPECT_EQ(refusalText(r.refusal), c.text);
    // The calculation stops before the impedance when it refuses, so that field keeps its zero.
    EXPECT_FLOAT_EQ(r.lineImpedanceOhm, 0);
  }
  EXPECT_EQ(refusalCode(LineRefusal::None), "");
  EXPECT_EQ(refusalText(LineRefusal::None), std::nullopt);
}

TEST(LineFormulas, ThreePhaseCurrentUsesTheStoredRootOfThree) {
  // With the exact root the current would be 33.96179.
  EXPECT_EQ(formatNumber(lineCurrentA(false, 20, 400, 0.85f)), " 33.9618 ");
  // Single-phase leaves the root out: 20000 / (400 x .85) = 58.82353.
  EXPECT_EQ(formatNumber(lineCurrentA(true, 20, 400, 0.85f)), " 58.82353 ");
}

// Three conductors in a row .5 m apart have spacings of .5, .5 and 1 m. Their product is .25, and
// .25 to the power .3333 is .6299896.
TEST(LineFormulas, GeometricMeanSpacingUsesTheExponentPointThreeThreeThreeThree) {
  // A true cube root would give .6299605.
  EXPECT_EQ(formatNumber(geometricMeanSpacingM(0.5f)), " .6299896 ");
}

TEST(LineFormulas, InductanceIsFlooredToWholeMicrohenriesBeforeTheDivision) {
  // A solid round wire of 95 mm2 would have a radius of 5.5 mm, so the plain circle formula does
  // not give this figure.
  Single radius = conductorRadiusM(95);
  EXPECT_EQ(formatNumber(radius), " 6.235318E-03 ");
  // 10 * (ln(.3 / r) * 19.98262 + 5) = 824.05...
  Single h = lineInductanceH(1000, 0.3f, radius);
  // The 824.05 microhenries lose their fraction before they become henries. The reactance in the
  // examples shows this step: .000824 x 314 = .258736, the figure of the first case.
  EXPECT_FLOAT_EQ(h, 0.000824f);
  EXPECT_EQ(std::nearbyint(double(h) * 1e6), 824.0);
}

// Code 0 is aluminium and 1 is copper. A length of 1000 m at 1 mm2 makes the resistance 1000 times
// the resistivity, which gives 17.6 and 28.64 ohm.
TEST(LineFormulas, SectionFactorAndResistivityFollowTheConductorCode) {
  EXPECT_FLOAT_EQ(sectionFactorFor("0"), 0.07f);
  EXPECT_FLOAT_EQ(sectionFactorFor("1"), 0.04f);
  EXPECT_FLOAT_EQ(lineResistanceOhm("1", 1000, 1), 17.6f);
  EXPECT_FLOAT_EQ(lineResistanceOhm("0", 1000, 1), 28.64f);
}

// The arguments are the section factor, the length with any return conductor, the current and the
// allowed drop in volts. The current rule asks for a tenth of a mm2 per ampere, so 4 A need .4 mm2
// however short the line is.
TEST(LineFormulas, RecommendedSectionTakesTheLargerOfTheTwoRules) {
  // Drop rule: .04 * 1000 * 27.17391 / 11.5 = 94.5; current rule 2.7.
  EXPECT_EQ(formatNumber(recommendedSectionMm2(0.04f, 1000, 27.17391f, 11.5f)), " 94.51794 ");
  // Drop rule .064, current rule .4.
  EXPECT_FLOAT_EQ(recommendedSectionMm2(0.04f, 20, 4, 50), 0.4f);
}

}  // namespace
}  // namespace hydro
