// The calculations the command offers, one adapter file each: its fields, its columns and
// labels, and the run of its core function.
#pragma once

#include <string>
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

// The turbine's fields, labels, results and columns, which the energy calculations build on.
std::vector<InputField> turbineInputFields();
std::vector<FigureLabel> turbineLabels();
// The design's inputs of a checked case, with the default divided-runner answer filled in; an
// error for a penstock given in part.
std::variant<TurbineInputs, CaseError> turbineInputsOf(CaseInputs& inputs);
RecordValue turbineResults(const TurbineResult& result);
std::vector<std::string> turbineColumns();
Refusal turbineRefusal(TurbineRefusal refusal, const TextSlots& texts);

}  // namespace hydro::calc
