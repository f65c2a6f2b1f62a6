// The calculations the command offers, one adapter file each: its fields, its columns and
// labels, and the run of its core function.
#pragma once

#include <optional>
#include <string_view>

#include "calc/calculation.hpp"

namespace hydro::calc {

Calculation weirCalculation();
Calculation channelCalculation();
Calculation penstockCalculation();
Calculation turbineCalculation();
Calculation lineCalculation();

// A refusal of the core as written: its code and its message in the case's language.
Refusal refusalOf(std::string_view code, Text message, const TextSlots& texts);

// The refusal of a core result (each core's refusal enum has its refusalCode and refusalText),
// none when it passed.
template <class CoreRefusal>
std::optional<Refusal> refusalOf(CoreRefusal refusal, const TextSlots& texts) {
  std::optional<Text> message = refusalText(refusal);
  if (!message) return std::nullopt;
  return refusalOf(refusalCode(refusal), *message, texts);
}

}  // namespace hydro::calc
