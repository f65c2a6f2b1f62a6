// The program-wide settings and their start values (the turbine range has its own).
#pragma once

#include <string>

#include "platform/console/numbers.hpp"
#include "texts/language.hpp"

namespace hydro {

struct Settings {
  std::string userLabel = "Free WWW ";
  std::string versionDate = "2/2000";
  Single englishFlag = 0;
  std::string answerText;
  Single blockCounter = 0;
  Single blockLimit = 0;
  Integer textChecksum = 0;
  Language language = Language::French;  // the block the texts were loaded from
};

}  // namespace hydro
