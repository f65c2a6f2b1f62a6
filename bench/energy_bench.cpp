// The time the energy figures take: the energy of one design over a 100-year daily record, and
// the width study over a 20-year one, each read from its CSV text and computed; the median of
// several runs. The records are made up: a seasonal flow with a little day-to-day noise.
//   energy_bench [RUNS]   (default 21)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "energy/annual_energy.hpp"
#include "energy/flow_record_reader.hpp"
#include "energy/width_study.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kPi = 3.14159265358979323846;

// Daily flows from 1 January of `firstYear` for `years` years, around 120 l/s.
std::string dailyRecord(int firstYear, int years) {
  std::string text = "date,flowLps\n";
  unsigned noise = 12345;
  for (int year = firstYear; year < firstYear + years; ++year)
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= hydro::daysInMonth(year, month); ++day) {
        noise = noise * 1103515245u + 12345u;
        double season = std::sin(2 * kPi * (month - 1 + day / 31.0) / 12);
        double flowLps = 120 + 90 * season + double(noise >> 16 & 0x3f);
        char line[48];
        std::snprintf(line, sizeof line, "%04d-%02d-%02d,%.1f\n", year, month, day, flowLps);
        text += line;
      }
  return text;
}

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

hydro::FlowRecord readOrExit(const std::string& text) {
  hydro::RecordReading reading = hydro::readFlowRecord(text, "bench.csv");
  if (const auto* refusal = std::get_if<hydro::RecordRefusal>(&reading)) {
    std::fprintf(stderr, "%s\n", refusal->message().c_str());
    std::exit(1);
  }
  return std::get<hydro::FlowRecord>(std::move(reading));
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 21;
  if (runs < 1) runs = 1;
  hydro::TurbineInputs site;
  site.grossHeadM = 20;
  site.designFlowLps = 100;
  hydro::TurbineInputs design = site;
  design.runnerWidthCm = 9;
  const hydro::EnergyTurbine turbine = hydro::energyTurbineOf(*hydro::designTurbine(design).design);
  const hydro::EnergyOptions options{10, 3, 0.15};

  const std::string century = dailyRecord(1901, 100);
  const std::string twentyYears = dailyRecord(2001, 20);
  std::vector<double> readMs, energyMs, studyMs;
  double check = 0;
  for (int run = 0; run < runs; ++run) {
    Clock::time_point start = Clock::now();
    hydro::FlowRecord record = readOrExit(century);
    readMs.push_back(millisecondsSince(start));
    start = Clock::now();
    hydro::EnergyOutcome energy = hydro::computeEnergy(turbine, record, options);
    energyMs.push_back(millisecondsSince(start));
    check += std::get<hydro::EnergyResult>(energy).figures.meanAnnualEnergyKwh;

    start = Clock::now();
    hydro::FlowRecord shorter = readOrExit(twentyYears);
    hydro::WidthStudyOutcome study = hydro::studyWidths(site, shorter, options);
    studyMs.push_back(millisecondsSince(start));
    check += double(std::get<hydro::WidthStudy>(study).widths.size());
  }
  std::printf(
      "energy of one design over a 100-year daily record (36525 days): %.2f ms "
      "(reading the CSV %.2f ms, the figures %.2f ms)\n",
      median(readMs) + median(energyMs), median(readMs), median(energyMs));
  std::printf(
      "width study over a 20-year daily record (7305 days, 99 widths): %.2f ms, "
      "reading included\n",
      median(studyMs));
  std::printf("(medians of %d runs; check %.0f)\n", runs, check);
}
