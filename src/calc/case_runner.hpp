// One case from what was read to what is written: its fields checked, the calculation run.
#pragma once

#include "calc/calculation.hpp"
#include "calc/case_source.hpp"
#include "calc/record_value.hpp"

namespace hydro::calc {

// `texts` are the slots of `language`, the case's language.
CaseRecord runCase(const Calculation& calculation, const RawCase& rawCase, long caseNumber,
                   const TextSlots& texts);

}  // namespace hydro::calc
