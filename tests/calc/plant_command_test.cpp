// `hydrodesign calc plant` run as a command, each case in the three languages, held against a
// computation of its own: the energy day by day from the part-load rows the record gives, the
// line's losses from its losses at the installed power, the P90 from the calendar years, the
// costs from the inputs and the investor's figures from their definitions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/calc_run.hpp"

namespace hydro::test {
namespace {

using nlohmann::json;

// The result is also added as 0 or 1 to February's 28 days in recordText, so it decides both the
// length of a year and where its dates fall.
bool leap(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInYear(int year) {
  return leap(year) ? 366 : 365;
}

// One day of the record. The calendar date isn't kept: recordText works it out from the day's
// place among the days of its year.
struct Day {
  int year;
  double flowLps;
};

// 2019 to 2021 whole and the first 200 days of 2022 (too few to count in the P90): a seasonal
// river from about 40 to 400 l/s with a wet and a dry year, to 0.1 l/s as its file gives it.
std::vector<Day> riverDays() {
  // Days go in by date, each year from 1 January without gaps. recordText and the yearly sums in
  // expectedOf both depend on that order.
  std::vector<Day> days;
  for (int year = 2019; year <= 2022; ++year) {
    // 200 of 365 days is a coverage of about 0.55, under the 0.9 that expectedOf asks of a year,
    // so 2022 counts in the mean energy but not in the P90.
    int count = year == 2022 ? 200 : daysInYear(year);
    // The factor scales the whole season: 40 to 400 l/s in 2019, 52 to 520 in 2020 and 28 to 280
    // in 2021. Without this spread the yearly energies would hardly differ and the P90 would have
    // little to show.
    double wetness = year == 2020 ? 1.3 : year == 2021 ? 0.7 : 1.0;
    // The bracket is in tenths of l/s, so rounding it and then dividing by 10 leaves one decimal.
    // recordText prints one decimal too, so the flows used for the expected figures are the ones
    // the command reads.
    for (int d = 0; d < count; ++d)
      days.push_back(
          {year, std::round(wetness * (2200 + 1800 * std::sin(6.2831853 * d / 365.0))) / 10});
  }
  return days;
}

// Writes the record as CSV. The days must be grouped by year and run on from 1 January, since only
// the change of year restarts the count of days.
std::string recordText(const std::vector<Day>& days) {
  std::string text = "date,flowLps\n";
  // No day has year 0, so the first day counts as the start of a year and gets day 0.
  int lastYear = 0, dayOfYear = 0;
  for (const Day& day : days) {
    dayOfYear = day.year == lastYear ? dayOfYear + 1 : 0;
    lastYear = day.year;
    // Day n of the year as a date.
    static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 0, rest = dayOfYear;
    // Takes whole months off the zero-based day until the rest falls inside one. Day 59 leaves 28
    // after January: in 2020 February has 29 days, which gives 02-29; in 2021 it has 28, so one
    // more month comes off and the date is 03-01. A day below the year's length stops the loop by
    // December.
    while (rest >= kMonthDays[month] + (month == 1 && leap(day.year))) {
      rest -= kMonthDays[month] + (month == 1 && leap(day.year));
      ++month;
    }
    char line[48];
    std::snprintf(line, sizeof line, "%04d-%02d-%02d,%.1f\n", day.year, month + 1, rest + 1,
                  day.flowLps);
    text += line;
  }
  return text;
}

// One part-load row of the turbine: the flow it takes and the electric power it gives there.
struct Row {
  double flowLps;
  double electricKw;
};

// The power at an available flow: the flow up to it and row 1's that gives the most.
double powerAt(const std::vector<Row>& byFlow, double rowOneFlowLps, double availableLps) {
  // Water beyond row 1's flow adds nothing: the turbine can't take more than that row.
  double opened = std::min(availableLps, rowOneFlowLps);
  // Below the smallest flow of the rows there is no power at all, rather than a value extrapolated
  // towards zero.
  if (byFlow.empty() || opened < byFlow.front().flowLps) return 0;
  double best = 0;
  for (std::size_t i = 0; i < byFlow.size(); ++i) {
    // Each row at or below the opened flow is a candidate, because the turbine may take less than
    // the river offers. With rows of 100 l/s at 10 kW and 200 l/s at 8 kW, an available 200 l/s
    // gives 10 kW.
    if (byFlow[i].flowLps <= opened) best = std::max(best, byFlow[i].electricKw);
    // The opened flow itself is the last candidate, interpolated between its two neighbours:
    // between 100 l/s at 10 kW and 200 l/s at 30 kW, 150 l/s gives 20 kW. Two rows of equal flow
    // can't meet both conditions, so the division never has a zero divisor.
    if (i + 1 < byFlow.size() && byFlow[i].flowLps <= opened && opened < byFlow[i + 1].flowLps) {
      const Row &a = byFlow[i], &b = byFlow[i + 1];
      best = std::max(best, a.electricKw + (opened - a.flowLps) / (b.flowLps - a.flowLps) *
                                               (b.electricKw - a.electricKw));
    }
  }
  return best;
}

// Turns the null of a figure that can't be given into an empty optional, so that it can be held
// against the optionals of Expected.
std::optional<double> optionalOf(const json& value) {
  if (value.is_null()) return std::nullopt;
  return value.get<double>();
}

// What the figures must be, from the record's own parts and the case's inputs.
struct Expected {
  double installedKw = 0;
  double generatedKwh = 0, lossesKwh = 0, deliveredKwh = 0;
  // Empty when fewer than three years are covered well enough.
  std::optional<double> p90Kwh;
  double capitalEur = 0, omEur = 0;
  // Each stays empty where its inputs are absent or the figure doesn't exist, such as a payback
  // for a plant that earns nothing. expectNear then wants a null in the record.
  std::optional<double> lcoe, npv, simplePayback, discountedPayback;
  bool lineWarning = false, penstockWarning = false;
};

// A cost that isn't given counts as 0. The check comes first because operator[] on a const json
// needs the key to be there.
double costOf(const json& costs, const char* key) {
  return costs.contains(key) ? costs[key].get<double>() : 0.0;
}

// Takes from the results only what the parts report: part-load rows, turbine price, line and
// penstock figures and the forebay head. Energy, costs and finance are worked out again here. The
// inputs must be the record's, with residualFlowLps and downtimePercent in them, which most cases
// leave out. Days and rows must not be empty.
Expected expectedOf(const json& inputs, const json& results, const std::vector<Day>& days) {
  Expected e;
  std::vector<Row> rows;
  for (const json& row : results["turbine"]["partLoadRows"])
    rows.push_back({row["flowLps"].get<double>(), row["electricKw"].get<double>()});
  // Has to be read before the sort below, which puts the smallest flow in front.
  const double rowOneFlowLps = rows.front().flowLps;
  // The installed power is the highest of all rows, which need not be row 1: a long penstock can
  // lose so much head at full flow that a smaller flow gives more.
  for (const Row& row : rows) e.installedKw = std::max(e.installedKw, row.electricKw);
  // powerAt interpolates between neighbours and so needs ascending flows. Among equal flows the
  // strongest row comes last and is the one the next interval starts from.
  std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return a.flowLps != b.flowLps ? a.flowLps < b.flowLps : a.electricKw < b.electricKw;
  });

