// What a penstock that is computed all the same should still make its user look at again: a
// loss of more than a third of the head, a diameter outside the advised range, a surge whose
// hoop stress the steel may not carry. Each has a stable code and a text in each language.
#pragma once

#include <string_view>

#include "texts/language.hpp"

namespace hydro {

enum class PenstockWarning {
  LosesOneThird,
  DiameterOutsideAdvice,
  SurgeStressAboveAllowable,
};

// The stable name of a warning ("penstockLosesOneThird").
std::string_view warningCode(PenstockWarning warning);
// Its text, in UTF-8.
const InEachLanguage& warningText(PenstockWarning warning);

}  // namespace hydro
