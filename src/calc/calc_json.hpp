// The calculations behind one function each, for the browser studio: a request
//   {"calculation": "turbine", "language": "en", "inputs": {...}}
// (inputs as in a JSON Lines case) is answered with the very record `hydrodesign calc` writes
// for that case given as options, as case 1: JSON on one line without its line end, or CSV as
// its header and its row. A request that cannot be read is answered with an error record.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/calc_texts.hpp"
#include "energy/designed_turbine.hpp"

namespace hydro::calc {

std::string calculateJson(std::string_view requestJson, CalcTexts& texts);
std::string calculateCsv(std::string_view requestJson, CalcTexts& texts);

// The JSON record and, for a designed turbine (turbine and energy), the design with the texts
// of the request's language, which `texts` keeps.
struct RecordWithDesign {
  std::string json;
  std::optional<DesignedTurbine> designed;
  const TextSlots* texts = nullptr;
};
RecordWithDesign calculateJsonWithDesign(std::string_view requestJson, CalcTexts& texts);

}  // namespace hydro::calc
