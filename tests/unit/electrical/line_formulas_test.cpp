// The transmission line steps, chained as the screen chains them, against worked examples.
#include "electrical/line_formulas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/console/number_format.hpp"

namespace hydro {
namespace {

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

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << (c.singlePhase ? "single-phase, " : "three-phase, ") << c.powerKw << " kW, cos "
      << c.powerFactor << ", " << c.voltageV << " V, " << c.typedLengthM << " m";
}

class LineExamples : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineExamples, GiveTheFiguresOfTheWorkedExample) {
  const LineCase& c = GetParam();
  Single length = c.singlePhase ? store(double(c.typedLengthM) * k(2)) : c.typedLengthM;
  Single spacing = c.singlePhase ? c.spacingM : geometricMeanSpacingM(c.spacingM);
  Single current = lineCurrentA(c.singlePhase, c.powerKw, c.voltageV, c.powerFactor);
  Single section = recommendedSectionMm2(sectionFactorFor(c.code), length, current,
                                         allowedDropV(c.dropPercent, c.voltageV));
  Single radius = conductorRadiusM(c.chosenSectionMm2);
  Single reactance = lineReactanceOhm(lineInductanceH(length, spacing, radius));
  Single resistance = lineResistanceOhm(c.code, length, c.chosenSectionMm2);
  Single impedance = lineImpedanceOhm(resistance, reactance);
  Single drop = voltageDropV(c.singlePhase, impedance, current);

  EXPECT_EQ(formatNumber(apparentPowerKva(c.powerKw, c.powerFactor)), c.kva);
  EXPECT_EQ(formatNumber(store(intFloor(current))), c.current);
  EXPECT_EQ(formatNumber(store(intFloor(section))), c.section);
  EXPECT_EQ(formatNumber(resistance), c.resistance);
  EXPECT_EQ(formatNumber(reactance), c.reactance);
  EXPECT_EQ(formatNumber(impedance), c.impedance);
  EXPECT_EQ(formatNumber(sendingEndVoltageV(c.voltageV, drop)), c.sendingEnd);
  EXPECT_EQ(formatNumber(sendingEndNeutralVoltageV(c.voltageV, drop)), c.neutral);
  EXPECT_EQ(formatNumber(lineLossesW(c.singlePhase, current, resistance)), c.losses);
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

TEST(LineFormulas, ThreePhaseCurrentUsesTheStoredRootOfThree) {
  // With the exact root the current would be 33.96179.
  EXPECT_EQ(formatNumber(lineCurrentA(false, 20, 400, 0.85f)), " 33.9618 ");
  EXPECT_EQ(formatNumber(lineCurrentA(true, 20, 400, 0.85f)), " 58.82353 ");
}

TEST(LineFormulas, GeometricMeanSpacingUsesTheExponentPointThreeThreeThreeThree) {
  // A true cube root would give .6299605.
  EXPECT_EQ(formatNumber(geometricMeanSpacingM(0.5f)), " .6299896 ");
}

TEST(LineFormulas, InductanceIsFlooredToWholeMicrohenriesBeforeTheDivision) {
  Single radius = conductorRadiusM(95);
  EXPECT_EQ(formatNumber(radius), " 6.235318E-03 ");
  // 10 * (ln(.3 / r) * 19.98262 + 5) = 824.05...
  Single h = lineInductanceH(1000, 0.3f, radius);
  EXPECT_FLOAT_EQ(h, 0.000824f);
  EXPECT_EQ(std::nearbyint(double(h) * 1e6), 824.0);
}

TEST(LineFormulas, SectionFactorAndResistivityFollowTheConductorCode) {
  EXPECT_FLOAT_EQ(sectionFactorFor("0"), 0.07f);
  EXPECT_FLOAT_EQ(sectionFactorFor("1"), 0.04f);
  EXPECT_FLOAT_EQ(lineResistanceOhm("1", 1000, 1), 17.6f);
  EXPECT_FLOAT_EQ(lineResistanceOhm("0", 1000, 1), 28.64f);
}

TEST(LineFormulas, RecommendedSectionTakesTheLargerOfTheTwoRules) {
  // Drop rule: .04 * 1000 * 27.17391 / 11.5 = 94.5; current rule 2.7.
  EXPECT_EQ(formatNumber(recommendedSectionMm2(0.04f, 1000, 27.17391f, 11.5f)), " 94.51794 ");
  // Drop rule .064, current rule .4.
  EXPECT_FLOAT_EQ(recommendedSectionMm2(0.04f, 20, 4, 50), 0.4f);
}

}  // namespace
}  // namespace hydro
