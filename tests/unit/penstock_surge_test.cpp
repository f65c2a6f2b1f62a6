// The pressure surge of a penstock and its warnings, against hand values worked from the
// pipe's figures: V = Q / (pi D^2 / 4), a = 1 / sqrt(rho (1/K + D / (E e))), the full surge
// a V / g for a closing within 2L/a and 2 L V / (g T) beyond, the hoop stress
// rho g (H + dH) D / (2 e).
#include "hydraulics/penstock_surge.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "hydraulics/penstock_calculation.hpp"

namespace hydro {
namespace {

struct SurgeCase {
  const char* name;
  SurgeInputs in;
  double velocityMps, waveSpeedMps, criticalTimeS, surgeHeadM, hoopStressMpa;
  std::optional<bool> holds;
  std::optional<double> shortestClosingTimeS;
};

// Relative to the value: the hand values carry seven figures.
void expectClose(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-6) << what;
}

TEST(PenstockSurge, MatchesHandValuesForFastAndSlowClosingsAndThinAndThickWalls) {
  const SurgeCase cases[] = {
      // 100 l/s in 250 mm: V = 0.1 / 0.0490874 = 2.037183 m/s; D/e = 50 gives
      // a = 1 / sqrt(1000 (4.56621e-10 + 0.25 / 1.03e9)) = 1195.793 m/s; 2L/a = 0.3345 s.
      {"no closing time given: the full surge",
       {100, 50, 250, 200, 5, std::nullopt, std::nullopt},
       2.037183,
       1195.793,
       0.3345061,
       248.3231,
       73.16373,
       std::nullopt,
       std::nullopt},
      // 2 x 200 x 2.037183 / (9.81 x 5) = 16.61312 m; it holds under 60 MPa, and a closing of
      // 2LV / (g (60 MPa x 2e / (rho g D) - H)) = 0.4267 s would still hold.
      {"slow closing",
       {100, 50, 250, 200, 5, 5.0f, 60.0f},
       2.037183,
       1195.793,
       0.3345061,
       16.61312,
       16.33687,
       true,
       0.4267470},
      {"closing at once",
       {100, 50, 250, 200, 5, 0.0f, std::nullopt},
       2.037183,
       1195.793,
       0.3345061,
       248.3231,
       73.16373,
       std::nullopt,
       std::nullopt},
      // A 0.2 mm wall (D x H / 250 = 2 tenths): the pipe's give slows the wave to 391.5 m/s.
      {"thin wall",
       {100, 2, 250, 200, 0.2f, std::nullopt, std::nullopt},
       2.037183,
       391.4927,
       1.021730,
       81.29891,
       510.7265,
       std::nullopt,
       std::nullopt},
      // An 18 mm wall at 75 m and the largest flow: even the fastest closing holds under
      // 200 MPa.
      {"thick wall",
       {650, 75, 600, 1900, 18, std::nullopt, 200.0f},
       2.298905,
       1271.609,
       2.988340,
       297.9926,
       60.98430,
       true,
       0.0},
      // Under 10 MPa the gross head alone, 12.26 MPa on a 1.6 mm wall, is too much for any
      // closing.
      {"no closing holds",
       {100, 20, 200, 150, 1.6f, std::nullopt, 10.0f},
       3.183099,
       969.7241,
       0.3093664,
       314.6511,
       205.1830,
       false,
       std::nullopt},
  };
  for (const SurgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<PenstockSurge> s = penstockSurge(c.in);
    ASSERT_TRUE(s);
    expectClose(s->velocityMps, c.velocityMps, "velocity");
    expectClose(s->waveSpeedMps, c.waveSpeedMps, "wave speed");
    expectClose(s->criticalTimeS, c.criticalTimeS, "critical time");
    expectClose(s->surgeHeadM, c.surgeHeadM, "surge head");
    EXPECT_DOUBLE_EQ(s->highestHeadM, double{c.in.grossHeadM} + s->surgeHeadM);
    expectClose(s->hoopStressMpa, c.hoopStressMpa, "hoop stress");
    EXPECT_EQ(s->stressHolds, c.holds);
    ASSERT_EQ(s->shortestClosingTimeS.has_value(), c.shortestClosingTimeS.has_value());
    if (c.shortestClosingTimeS) {
      EXPECT_NEAR(*s->shortestClosingTimeS, *c.shortestClosingTimeS, 1e-6);
    }
  }
}

TEST(PenstockSurge, AClosingOfExactlyTwoLOverAMeetsTheFullSurgeAndSlowerOnesLess) {
  SurgeInputs in{100, 50, 250, 200, 5, std::nullopt, std::nullopt};
  const PenstockSurge full = *penstockSurge(in);
  // The closing time is a single: the nearest one at or below 2L/a, and the next above.
  Single atCritical = static_cast<Single>(full.criticalTimeS);
  if (double{atCritical} > full.criticalTimeS) atCritical = std::nextafter(atCritical, Single{0});
  in.gateClosingTimeS = atCritical;
  EXPECT_EQ(penstockSurge(in)->surgeHeadM, full.surgeHeadM);
  in.gateClosingTimeS = std::nextafter(atCritical, std::numeric_limits<Single>::max());
  const double justSlower = penstockSurge(in)->surgeHeadM;
  EXPECT_LT(justSlower, full.surgeHeadM);
  EXPECT_NEAR(justSlower, full.surgeHeadM, full.surgeHeadM * 1e-6);  // the two formulas meet
}

TEST(PenstockSurge, TheShortestClosingTimeThatHoldsBringsTheStressToTheAllowable) {
  SurgeInputs in{300, 60, 400, 800, 9.6f, std::nullopt, 50.0f};
  const PenstockSurge fast = *penstockSurge(in);
  ASSERT_EQ(fast.stressHolds, false);
  ASSERT_TRUE(fast.shortestClosingTimeS);
  EXPECT_GT(*fast.shortestClosingTimeS, fast.criticalTimeS);
  in.gateClosingTimeS = static_cast<Single>(*fast.shortestClosingTimeS);
  EXPECT_NEAR(penstockSurge(in)->hoopStressMpa, 50.0, 1e-4);
  in.gateClosingTimeS = static_cast<Single>(*fast.shortestClosingTimeS * 1.01);
  EXPECT_EQ(penstockSurge(in)->stressHolds, true);
  in.gateClosingTimeS = static_cast<Single>(*fast.shortestClosingTimeS * 0.99);
  EXPECT_EQ(penstockSurge(in)->stressHolds, false);
}

TEST(PenstockSurge, NoneWhereTheWallRuleLeavesNoWall) {
  // 200 mm under 1 m: floor(200 x 1 / 250) / 10 = 0 mm, only the allowance.
  const PenstockResult r = computePenstock({100, 1, 200, 5, 90}, {2.0f, 100.0f});
  ASSERT_EQ(r.refusal, PenstockRefusal::None);
  EXPECT_EQ(r.wallThicknessMm, 0);
  EXPECT_FALSE(r.surge);
}

TEST(PenstockWarnings, NameEachFaultOfAPenstockComputedAllTheSame) {
  using W = PenstockWarning;
  struct Case {
    const char* name;
    PenstockInputs in;
    SurgeOptions surge;
    std::vector<W> warnings;
  };
  const Case cases[] = {
      {"within the advice, a fifth of the head lost", {100, 50, 250, 200, 90}, {}, {}},
      // 44.37 m lost of 50 m; 160 mm is accepted but below the advised 178 mm.
      {"a narrow pipe", {100, 50, 160, 200, 90}, {}, {W::LosesOneThird, W::DiameterOutsideAdvice}},
      // 300 mm is above the advised 291 mm and loses 1.55 m.
      {"above the advice", {100, 50, 300, 200, 90}, {}, {W::DiameterOutsideAdvice}},
      {"a stress the steel may not carry",
       {100, 50, 250, 200, 90},
       {std::nullopt, 60.0f},
       {W::SurgeStressAboveAllowable}},
      {"a stress it may carry", {100, 50, 250, 200, 90}, {std::nullopt, 80.0f}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(computePenstock(c.in, c.surge).warnings, c.warnings);
  }
}

TEST(PenstockWarnings, AChosenPenstockOutsideTheAcceptedRangeIsComputedAndWarnedOf) {
  const PenstockInputs tooWide{100, 50, 400, 200, 90};
  EXPECT_EQ(computePenstock(tooWide).refusal, PenstockRefusal::DiameterOutOfRange);
  const PenstockResult r = describePenstock(tooWide);
  EXPECT_EQ(r.refusal, PenstockRefusal::None);
  EXPECT_EQ(r.wallThicknessMm, 8);
  EXPECT_TRUE(r.surge);
  EXPECT_EQ(r.warnings, std::vector<PenstockWarning>{PenstockWarning::DiameterOutsideAdvice});
}

TEST(PenstockWarnings, HaveACodeAndATextInEachLanguage) {
  for (PenstockWarning w : {PenstockWarning::LosesOneThird, PenstockWarning::DiameterOutsideAdvice,
                            PenstockWarning::SurgeStressAboveAllowable}) {
    EXPECT_FALSE(warningCode(w).empty());
    const InEachLanguage& text = warningText(w);
    EXPECT_STRNE(text.french, text.english);
    EXPECT_STRNE(text.spanish, text.english);
  }
  EXPECT_EQ(warningCode(PenstockWarning::LosesOneThird), "penstockLosesOneThird");
  EXPECT_EQ(warningCode(PenstockWarning::SurgeStressAboveAllowable), "surgeStressAboveAllowable");
}

}  // namespace
}  // namespace hydro