  const double residualLps = inputs["residualFlowLps"].get<double>();
  // A downtime of 3 percent leaves a factor of 0.97, applied to the energies and not to the daily
  // power.
  const double availability = 1 - inputs["downtimePercent"].get<double>() / 100;
  const double lossAtInstalledKw =
      results.contains("line") ? results["line"]["lineLossesW"].get<double>() / 1000 : 0;
  double generatedSum = 0, lostSum = 0;
  std::vector<double> yearlyDelivered;
  double yearDelivered = 0;
  int yearDays = 0;
  for (std::size_t i = 0; i < days.size(); ++i) {
    // The residual flow stays in the river. On a day with less than that the turbine gets 0
    // instead of a negative flow.
    double kw = powerAt(rows, rowOneFlowLps, std::max(days[i].flowLps - residualLps, 0.0));
    // Losses go with the square of the current, and so of the power at a fixed voltage and power
    // factor. A line that loses 2 kW at an installed 40 kW loses 0.5 kW at 20 kW.
    double lostKw = lossAtInstalledKw * (kw / e.installedKw) * (kw / e.installedKw);
    generatedSum += kw * 24;
    lostSum += lostKw * 24;
    yearDelivered += (kw - lostKw) * 24;
    ++yearDays;
    // Closes a year at the last day or when the next day belongs to another year. The test for the
    // last day stands first so that days[i + 1] is never read past the end.
    if (i + 1 == days.size() || days[i + 1].year != days[i].year) {
      double coverage = double(yearDays) / daysInYear(days[i].year);
      // Dividing by the coverage scales a year with a few absent days up to a full one. Years
      // covered below 0.9 are dropped, since a part of the seasons says little about the whole.
      if (coverage >= 0.9) yearlyDelivered.push_back(yearDelivered * availability / coverage);
      yearDelivered = 0;
      yearDays = 0;
    }
  }
  // The mean day of the whole record times 365, with the 200 days of 2022 included. The river has
  // 1296 days in all.
  e.generatedKwh = std::round(generatedSum / double(days.size()) * 365 * availability);
  e.lossesKwh = std::round(lostSum / double(days.size()) * 365 * availability);
  // Subtracts the rounded figures, not the raw sums, so that the three written energies add up
  // exactly.
  e.deliveredKwh = e.generatedKwh - e.lossesKwh;
  // 2019, 2020 and 2021 just reach the three years required.
  if (yearlyDelivered.size() >= 3) {
    double mean = 0, squares = 0;
    for (double v : yearlyDelivered) mean += v / double(yearlyDelivered.size());
    for (double v : yearlyDelivered) squares += (v - mean) * (v - mean);
    // The yearly values give only the spread, a sample standard deviation with divisor n - 1. The
    // centre is the delivered energy of the whole record, not the mean of those years.
    e.p90Kwh = e.deliveredKwh - 1.2816 * std::sqrt(squares / double(yearlyDelivered.size() - 1));
  }

