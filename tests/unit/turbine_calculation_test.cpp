// The turbine design as one calculation, against the worked examples and the printed report of
// a design through a penstock, and its refusals.
#include "turbine/turbine_calculation.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/fault.hpp"
#include "platform/console/number_format.hpp"

namespace hydro {
namespace {

// The penstock and the divided answer stay at their defaults. An empty width makes the calculation
// take the width it proposes itself, which the first test shows with 9 cm.
TurbineInputs site(Single headM, Single flowLps, std::optional<Integer> widthCm = {}) {
  TurbineInputs in;
  in.grossHeadM = headM;
  in.designFlowLps = flowLps;
  in.runnerWidthCm = widthCm;
  return in;
}

// Compared as a list because the numbers are not always consecutive: a divided runner has rows 1,
// 2, 3, 6, 7, 8 and 9.
std::vector<int> rowNumbers(const TurbineDesign& d) {
  std::vector<int> numbers;
  for (const PartLoadRow& row : d.partLoadRows) numbers.push_back(row.number);
  return numbers;
}

std::vector<Single> rowFlows(const TurbineDesign& d) {
  std::vector<Single> flows;
  for (const PartLoadRow& row : d.partLoadRows) flows.push_back(row.flowLps);
  return flows;
}

// The design of inputs the calculation accepts.
TurbineDesign accepted(const TurbineInputs& in) {
  // EXPECT_EQ records a wrong refusal but lets the function go on, so the throw below is what
  // keeps an empty design from being dereferenced. GoogleTest reports the exception as a failure
  // of the calling test, with the refusal code in its message.
  TurbineOutcome made = designTurbine(in);
  EXPECT_EQ(made.refusal, TurbineRefusal::None);
  if (!made.design) throw std::runtime_error(std::string(refusalCode(made.refusal)));
  return *made.design;
}

TEST(TurbineCalculation, TheSmallRunnerAtTwentyMetresWithTheProposedWidth) {
  const TurbineDesign d = accepted(site(20, 100));
  const TurbineSizing& r = d.turbine;
  // The width taken is reported in the sizing (9 cm below), while the copy of the inputs keeps its
  // empty width.
  EXPECT_FALSE(d.inputs.runnerWidthCm);  // the inputs as given
  EXPECT_FLOAT_EQ(d.inputs.grossHeadM, 20);
  EXPECT_EQ(r.modelName, "K.V.O.29 9-5AH");
  EXPECT_EQ(r.proposedWidthCm, 9);
  EXPECT_EQ(r.runnerWidthCm, 9);
  EXPECT_FALSE(r.dividedQuestionAsked);
  EXPECT_FLOAT_EQ(r.turbineFlowLps, 95);
  EXPECT_FLOAT_EQ(r.ratedFlowLps, 95);
  // Half of 95 l/s is 47.5, cut down to whole litres.
  EXPECT_FLOAT_EQ(r.minFlowLps, 47);
  EXPECT_FLOAT_EQ(r.runnerSpeedRpm, 567);
  EXPECT_FLOAT_EQ(r.ratedSpeedRpm, 567);
  EXPECT_FLOAT_EQ(r.runawaySpeedRpm, 1020);
  // Compared as printed text, so the digits and the blanks around the number are both fixed,
  // without a float tolerance.
  EXPECT_EQ(formatNumber(r.minShaftDiameterMm), " 35.98471 ");
  EXPECT_EQ(r.compartments, 1);
  EXPECT_EQ(r.runnerLengthMm, 90);
  EXPECT_FLOAT_EQ(r.spans, 1);
  EXPECT_FLOAT_EQ(r.rotors, 1);
  EXPECT_FLOAT_EQ(r.spacers, 0);
  EXPECT_FLOAT_EQ(r.gateTorqueNm, 81);
  EXPECT_FLOAT_EQ(d.operatingPoint.netHeadM, 20);
  EXPECT_FLOAT_EQ(d.ratedPoint.frictionLossM, 0);
  EXPECT_EQ(rowNumbers(d), (std::vector<int>{1, 2, 3, 4, 5}));
  // The flows fit 1, 3/4, 1/2, 0.4 and 0.3 of 95 l/s with the fraction dropped: 71.25 gives 71 and
  // 28.5 gives 28.
  EXPECT_EQ(rowFlows(d), (std::vector<Single>{95, 71, 47, 38, 28}));
  EXPECT_FLOAT_EQ(d.partLoadRows[0].shaftKw, 14.3f);
  EXPECT_FLOAT_EQ(d.partLoadRows[0].electricKw, 11.44f);
  EXPECT_FLOAT_EQ(d.price.turbinePrice, 221000);
  // 221000 / 40.3399 is about 5478.4, and the part of a euro is dropped.
  EXPECT_FLOAT_EQ(d.price.turbinePriceEur, 5478);
  EXPECT_FLOAT_EQ(d.price.rotorPrice, 42000);
  EXPECT_FLOAT_EQ(d.price.spareRotorPrice, 44000);
}

// The report of this design is tests/dialogue/expected/report_penstock_divisor_4.prn.
TEST(TurbineCalculation, ADividedRunnerThroughAPenstockGivesTheFiguresOfItsReport) {
  // The divided answer is not set here, yet the divisor below is 4. The two figures in the model
  // name, 33 and 23, add up to the 56 cm typed.
  TurbineInputs in = site(5, 300, 56);
  in.penstock = Penstock{450, 60, 90};
  const TurbineDesign d = accepted(in);
  const TurbineSizing& r = d.turbine;
  // An assertion that ends the test, since the next line dereferences the optional.
  ASSERT_TRUE(d.inputs.penstock);
  EXPECT_FLOAT_EQ(d.inputs.penstock->diameterMm, 450);
  EXPECT_EQ(r.modelName, "K.V.O.29 33/ 23-7BH");
  EXPECT_EQ(r.minFlowDivisor, 4);
  EXPECT_FLOAT_EQ(r.ratedFlowLps, 283);
  // The loss and the net head on the next line add up to the gross head: .43 + 4.57 = 5 m.
  EXPECT_EQ(formatNumber(d.ratedPoint.frictionLossM), " .43 ");
  EXPECT_EQ(formatNumber(d.ratedPoint.netHeadM), " 4.57 ");
  EXPECT_EQ(r.runnerLengthMm, 598);
  EXPECT_EQ(rowNumbers(d), (std::vector<int>{1, 2, 3, 6, 7, 8, 9}));
  // The first row is 284 l/s although the rated flow is 283. Both figures are fixed as they stand,
  // so neither can be put in place of the other.
  EXPECT_EQ(rowFlows(d), (std::vector<Single>{284, 213, 142, 106, 71, 56, 42}));
  // The pipe loses less as the flow falls: .43 m at 284 l/s, .1 m at 142 l/s, and at 42 l/s the
  // printed net head is the full 5 m.
  const char* heads[] = {" 4.57 ", " 4.76 ", " 4.9 ", " 4.94 ", " 4.98 ", " 4.99 ", " 5 "};
  const char* electric[] = {" 7.84 ", " 6.48 ", " 4.07 ", " 3.35 ", " 2.07 ", " 1.43 ", " .88 "};
  for (std::size_t i = 0; i < d.partLoadRows.size(); ++i) {
    EXPECT_EQ(formatNumber(d.partLoadRows[i].netHeadM), heads[i]) << "row " << i;
    EXPECT_EQ(formatNumber(d.partLoadRows[i].electricKw), electric[i]) << "row " << i;
  }
  // The lookup goes by row number, not by position. Seven rows exist, but a divided runner has
  // none numbered 4, so asking for it throws instead of returning a neighbour.
  EXPECT_EQ(formatNumber(partLoadRow(d, 2).netHeadM), " 4.76 ");
  EXPECT_THROW(partLoadRow(d, 4), RuntimeFault);
  EXPECT_FLOAT_EQ(r.ratedSpeedRpm, 282);
  EXPECT_FLOAT_EQ(r.runawaySpeedRpm, 487);
}

TEST(TurbineCalculation, TheDividedAnswerCountsOnlyWhereTheQuestionIsAsked) {
  // At 20 cm the divided answer decides. The turbine flow of 212 l/s gives a least flow of 212 / 2
  // = 106 without it and 212 / 4 = 53 with it.
  TurbineInputs in = site(20, 250, 20);
  const TurbineSizing undivided = accepted(in).turbine;
  in.dividedRunner = true;
  const TurbineDesign dividedDesign = accepted(in);
  const TurbineSizing& divided = dividedDesign.turbine;
  EXPECT_TRUE(divided.dividedQuestionAsked);
  EXPECT_EQ(undivided.minFlowDivisor, 2);
  EXPECT_EQ(divided.minFlowDivisor, 4);
  EXPECT_FLOAT_EQ(undivided.turbineFlowLps, 212);
  EXPECT_FLOAT_EQ(undivided.minFlowLps, 106);
  EXPECT_FLOAT_EQ(divided.minFlowLps, 53);
  EXPECT_EQ(rowNumbers(dividedDesign), (std::vector<int>{1, 2, 3, 6, 7, 8, 9}));

  TurbineInputs narrow = site(20, 100);
  narrow.dividedRunner = true;  // 9 cm: not asked, so not divided
  const TurbineSizing r = accepted(narrow).turbine;
  EXPECT_FALSE(r.dividedQuestionAsked);
  EXPECT_EQ(r.minFlowDivisor, 2);
}

TEST(TurbineCalculation, RefusesWithTheCodeAndTheMessageOfTheDialogue) {
  struct Case {
    const char* name;
    TurbineInputs in;
    TurbineRefusal refusal;
    const char* code;
    Text message;
    // Zero means the case does not check the proposal. The typed widths of 2 and 5 cm are refused
    // only after 9 cm has been proposed, and the outcome still carries that proposal.
    Integer proposedWidthCm = 0;  // reached before the refusal
  };
  TurbineInputs eaten = site(20, 100);  // the penstock loses more than 20 m at 100 l/s
  eaten.penstock = Penstock{100, 1900, 60};
  // Several refusals share OutsideRangeMessage, so only the code tells them apart. The index is
  // the width squared times the head: 66 x 66 x 16 = 69696 passes 66000 only, while 80 x 80 x 15 =
  // 96000 passes both limits and must give the refusal of the higher one.
  const Case cases[] = {
      {"head above 75 m", site(75.01f, 100), TurbineRefusal::HeadTooHigh, "headTooHigh",
       Text::HeadAbove75Message},
      {"head below 3 m", site(2.99f, 100), TurbineRefusal::HeadTooLow, "headTooLow",
       Text::HeadBelow3Message},
      {"2.91 kW", site(20, 19), TurbineRefusal::PowerTooLow, "powerTooLow",
       Text::PowerBelow3Message},
      {"183.6 kW", site(75, 320), TurbineRefusal::PowerTooHigh, "powerTooHigh",
       Text::OutsideRangeMessage},
      {"661 l/s", site(3, 661), TurbineRefusal::FlowTooHigh, "flowTooHigh",
       Text::OutsideRangeMessage},
      {"proposed width of 1 cm", site(20, 20), TurbineRefusal::RunnerUnder3Cm, "runnerUnder3Cm",
       Text::WidthBelow3Message},
      {"typed width of 2 cm", site(20, 100, 2), TurbineRefusal::RunnerUnder3Cm, "runnerUnder3Cm",
       Text::WidthBelow3Message, 9},
      {"typed width of 5 cm", site(20, 100, 5), TurbineRefusal::RunnerUnder6Cm, "runnerUnder6Cm",
       Text::WidthBelow6Message, 9},
      {"typed width of 100 cm", site(6, 300, 100), TurbineRefusal::RunnerTooWide, "runnerTooWide",
       Text::OutsideRangeMessage},
      // 66 cm at 16 m: index 69696.
      {"index above 66000", site(16, 300, 66), TurbineRefusal::WidthHeadIndexTooHigh,
       "widthHeadIndexTooHigh", Text::IndexAboveMessage},
      // 80 cm at 15 m: index 96000.
      {"index above 80000", site(15, 300, 80), TurbineRefusal::WidthHeadIndexAboveLimit,
       "widthHeadIndexAboveLimit", Text::OutsideRangeMessage},
      {"penstock losing the head", eaten, TurbineRefusal::NoNetHead, "noNetHead",
       Text::PenstockLossMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TurbineOutcome r = designTurbine(c.in);
    EXPECT_EQ(r.refusal, c.refusal);
    EXPECT_EQ(refusalCode(r.refusal), c.code);
    EXPECT_EQ(refusalText(r.refusal), c.message);
    // A refusal leaves the design empty; accepted() relies on the same rule.
    EXPECT_FALSE(r.design);
    if (c.proposedWidthCm != 0) {
      EXPECT_EQ(r.proposedWidthCm, c.proposedWidthCm);
    }
  }
}

TEST(TurbineCalculation, EveryRefusalHasItsOwnCode) {
  std::vector<std::string_view> codes;
  // The loop needs the refusals numbered without gaps and OutsideRange kept as the last of them:
  // one added after it would not be checked here.
  for (int n = 1; n <= static_cast<int>(TurbineRefusal::OutsideRange); ++n) {
    const auto refusal = static_cast<TurbineRefusal>(n);
    EXPECT_NE(refusalText(refusal), std::nullopt) << n;
    // Each code is compared with all earlier ones, which covers every pair once. The list holds
    // views, so the text behind a code must outlive the call that returns it.
    for (std::string_view seen : codes) EXPECT_NE(refusalCode(refusal), seen) << n;
    codes.push_back(refusalCode(refusal));
  }
  EXPECT_EQ(refusalCode(TurbineRefusal::None), "");
  EXPECT_EQ(refusalText(TurbineRefusal::None), std::nullopt);
}

}  // namespace
}  // namespace hydro
