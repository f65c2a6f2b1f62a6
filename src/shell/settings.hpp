// The program-wide settings and their start values (the turbine range has its own).
#pragma once

#include <string>

#include "platform/base/numbers.hpp"
#include "texts/language.hpp"
#include "texts/text_file.hpp"
#include "turbine/turbine_settings.hpp"

namespace hydro {

struct Settings {
  std::string userLabel = "Free WWW ";
  std::string versionDate = kPriceListDate;
  std::string answerText;
  Single blockCounter = 0;
  Single blockLimit = 0;
  Integer textChecksum = 0;
};

// The language whose texts the run loaded.
inline Language languageOf(const Settings& settings) {
  return languageOfBlockLimit(settings.blockLimit);
}

}  // namespace hydro
