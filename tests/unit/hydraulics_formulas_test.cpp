#include <gtest/gtest.h>

#include <string>

#include "hydraulics/answer_bounds.hpp"
#include "hydraulics/channel_formulas.hpp"
#include "hydraulics/detail/penstock_formulas.hpp"
#include "hydraulics/detail/weir_formula.hpp"
#include "hydraulics/velocity_figures.hpp"
#include "platform/console/number_format.hpp"
#include "texts/text_ids.hpp"

namespace hydro {
namespace {

std::string shown(Single v) {
  return formatNumber(v);
}

struct WeirCase {
  Single lengthM, headM;
  const char* shownLps;
};

TEST(WeirFormula, FlowIsRoundedDownToWholeLitres) {
  const WeirCase cases[] = {
      {1.0f, 0.1f, " 56 "},     // 56.03
      {2.0f, 0.25f, " 442 "},   // 442.94
      {0.2f, 0.05f, " 3 "},     // 3.96
      {15.0f, 0.5f, " 9396 "},  // 9396.28
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.lengthM) + " m, " + std::to_string(c.headM) + " m");
    EXPECT_EQ(shown(shownWeirFlowLps(weirFlowLps(c.lengthM, c.headM))), c.shownLps);
  }
  EXPECT_NEAR(weirFlowLps(15.0f, 0.5f), 9396.28f, 0.01f);
}

// K = 40, 300 L/s, 100 m; H = .5, b = .5, B = 1.
TEST(ChannelFormulas, WorkedSectionGivesEstimateAreaVelocityAndBothSlopes) {
  Single guide = guideVelocityDmps(40);
  EXPECT_EQ(shown(estimatedAreaM2(300, guide)), " .37 ");
  Single q = flowM3s(300);
  Single a = wetAreaM2(0.5f, 1.0f, 0.5f);
  EXPECT_EQ(shown(a), " .375 ");
  Single v = meanVelocityMps(q, a);
  EXPECT_EQ(shown(v), " .8 ");
  EXPECT_FALSE(velocityTooHigh(40, v));

  Single symmetric =
      slopeTimes1e5(a, wetPerimeterM(ChannelShape::Symmetric, 0.5f, 0.5f, 1.0f), 40, q);
  EXPECT_EQ(shown(shownSlopePercent(symmetric)), " .28 ");
  EXPECT_EQ(shown(shownDropM(symmetric, 100)), " .28 ");

  Single vertical =
      slopeTimes1e5(a, wetPerimeterM(ChannelShape::OneSideVertical, 0.5f, 0.5f, 1.0f), 40, q);
  EXPECT_EQ(shown(shownSlopePercent(vertical)), " .301 ");
  EXPECT_EQ(shown(shownDropM(vertical, 100)), " .3 ");
}

TEST(ChannelFormulas, PerimeterOfBothShapes) {
  // B = b: a rectangle, 2H + b whichever side is vertical.
  EXPECT_FLOAT_EQ(wetPerimeterM(ChannelShape::Symmetric, 0.5f, 1.0f, 1.0f), 2.0f);
  EXPECT_FLOAT_EQ(wetPerimeterM(ChannelShape::OneSideVertical, 0.5f, 1.0f, 1.0f), 2.0f);
  // H = .4, b = .5, B = 1.1: sides of sqrt(.16 + .09) = .5 each, or a wall .4 and sqrt(.16 + .36).
  EXPECT_FLOAT_EQ(wetPerimeterM(ChannelShape::Symmetric, 0.4f, 0.5f, 1.1f), 1.5f);
  EXPECT_NEAR(wetPerimeterM(ChannelShape::OneSideVertical, 0.4f, 0.5f, 1.1f), 0.9f + 0.7211103f,
              1e-6);
}

TEST(ChannelFormulas, VelocityLimitIsComparedAsASingle) {
  // K = 12: K / 30 as a single is the single .4, so V = .4 passes; a double .4 would refuse it.
  EXPECT_FALSE(velocityTooHigh(12, 0.4f));
  EXPECT_TRUE(velocityTooHigh(12, 0.41f));
  // K = 30, 300 L/s, H = .3, b = .5, B = 1: A = .225, V = 1.33 above the limit 1.
  Single a = wetAreaM2(0.5f, 1.0f, 0.3f);
  Single v = meanVelocityMps(flowM3s(300), a);
  EXPECT_EQ(shown(v), " 1.33 ");
  EXPECT_TRUE(velocityTooHigh(30, v));
  EXPECT_FALSE(velocityTooHigh(30, 1.0f));
}

