// The time the energy figures take: the energy of one design over a 100-year daily record, and
// the width study of the site alone (no channel, line, costs or finance) over a 20-year one,
// each read from its CSV text and computed; the median of several runs. The records are made up: a
// seasonal flow with a little day-to-day noise.
//   energy_bench [RUNS]   (default 21)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_support.hpp"
#include "energy/annual_energy.hpp"
#include "plant/plant_width_study.hpp"
#include "turbine/turbine_calculation.hpp"

using bench::Clock;
using bench::median;
using bench::millisecondsSince;
using bench::readOrExit;

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 21;
  if (runs < 1) runs = 1;
  hydro::PlantInputs site;
  site.site.grossHeadM = 20;
  site.site.designFlowLps = 100;
  hydro::TurbineInputs atWidth = site.site;
  atWidth.runnerWidthCm = 9;
  const hydro::TurbineDesign design = *hydro::designTurbine(atWidth).design;
  const hydro::EnergyTurbine turbine(design);
  const hydro::EnergyOptions options{10, 3, 0.15};

  const std::string century = bench::dailyRecord(1901, 100, 120, 90);
  const std::string twentyYears = bench::dailyRecord(2001, 20, 120, 90);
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
    hydro::PlantWidthStudyOutcome study = hydro::studyPlantWidths(site, shorter, options);
    studyMs.push_back(millisecondsSince(start));
    check += double(std::get<hydro::PlantWidthStudy>(study).widths.widths.size());
  }
  std::printf(
      "energy of one design over a 100-year daily record (36525 days): %.2f ms "
      "(reading the CSV %.2f ms, the figures %.2f ms)\n",
      median(readMs) + median(energyMs), median(readMs), median(energyMs));
  std::printf(
      "width study of the site alone over a 20-year daily record (7305 days, 99 widths): %.2f ms, "
      "reading included\n",
      median(studyMs));
  std::printf("(medians of %d runs; check %.0f)\n", runs, check);
}