  const json costs = inputs["costs"];
  const double channelM =
      inputs.contains("channel") ? inputs["channel"]["channelLengthM"].get<double>() : 0;
  const double penstockM =
      inputs.contains("penstock") ? inputs["penstock"]["penstockLengthM"].get<double>() : 0;
  const double lineM = inputs.contains("line") ? inputs["line"]["lineLengthM"].get<double>() : 0;
  e.capitalEur =
      results["turbine"]["turbinePriceEur"].get<double>() + costOf(costs, "civilWorksEur") +
      costOf(costs, "electricalEur") + costOf(costs, "installationEur") +
      costOf(costs, "otherEur") + costOf(costs, "channelEurPerM") * channelM +
      costOf(costs, "penstockEurPerM") * penstockM + costOf(costs, "lineEurPerM") * lineM;
  // The percentage is of the full capital, turbine included, so this has to follow the sum above.
  // With 1.5 percent and 400 EUR, a capital of 120000 EUR gives 2200 EUR a year.
  e.omEur = costOf(costs, "annualOmEur") + costOf(costs, "annualOmPercent") / 100 * e.capitalEur;

  const json finance = inputs.value("finance", json::object());
  // The simple payback needs neither rate nor lifetime, yet it is set inside this branch. That is
  // enough as long as each entry of kCases gives price, rate and lifetime; a case with a price
  // alone would need it moved out.
  if (finance.contains("discountRatePercent") && finance.contains("lifetimeYears")) {
    double r = finance["discountRatePercent"].get<double>() / 100;
    int n = finance["lifetimeYears"].get<int>();
    // The annuity factor is 0/0 at a rate of 0, where its limit 1/n is used: 0.04 for 25 years.
    // For one year at 4 percent it comes to 1.04, the capital and one year's interest.
    double crf = r == 0 ? 1.0 / n : r * std::pow(1 + r, n) / (std::pow(1 + r, n) - 1);
    // Without delivered energy there is nothing to spread the cost over, so the LCOE stays empty.
    if (e.deliveredKwh > 0) e.lcoe = (e.capitalEur * crf + e.omEur) / e.deliveredKwh;
    if (finance.contains("electricityPriceEurPerKwh")) {
      double net = e.deliveredKwh * finance["electricityPriceEurPerKwh"].get<double>() - e.omEur;
      double npv = -e.capitalEur, summed = 0;
      for (int t = 1; t <= n; ++t) {
        double discounted = net / std::pow(1 + r, t);
        npv += discounted;
        // The first year whose discounted income completes the capital, plus the share of that
        // year needed. A capital of 100 with a net 60 a year at rate 0 has 60 after year 1, so the
        // result is 1 + 40/60 = 1.67 years. If the lifetime ends first, it stays empty.
        if (!e.discountedPayback && net > 0 && summed + discounted >= e.capitalEur)
          e.discountedPayback = t - 1 + (e.capitalEur - summed) / discounted;
        summed += discounted;
      }
      e.npv = npv;
      // A net income of 0 or less never returns the capital, so there is no figure instead of an
      // infinite or negative one.
      if (net > 0) e.simplePayback = e.capitalEur / net;
    }
  }
  if (results.contains("line"))
    e.lineWarning = results["line"]["voltageDropV"].get<double>() >
                    results["line"]["allowedDropV"].get<double>();
  // The limit is a third of the head at the forebay, after the channel's drop: under 24 m there, a
  // friction loss above 8 m warns.
  if (results.contains("penstock"))
    e.penstockWarning = results["penstock"]["frictionLossM"].get<double>() >
                        results["forebayHeadM"].get<double>() / 3;
  return e;
}

void expectNear(const json& value, const std::optional<double>& expected, double tolerance,
                const std::string& what) {
  std::optional<double> written = optionalOf(value);
  // Both must be present or both absent before any value is read. A failure leaves only this
  // helper, so the caller goes on to the other figures.
  ASSERT_EQ(written.has_value(), expected.has_value()) << what << ": " << value;
  if (expected) {
    EXPECT_NEAR(*written, *expected, tolerance) << what;
  }
}

bool hasWarning(const json& results, const std::string& code) {
  for (const json& w : results["warnings"])
    if (w["code"] == code) return true;
  return false;
}

// These fragments are members without outer braces, to be joined with commas into a case; caseLine
// adds the braces.
const char* const kLineThreePhase =
    R"("line": {"phaseCount": 3, "powerFactor": 0.9, "lineVoltageV": 400, "lineLengthM": 800,
        "conductorSpacingM": 0.5, "conductorCode": "0", "allowedDropPercent": 5})";
