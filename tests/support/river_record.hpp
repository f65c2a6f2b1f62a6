// A small daily flow record for tests: one year of 28-day months, high in spring, low in autumn.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace hydro::test {

inline std::string riverRecord() {
  std::string text = "date,flowLps\n";
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 28; ++day) {
      char line[64];
      std::snprintf(line, sizeof line, "2023-%02d-%02d,%.1f\n", month, day,
                    250 + 200 * std::cos((month - 2) * M_PI / 6));
      text += line;
    }
  return text;
}

}  // namespace hydro::test
