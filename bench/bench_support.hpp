// What the timing programs share: a made-up daily record, the median of the runs and the
// record read or the run ended.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "energy/calendar.hpp"
#include "energy/flow_record_reader.hpp"

namespace bench {

using Clock = std::chrono::steady_clock;

// Daily flows from 1 January of `firstYear` for `years` years: a seasonal flow around
// `meanLps`, `swingLps` either side, with a little day-to-day noise.
inline std::string dailyRecord(int firstYear, int years, double meanLps, double swingLps) {
  constexpr double kPi = 3.14159265358979323846;
  std::string text = "date,flowLps\n";
  unsigned noise = 12345;
  for (int year = firstYear; year < firstYear + years; ++year)
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= hydro::daysInMonth(year, month); ++day) {
        noise = noise * 1103515245u + 12345u;
        double season = std::sin(2 * kPi * (month - 1 + day / 31.0) / 12);
        double flowLps = meanLps + swingLps * season + double(noise >> 16 & 0x3f);
        char line[48];
        std::snprintf(line, sizeof line, "%04d-%02d-%02d,%.1f\n", year, month, day, flowLps);
        text += line;
      }
  return text;
}

inline double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

inline hydro::FlowRecord readOrExit(const std::string& text) {
  hydro::RecordReading reading = hydro::readFlowRecord(text, "bench.csv");
  if (const auto* refusal = std::get_if<hydro::RecordRefusal>(&reading)) {
    std::fprintf(stderr, "%s\n", refusal->message().c_str());
    std::exit(1);
  }
  return std::get<hydro::FlowRecord>(std::move(reading));
}

}  // namespace bench
