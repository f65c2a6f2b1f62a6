// What a computed plant warns of beside its penstock's own warnings (penstock_warnings.hpp): a
// stable code and its text in the run's language.
#pragma once

#include <string_view>

#include "texts/language.hpp"

namespace hydro {

enum class PlantWarningCode {
  LineDropAboveAllowed,  // the line drops more voltage than its allowed drop
};

struct PlantWarning {
  PlantWarningCode code;
};

// "lineDropAboveAllowed".
std::string_view warningCode(PlantWarningCode code);
// The warning's sentence (UTF-8).
const char* warningText(PlantWarningCode code, Language language);

}  // namespace hydro