const char* const kSomeCosts =
    R"("costs": {"civilWorksEur": 40000, "electricalEur": 15000, "installationEur": 8000,
        "otherEur": 2000, "channelEurPerM": 60, "penstockEurPerM": 90, "lineEurPerM": 15,
        "annualOmPercent": 1.5, "annualOmEur": 400})";

struct PlantCase {
  const char* what;
  // At least one member is needed, as caseLine puts a comma straight after them.
  std::string members;  // the case's members beside the record
};

// TheCasesShowWhatTheyAreMeantTo picks entries 0, 3, 4 and 5 by index, so a new case belongs at
// the end. In the case that never pays back, 90000 EUR of upkeep at 0.08 EUR/kWh would take
// 1125000 kWh a year to cover, far beyond 150 l/s under 10 m.
const PlantCase kCases[] = {
    {"a whole plant with channel, penstock and line",
     std::string(R"("grossHeadM": 25, "designFlowLps": 300, "residualFlowLps": 15,
        "downtimePercent": 3,
        "penstock": {"penstockDiameterMm": 400, "penstockLengthM": 200, "penstockStricklerK": 90},
        "channel": {"channelStricklerK": 60, "channelLengthM": 300, "waterDepthM": 0.5,
                    "bottomWidthM": 0.8, "topWidthM": 1.5},
        "finance": {"electricityPriceEurPerKwh": 0.12, "discountRatePercent": 5,
                    "lifetimeYears": 30}, )") +
         kLineThreePhase + ", " + kSomeCosts},
    {"a discount rate of 0", std::string(R"("grossHeadM": 20, "designFlowLps": 150,
        "finance": {"electricityPriceEurPerKwh": 0.1, "discountRatePercent": 0,
                    "lifetimeYears": 25}, )") +
                                 kSomeCosts},
    {"a lifetime of one year", std::string(R"("grossHeadM": 20, "designFlowLps": 150,
        "finance": {"electricityPriceEurPerKwh": 0.1, "discountRatePercent": 4,
                    "lifetimeYears": 1}, )") +
                                   kSomeCosts},
    {"a plant that never pays back: its upkeep takes more than it earns",
     R"("grossHeadM": 10, "designFlowLps": 150,
        "costs": {"civilWorksEur": 500000, "annualOmEur": 90000},
        "finance": {"electricityPriceEurPerKwh": 0.08, "discountRatePercent": 6,
                    "lifetimeYears": 40})"},
    {"a divided runner",
     std::string(R"("grossHeadM": 5, "designFlowLps": 300, "dividedRunner": true,
        "finance": {"electricityPriceEurPerKwh": 0.15, "discountRatePercent": 3,
                    "lifetimeYears": 50}, )") +
         kSomeCosts},
    {"a penstock whose row 1 gives less power than row 2",
     std::string(R"("grossHeadM": 30, "designFlowLps": 200,
        "penstock": {"penstockDiameterMm": 280, "penstockLengthM": 300, "penstockStricklerK": 80},
        "finance": {"electricityPriceEurPerKwh": 0.12, "discountRatePercent": 5,
                    "lifetimeYears": 20}, )") +
         kSomeCosts},
};

const char* const kLanguages[] = {"fr", "en", "es"};

// One JSON Lines case of these members and the river's record.
std::string caseLine(std::string members) {
  // In JSON Lines a line break ends the case, while the raw strings above run over several lines.
  // Their breaks stand between members, where a space means the same.
  std::replace(members.begin(), members.end(), '\n', ' ');
  return "{" + members + R"(, "flowRecord": "river.csv"})" + "\n";
}

class PlantCommand : public ::testing::TestWithParam<PlantCase> {};

