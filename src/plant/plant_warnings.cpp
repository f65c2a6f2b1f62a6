#include "plant/plant_warnings.hpp"

namespace hydro {
namespace {

constexpr InEachLanguage kLineDropText{"La chute de tension de la ligne dépasse la chute admise.",
                                       "The line's voltage drop exceeds its allowed drop.",
                                       "La caída de tensión de la línea supera la caída admitida."};
constexpr InEachLanguage kPenstockLossText{
    "La conduite forcée perd plus du tiers de la chute de la chambre de mise en charge.",
    "The penstock loses more than a third of the forebay's head.",
    "La tubería forzada pierde más de un tercio del salto de la cámara de carga."};

}  // namespace

std::string_view warningCode(PlantWarningCode code) {
  switch (code) {
    case PlantWarningCode::LineDropAboveAllowed:
      return "lineDropAboveAllowed";
    case PlantWarningCode::PenstockLosesOneThird:
      break;
  }
  return "penstockLosesOneThird";
}

const char* warningText(PlantWarningCode code, Language language) {
  return (code == PlantWarningCode::LineDropAboveAllowed ? kLineDropText : kPenstockLossText)
      .in(language);
}

}  // namespace hydro
