/*
 * Checks the yearly energy worked out from a turbine's part-load rows and a river's flow record
 * against figures reckoned by hand. The text of a record is read into a FlowRecord, computeEnergy
 * joins it with a turbine and the options, and the outcome holds either a result or a refusal. One
 * turbine gains power all the way up to its largest flow; the other gives its most power below it.
 * Daily series and flow-duration tables are averaged in different ways and have tests of their
 * own. The figures come out rounded, so they can be compared exactly with short decimals.
 */
#include "energy/annual_energy.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "unit/energy/record_fixture.hpp"
#include "unit/energy/rows_fixture.hpp"

namespace hydro::test {
namespace {

// A turbine with round rows: 30 l/s 3 kW up to 100 l/s 12 kW (row 1), priced 12000 EUR.
const TurbineDesign kRoundDesign =
    designOfRows({{100, 12}, {75, 9}, {50, 6}, {40, 5}, {30, 3}}, 12000);
// An EnergyTurbine points at the rows of the design it is made from and does not copy them, so the
// design has to outlive it. A design local to this function would leave those pointers dangling.
EnergyTurbine roundTurbine() {
  return EnergyTurbine(kRoundDesign);
}

// A turbine behind a penstock that loses so much head at full flow that row 1 gives less
// power than row 2: 8 kW at 75 l/s, 6 kW at 100 l/s.
const TurbineDesign kHeadLosingDesign = designOfRows({{100, 6}, {75, 8}, {50, 5}, {25, 2}}, 12000);
EnergyTurbine headLosingTurbine() {
  return EnergyTurbine(kHeadLosingDesign);
}

// Reads the text and computes with the round turbine. A refusal is recorded as a failure under its
// code and an empty result is handed back, because ASSERT macros cannot be used in a function that
// returns a value.
EnergyResult energyOf(const std::string& text, EnergyOptions options = {}) {
  FlowRecord flows = record(text);
  EnergyOutcome outcome = computeEnergy(roundTurbine(), flows, options);
  if (const auto* refusal = std::get_if<EnergyRefusal>(&outcome)) {
    ADD_FAILURE() << refusalCode(*refusal);
    return {};
  }
  return std::get<EnergyResult>(outcome);
}

// The residual flow comes off the river flow first, the rest is capped at the turbine's flow, and
// the power is read on a straight line between the two neighbouring rows. Below the smallest row
// the power is zero, not a fraction of that row's.
TEST(AnnualEnergy, PowerAtARiverFlow) {
  struct Case {
    const char* what;
    double residualLps;
    double riverLps;
    double kw;
  };
  // With 10 l/s kept in the river, 40 l/s leave just the 30 l/s of the smallest row and give 3 kW,
  // while 39.99 l/s leave 29.99 and give nothing. At 45 l/s the rows 40 (5 kW) and 50 (6 kW) give
  // 5.5 kW.
  const Case cases[] = {
      {"at the smallest row", 0, 30, 3},
      {"at a middle row", 0, 40, 5},
      {"at row 1", 0, 100, 12},
      {"between two rows", 0, 45, 5.5},
      {"between the two largest rows", 0, 87.5, 10.5},
      {"just below the stand-still flow", 0, 29.99, 0},
      {"no flow", 0, 0, 0},
      {"above the turbine flow", 0, 250, 12},
      {"the residual flow taken first", 10, 40, 3},
      {"the residual flow leaves too little", 10, 39.99, 0},
      {"a river below the residual flow", 30, 20, 0},
      {"above the turbine flow with a residual flow", 10, 110, 12},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(electricKwAtRiverFlow(roundTurbine(), c.residualLps, c.riverLps), c.kw)
        << c.what;
}

// Past 75 l/s more water means less power, so the turbine stays at 75 l/s and 8 kW. Following the
// rows at 90 l/s instead would give 8 - 15 / 25 x 2 = 6.8 kW.
TEST(AnnualEnergy, TheGateOpensNoFurtherThanTheFlowOfMostPower) {
  struct Case {
    const char* what;
    double riverLps;
    double kw;
  };
  // 60 l/s lies 10 of the 25 l/s above the 50 l/s row: 5 + 0.4 x 3 = 6.2 kW.
  const Case cases[] = {
      {"below the row of most power", 60, 6.2},
      {"at the row of most power", 75, 8},
      {"between that row and row 1, where opening loses power", 90, 8},
      {"at row 1's flow", 100, 8},
      {"above row 1's flow", 400, 8},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(electricKwAtRiverFlow(headLosingTurbine(), 0, c.riverLps), c.kw) << c.what;
}

TEST(AnnualEnergy, AHeadLosingTurbineCountsItsLoadAgainstItsLargestPower) {
  // Two days at 100 l/s: 8 kW all the time, the installed power, not row 1's 6 kW.
  FlowRecord flows = record("date,flowLps\n2021-01-01,100\n2021-01-02,150\n");
  EnergyOutcome outcome = computeEnergy(headLosingTurbine(), flows, {});
  ASSERT_TRUE(std::holds_alternative<EnergyResult>(outcome));
  const EnergyResult& result = std::get<EnergyResult>(outcome);
  EXPECT_EQ(result.figures.meanAnnualEnergyKwh, 70080);  // 8 x 8760
  // Measured against row 1's 6 kW the factor would be 1.33; a factor above 1 would mean that the
  // wrong power was taken as installed.
  EXPECT_EQ(result.figures.capacityFactor, 1);
  EXPECT_EQ(result.figures.fullLoadHours, 8760);
  EXPECT_EQ(result.figures.turbinedVolumeSharePercent, 60);  // 75 + 75 of 250
  // Full load starts where the gate stops opening, so this is the flow of most power and not row
  // 1's 100 l/s.
  EXPECT_EQ(result.charts.workingRange.fullLoadRiverFlowLps, 75);
}

// Four days of 2021: 100 l/s (12 kW, 288 kWh), 45 l/s (5.5 kW, 132 kWh), 20 l/s (standing
// still) and 150 l/s (full load, 288 kWh): 708 kWh over four days.
const std::string kFourDays =
    "date,flowLps\n2021-01-01,100\n2021-01-02,45\n2021-01-03,20\n2021-01-04,150\n";

// The options are, in order, the residual flow in l/s, the downtime in percent and the price in
// EUR per kWh. With the first two at zero, each figure follows from the four days alone.
TEST(AnnualEnergy, TheFiguresOfADailySeries) {
  EnergyResult result = energyOf(kFourDays, {0, 0, 0.2});
  const EnergyFigures& f = result.figures;
  EXPECT_EQ(f.meanAnnualEnergyKwh, 64605);        // 708 / 4 x 365
  EXPECT_EQ(f.capacityFactor, 0.6146);            // 64605 / (12 x 8760) = 0.614583
  EXPECT_EQ(f.fullLoadHours, 5384);               // 5383.75
  EXPECT_EQ(f.runningSharePercent, 75);           // three days of four
  // The river's volume counts all four days in full. The turbine takes nothing of the 20 l/s and
  // only 100 of the 150 l/s.
  EXPECT_EQ(f.turbinedVolumeSharePercent, 77.8);  // (100 + 45 + 100) / 315
  EXPECT_EQ(f.eurPerAnnualKwh, 0.1857);           // 12000 / 64605
  EXPECT_EQ(f.yearlyRevenueEur, 12921);           // 64605 x 0.2
  EXPECT_EQ(f.turbinePaybackYears, 0.9);          // 12000 / 12921 = 0.929
  ASSERT_EQ(f.yearlyEnergyKwh.size(), 1u);
  EXPECT_EQ(f.yearlyEnergyKwh[0].year, 2021);
  // A year's energy is the sum over its days present and is not scaled up to a whole year; the
  // coverage tells how much of the year stands behind it.
  EXPECT_EQ(f.yearlyEnergyKwh[0].energyKwh, 708);
  EXPECT_EQ(f.yearlyEnergyKwh[0].coverage, 0.011);  // 4 / 365 = 0.01096
  ASSERT_TRUE(f.monthlyMeanEnergyKwh);
  EXPECT_EQ((*f.monthlyMeanEnergyKwh)[0], 5487);  // 177 kWh a day x 31 days
  // A month without a day in the record has no value at all, which is different from a month with
  // zero energy.
  for (int month = 1; month < 12; ++month) EXPECT_FALSE((*f.monthlyMeanEnergyKwh)[month]);
  // Sorted 150, 100, 45, 20 at 20, 40, 60 and 80 %.
  EXPECT_EQ(f.q30Lps, 125);
  // 50 % lies halfway between 100 l/s at 40 % and 45 l/s at 60 %. 95 % lies past the last
  // position, 80 %, so the next line expects the lowest flow to be held.
  EXPECT_EQ(f.q50Lps, 72.5);
  EXPECT_EQ(f.q95Lps, 20);
}

// The residual flow changes the power of each day, while the downtime scales energy, running share
// and turbined volume by the same 0.9. The record's own flows, the working range and the power
// curve are not scaled by the downtime.
TEST(AnnualEnergy, ResidualFlowAndDowntime) {
  // 10 l/s stay in the river: 90 l/s make 10.8 kW, 35 l/s 4 kW, 10 l/s nothing, 140 l/s full
  // load; 643.2 kWh over four days, and 10 % downtime.
  EnergyResult result = energyOf(kFourDays, {10, 10, 0.2});
  const EnergyFigures& f = result.figures;
  EXPECT_EQ(f.meanAnnualEnergyKwh, 52823);         // 160.8 x 365 x 0.9 = 52822.8
  EXPECT_EQ(f.capacityFactor, 0.5025);             // 52822.8 / 105120
  EXPECT_EQ(f.fullLoadHours, 4402);                // 4401.9
  EXPECT_EQ(f.runningSharePercent, 67.5);          // 3 / 4 x 0.9
  EXPECT_EQ(f.turbinedVolumeSharePercent, 64.3);   // (90 + 35 + 100) / 315 x 0.9
  // The four days give (10.8 + 4 + 0 + 12) kW x 24 h = 643.2 kWh before the downtime.
  EXPECT_EQ(f.yearlyEnergyKwh[0].energyKwh, 579);  // 643.2 x 0.9 = 578.88
  EXPECT_EQ((*f.monthlyMeanEnergyKwh)[0], 4486);   // 160.8 x 31 x 0.9 = 4486.32
  EXPECT_EQ(f.yearlyRevenueEur, 10565);            // 10564.56
  EXPECT_EQ(f.turbinePaybackYears, 1.1);           // 1.136
  // The record's own flows do not depend on the residual flow.
  EXPECT_EQ(f.q50Lps, 72.5);
  // Both limits are river flows, so the residual flow is added to the turbine's own: 30 + 10 and
  // 100 + 10.
  EXPECT_EQ(result.charts.workingRange.standStillRiverFlowLps, 40);
  EXPECT_EQ(result.charts.workingRange.fullLoadRiverFlowLps, 110);
  // One point for each row of the turbine, smallest flow first, placed at the river flow that
  // supplies it.
  ASSERT_EQ(result.charts.powerCurve.size(), 5u);
  EXPECT_EQ(result.charts.powerCurve[0].riverFlowLps, 40);
  EXPECT_EQ(result.charts.powerCurve[0].electricKw, 3);
  EXPECT_EQ(result.charts.powerCurve[4].riverFlowLps, 110);
}

// Covers a turn of the year, a 29 February and a day whose flow is missing, with the options left
// at their defaults.
TEST(AnnualEnergy, ALeapYearWithGapsCountsOnlyItsDaysPresent) {
  // 2023-12-31 at 75 l/s (216 kWh); 2024-02-28 and -29 at 100 l/s (288 kWh each); 2024-03-01
  // missing; 2024-03-02 at 50 l/s (144 kWh).
  EnergyResult result = energyOf(
      "date,flowLps\n2023-12-31,75\n2024-02-28,100\n2024-02-29,100\n2024-03-01,\n"
      "2024-03-02,50\n");
  const EnergyFigures& f = result.figures;
  // The missing day is left out of both the sum and the count, so 936 kWh are divided by four days
  // and not five. The mean day is then multiplied by 365, although part of the record lies in a
  // leap year.
  EXPECT_EQ(f.meanAnnualEnergyKwh, 85410);  // 936 / 4 x 365
  EXPECT_EQ(f.fullLoadHours, 7118);         // 7117.5, half to even
  ASSERT_EQ(f.yearlyEnergyKwh.size(), 2u);
  EXPECT_EQ(f.yearlyEnergyKwh[0].year, 2023);
  EXPECT_EQ(f.yearlyEnergyKwh[0].energyKwh, 216);
  EXPECT_EQ(f.yearlyEnergyKwh[0].coverage, 0.0027);  // 1 / 365
  EXPECT_EQ(f.yearlyEnergyKwh[1].year, 2024);
  EXPECT_EQ(f.yearlyEnergyKwh[1].energyKwh, 720);
  EXPECT_EQ(f.yearlyEnergyKwh[1].coverage, 0.0082);  // 3 / 366
  // Index 0 is January. A month's energy is the mean of its days present times the length of that
  // month in its own year, so two February days at 288 kWh stand for all 29.
  const MonthlyEnergy& months = *f.monthlyMeanEnergyKwh;
  EXPECT_EQ(months[1], 8352);   // 288 x 29 days of a leap February
  EXPECT_EQ(months[2], 4464);   // 144 x 31: the missing day takes the month's mean
  EXPECT_EQ(months[11], 6696);  // 216 x 31
  EXPECT_FALSE(months[0]);
  EXPECT_EQ(result.record.daysPresent, 4);
  // The span counts both end days and the missing one, while daysPresent counts only days with a
  // flow.
  EXPECT_EQ(result.record.daysInSpan, 63);  // 1 + 31 + 29 + 2
  EXPECT_EQ(result.record.firstDay, (CalendarDate{2023, 12, 31}));
  EXPECT_EQ(result.record.lastDay, (CalendarDate{2024, 3, 2}));
}

// Each year's February is first brought to its own length, then the two are averaged. Years
// without that month would not enter the mean.
TEST(AnnualEnergy, AMonthsMeanIsTakenOverTheYearsThatHaveIt) {
  // One full-load day in February 2023 (x 28) and one in February 2024 (x 29).
  EnergyResult result = energyOf("date,flowLps\n2023-02-10,100\n2024-02-10,120\n");
  EXPECT_EQ((*result.figures.monthlyMeanEnergyKwh)[1], 8208);  // (8064 + 8352) / 2
  EXPECT_EQ(result.figures.meanAnnualEnergyKwh, 105120);       // full load all year
  EXPECT_EQ(result.figures.capacityFactor, 1);
}

// A table is averaged by trapezoids over the exceedance: (12 + 5.5) / 2 x 50 = 437.5 and (5.5 + 0)
// / 2 x 50 = 137.5. The power runs straight between the points of the table, not along the
// turbine's rows.
TEST(AnnualEnergy, TheFiguresOfAFlowDurationTable) {
  // Powers 12, 5.5 and 0 kW at 0, 50 and 100 %: (437.5 + 137.5) / 100 = 5.75 kW mean.
  EnergyResult result = energyOf("exceedancePercent,flowLps\n0,150\n50,45\n100,20\n");
  const EnergyFigures& f = result.figures;
  EXPECT_EQ(f.meanAnnualEnergyKwh, 50370);  // 5.75 x 8760
  EXPECT_EQ(f.capacityFactor, 0.4792);
  EXPECT_EQ(f.fullLoadHours, 4198);  // 4197.5, half to even
  // The flow falls from 45 to 20 l/s over the second half and passes 30 l/s at 80 %.
  EXPECT_EQ(f.runningSharePercent, 80);
  // Trapezoids again: the turbine's flows 100, 45 and 0 l/s give 3625 + 1125 = 4750, and the
  // river's 150, 45 and 20 l/s give 4875 + 1625 = 6500.
  EXPECT_EQ(f.turbinedVolumeSharePercent, 73.1);  // 4750 / 6500
  EXPECT_EQ(f.q30Lps, 87);                        // 150 - 0.6 x 105
  EXPECT_EQ(f.q50Lps, 45);
  EXPECT_EQ(f.q95Lps, 22.5);
  // A table has no calendar, so there is nothing to split by year or month. The revenue is missing
  // for another reason: no price was given.
  EXPECT_TRUE(f.yearlyEnergyKwh.empty());
  EXPECT_FALSE(f.monthlyMeanEnergyKwh);
  EXPECT_FALSE(f.yearlyRevenueEur);
  // A table keeps its own points in the chart, unlike a daily series, which is drawn at 101 fixed
  // percentages.
  ASSERT_EQ(result.charts.durationCurve.size(), 3u);
  EXPECT_EQ(result.charts.durationCurve[1].exceedancePercent, 50);
  EXPECT_EQ(result.charts.durationCurve[1].flowLps, 45);
  EXPECT_EQ(result.charts.durationCurve[1].electricKw, 5.5);
  EXPECT_FALSE(result.record.daily);
  EXPECT_EQ(result.record.points, 3);
}

// The mean over the 80 % that the table covers is taken for the whole year; the uncovered ends are
// not counted as standing still. The 25 % downtime then takes its share.
TEST(AnnualEnergy, ATableThatSpansLessThanTheWholeTimeIsAveragedOverItsSpan) {
  // 12 and 5 kW at 10 and 90 %: 8.5 kW mean; Q95 lies beyond the table.
  EnergyResult result = energyOf("exceedancePercent,flowLps\n10,100\n90,40\n", {0, 25, {}});
  EXPECT_EQ(result.figures.meanAnnualEnergyKwh, 55845);  // 8.5 x 8760 x 0.75
  EXPECT_EQ(result.figures.runningSharePercent, 75);
  EXPECT_EQ(result.figures.q30Lps, 85);  // 100 - 0.25 x 60
  // A table gives no flow outside its points, whereas a daily series holds its end flows there.
  EXPECT_FALSE(result.figures.q95Lps);
}

// 29 l/s is just under the smallest row, so no day runs. The price per kWh and the payback would
// divide by zero and stay empty, while the revenue is a true zero because a price was given.
TEST(AnnualEnergy, ARiverThatNeverTurnsTheTurbineGivesNoEnergyAndNoPricePerKwh) {
  EnergyResult result = energyOf("date,flowLps\n2021-06-01,0\n2021-06-02,29\n", {0, 0, 0.2});
  EXPECT_EQ(result.figures.meanAnnualEnergyKwh, 0);
  EXPECT_EQ(result.figures.runningSharePercent, 0);
  EXPECT_FALSE(result.figures.eurPerAnnualKwh);
  EXPECT_EQ(result.figures.yearlyRevenueEur, 0);
  EXPECT_FALSE(result.figures.turbinePaybackYears);
}

// Each index is its percentage, 0 to 100. Four flows stand at 20 to 80 %, so the curve is flat at
// 150 l/s before the first position and at 20 l/s after the last.
TEST(AnnualEnergy, ADailySeriesDrawsItsDurationCurveAtEveryWholePercent) {
  EnergyResult result = energyOf(kFourDays);
  const auto& curve = result.charts.durationCurve;
  ASSERT_EQ(curve.size(), 101u);
  EXPECT_EQ(curve[0].flowLps, 150);
  EXPECT_EQ(curve[0].electricKw, 12);
  EXPECT_EQ(curve[50].flowLps, 72.5);
  EXPECT_EQ(curve[50].electricKw, 8.7);  // 6 + 22.5 / 25 x 3
  EXPECT_EQ(curve[100].exceedancePercent, 100);
  EXPECT_EQ(curve[100].flowLps, 20);
  EXPECT_EQ(curve[100].electricKw, 0);
}

// Each case puts one option out of range and leaves the others valid, so the code can only come
// from that option.
TEST(AnnualEnergy, OptionsOutOfTheirRangeAreRefused) {
  struct Case {
    EnergyOptions options;
    const char* code;
  };
  // Every ordered comparison with NaN is false, so a check for "below the lowest or above the
  // highest" alone would let it through.
  const double nan = std::nan("");
  const Case cases[] = {
      {{-1, 0, {}}, "residualFlowOutOfRange"},
      {{1e9 * 1.0000001, 0, {}}, "residualFlowOutOfRange"},
      {{3.4e38, 0, {}}, "residualFlowOutOfRange"},
      {{nan, 0, {}}, "residualFlowOutOfRange"},
      {{0, -0.1, {}}, "downtimeOutOfRange"},
      {{0, 100.5, {}}, "downtimeOutOfRange"},
      {{0, nan, {}}, "downtimeOutOfRange"},
      {{0, 0, -0.01}, "electricityPriceOutOfRange"},
      {{0, 0, 100.01}, "electricityPriceOutOfRange"},
      {{0, 0, 1e30}, "electricityPriceOutOfRange"},
  };
  FlowRecord flows = record(kFourDays);
  for (const Case& c : cases) {
    EnergyOutcome outcome = computeEnergy(roundTurbine(), flows, c.options);
    ASSERT_TRUE(std::holds_alternative<EnergyRefusal>(outcome)) << c.code;
    EXPECT_EQ(refusalCode(std::get<EnergyRefusal>(outcome)), c.code);
  }
  // The ends of every range are taken.
  EnergyOutcome all = computeEnergy(roundTurbine(), flows, {0, 100, 100});
  // A downtime of 100 % is allowed and leaves no energy; it is a result, not a refusal.
  EXPECT_EQ(std::get<EnergyResult>(all).figures.meanAnnualEnergyKwh, 0);
  // The largest residual flow and a price of zero are accepted too; only the kind of outcome is
  // checked here.
  EXPECT_TRUE(
      std::holds_alternative<EnergyResult>(computeEnergy(roundTurbine(), flows, {1e9, 0, 0})));
}

// The list is written by hand, so a new refusal is tested only once it is added here.
TEST(AnnualEnergy, EachRefusalHasItsOwnCodeAndSaysItInEachLanguage) {
  const EnergyRefusal all[] = {
      EnergyRefusal::ResidualFlowOutOfRange,     EnergyRefusal::DowntimeOutOfRange,
      EnergyRefusal::ElectricityPriceOutOfRange, EnergyRefusal::NoPartLoadTable,
      EnergyRefusal::RecordWithoutDays,          EnergyRefusal::TooFewDurationPoints,
      EnergyRefusal::ExceedanceNotRising};
  std::set<std::string_view> codes;
  for (EnergyRefusal refusal : all) {
    SCOPED_TRACE(refusalCode(refusal));
    // insert reports false in second when the code is already in the set, which shows two refusals
    // sharing one code.
    EXPECT_TRUE(codes.insert(refusalCode(refusal)).second);
    const InEachLanguage words = refusalWords(refusal);
    // A set drops equal texts, so three entries mean that no language repeats the words of
    // another.
    std::set<std::string> texts{words.french, words.english, words.spanish};
    EXPECT_EQ(texts.size(), 3u);
  }
  // An option's words state the range of its rule.
  const std::pair<EnergyRefusal, EnergyOptionRule> options[] = {
      {EnergyRefusal::ResidualFlowOutOfRange, kResidualFlowRule},
      {EnergyRefusal::DowntimeOutOfRange, kDowntimeRule},
      {EnergyRefusal::ElectricityPriceOutOfRange, kElectricityPriceRule}};
  for (const auto& [refusal, rule] : options) {
    // The limit is turned into a whole number first, since to_string on a floating value would add
    // six decimals; the downtime's text thus starts "0 to 100 ".
    const std::string range = "0 to " + std::to_string(static_cast<long long>(rule.highest)) + " " +
                              std::string(rule.unit);
    EXPECT_NE(std::string(refusalWords(refusal).english).find(range), std::string::npos)
        << refusalWords(refusal).english;
  }
}

// These records are built directly and never pass the reader, so computeEnergy has to refuse them
// by its own checks.
TEST(AnnualEnergy, ARecordMadeByHandThatCannotGiveFiguresIsRefused) {
  struct Case {
    const char* what;
    FlowRecord record;
    EnergyRefusal refusal;
  };
  // A single point spans no time to average over, and two points at 50 % enclose a width of zero.
  const Case cases[] = {
      {"a series without a day",
       {"x", RecordFormat::DailyCsv, DailySeries{}},
       EnergyRefusal::RecordWithoutDays},
      {"a table of one point",
       {"x", RecordFormat::DurationCsv, FlowDurationTable{{{50, 10}}}},
       EnergyRefusal::TooFewDurationPoints},
      {"a table whose exceedance stands still",
       {"x", RecordFormat::DurationCsv, FlowDurationTable{{{50, 10}, {50, 8}}}},
       EnergyRefusal::ExceedanceNotRising},
  };
  for (const Case& c : cases) {
    EnergyOutcome outcome = computeEnergy(roundTurbine(), c.record, {});
    ASSERT_TRUE(std::holds_alternative<EnergyRefusal>(outcome)) << c.what;
    EXPECT_EQ(std::get<EnergyRefusal>(outcome), c.refusal) << c.what;
  }
}

// The flows are given from largest to smallest, and the flow of rank i among n stands at i / (n +
// 1) of the time.
TEST(AnnualEnergy, ExceedanceFlowsOfASeriesFollowTheirPlottingPositions) {
  // Nine flows stand at 10, 20, ... 90 %.
  const std::vector<double> flows = {90, 80, 70, 60, 50, 40, 30, 20, 10};
  EXPECT_EQ(flowExceededInSeries(flows, 5), 90);
  // 5 % lies before the first position and 10 % on it, so both give the largest flow. Further on,
  // 35 % is halfway between 70 and 60 l/s, and 95 % holds the smallest flow.
  EXPECT_EQ(flowExceededInSeries(flows, 10), 90);
  EXPECT_DOUBLE_EQ(flowExceededInSeries(flows, 30), 70);
  EXPECT_DOUBLE_EQ(flowExceededInSeries(flows, 35), 65);
  EXPECT_EQ(flowExceededInSeries(flows, 95), 10);
  // A single flow stands at 1 / 2, that is at 50 %.
  EXPECT_EQ(flowExceededInSeries({42}, 50), 42);
}

}  // namespace
}  // namespace hydro::test
