// Menu choice 5: the low-voltage transmission line.
#pragma once

#include "electrical/transmission_line.hpp"
#include "platform/console/console.hpp"
#include "texts/text_slots.hpp"

namespace hydro {

struct LineContext {
  const TextSlots& texts;
  TransmissionLine& line;
};

// Runs until an answer leads back to the main menu.
void computeTransmissionLine(LineContext& context, Console& console);

}  // namespace hydro
