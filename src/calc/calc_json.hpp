// The calculations behind one function each, for the browser studio: a request
//   {"calculation": "turbine", "language": "en", "inputs": {...}}
// (inputs as in a JSON Lines case) is answered with the very record `hydrodesign calc` writes
// for that case given as options, as case 1: JSON on one line without its line end, or CSV as
// its header and its row. A request that cannot be read is answered with an error record.
#pragma once

#include <string>
#include <string_view>

#include "calc/calc_texts.hpp"
#include "calc/calculation.hpp"
#include "calc/case_source.hpp"
#include "calc/record_value.hpp"

namespace hydro::calc {

// One case run as the command runs it, as case 1: its record, with the calculation and the
// texts of its language (none when the case could not be run at all).
struct CaseAnswer {
  CaseRecord record;
  const Calculation* calculation = nullptr;
  const TextSlots* texts = nullptr;
};
CaseAnswer answerCase(const Calculation& calculation, RawCase& rawCase, Language language,
                      CalcTexts& texts);
// The answer as the command's CSV: its header and its row.
std::string csvOf(const CaseAnswer& answer);

std::string calculateJson(std::string_view requestJson, CalcTexts& texts);
std::string calculateCsv(std::string_view requestJson, CalcTexts& texts);

}  // namespace hydro::calc
