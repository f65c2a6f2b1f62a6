/*
 * Gives a plant warning its stable code and its sentence; both functions ignore the code passed
 * in, as the enum has one value, so a second would need a choice here.
 */
#include "plant/plant_warnings.hpp"

namespace hydro {
namespace {

constexpr InEachLanguage kLineDropText{"La chute de tension de la ligne dépasse la chute admise.",
                                       "The line's voltage drop exceeds its allowed drop.",
                                       "La caída de tensión de la línea supera la caída admitida."};

}  // namespace

std::string_view warningCode(PlantWarningCode) {
  return "lineDropAboveAllowed";
}

const char* warningText(PlantWarningCode, Language language) {
  return kLineDropText.in(language);
}

}  // namespace hydro
