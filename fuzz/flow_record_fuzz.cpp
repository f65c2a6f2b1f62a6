// The flow-record readers over arbitrary bytes, and the energy over what they accept: a
// refusal says why and names a line of the file; a record holds real dates in rising order
// and usable flows, or a well-ordered flow-duration table; its figures are finite and in
// their ranges.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "energy/annual_energy.hpp"
#include "energy/detail/daily_series_builder.hpp"
#include "energy/flow_record_reader.hpp"

namespace {

// Aborting is what makes the fuzzer keep the input as a failure. Since this never returns, callers
// can go on to use what they have just tested, as checkEnergy does with its result pointer.
[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "flow record: %s\n", why.c_str());
  std::abort();
}

// Both ends count as usable: a dry day of 0 passes, and so does exactly kLargestFlowLps.
bool usableFlow(double flowLps) {
  return std::isfinite(flowLps) && flowLps >= 0 && flowLps <= hydro::kLargestFlowLps;
}

void checkSeries(const hydro::DailySeries& series) {
  if (series.days.empty()) fail("a series without a day");
  for (std::size_t i = 0; i < series.days.size(); ++i) {
    const hydro::DailyFlow& day = series.days[i];
    if (!hydro::isRealDate(day.date)) fail("a date that does not exist");
    // Written with < alone, so a repeated date fails just as an earlier one does.
    if (i > 0 && !(series.days[i - 1].date < day.date)) fail("dates that do not rise");
    if (!usableFlow(day.flowLps)) fail("an unusable flow");
  }
}

void checkTable(const hydro::FlowDurationTable& table) {
  if (table.points.size() < 2) fail("a table of fewer than two points");
  for (std::size_t i = 0; i < table.points.size(); ++i) {
    const hydro::DurationPoint& point = table.points[i];
    // The negated form also catches NaN, for which every comparison is false; testing for < 0 or >
    // 100 would let it through.
    if (!(point.exceedancePercent >= 0 && point.exceedancePercent <= 100))
      fail("an exceedance outside 0 to 100");
    if (!usableFlow(point.flowLps)) fail("an unusable flow");
    if (i == 0) continue;
    if (!(point.exceedancePercent > table.points[i - 1].exceedancePercent))
      fail("exceedances that do not rise");
    // Equal neighbouring flows pass, while equal exceedances do not: 10 % and 20 % may both carry
    // 80 l/s, but 10 % may appear only once.
    if (point.flowLps > table.points[i - 1].flowLps) fail("a flow that rises");
  }
}

void checkShare(double value, double highest, const char* what) {
  if (!std::isfinite(value) || value < 0 || value > highest) fail(std::string("figure ") + what);
}

// The rows of a 20 m, 100 l/s design, row 1 first, and its price.
hydro::TurbineDesign fuzzDesign() {
  hydro::TurbineDesign design;
  // The 11.44 of row 1 is the largest output here and is repeated in the energy limits of
  // checkEnergy, so change them together.
  design.partLoadRows = {{1, 95, 0, 11.44f, 0},
                         {2, 71, 0, 8.4f, 0},
                         {3, 47, 0, 5.04f, 0},
                         {4, 38, 0, 3.6f, 0},
                         {5, 28, 0, 2.4f, 0}};
  design.price.turbinePriceEur = 5478;
  return design;
}

void checkEnergy(const hydro::FlowRecord& record) {
  static const hydro::TurbineDesign design = fuzzDesign();
  hydro::EnergyOutcome outcome =
      hydro::computeEnergy(hydro::EnergyTurbine(design), record, {5, 3, 0.15});
  const auto* result = std::get_if<hydro::EnergyResult>(&outcome);
  if (!result) fail("energy refused for a record that was read");
  const hydro::EnergyFigures& f = result->figures;
  checkShare(f.capacityFactor, 1, "capacityFactor");
  // Full output through a 365-day year: 11.44 x 8760 h = 100214.4 kWh. A single year below may be
  // a leap year, so its limit uses 8784 h, giving 100488.96 kWh.
  checkShare(f.meanAnnualEnergyKwh, 11.44 * 8760, "meanAnnualEnergyKwh");
  checkShare(f.runningSharePercent, 100, "runningSharePercent");
  checkShare(f.turbinedVolumeSharePercent, 100, "turbinedVolumeSharePercent");
  for (const hydro::YearlyEnergy& year : f.yearlyEnergyKwh) {
    checkShare(year.coverage, 1, "coverage");
    checkShare(year.energyKwh, 11.44 * 8784, "yearly energy");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  hydro::RecordReading reading = hydro::readFlowRecord(text, "fuzz");
  if (const auto* refusal = std::get_if<hydro::RecordRefusal>(&reading)) {
    if (refusal->reason.empty()) fail("a refusal without a reason");
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n';
    if (refusal->line < 0 || static_cast<std::size_t>(refusal->line) > lines)
      fail("a refusal on line " + std::to_string(refusal->line) + " of " + std::to_string(lines));
    for (char c : refusal->reason)
      if (c < ' ' || c > '~') fail("a refusal that is not printable");
    return 0;
  }
  const hydro::FlowRecord& record = std::get<hydro::FlowRecord>(reading);
  // The order and range checks come before the energy, so a bad record is reported as a reader
  // failure rather than as a strange figure.
  if (const auto* series = std::get_if<hydro::DailySeries>(&record.flows))
    checkSeries(*series);
  else
    checkTable(std::get<hydro::FlowDurationTable>(record.flows));
  checkEnergy(record);
  return 0;
}
