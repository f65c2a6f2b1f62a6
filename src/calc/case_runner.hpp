// One case from what was read to what is written: its identifier and kept values taken out,
// its fields checked, the calculation run.
#pragma once

#include <string>
#include <vector>

#include "calc/calculation.hpp"
#include "calc/case_source.hpp"
#include "calc/record_value.hpp"

namespace hydro::calc {

// The key of a case's identifier, echoed first in its record.
inline constexpr const char* kIdKey = "id";

// The names of the columns (CSV) or members (JSON Lines) a batch carries through to its
// records.
using KeptNames = std::vector<std::string>;

// What a batch says of all its cases: the values it carries through, and the folder its file
// names are relative to ("" for the current one).
struct BatchSettings {
  KeptNames kept;
  std::string folder;
};

// Takes the identifier and the kept values out of `rawCase`.
CaseRecord runCase(const Calculation& calculation, RawCase& rawCase, long caseNumber,
                   const TextSlots& texts, const BatchSettings& batch = {});

}  // namespace hydro::calc
