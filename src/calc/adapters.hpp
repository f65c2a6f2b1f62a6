// The calculations the command offers, one adapter file each: its fields, its columns and
// labels, and the run of its core function.
#pragma once

#include "calc/calculation.hpp"

namespace hydro::calc {

Calculation weirCalculation();
Calculation channelCalculation();
Calculation penstockCalculation();
Calculation turbineCalculation();
Calculation lineCalculation();

// A refusal of the core as written: its code and its message in the case's language.
Refusal refusalOf(std::string_view code, Text message, const TextSlots& texts);

}  // namespace hydro::calc