// For each language the expected figures are computed from that run's own record, then the figures
// are compared across languages.
TEST_P(PlantCommand, AgreesWithAnOwnComputationFromThePartsRecordsInEveryLanguage) {
  const std::vector<Day> days = riverDays();
  const CalcSetup setup{.files = {{"river.csv", recordText(days)}},
                        .standardInput = caseLine(GetParam().members)};
  // Holds the figures of the first run, which is the French one by the order of kLanguages. The
  // later runs are compared with it.
  std::optional<json> english;
  for (const char* language : kLanguages) {
    CalcRun run = runCalc({"plant", "--input=-", std::string("--language=") + language}, setup);
    ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
    const json record = json::parse(run.out);
    ASSERT_TRUE(record.contains("results")) << record.dump();
    const json& inputs = record["inputs"];
    const json& r = record["results"];
    const Expected e = expectedOf(inputs, r, days);
    const std::string what = std::string(GetParam().what) + " (" + language + ")";
    // Exact, because the installed power has to be one of the written rows' powers, taken over
    // without any arithmetic.
    EXPECT_EQ(r["installedKw"].get<double>(), e.installedKw) << what;
    EXPECT_NEAR(r["generatedEnergyKwh"].get<double>(), e.generatedKwh, 1) << what;
    EXPECT_NEAR(r["lineLossesKwh"].get<double>(), e.lossesKwh, 1) << what;
    // Also exact: the delivered energy must be the difference of the two figures as written, so a
    // reader can check the subtraction.
    EXPECT_EQ(r["deliveredEnergyKwh"].get<double>(),
              r["generatedEnergyKwh"].get<double>() - r["lineLossesKwh"].get<double>())
        << what;
    expectNear(r["p90DeliveredEnergyKwh"], e.p90Kwh, 2, what + ", P90");
    EXPECT_NEAR(r["capitalCostEur"].get<double>(), e.capitalEur, 0.02) << what;
    EXPECT_NEAR(r["annualOmEur"].get<double>(), e.omEur, 0.02) << what;
    expectNear(r["lcoeEurPerKwh"], e.lcoe, 0.0001, what + ", LCOE");
    expectNear(r["npvEur"], e.npv, 1, what + ", NPV");
    // 0.051 is just over half a step of 0.1 year, so a payback rounded to one decimal still
    // passes.
    expectNear(r["simplePaybackYears"], e.simplePayback, 0.051, what + ", simple payback");
    expectNear(r["discountedPaybackYears"], e.discountedPayback, 0.051,
               what + ", discounted payback");
    // The IRR is where the NPV of the same cash is 0.
    if (std::optional<double> irr = optionalOf(r["irrPercent"])) {
      // The cash is rebuilt from the written figures, so the check doesn't depend on expectedOf.
      // An IRR presupposes a price and a lifetime, hence no test for their keys. A null IRR skips
      // this block.
      const json& finance = inputs["finance"];
      double net = r["deliveredEnergyKwh"].get<double>() *
                       finance["electricityPriceEurPerKwh"].get<double>() -
                   r["annualOmEur"].get<double>();
      double npv = -r["capitalCostEur"].get<double>();
      for (int t = 1; t <= finance["lifetimeYears"].get<int>(); ++t)
        npv += net / std::pow(1 + *irr / 100, t);
      // Measured against the capital, so that one tolerance, a thousandth of it, suits small and
      // large plants alike.
      EXPECT_NEAR(npv / r["capitalCostEur"].get<double>(), 0, 0.001) << what << ", IRR " << *irr;
    }
    // Equality checks both ways: a warning that should be there and one that should not.
    EXPECT_EQ(hasWarning(r, "lineDropAboveAllowed"), e.lineWarning) << what;
    EXPECT_EQ(hasWarning(r, "penstockLosesOneThird"), e.penstockWarning) << what;
    // The capacity factor and the full-load hours count against the installed power.
    EXPECT_NEAR(r["energy"]["capacityFactor"].get<double>(),
                r["generatedEnergyKwh"].get<double>() / (e.installedKw * 8760), 0.0001)
        << what;
    EXPECT_LE(r["energy"]["fullLoadHours"].get<double>(), 8760) << what;
    // Every language writes the same figures; only the warnings' texts are its own.
    json figures = r;
    // Codes and any other members of a warning stay in the comparison; only the translated text
    // goes.
    for (json& w : figures["warnings"]) w.erase("text");
    if (!english)
      english = figures;
    else
      EXPECT_EQ(figures, *english) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlantCommand, ::testing::ValuesIn(kCases));

TEST(PlantCommand, TheCasesShowWhatTheyAreMeantTo) {
  // The table's cases hold what they are named for: a divided runner, a row 1 below row 2, a
  // plant that never pays back, and a whole plant with both warnings' conditions checked.
  const std::vector<Day> days = riverDays();
  // Runs one case without a language option and returns its results alone.
  auto recordOf = [&](const PlantCase& c) {
    CalcRun run = runCalc({"plant", "--input=-"}, {.files = {{"river.csv", recordText(days)}},
                                                   .standardInput = caseLine(c.members)});
    return json::parse(run.out)["results"];
  };
  json divided = recordOf(kCases[4]);
  EXPECT_EQ(divided["turbine"]["minFlowDivisor"], 4);
  json losing = recordOf(kCases[5]);
  const json& rows = losing["turbine"]["partLoadRows"];
  EXPECT_LT(rows[0]["electricKw"].get<double>(), rows[1]["electricKw"].get<double>());
  // The installed power must follow row 2 here, which proves that it isn't simply taken from row
  // 1.
  EXPECT_EQ(losing["installedKw"], rows[1]["electricKw"]);
  EXPECT_TRUE(hasWarning(losing, "penstockLosesOneThird"));
  json never = recordOf(kCases[3]);
  EXPECT_TRUE(never["simplePaybackYears"].is_null());
  EXPECT_TRUE(never["discountedPaybackYears"].is_null());
  EXPECT_TRUE(never["irrPercent"].is_null());
  // With a loss in each year the NPV must lie below minus the capital, not merely below zero.
  EXPECT_LT(never["npvEur"].get<double>(), -never["capitalCostEur"].get<double>());
  json whole = recordOf(kCases[0]);
  EXPECT_FALSE(whole["p90DeliveredEnergyKwh"].is_null());
  EXPECT_LT(whole["forebayHeadM"].get<double>(), 25);
}

// Each set of finance inputs must give exactly the figures it suffices for. A price alone yields
// the simple payback; adding a lifetime yields the IRR, which needs no rate since the rate is what
// it solves for.
TEST(PlantCommand, FiguresWithoutTheirInputsAreNullAndNamedAsMissing) {
  struct Case {
    const char* finance;
    // Compared as a list, so the order counts as well as the names.
    std::vector<std::string> missing;
    std::vector<const char*> present;  // the figures these inputs give
  };
  const Case cases[] = {
      {"{}", {"electricityPriceEurPerKwh", "discountRatePercent", "lifetimeYears"}, {}},
      {R"({"electricityPriceEurPerKwh": 0.1})",
       {"discountRatePercent", "lifetimeYears"},
       {"simplePaybackYears"}},
      {R"({"electricityPriceEurPerKwh": 0.1, "lifetimeYears": 20})",
       {"discountRatePercent"},
       {"simplePaybackYears", "irrPercent"}},
      {R"({"discountRatePercent": 5, "lifetimeYears": 20})",
       {"electricityPriceEurPerKwh"},
       {"lcoeEurPerKwh"}},
  };
  const char* const figures[] = {"lcoeEurPerKwh", "npvEur", "irrPercent", "simplePaybackYears",
                                 "discountedPaybackYears"};
  for (const Case& c : cases) {
    CalcRun run = runCalc({"plant", "--input=-"},
                          {.files = {{"river.csv", recordText(riverDays())}},
                           .standardInput = caseLine(
                               std::string(R"("grossHeadM": 20, "designFlowLps": 150,)") +
                               R"( "costs": {"civilWorksEur": 30000}, "finance": )" + c.finance)});
    json r = json::parse(run.out)["results"];
    EXPECT_EQ(r["missing"].get<std::vector<std::string>>(), c.missing) << c.finance;
    for (const char* figure : figures) {
      bool present = std::find_if(c.present.begin(), c.present.end(), [&](const char* p) {
                       // Made a string so that the characters are compared and not the two
                       // pointers.
                       return std::string(p) == figure;
                     }) != c.present.end();
      EXPECT_EQ(!r[figure].is_null(), present) << c.finance << ": " << figure;
    }
  }
}

// A 20 m, 100 l/s plant over one day, with these members.
CalcRun runSmallSite(const std::string& members) {
  return runCalc({"plant", "--input=-"},
                 {.files = {{"river.csv", "date,flowLps\n2021-01-01,100\n"}},
                  .standardInput = caseLine(
                      std::string(R"("grossHeadM": 20, "designFlowLps": 100, )") + members)});
}

TEST(PlantCommand, InputsItCannotTakeAreErrorsNamingTheirField) {
  struct Case {
    const char* members;
    const char* field;
  };
  // Values just outside a range come first. A rate of -100 percent would make 1 + r zero and
  // discounting a division by zero. The last two start a part and leave out several of its
  // members; the error has to name the one given here.
  const Case cases[] = {
      {R"("costs": {"installationEur": -0.5})", "installationEur"},
      {R"("costs": {"annualOmPercent": -1})", "annualOmPercent"},
      {R"("finance": {"lifetimeYears": 0})", "lifetimeYears"},
      {R"("finance": {"lifetimeYears": 101})", "lifetimeYears"},
      {R"("finance": {"discountRatePercent": -100})", "discountRatePercent"},
      {R"("finance": {"discountRatePercent": -150})", "discountRatePercent"},
      {R"("line": {"phaseCount": 3, "powerFactor": 0.9})", "lineVoltageV"},
      {R"("channel": {"channelStricklerK": 60})", "channelLengthM"},
  };
  for (const Case& c : cases) {
    CalcRun run = runSmallSite(c.members);
    EXPECT_EQ(run.exitStatus, 4) << c.members;
    json record = json::parse(run.out);
    EXPECT_EQ(record["error"]["field"], c.field) << run.out;
  }
}

TEST(PlantCommand, APartThatRefusesRefusesThePlantWithItsOwnRefusal) {
  struct Case {
    const char* members;
    const char* code;
  };
  // Each case breaks a rule of one part. For the last, a round section of 500 mm2 has a radius of
  // about 12.6 mm, more than the 10 mm between the conductors.
  const Case cases[] = {
      {R"("channel": {"channelStricklerK": 60, "channelLengthM": 300, "waterDepthM": 0.5,
          "bottomWidthM": 1.5, "topWidthM": 0.8})",
       "topBelowBottom"},
      {R"("channel": {"channelStricklerK": 10, "channelLengthM": 300, "waterDepthM": 0.2,
          "bottomWidthM": 0.2, "topWidthM": 0.3})",
       "velocityAboveLimit"},
      {R"("penstock": {"penstockDiameterMm": 50, "penstockLengthM": 100, "penstockStricklerK": 90})",
       "diameterOutOfRange"},
      {R"("line": {"phaseCount": 3, "powerFactor": 0.9, "lineVoltageV": 400, "lineLengthM": 100,
          "conductorSpacingM": 0.01, "conductorCode": "1", "allowedDropPercent": 5,
          "conductorSectionMm2": 500})",
       "spacingWithinRadius"},
  };
  for (const Case& c : cases) {
    // A refusal has its own code under "refusal", unlike the input errors above, which name a
    // field under "error".
    CalcRun run = runSmallSite(c.members);
    json record = json::parse(run.out);
    EXPECT_EQ(record["refusal"]["code"], c.code) << run.out;
  }
}

