// The program-wide settings and their start values.
#pragma once

#include <string>

#include "platform/console/numbers.hpp"

namespace hydro {

struct Settings {
  std::string userLabel = "Free WWW ";
  std::string versionDate = "2/2000";
  Single eurRate = 40.3399f;
  Single priceDisplayFlag = 1;
  Integer expertMode = 0;
  Single turbinePriceFactor = 1.18f;
  Single widthCoefficient = 2.38f;
  Single speedCoefficient = 127;
  Single englishFlag = 0;
  std::string answerText;
  Single blockCounter = 0;
  Single blockLimit = 0;
  Integer textChecksum = 0;
};

}  // namespace hydro
