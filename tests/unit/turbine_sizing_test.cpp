#include <gtest/gtest.h>

#include "turbine/net_head.hpp"
#include "turbine/part_load_table.hpp"
#include "unit/turbine_fixture.hpp"

namespace hydro::test {
namespace {

TEST(TurbineSizing, TwentyMetresAndOneHundredLitresGiveTheSmallRunner) {
  SizedTurbine t = sizeTurbine(site(20, 100));
  ASSERT_EQ(t.refusal, TurbineMessage::None);
  const TurbineDesign& d = t.design;
  EXPECT_EQ(t.proposedWidthCm, 9);
  EXPECT_EQ(d.runnerWidthCm, 9);
  EXPECT_FLOAT_EQ(d.turbineFlowLps, 95);
  EXPECT_FLOAT_EQ(d.ratedFlowLps, 95);
  EXPECT_EQ(d.minFlowDivisor, 2);
  EXPECT_FLOAT_EQ(d.minFlowLps, 47);
  EXPECT_FALSE(t.dividedQuestionAsked);
  EXPECT_FLOAT_EQ(d.runnerSpeedRpm, 567);
  EXPECT_NEAR(d.minShaftDiameterMm, 35.98, 0.005);
  EXPECT_EQ(d.modelDigit, "5");
  EXPECT_FLOAT_EQ(d.torqueClass, 0);
  EXPECT_EQ(d.compartments, 1);
  EXPECT_EQ(d.runnerLengthMm, 90);
  EXPECT_FLOAT_EQ(d.spans, 1);
  EXPECT_NEAR(d.bladeBending, 0.625, 0.0005);
  EXPECT_FLOAT_EQ(d.rotors, 1);
  EXPECT_FLOAT_EQ(d.spacers, 0);
  EXPECT_FLOAT_EQ(t.hydraulics.netHeadM, 20);
}

TEST(TurbineSizing, PowerEstimatesUseTheEnteredHeadThenTheNetHead) {
  TurbineDesign d;
  HydraulicValues h;
  TurbineSettings s;
  d.enteredHeadM = 20;
  h.grossHeadM = 20;
  h.designFlowLps = 100;
  ASSERT_EQ(estimateFirstPower(d, h, s), TurbineMessage::None);
  EXPECT_NEAR(d.powerKw, 15.30, 0.005);
  ASSERT_EQ(proposeWidth(d, h, s), TurbineMessage::None);
  computeTurbineFlow(d, h, s);
  EXPECT_NEAR(d.powerKw, 15.28, 0.005);
}

TEST(TurbineSizing, FiveMetresAndThreeHundredLitresGiveADividedRunner) {
  SizedTurbine t = sizeTurbine(site(5, 300));
  ASSERT_EQ(t.refusal, TurbineMessage::None);
  const TurbineDesign& d = t.design;
  EXPECT_EQ(d.runnerWidthCm, 56);
  EXPECT_FLOAT_EQ(d.turbineFlowLps, 298);
  EXPECT_EQ(d.minFlowDivisor, 4);
  EXPECT_FALSE(t.dividedQuestionAsked);
  EXPECT_NEAR(d.minShaftDiameterMm, 41.8, 0.05);
  EXPECT_EQ(d.modelDigit, "7");
  EXPECT_EQ(d.compartments, 2);
  EXPECT_EQ(d.runnerLengthMm, 598);
  EXPECT_FLOAT_EQ(d.spans, 2);
  EXPECT_FLOAT_EQ(d.rotors, 2);
  EXPECT_FLOAT_EQ(d.spacers, 0);
  EXPECT_EQ(d.modelName, "K.V.O.29 33/ 23-7BH");
}

TEST(TurbineSizing, WideRunnersBecome99ThenNarrowUnderAHighHead) {
  struct Case {
    Integer typed;
    Single head;
    Integer adjusted;
  };
  for (Case c : {Case{70, 12, 89}, Case{70, 10.5f, 92}, Case{70, 10, 99}, Case{66, 15.1f, 62},
                 Case{63, 15.8f, 62}, Case{63, 15.7f, 63}, Case{66, 15, 66}, Case{62, 20, 62}}) {
    TurbineDesign d;
    d.runnerWidthCm = c.typed;
    d.enteredHeadM = c.head;
    adjustWidth(d);
    EXPECT_EQ(d.runnerWidthCm, c.adjusted) << c.typed << " cm at " << c.head << " m";
  }
}

TEST(TurbineSizing, AWidthOf66At15MetresGetsThreeCompartments) {
  SizedTurbine t = sizeTurbine(site(15.1f, 300).width(66));
  ASSERT_EQ(t.refusal, TurbineMessage::None);
  EXPECT_NEAR(t.design.widthHeadIndex, 65775.6, 0.01);
  EXPECT_EQ(t.design.runnerWidthCm, 62);
  EXPECT_EQ(t.design.compartments, 3);
  EXPECT_EQ(t.design.runnerLengthMm, 696);

  SizedTurbine higher = sizeTurbine(site(16, 300).width(66));
  EXPECT_EQ(higher.refusal, TurbineMessage::IndexAbove);
  EXPECT_FLOAT_EQ(higher.design.widthHeadIndex, 69696);
}

TEST(TurbineSizing, ChecksRefuseInTheirOrderAndLimitsPass) {
  struct Case {
    SiteInputs in;
    TurbineMessage expected;
  };
  const Case cases[] = {
      {site(3, 120), TurbineMessage::PowerBelow3},  // 2.75 kW
      {site(20, 19), TurbineMessage::PowerBelow3},  // 2.91 kW
      {site(20, 20), TurbineMessage::WidthBelow3},  // 3.06 kW, width 1
      {site(75, 320), TurbineMessage::Limit},       // 183.6 kW
      {site(3, 120).inExpertMode(), TurbineMessage::None},
      {site(3, 660).inExpertMode(), TurbineMessage::IndexAbove},  // 160 cm
      {site(3, 661).inExpertMode(), TurbineMessage::Limit},
      {site(20, 100).width(2), TurbineMessage::WidthBelow3},
      {site(20, 100).width(3), TurbineMessage::WidthBelow6},
      {site(20, 100).width(5), TurbineMessage::WidthBelow6},
      {site(20, 100).width(6), TurbineMessage::None},
      {site(20, 100).width(0).inExpertMode(), TurbineMessage::None},
      {site(6, 300).width(100), TurbineMessage::Limit},
      {site(6, 300).width(100).inExpertMode(), TurbineMessage::Limit},
      {site(6, 300).width(99), TurbineMessage::None},
  };
  for (const Case& c : cases) {
    SizedTurbine t = sizeTurbine(c.in);
    EXPECT_EQ(t.refusal, c.expected)
        << c.in.headM << " m, " << c.in.flowLps << " l/s, typed "
        << (c.in.typedWidthCm ? *c.in.typedWidthCm : -1) << (c.in.expert ? " (expert)" : "");
  }
}

TEST(TurbineSizing, ProposedWidthChecksDependOnTheMode) {
  struct Case {
    Integer width;
    Single index;
    bool expert;
    TurbineMessage expected;
  };
  for (Case c :
       {Case{100, 1000, false, TurbineMessage::Limit}, Case{100, 1000, true, TurbineMessage::None},
        Case{2, 100, false, TurbineMessage::WidthBelow3}, Case{2, 100, true, TurbineMessage::None},
        Case{5, 100, false, TurbineMessage::WidthBelow6}, Case{6, 100, false, TurbineMessage::None},
        Case{99, 80001, true, TurbineMessage::Limit},
        Case{99, 80000, true, TurbineMessage::IndexAbove},
        Case{99, 66000, false, TurbineMessage::None},
        Case{99, 66001, false, TurbineMessage::IndexAbove}}) {
    TurbineDesign d;
    TurbineSettings s;
    s.expertMode = c.expert ? 1 : 0;
    d.runnerWidthCm = c.width;
    d.widthHeadIndex = c.index;
    EXPECT_EQ(checkProposedWidth(d, s), c.expected) << c.width << " cm, index " << c.index;
  }
}

TEST(TurbineSizing, TheHeadPromptAcceptsThreeToSeventyFive) {
  struct Case {
    Single head;
    TurbineMessage expected;
  };
  for (Case c : {Case{75, TurbineMessage::None}, Case{75.01f, TurbineMessage::HeadAbove75},
                 Case{3, TurbineMessage::None}, Case{2.99f, TurbineMessage::HeadBelow3},
                 Case{0, TurbineMessage::HeadBelow3}}) {
    TurbineDesign d;
    d.enteredHeadM = c.head;
    EXPECT_EQ(checkEnteredHead(d), c.expected) << c.head;
  }
}

TEST(TurbineSizing, UnbuildableDesignsAreRefusedInsteadOfFaulting) {
  HydraulicValues pipe;  // a penstock whose loss at 100 l/s exceeds 20 m
  pipe.penstockStatus = PenstockStatus::InUse;
  pipe.penstockDiameterMm = 100;
  pipe.penstockLengthM = 1900;
  pipe.penstockStricklerK = 60;
  SizedTurbine eaten = sizeTurbine(site(20, 100), pipe);
  EXPECT_LE(eaten.hydraulics.netHeadM, 0);
  EXPECT_EQ(eaten.refusal, TurbineMessage::Limit);

  EXPECT_EQ(sizeTurbine(site(20, 0).inExpertMode()).refusal, TurbineMessage::Limit);
  // 1e6 l/s would ask for a width of 93952 cm.
  EXPECT_EQ(sizeTurbine(site(20, 1e6f).inExpertMode()).refusal, TurbineMessage::Limit);
  // A net head of 0.00005 m turns the runner at floor(0.00707 x 127) = 0 rpm.
  EXPECT_EQ(sizeTurbine(site(0.00005f, 0.001f).width(9).inExpertMode()).refusal,
            TurbineMessage::Limit);
}

TEST(TurbineSizing, AWiderTypedRunnerCanLoseItsHeadToThePenstock) {
  HydraulicValues pipe;  // 11.97 m lost at the typed 60 l/s, the whole head at 337 l/s
  pipe.penstockStatus = PenstockStatus::InUse;
  pipe.penstockDiameterMm = 300;
  pipe.penstockLengthM = 1900;
  pipe.penstockStricklerK = 60;
  SizedTurbine t = sizeTurbine(site(20, 60).width(50), pipe);
  EXPECT_FLOAT_EQ(t.design.turbineFlowLps, 337);
  EXPECT_EQ(t.refusal, TurbineMessage::Limit);
  EXPECT_LE(t.hydraulics.netHeadM, 0);
}

TEST(TurbineSizing, AShaftOfExactly70MillimetresIsRefused) {
  struct Case {
    Single powerKw;
    bool refused;
  };
  // At 567 rpm, 112.528664 kW gives exactly 70 mm and the next single below 69.99999 mm.
  for (Case c : {Case{112.528664f, true}, Case{112.528656f, false}, Case{112.480448f, false}}) {
    TurbineDesign d;
    HydraulicValues h;
    TurbineSettings s;
    s.expertMode = 1;
    d.enteredHeadM = 20;
    d.powerKw = c.powerKw;
    d.modelDigit = "5";
    EXPECT_EQ(computeSpeedAndShaft(d, h, s),
              c.refused ? TurbineMessage::Limit : TurbineMessage::None)
        << c.powerKw;
    if (!c.refused) {
      EXPECT_EQ(d.modelDigit, "7");
    }
  }
}

TEST(TurbineSizing, TwoCompartmentsMakeANarrowRunnerDivided) {
  TurbineDesign d;
  d.runnerWidthCm = 20;
  d.enteredHeadM = 50;
  d.minFlowDivisor = 2;
  countCompartments(d);
  EXPECT_EQ(d.compartments, 2);
  d.spans = 1;
  adjustSpans(d);
  EXPECT_EQ(d.minFlowDivisor, 4);
}

TEST(TurbineSizing, TheDividedRunnerQuestionIsAskedFrom12To33Centimetres) {
  for (Integer width : {11, 12, 33, 34}) {
    TurbineDesign d;
    d.runnerWidthCm = width;
    d.turbineFlowLps = 101;
    computeSmallestFlow(d);
    EXPECT_EQ(asksDividedRunner(d), width >= 12 && width <= 33) << width;
    EXPECT_FLOAT_EQ(d.minFlowLps, width > 33 ? 25 : 50);
  }
  TurbineDesign d;
  d.turbineFlowLps = 101;
  divideRunner(d);
  EXPECT_EQ(d.minFlowDivisor, 4);
  EXPECT_FLOAT_EQ(d.minFlowLps, 25);
}

TEST(TurbineSizing, SpansFollowTheBendingLimitsAndTheirAdjustments) {
  struct Case {
    Integer width;
    Single head;
    Single spansFound;
    Single spansKept;
  };
  for (Case c : {Case{9, 20, 1, 1}, Case{56, 5, 2, 2}, Case{99, 3, 2, 3}, Case{99, 75, 11, 3},
                 Case{66, 12, 3, 4}, Case{66, 30, 5, 6}, Case{50, 30, 4, 4}}) {
    TurbineDesign d;
    HydraulicValues h;
    d.runnerWidthCm = c.width;
    h.grossHeadM = c.head;
    countSpans(d, h);
    EXPECT_FLOAT_EQ(d.spans, c.spansFound) << c.width << " cm at " << c.head << " m";
    EXPECT_LT(d.bladeBending, d.spans == 1 ? 3.81f : 3.6f);
    adjustSpans(d);
    EXPECT_FLOAT_EQ(d.spans, c.spansKept) << c.width << " cm at " << c.head << " m";
  }
}

TEST(TurbineSizing, RotorsAndSpacers) {
  struct Case {
    Integer width;
    Single torqueClass;
    Single spans;
    Single rotors;
    Single spacers;
  };
  for (Case c :
       {Case{20, 0, 2, 1, 1}, Case{20, 0, 3, 1, 2.3f}, Case{20, 0, 4, 1, 4.2f},
        Case{30, 2, 2, 2, 0}, Case{56, 0, 3, 2, 2}, Case{55, 0, 3, 2, 1}, Case{40, 5, 4, 2, 2},
        Case{99, 0, 6, 3, 3}, Case{99, 0, 3, 3, 0}, Case{20, 3, 1, 3, 0}, Case{20, 1, 1, 1, 0}}) {
    TurbineDesign d;
    d.runnerWidthCm = c.width;
    d.torqueClass = c.torqueClass;
    d.spans = c.spans;
    countRotors(d);
    countSpacers(d);
    EXPECT_FLOAT_EQ(d.rotors, c.rotors) << c.width << " cm, class " << c.torqueClass;
    EXPECT_FLOAT_EQ(d.spacers, c.spacers) << c.rotors << " rotors, " << c.spans << " spans";
  }
}

TEST(TurbineSizing, RunnerLengthAddsTheCompartmentWalls) {
  struct Case {
    Integer width;
    Integer compartments;
    Integer lengthMm;
  };
  for (Case c : {Case{9, 1, 90}, Case{33, 1, 328}, Case{33, 2, 366}, Case{66, 3, 732},
                 Case{62, 3, 696}, Case{40, 4, 400}}) {
    TurbineDesign d;
    d.runnerWidthCm = c.width;
    d.compartments = c.compartments;
    computeRunnerLength(d);
    EXPECT_EQ(d.runnerLengthMm, c.lengthMm) << c.width << " cm";
  }
}

TEST(TurbineSizing, NetHeadTakesThePenstockLossOffOnlyWhenItIsInUse) {
  HydraulicValues h;
  h.designFlowLps = 100;
  h.grossHeadM = 50;
  h.penstockDiameterMm = 250;
  h.penstockLengthM = 200;
  h.penstockStricklerK = 90;
  h.penstockStatus = PenstockStatus::NoLosses;
  setOperatingPoint(h, h.grossHeadM, h.designFlowLps);
  EXPECT_FLOAT_EQ(h.frictionLossM, 0);
  EXPECT_FLOAT_EQ(h.netHeadM, 50);
  h.penstockStatus = PenstockStatus::InUse;
  setOperatingPoint(h, h.grossHeadM, h.designFlowLps);
  EXPECT_FLOAT_EQ(h.frictionLossM, 4.11f);
  EXPECT_FLOAT_EQ(h.netHeadM, 45.89f);
}

}  // namespace
}  // namespace hydro::test
