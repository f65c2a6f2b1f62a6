// A line of the text file as a person reads it outside the screen: UTF-8, without the blanks
// that pad it on the screen, and as a label without what leads to the value.
#pragma once

#include <string>

#include "texts/text_slots.hpp"

namespace hydro {

// A text slot as a message: UTF-8, without the blanks that pad it on the screen.
std::string messageText(const TextSlots& slots, Text slot);

// A text line as a label: without the blanks, the question marks of the Spanish block and
// the colon or equals sign that lead to the value on the screen.
std::string labelOf(const TextSlots& texts, Text slot);

}  // namespace hydro