// The refused velocity always reads as the greater: the limit is cut to its hundredths as the
// decimal it stands for (K 21 gives .7, stored just below it), and K 50 gives 1.66, not 1.67.
TEST(ChannelFormulas, VelocityFiguresOfARefusedSection) {
  struct Case {
    const char* what;
    Single stricklerK, velocityMps;
    const char* figures;
  } cases[] = {
      {"a whole limit", 30, 1.33f, "V = 1.33 m/s > K/30 = 1.00 m/s"},
      {"a limit of a decimal stored below it", 21, 0.71f, "V = 0.71 m/s > K/30 = 0.70 m/s"},
      {"a limit between hundredths", 50, 1.67f, "V = 1.67 m/s > K/30 = 1.66 m/s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(velocityTooHigh(c.stricklerK, c.velocityMps));
    EXPECT_EQ(velocityFigures(c.velocityMps, velocityLimitMps(c.stricklerK)), c.figures);
  }
}

// The fastest section the bounds allow (the largest flow through the smallest section) with the
// largest K still leaves its advice the room the text file keeps for it.
TEST(ChannelFormulas, VelocityFiguresOfTheFastestSectionFitBeforeTheAdvice) {
  Single area =
      wetAreaM2(Single(kBottomWidthM.low), Single(kTopWidthM.low), Single(kWaterDepthM.low));
  Single fastest = meanVelocityMps(flowM3s(Single(kChannelFlowLps.high)), area);
  std::string figures = velocityFigures(fastest, velocityLimitMps(Single(kLiningStricklerK.high)));
  EXPECT_EQ(figures.rfind("V = 18.7", 0), 0u) << figures;
  EXPECT_LE(int(figures.size()), kVelocityFiguresMaxLength) << figures;
}

TEST(PenstockFormulas, AdviceAndAcceptedDiameterRange) {
  struct Case {
    Single flowLps;
    const char *smallest, *largest;
    Integer highest;
  };
  const Case cases[] = {{100, " 178 ", " 291 ", 335}, {50, " 126 ", " 206 ", 237}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flowLps);
    Single lo = minDiameterDm(c.flowLps), hi = maxDiameterDm(c.flowLps);
    EXPECT_EQ(shown(shownAdvisedDiameterMm(lo)), c.smallest);
    EXPECT_EQ(shown(shownAdvisedDiameterMm(hi)), c.largest);
    EXPECT_EQ(highestDiameterMm(hi), c.highest);
  }
  Single lowest = lowestDiameterMm(minDiameterDm(100));
  Integer highest = highestDiameterMm(maxDiameterDm(100));
  EXPECT_NEAR(lowest, 151.69f, 0.01f);
  EXPECT_TRUE(diameterAccepted(151.7f, lowest, highest));
  EXPECT_FALSE(diameterAccepted(151.6f, lowest, highest));
  EXPECT_TRUE(diameterAccepted(335.0f, lowest, highest));
  EXPECT_FALSE(diameterAccepted(335.1f, lowest, highest));
  EXPECT_NEAR(lowestDiameterMm(minDiameterDm(50)), 107.26f, 0.01f);
}

TEST(PenstockFormulas, HeadLossAndWallThickness) {
  struct Case {
    Single flowLps, headM, diameterMm, lengthM, stricklerK;
    const char *loss, *wall;
  };
  const Case cases[] = {
      {100, 50, 250, 200, 90, " 4.11 ", " 6.5 "},
      {50, 20, 130, 5, 60, " 1.88 ", " 2.5 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flowLps);
    EXPECT_EQ(shown(penstockHeadLoss(c.flowLps, c.lengthM, c.stricklerK, c.diameterMm)), c.loss);
    EXPECT_EQ(shown(wallThicknessTotalMm(wallThicknessMm(c.diameterMm, c.headM))), c.wall);
  }
  // The values set on entry (D 1000 mm, L 1 m, K 500) lose nothing at the largest flow.
  EXPECT_EQ(penstockHeadLoss(650, 1, 500, 1000), 0.0f);
}

}  // namespace
}  // namespace hydro
