// What the hydraulic screens work with: the texts of the run's language, the pictures, the
// hydraulic values of the run and the last letter answer.
#pragma once

#include <string>

#include "hydraulics/hydraulics_state.hpp"
#include "pictures/picture.hpp"
#include "texts/language.hpp"
#include "texts/text_slots.hpp"

namespace hydro {

struct HydraulicsContext {
  const TextSlots& texts;
  const PictureSet& pictures;
  HydraulicsState& hydraulics;
  std::string& lastAnswer;  // a letter answer stays there after its question
  Language language;        // the English block has no channel-shape question
};

}  // namespace hydro
