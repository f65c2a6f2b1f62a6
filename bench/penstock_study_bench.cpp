// The time the penstock study takes: every diameter the penstock accepts for a 25 m, 300 l/s
// site, each a whole plant (channel, turbine, line, costs and finance) over a 20-year daily
// record read once beforehand; the median of several runs. The record is made up: a seasonal
// flow with a little day-to-day noise.
//   penstock_study_bench [RUNS]   (default 21)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_plant.hpp"
#include "bench_support.hpp"
#include "plant/penstock_study.hpp"

namespace {

// The plant of the plant timings, its penstock's diameter each studied one in turn and its steel
// priced by the kg.
hydro::PlantInputs studiedPlant() {
  hydro::PlantInputs plant = bench::wholePlant();
  plant.costs.penstockEurPerM = 0;
  plant.costs.steelEurPerKg = 3;
  return plant;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 21;
  if (runs < 1) runs = 1;
  const hydro::PlantInputs plant = studiedPlant();
  const hydro::EnergyOptions options{10, 3, 0.12};
  const hydro::FlowRecord twentyYears = bench::readOrExit(bench::dailyRecord(2001, 20, 250, 180));
  std::vector<double> studyMs;
  std::size_t diameters = 0;
  double check = 0;
  for (int run = 0; run < runs; ++run) {
    bench::Clock::time_point start = bench::Clock::now();
    hydro::PenstockStudyOutcome outcome =
        hydro::studyPenstockDiameters(plant, twentyYears, options);
    studyMs.push_back(bench::millisecondsSince(start));
    const auto& study = std::get<hydro::PenstockStudy>(outcome);
    diameters = study.rows.size();
    check += study.lowestLcoeDiameterMm.value_or(0);
  }
  std::printf("penstock study over a 20-year daily record (7305 days, %zu diameters): %.2f ms\n",
              diameters, bench::median(studyMs));
  std::printf("(computation only, the record read before; medians of %d runs; check %.0f)\n", runs,
              check);
}
