// The calculations the command offers, one adapter file each: its fields, its columns and the
// run of its core function.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/calculation.hpp"
#include "turbine/turbine_calculation.hpp"

namespace hydro::calc {

Calculation weirCalculation();
Calculation channelCalculation();
Calculation penstockCalculation();
Calculation turbineCalculation();
Calculation lineCalculation();
Calculation energyCalculation();
Calculation widthStudyCalculation();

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

// The turbine's fields, results and columns, which the energy calculations build on.
std::vector<InputField> turbineInputFields();
// The design's inputs of a checked case (its defaults filled in by the check); an
// error for a penstock given in part.
std::variant<TurbineInputs, CaseError> turbineInputsOf(CaseInputs& inputs);
// The design of a case's inputs, which fills the proposed width in where none was given;
// without it the outcome holds the refusal.
std::optional<TurbineDesign> designOfCase(const TurbineInputs& design, CaseInputs& inputs,
                                          const TextSlots& texts, CaseOutcome& outcome);
RecordValue turbineResults(const TurbineDesign& design);
std::vector<std::string> turbineColumns();

}  // namespace hydro::calc
