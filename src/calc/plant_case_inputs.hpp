// What the plant calculations read of a case: the energy case (site, options, record) and the
// channel, line, costs and finance; and their fields.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "calc/calculation.hpp"
#include "energy/energy_options.hpp"
#include "energy/flow_record.hpp"
#include "plant/plant_inputs.hpp"
#include "plant/plant_record.hpp"
#include "texts/figure_words.hpp"

namespace hydro::calc {

struct PlantCase {
  PlantInputs plant;
  EnergyOptions options;
  std::shared_ptr<const FlowRecord> record;  // never null
};

// The case's plant, options and record with their defaults filled in, or the error of the
// first that cannot be used (a channel or line given in part among them).
std::variant<PlantCase, CaseError> plantCaseOf(CaseInputs& inputs);

// The turbine's and the energy's fields (the electricity price under "finance"), then the
// channel's (without its flow, the design flow), the line's (without its power, the installed
// power), the costs and the finance, each in its object.
std::vector<InputField> plantInputFields();

// The channel's, the line's and the costs' fields, each in its object.
std::vector<InputField> plantPartFields();
// The refusal of the part that stops a plant, or the error of an input it cannot take; and the
// sheet of a computed plant (its design at the forebay's head, its energy, the plant and its
// penstock).
void refusePlant(const PlantRefusal& refusal, const PlantInputs& inputs, const TextSlots& texts,
                 CaseOutcome& outcome);
// An input the plant's own check refuses, said in the words' language.
CaseError plantInputError(const PlantInputError& error, const FigureWords& words);
void addPlantSheet(const PlantInputs& inputs, const EnergyOptions& options,
                   const PlantRecord& plant, CaseOutcome& outcome);

// The costs' fields and the finance's rate and lifetime.
std::vector<InputField> plantCostFields();
std::vector<InputField> plantFinanceFields();

}  // namespace hydro::calc
