/*
 * Checks how a turbine is sized from head and flow, through runner width, speed and shaft to
 * spans, rotors and spacers. Some tests run the complete chain with sizeTurbine, which returns a
 * refusal code together with the design values. Others call single steps on a DesignWork filled by
 * hand. The steps share that object, read fields that earlier steps wrote and overwrite some of
 * them, so a direct call needs its inputs set first and the order kept. Many cases sit just either
 * side of a limit, so a changed comparison or rounding shows up here.
 */
#include <gtest/gtest.h>

#include "hydraulics/hydraulic_values.hpp"
#include "hydraulics/net_head.hpp"
#include "turbine/detail/part_load_table.hpp"
#include "turbine/detail/sizing_steps.hpp"
#include "unit/turbine_fixture.hpp"

namespace hydro::test {
namespace {

TEST(TurbineSizing, TwentyMetresAndOneHundredLitresGiveTheSmallRunner) {
  SizedTurbine t = sizeTurbine(site(20, 100));
  ASSERT_EQ(t.refusal, TurbineRefusal::None);
  const DesignWork& d = t.design;
  EXPECT_EQ(t.design.proposedWidthCm, 9);
  EXPECT_EQ(d.runnerWidthCm, 9);
  // The width is a whole number of centimetres, and a 9 cm runner passes 95 l/s, not the 100 l/s
  // entered. The later flow figures start from 95.
  EXPECT_FLOAT_EQ(d.turbineFlowLps, 95);
  EXPECT_FLOAT_EQ(d.ratedFlowLps, 95);
  EXPECT_EQ(d.minFlowDivisor, 2);
  // The smallest flow is the turbine flow over the divisor with the fraction dropped: 95 / 2 =
  // 47.5 gives 47.
  EXPECT_FLOAT_EQ(d.minFlowLps, 47);
  EXPECT_FALSE(t.dividedQuestionAsked);
  // The speed is rounded down too: sqrt(20) x 127 = 567.96 gives 567 rpm.
  EXPECT_FLOAT_EQ(d.runnerSpeedRpm, 567);
  // The figure agrees with 120 x cbrt(kW / rpm): 15.28 / 567 = 0.02695, whose cube root 0.2998
  // gives 35.98 mm.
  EXPECT_NEAR(d.minShaftDiameterMm, 35.98, 0.005);
  EXPECT_EQ(d.modelDigit, "5");
  EXPECT_FLOAT_EQ(d.torqueClass, 0);
  EXPECT_EQ(d.compartments, 1);
  EXPECT_EQ(d.runnerLengthMm, 90);
  EXPECT_FLOAT_EQ(d.spans, 1);
  EXPECT_NEAR(d.bladeBending, 0.625, 0.0005);
  EXPECT_FLOAT_EQ(d.rotors, 1);
  EXPECT_FLOAT_EQ(d.spacers, 0);
  EXPECT_FLOAT_EQ(t.design.operatingPoint.netHeadM, 20);
}

TEST(TurbineSizing, PowerEstimatesUseTheEnteredHeadThenTheNetHead) {
  DesignWork d;
  std::optional<Penstock> h;
  TurbineSettings s;
  d.enteredHeadM = 20;
  d.designFlowLps = 100;
  ASSERT_EQ(estimateFirstPower(d, h, s), TurbineRefusal::None);
  EXPECT_NEAR(d.powerKw, 15.30, 0.005);
  ASSERT_EQ(proposeWidth(d, s), TurbineRefusal::None);
  // This step overwrites the powerKw of the first estimate, so the 15.30 has to be checked before
  // it runs. It also needs the width that proposeWidth has just stored.
  computeTurbineFlow(d, h, s);
  EXPECT_NEAR(d.powerKw, 15.28, 0.005);
}

TEST(TurbineSizing, FiveMetresAndThreeHundredLitresGiveADividedRunner) {
  SizedTurbine t = sizeTurbine(site(5, 300));
  ASSERT_EQ(t.refusal, TurbineRefusal::None);
  const DesignWork& d = t.design;
  EXPECT_EQ(d.runnerWidthCm, 56);
  EXPECT_FLOAT_EQ(d.turbineFlowLps, 298);
  EXPECT_EQ(d.minFlowDivisor, 4);
  // A 56 cm runner gets the divisor 4 without a question, because the question is only for widths
  // from 12 to 33 cm.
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
  // The 70 cm cases show the two stages: at 10 m the width stays at the widened 99, while 10.5 m
  // brings it down to 92 and 12 m to 89. The head at which narrowing starts depends on the width:
  // 66 cm is kept at 15 m and cut at 15.1 m, but 63 cm is kept up to 15.7 m.
  for (Case c : {Case{70, 12, 89}, Case{70, 10.5f, 92}, Case{70, 10, 99}, Case{66, 15.1f, 62},
                 Case{63, 15.8f, 62}, Case{63, 15.7f, 63}, Case{66, 15, 66}, Case{62, 20, 62}}) {
    DesignWork d;
    d.runnerWidthCm = c.typed;
    d.enteredHeadM = c.head;
    adjustWidth(d);
    EXPECT_EQ(d.runnerWidthCm, c.adjusted) << c.typed << " cm at " << c.head << " m";
  }
}

TEST(TurbineSizing, AWidthOf66At15MetresGetsThreeCompartments) {
  SizedTurbine t = sizeTurbine(site(15.1f, 300).width(66));
  ASSERT_EQ(t.refusal, TurbineRefusal::None);
  // The index is width x width x head, taken with the typed width before it is narrowed: 66 x 66 x
  // 15.1 = 65775.6, just under the limit of 66000. With the final 62 cm it would be about 58044.
  EXPECT_NEAR(t.design.widthHeadIndex, 65775.6, 0.01);
  EXPECT_EQ(t.design.runnerWidthCm, 62);
  EXPECT_EQ(t.design.compartments, 3);
  EXPECT_EQ(t.design.runnerLengthMm, 696);

  // 66 x 66 x 16 = 69696 is over the limit, so the design is refused although a narrower runner
  // might follow. The index can still be read from the refused design.
  SizedTurbine higher = sizeTurbine(site(16, 300).width(66));
  EXPECT_EQ(higher.refusal, TurbineRefusal::WidthHeadIndexTooHigh);
  EXPECT_FLOAT_EQ(higher.design.widthHeadIndex, 69696);
}

TEST(TurbineSizing, ChecksRefuseInTheirOrderAndLimitsPass) {
  struct Case {
    SiteInputs in;
    TurbineRefusal expected;
  };
  // The order matters where a site breaks several limits: 19 l/s at 20 m is reported as too little
  // power, not as too narrow a runner. Expert mode lifts the lower power limit, but a typed width
  // of 100 cm is refused in both modes.
  const Case cases[] = {
      {site(3, 120), TurbineRefusal::PowerTooLow},     // 2.75 kW
      {site(20, 19), TurbineRefusal::PowerTooLow},     // 2.91 kW
      {site(20, 20), TurbineRefusal::RunnerUnder3Cm},  // 3.06 kW, width 1
      {site(75, 320), TurbineRefusal::PowerTooHigh},   // 183.6 kW
      {site(3, 120).inExpertMode(), TurbineRefusal::None},
      {site(3, 660).inExpertMode(), TurbineRefusal::WidthHeadIndexTooHigh},  // 160 cm
      {site(3, 661).inExpertMode(), TurbineRefusal::FlowTooHigh},
      {site(20, 100).width(2), TurbineRefusal::RunnerUnder3Cm},
      {site(20, 100).width(3), TurbineRefusal::RunnerUnder6Cm},
      {site(20, 100).width(5), TurbineRefusal::RunnerUnder6Cm},
      {site(20, 100).width(6), TurbineRefusal::None},
      {site(20, 100).width(0).inExpertMode(), TurbineRefusal::None},
      {site(6, 300).width(100), TurbineRefusal::RunnerTooWide},
      {site(6, 300).width(100).inExpertMode(), TurbineRefusal::RunnerTooWide},
      {site(6, 300).width(99), TurbineRefusal::None},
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
    TurbineRefusal expected;
  };
  // Expert mode lets widths of 2 and 100 cm pass, yet the index still counts. Above 80000 it gives
  // a refusal of its own, so that limit has to be tested before the lower one, which would catch
  // the same value. The limits themselves belong to the accepted side: 66000 passes and 66001 does
  // not.
  for (Case c : {Case{100, 1000, false, TurbineRefusal::RunnerTooWide},
                 Case{100, 1000, true, TurbineRefusal::None},
                 Case{2, 100, false, TurbineRefusal::RunnerUnder3Cm},
                 Case{2, 100, true, TurbineRefusal::None},
                 Case{5, 100, false, TurbineRefusal::RunnerUnder6Cm},
                 Case{6, 100, false, TurbineRefusal::None},
                 Case{99, 80001, true, TurbineRefusal::WidthHeadIndexAboveLimit},
                 Case{99, 80000, true, TurbineRefusal::WidthHeadIndexTooHigh},
                 Case{99, 66000, false, TurbineRefusal::None},
                 Case{99, 66001, false, TurbineRefusal::WidthHeadIndexTooHigh}}) {
    DesignWork d;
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
    TurbineRefusal expected;
  };
  // Both ends of the range are accepted, and a head of 0 is reported as too low.
  for (Case c : {Case{75, TurbineRefusal::None}, Case{75.01f, TurbineRefusal::HeadTooHigh},
                 Case{3, TurbineRefusal::None}, Case{2.99f, TurbineRefusal::HeadTooLow},
                 Case{0, TurbineRefusal::HeadTooLow}}) {
    DesignWork d;
    d.enteredHeadM = c.head;
    EXPECT_EQ(checkEnteredHead(d), c.expected) << c.head;
  }
}

TEST(TurbineSizing, UnbuildableDesignsAreRefusedInsteadOfFaulting) {
  const Penstock pipe{100, 1900, 60};  // its loss at 100 l/s exceeds 20 m
  SizedTurbine eaten = sizeTurbine(site(20, 100), pipe);
  // A penstock loss greater than the gross head makes the net head zero or negative, and the
  // refusal has to come before a speed is derived from it.
  EXPECT_LE(eaten.design.operatingPoint.netHeadM, 0);
  EXPECT_EQ(eaten.refusal, TurbineRefusal::NoNetHead);

  EXPECT_EQ(sizeTurbine(site(20, 0).inExpertMode()).refusal, TurbineRefusal::OutsideRange);
  // 1e6 l/s would ask for a width of 93952 cm.
  EXPECT_EQ(sizeTurbine(site(20, 1e6f).inExpertMode()).refusal, TurbineRefusal::OutsideRange);
  // A net head of 0.00005 m turns the runner at floor(0.00707 x 127) = 0 rpm.
  EXPECT_EQ(sizeTurbine(site(0.00005f, 0.001f).width(9).inExpertMode()).refusal,
            TurbineRefusal::NoNetHead);
}

TEST(TurbineSizing, AWiderTypedRunnerCanLoseItsHeadToThePenstock) {
  const Penstock pipe{300, 1900, 60};  // 11.97 m lost at the typed 60 l/s, all at 337 l/s
  SizedTurbine t = sizeTurbine(site(20, 60).width(50), pipe);
  // The flow follows from the typed 50 cm, not from the 60 l/s entered. The number fits the head
  // left at 60 l/s, 20 - 11.97 = 8.03 m. The loss grows with the flow, so the net head has to be
  // worked out and checked again at 337 l/s.
  EXPECT_FLOAT_EQ(t.design.turbineFlowLps, 337);
  EXPECT_EQ(t.refusal, TurbineRefusal::NoNetHead);
  EXPECT_LE(t.design.operatingPoint.netHeadM, 0);
}

TEST(TurbineSizing, AShaftOfExactly70MillimetresIsRefused) {
  struct Case {
    Single powerKw;
    bool refused;
  };
  // At 567 rpm, 112.528664 kW gives exactly 70 mm and the next single below 69.99999 mm.
  for (Case c : {Case{112.528664f, true}, Case{112.528656f, false}, Case{112.480448f, false}}) {
    DesignWork d;
    std::optional<Penstock> h;
    TurbineSettings s;
    s.expertMode = 1;
    d.enteredHeadM = 20;
    d.powerKw = c.powerKw;
    // The step starts from the digit "5" and changes it to "7" for the thick shafts it still
    // accepts. The digit is therefore only checked when there is no refusal.
    d.modelDigit = "5";
    EXPECT_EQ(computeSpeedAndShaft(d, h, s),
              c.refused ? TurbineRefusal::ShaftTooThick : TurbineRefusal::None)
        << c.powerKw;
    if (!c.refused) {
      EXPECT_EQ(d.modelDigit, "7");
    }
  }
}

TEST(TurbineSizing, TwoCompartmentsMakeANarrowRunnerDivided) {
  DesignWork d;
  d.runnerWidthCm = 20;
  d.enteredHeadM = 50;
  d.minFlowDivisor = 2;
  countCompartments(d);
  EXPECT_EQ(d.compartments, 2);
  // The span count is set by hand because countSpans is not run here. The divisor goes from 2 to 4
  // on account of the two compartments, although a 20 cm runner starts undivided.
  d.spans = 1;
  adjustSpans(d);
  EXPECT_EQ(d.minFlowDivisor, 4);
}

TEST(TurbineSizing, TheDividedRunnerQuestionIsAskedFrom12To33Centimetres) {
  for (Integer width : {11, 12, 33, 34}) {
    DesignWork d;
    d.runnerWidthCm = width;
    d.turbineFlowLps = 101;
    computeSmallestFlow(d);
    EXPECT_EQ(asksDividedRunner(d), width >= 12 && width <= 33) << width;
    // 101 l/s gives 101 / 2 = 50.5, kept as 50, or 101 / 4 = 25.25, kept as 25. Runners wider than
    // 33 cm are divided without asking.
    EXPECT_FLOAT_EQ(d.minFlowLps, width > 33 ? 25 : 50);
  }
  DesignWork d;
  d.turbineFlowLps = 101;
  // Dividing has to renew the smallest flow along with the divisor, or the two would disagree.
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
  // The adjustment fits the spans to the width: 99 cm ends with 3 whether 2 or 11 were found, and
  // 66 cm goes up to the next even number, 3 to 4 and 5 to 6. The others keep their count.
  for (Case c : {Case{9, 20, 1, 1}, Case{56, 5, 2, 2}, Case{99, 3, 2, 3}, Case{99, 75, 11, 3},
                 Case{66, 12, 3, 4}, Case{66, 30, 5, 6}, Case{50, 30, 4, 4}}) {
    DesignWork d;
    d.runnerWidthCm = c.width;
    d.operatingPoint.grossHeadM = c.head;
    countSpans(d);
    EXPECT_FLOAT_EQ(d.spans, c.spansFound) << c.width << " cm at " << c.head << " m";
    // The bending limit depends on the count found: a single span may go up to 3.81, several only
    // to 3.6. It is checked before adjustSpans changes the count.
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
  // Width or torque class can raise the rotor count: 20 cm has one rotor in class 0 and three in
  // class 3. Spacers are mostly spans less rotors, not below zero, so 6 - 3 = 3. The exceptions
  // are one rotor with 3 or 4 spans, which gives 2.3 and 4.2, and 56 cm with 3 spans, which gives
  // 2 where 55 cm gives 1.
  for (Case c :
       {Case{20, 0, 2, 1, 1}, Case{20, 0, 3, 1, 2.3f}, Case{20, 0, 4, 1, 4.2f},
        Case{30, 2, 2, 2, 0}, Case{56, 0, 3, 2, 2}, Case{55, 0, 3, 2, 1}, Case{40, 5, 4, 2, 2},
        Case{99, 0, 6, 3, 3}, Case{99, 0, 3, 3, 0}, Case{20, 3, 1, 3, 0}, Case{20, 1, 1, 1, 0}}) {
    DesignWork d;
    d.runnerWidthCm = c.width;
    d.torqueClass = c.torqueClass;
    d.spans = c.spans;
    countRotors(d);
    // The spacer count uses the rotors just stored, so countRotors has to run first.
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
  // Up to three compartments, each one after the first adds 38 mm: 620 + 2 x 38 = 696. A 33 cm
  // runner counts as 328 mm and a 66 cm one as twice that, so 656 + 76 = 732. Four compartments
  // add nothing to the 400 mm.
  for (Case c : {Case{9, 1, 90}, Case{33, 1, 328}, Case{33, 2, 366}, Case{66, 3, 732},
                 Case{62, 3, 696}, Case{40, 4, 400}}) {
    DesignWork d;
    d.runnerWidthCm = c.width;
    d.compartments = c.compartments;
    computeRunnerLength(d);
    EXPECT_EQ(d.runnerLengthMm, c.lengthMm) << c.width << " cm";
  }
}

TEST(TurbineSizing, NetHeadTakesThePenstockLossOffOnlyWhenItIsInUse) {
  HydraulicValues h;  // the penstock screen's memory
  h.penstockDiameterMm = 250;
  h.penstockLengthM = 200;
  h.penstockStricklerK = 90;
  h.penstockStatus = PenstockStatus::NoLosses;
  // The status alone decides: the pipe dimensions are filled in, yet no loss is taken off until
  // the status is InUse.
  EXPECT_FALSE(penstockInUse(h));
  OperatingPoint point = operatingPointAt(penstockInUse(h), 50, 100);
  EXPECT_FLOAT_EQ(point.frictionLossM, 0);
  EXPECT_FLOAT_EQ(point.netHeadM, 50);
  h.penstockStatus = PenstockStatus::InUse;
  point = operatingPointAt(penstockInUse(h), 50, 100);
  EXPECT_FLOAT_EQ(point.grossHeadM, 50);
  EXPECT_FLOAT_EQ(point.flowLps, 100);
  EXPECT_FLOAT_EQ(point.frictionLossM, 4.11f);
  // 50 - 4.11 = 45.89 m. The gross head and the flow are passed on unchanged.
  EXPECT_FLOAT_EQ(point.netHeadM, 45.89f);
}

}  // namespace
}  // namespace hydro::test
