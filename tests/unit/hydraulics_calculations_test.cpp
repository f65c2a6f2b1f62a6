// The weir, channel and penstock calculations, each from its inputs record, against worked
// examples and the sections and diameters their screens ask again for.
#include <gtest/gtest.h>

#include <string>

#include "hydraulics/channel_calculation.hpp"
#include "hydraulics/penstock_calculation.hpp"
#include "hydraulics/weir_calculation.hpp"
#include "platform/console/number_format.hpp"

namespace hydro {
namespace {

// The result keeps the computed flow beside the shown one, which is cut to whole litres and not
// rounded: 3.96 shows as 3. formatNumber puts a blank in the place of the minus sign and another
// after the number, so the expected texts have both.
TEST(WeirCalculation, GivesTheFlowAndTheFlowAsShown) {
  struct Case {
    WeirInputs in;
    Single flowLps;
    const char* shown;
  };
  for (const Case& c : {Case{{1, 0.1f}, 56.03f, " 56 "}, Case{{0.2f, 0.05f}, 3.96f, " 3 "},
                        Case{{15, 0.5f}, 9396.28f, " 9396 "}}) {
    SCOPED_TRACE(std::to_string(c.in.weirCrestLengthM) + " m, " + std::to_string(c.in.weirHeadM));
    const WeirResult r = computeWeirFlow(c.in);
    EXPECT_NEAR(r.weirFlowLps, c.flowLps, 0.01f);
    EXPECT_EQ(formatNumber(r.shownWeirFlowLps), c.shown);
  }
}

struct ChannelCase {
  const char* name;
  // In order: K, flow in l/s, length in m, water depth H, bottom width b, surface width B and
  // shape.
  ChannelInputs in;
  ChannelRefusal refusal;
  // What the screen shows, by the number rule; 0 where the calculation stops before.
  struct {
    const char *wetArea, *velocity, *slope, *drop, *perimeter;
  } shown;
};

TEST(ChannelCalculation, GivesTheShownFiguresOrTheRefusalOfTheSection) {
  const ChannelCase cases[] = {
      {"symmetric",
       {40, 300, 100, 0.5f, 0.5f, 1, ChannelShape::Symmetric},
       ChannelRefusal::None,
       {" .375 ", " .8 ", " .28 ", " .28 ", " 1.618034 "}},
      {"one side vertical",
       {40, 300, 100, 0.5f, 0.5f, 1, ChannelShape::OneSideVertical},
       ChannelRefusal::None,
       {" .375 ", " .8 ", " .301 ", " .3 ", " 1.707107 "}},
      // B = b: the perimeter is 2 H + b.
      {"rectangular",
       {40, 300, 100, 0.5f, 1, 1, ChannelShape::Symmetric},
       ChannelRefusal::None,
       {" .5 ", " .6 ", " .142 ", " .14 ", " 2 "}},
      // K / 30 = 1, V = 1.33: the section is tried again from H.
      {"too fast",
       {30, 300, 100, 0.3f, 0.5f, 1, ChannelShape::Symmetric},
       ChannelRefusal::VelocityAboveLimit,
       {" .225 ", " 1.33 ", " 0 ", " 0 ", " 0 "}},
      {"surface narrower than the bottom",
       {40, 300, 100, 0.5f, 1, 0.9f, ChannelShape::Symmetric},
       ChannelRefusal::TopBelowBottom,
       {" 0 ", " 0 ", " 0 ", " 0 ", " 0 "}},
  };
  for (const ChannelCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ChannelResult r = computeChannel(c.in);
    EXPECT_EQ(r.refusal, c.refusal);
    // The estimate needs only the flow and K, not the section, so it is there even when the
    // section is refused.
    EXPECT_EQ(formatNumber(r.estimatedAreaM2), c.in.channelStricklerK == 40 ? " .37 " : " .5 ");
    EXPECT_EQ(formatNumber(r.wetAreaM2), c.shown.wetArea);
    EXPECT_EQ(formatNumber(r.meanVelocityMps), c.shown.velocity);
    EXPECT_EQ(formatNumber(r.slopePercent), c.shown.slope);
    EXPECT_EQ(formatNumber(r.headLossM), c.shown.drop);
    EXPECT_EQ(formatNumber(r.wetPerimeterM), c.shown.perimeter);
  }
}

// The area is .5 x (.2 + .7) / 2 = .225 and the velocity .09 / .225 = .4, the same as 12 / 30.
// Only a velocity above the limit is refused.
TEST(ChannelCalculation, AVelocityOfExactlyTheLimitIsAccepted) {
  // K = 12: the limit .4 as a single is above the velocity .4.
  const ChannelResult r = computeChannel({12, 90, 100, 0.5f, 0.2f, 0.7f, ChannelShape::Symmetric});
  EXPECT_EQ(formatNumber(r.meanVelocityMps), " .4 ");
  EXPECT_EQ(formatNumber(r.velocityLimitMps), " .4 ");
  EXPECT_EQ(r.refusal, ChannelRefusal::None);
}

TEST(ChannelCalculation, EachRefusalHasItsCodeAndTheInstructionShownAgain) {
  EXPECT_EQ(refusalCode(ChannelRefusal::VelocityAboveLimit), "velocityAboveLimit");
  // The text names the answer to change: the depth for a section that is too fast, the bottom
  // width for one wider below than above.
  EXPECT_EQ(refusalText(ChannelRefusal::VelocityAboveLimit), Text::WaterDepthInstruction);
  EXPECT_EQ(refusalCode(ChannelRefusal::TopBelowBottom), "topBelowBottom");
  EXPECT_EQ(refusalText(ChannelRefusal::TopBelowBottom), Text::BottomWidthInstruction);
  EXPECT_EQ(refusalCode(ChannelRefusal::None), "");
  EXPECT_EQ(refusalText(ChannelRefusal::None), std::nullopt);
}

struct PenstockCase {
  const char* name;
  // In order: flow in l/s, head in m, diameter in mm, length in m and K.
  PenstockInputs in;
  PenstockRefusal refusal;
  struct {
    const char *minAdvised, *maxAdvised, *loss, *netHead, *wall;
  } shown;
};

// The accepted diameters reach beyond the advised ones: with advice of 178 to 291 mm, 335 still
// passes. Since 115 x 2.91420 = 335.13 is rounded to 335 before the comparison, 335.1 is refused.
TEST(PenstockCalculation, GivesTheAdviceTheLossAndTheWallOrRefusesTheDiameterOrThePipe) {
  const PenstockCase cases[] = {
      {"steel pipe under 50 m",
       {100, 50, 250, 200, 90},
       PenstockRefusal::None,
       {" 178 ", " 291 ", " 4.11 ", " 45.89 ", " 6.5 "}},
      {"short pipe",
       {50, 20, 130, 5, 60},
       PenstockRefusal::None,
       {" 126 ", " 206 ", " 1.88 ", " 18.12 ", " 2.5 "}},
      // 85 x 1.78458 = 151.69 and 115 x 2.91420 rounded to 335 bound the diameter.
      // Its loss is more than the head: refused as the turbine refuses it, with the loss and
      // the negative net head it would leave.
      {"smallest diameter",
       {100, 50, 151.7f, 200, 90},
       PenstockRefusal::NoNetHead,
       {" 178 ", " 291 ", " 58.94 ", "-8.939999 ", " 4.5 "}},
      {"below the smallest",
       {100, 50, 151.6f, 200, 90},
       PenstockRefusal::DiameterOutOfRange,
       {" 178 ", " 291 ", " 0 ", " 0 ", " 0 "}},
      {"largest diameter",
       {100, 50, 335, 200, 90},
       PenstockRefusal::None,
       {" 178 ", " 291 ", " .86 ", " 49.14 ", " 8.2 "}},
      {"above the largest",
       {100, 50, 335.1f, 200, 90},
       PenstockRefusal::DiameterOutOfRange,
       {" 178 ", " 291 ", " 0 ", " 0 ", " 0 "}},
  };
  for (const PenstockCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PenstockResult r = computePenstock(c.in);
    // The two refusals leave different results. A diameter out of range stops after the advice, so
    // loss, net head and wall stay 0; a loss above the head is found later, and every figure is
    // filled in.
    EXPECT_EQ(r.refusal, c.refusal);
    EXPECT_EQ(formatNumber(r.minAdvisedDiameterMm), c.shown.minAdvised);
    EXPECT_EQ(formatNumber(r.maxAdvisedDiameterMm), c.shown.maxAdvised);
    EXPECT_EQ(formatNumber(r.frictionLossM), c.shown.loss);
    // Net head is head less loss, 50 - 4.11 = 45.89. In the refused case 50 - 58.94 shows as
    // -8.939999, the remainder of a subtraction in singles.
    EXPECT_EQ(formatNumber(r.netHeadM), c.shown.netHead);
    EXPECT_EQ(formatNumber(r.wallThicknessTotalMm), c.shown.wall);
  }
  EXPECT_EQ(refusalCode(PenstockRefusal::DiameterOutOfRange), "diameterOutOfRange");
  EXPECT_EQ(refusalText(PenstockRefusal::DiameterOutOfRange), Text::DiameterQuestion);
  EXPECT_EQ(refusalCode(PenstockRefusal::NoNetHead), "noNetHead");
  EXPECT_EQ(refusalText(PenstockRefusal::NoNetHead), Text::PenstockLossMessage);
  // No refusal gives no text at all, which a caller can tell from a text that happens to be empty.
  EXPECT_EQ(refusalText(PenstockRefusal::None), std::nullopt);
}

}  // namespace
}  // namespace hydro