TEST(PlantCommand, CsvWritesTheCaseRowThenItsCostMissingAndWarningRows) {
  // A daily series (its months a list of plain values inside the energy record), a line that
  // drops too much, and a price without a rate: every kind of row a plant writes.
  CalcRun run = runCalc({"plant", "--input=-", "--format=csv"},
                        {.files = {{"river.csv", recordText(riverDays())}},
                         .standardInput = caseLine(
                             R"("grossHeadM": 20, "designFlowLps": 150,
              "line": {"phaseCount": 3, "powerFactor": 0.9, "lineVoltageV": 400,
                       "lineLengthM": 800, "conductorSpacingM": 0.5, "conductorCode": "0",
                       "allowedDropPercent": 5, "conductorSectionMm2": 10},
              "finance": {"electricityPriceEurPerKwh": 0.1, "lifetimeYears": 3})")});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  std::vector<std::string> lines = linesOf(run.out);
  ASSERT_GT(lines.size(), 1u);
  const std::vector<std::string> header = cellsOf(lines[0]);
  // The name must be in the header: for an absent one the result is the header's length, which is
  // no cell's index.
  auto column = [&](const std::string& name) {
    return std::find(header.begin(), header.end(), name) - header.begin();
  };
  std::vector<std::string> rows;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> cells = cellsOf(lines[i]);
    // Cells are looked up by the header's positions, so each row has to be as wide as the header,
    // whatever its kind.
    ASSERT_EQ(cells.size(), header.size()) << lines[i];
    rows.push_back(cells[column("row")]);
    if (rows.back() == "case") {
      EXPECT_NE(cells[column("deliveredEnergyKwh")], "");
      EXPECT_NE(cells[column("turbine.modelName")], "");
      EXPECT_NE(cells[column("line.lineLossesW")], "");
    }
    if (rows.back() == "missing") {
      EXPECT_EQ(cells[column("input")], "discountRatePercent");
    }
    if (rows.back() == "warning") {
      EXPECT_EQ(cells[column("code")], "lineDropAboveAllowed");
    }
  }
  // Order and number both count. Eight cost rows are expected although the case gives no costs,
  // then one missing input, as price and lifetime are given, and one warning.
  std::vector<std::string> expected = {"case"};
  expected.insert(expected.end(), 8, "cost");
  expected.push_back("missing");
  expected.push_back("warning");
  EXPECT_EQ(rows, expected);
}

TEST(PlantCommand, TheWidthStudyMarksTheWidthsOfTheLowestLcoeAndTheHighestNpv) {
  struct Case {
    const char* what;
    const char* members;
    bool marked;
  };
  const Case cases[] = {
      {"with costs and finance",
       R"("grossHeadM": 20, "designFlowLps": 150, "electricityPriceEurPerKwh": 0.1,
          "costs": {"civilWorksEur": 30000, "annualOmPercent": 2},
          "finance": {"discountRatePercent": 5, "lifetimeYears": 25})",
       true},
      {"without a rate",
       R"("grossHeadM": 20, "designFlowLps": 150, "electricityPriceEurPerKwh": 0.1)", false},
  };
  for (const Case& c : cases) {
    CalcRun run = runCalc(
        {"width-study", "--input=-"},
        {.files = {{"river.csv", recordText(riverDays())}}, .standardInput = caseLine(c.members)});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    const json r = json::parse(run.out)["results"];
    // Without costs, rate and lifetime there is no best width, and null must say so.
    if (!c.marked) {
      EXPECT_TRUE(r["lowestLcoeWidthCm"].is_null()) << c.what;
      EXPECT_TRUE(r["highestNpvWidthCm"].is_null()) << c.what;
      continue;
    }
    // The marked widths are those of the least LCOE and the greatest NPV, the narrowest of equals.
    std::optional<int> cheapest, richest;
    double leastLcoe = INFINITY, mostNpv = -INFINITY;
    int lcoeMarks = 0, npvMarks = 0;
    for (const json& w : r["widths"]) {
      // Widths that carry no LCOE member at all take no part in the comparison.
      if (!w.contains("lcoeEurPerKwh")) continue;
      // The strict comparison keeps the first of equal widths, which is the narrowest as long as
      // they are listed in ascending order. An LCOE may be null here, whereas the NPV below must
      // be a number.
      if (!w["lcoeEurPerKwh"].is_null() && w["lcoeEurPerKwh"].get<double>() < leastLcoe) {
        leastLcoe = w["lcoeEurPerKwh"].get<double>();
        cheapest = w["widthCm"].get<int>();
      }
      if (w["npvEur"].get<double>() > mostNpv) {
        mostNpv = w["npvEur"].get<double>();
        richest = w["widthCm"].get<int>();
      }
      // Adds 1 for each marked width, so that a second mark on an equal width would show in the
      // count.
      lcoeMarks += w["lowestLcoe"].get<bool>();
      npvMarks += w["highestNpv"].get<bool>();
    }
    ASSERT_TRUE(cheapest && richest) << c.what;
    EXPECT_EQ(r["lowestLcoeWidthCm"], *cheapest) << c.what;
    EXPECT_EQ(r["highestNpvWidthCm"], *richest) << c.what;
    EXPECT_EQ(lcoeMarks, 1) << c.what;
    EXPECT_EQ(npvMarks, 1) << c.what;
  }
}

