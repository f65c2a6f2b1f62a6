// How the sheet's pages write their words and figures: code page 437, fixed decimals.
#pragma once

#include <cstdio>
#include <string>

#include "platform/base/cp437.hpp"
#include "texts/language.hpp"

namespace hydro::sheet {

inline std::string word(const InEachLanguage& words, Language language) {
  return utf8ToCp437(words.in(language));
}

inline std::string fixed(double value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

inline std::string withUnit(double value, int decimals, const char* unit) {
  return fixed(value, decimals) + " " + unit;
}

}  // namespace hydro::sheet
