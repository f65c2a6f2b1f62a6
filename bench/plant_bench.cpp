// The time the plant takes: one plant (channel, penstock, turbine, line, costs and finance)
// over a 30-year daily record, and the plant's width study over a 20-year one; each record read
// once beforehand, the medians of several runs. The records are made up: a seasonal flow with a
// little day-to-day noise.
//   plant_bench [RUNS]   (default 21)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_plant.hpp"
#include "bench_support.hpp"
#include "plant/plant_calculation.hpp"
#include "plant/plant_width_study.hpp"

using bench::Clock;
using bench::median;
using bench::millisecondsSince;
using bench::readOrExit;

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 21;
  if (runs < 1) runs = 1;
  const hydro::PlantInputs plant = bench::wholePlant();
  const hydro::EnergyOptions options{10, 3, 0.12};
  const hydro::FlowRecord thirtyYears = readOrExit(bench::dailyRecord(1991, 30, 250, 180));
  const hydro::FlowRecord twentyYears = readOrExit(bench::dailyRecord(2001, 20, 250, 180));
  std::vector<double> plantMs, studyMs;
  double check = 0;
  for (int run = 0; run < runs; ++run) {
    Clock::time_point start = Clock::now();
    hydro::PlantOutcome outcome = hydro::computePlant(plant, thirtyYears, options);
    plantMs.push_back(millisecondsSince(start));
    check += std::get<hydro::PlantRecord>(outcome).figures.deliveredEnergyKwh;

    start = Clock::now();
    hydro::PlantWidthStudyOutcome study = hydro::studyPlantWidths(plant, twentyYears, options);
    studyMs.push_back(millisecondsSince(start));
    check += double(std::get<hydro::PlantWidthStudy>(study).plants.size());
  }
  std::printf("one plant over a 30-year daily record (10958 days): %.2f ms\n", median(plantMs));
  std::printf(
      "the plant's width study over a 20-year daily record (7305 days, 99 widths): %.2f ms\n",
      median(studyMs));
  std::printf("(computation only, the records read before; medians of %d runs; check %.0f)\n", runs,
              check);
}