TEST(PlantCommand, TheChannelsDropIsTakenOffTheHeadTheTurbineIsDesignedFor) {
  const CalcSetup setup{.files = {{"river.csv", "date,flowLps\n2021-01-01,300\n"}},
                        .standardInput = caseLine(
                            R"("grossHeadM": 25, "designFlowLps": 300,
             "channel": {"channelStricklerK": 60, "channelLengthM": 1000, "waterDepthM": 0.5,
                         "bottomWidthM": 0.8, "topWidthM": 1.5})")};
  json r = json::parse(runCalc({"plant", "--input=-"}, setup).out)["results"];
  double dropM = r["channel"]["headLossM"].get<double>();
  // With no drop the forebay head would equal the gross head and the checks below would prove
  // nothing.
  ASSERT_GT(dropM, 0);
  // Compared as floats, so the last digits of the subtraction in double don't matter. The
  // turbine's head below must be the very same number and is compared exactly.
  EXPECT_FLOAT_EQ(r["forebayHeadM"].get<float>(), float(25 - dropM));
  EXPECT_EQ(r["turbine"]["operatingPoint"]["grossHeadM"], r["forebayHeadM"]);
}

// Below a channel the penstock works under the forebay's head: a pipe that loses more than
// that head is refused with the forebay's head, not the intake's.
TEST(PlantCommand, APenstockThatTakesTheForebaysHeadQuotesThatHead) {
  const std::string channel =
      R"("grossHeadM": 20, "designFlowLps": 300,
         "channel": {"channelStricklerK": 40, "channelLengthM": 1000, "waterDepthM": 0.4,
                     "bottomWidthM": 0.5, "topWidthM": 1.2})";
  const std::string river = "date,flowLps\n2021-01-01,300\n";
  // A first run without the penstock tells the forebay head, which the refusal of the second run
  // is then held against.
  const json alone =
      json::parse(runCalc({"plant", "--input=-"},
                          {.files = {{"river.csv", river}}, .standardInput = caseLine(channel)})
                      .out);
  const double forebayM = alone["results"]["forebayHeadM"].get<double>();
  // The two heads must lie well apart, or a message quoting the intake's 20 m could pass as the
  // forebay's.
  ASSERT_LT(forebayM, 19.5) << alone.dump();
  const json refused = json::parse(
      runCalc({"plant", "--input=-"},
              {.files = {{"river.csv", river}},
               .standardInput = caseLine(channel + R"(, "penstock": {"penstockDiameterMm": 263,
                   "penstockLengthM": 300, "penstockStricklerK": 60})")})
          .out);
  ASSERT_EQ(refused["refusal"]["code"], "noNetHead") << refused.dump();
  const std::string message = refused["refusal"]["message"];
  std::smatch head;
  // The pattern is tied to the English wording, which these runs write without a language option.
  // A change to that sentence has to be made here too.
  ASSERT_TRUE(std::regex_search(message, head, std::regex("of the ([0-9.]+) m head"))) << message;
  // Half a step of 0.01 m, so a head quoted to two decimals agrees.
  EXPECT_NEAR(std::stod(head[1]), forebayM, 0.005) << message;
}

}  // namespace
}  // namespace hydro::test
