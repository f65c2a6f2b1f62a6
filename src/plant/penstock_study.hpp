// The economic diameter of a plant's penstock: the plant computed with every inner diameter the
// penstock calculation accepts for the design flow, from the lowest to the highest in 10 mm
// steps (both ends included), each with its wall by the penstock's own rule, its steel and its
// cost in the capital, the turbine designed behind it and the energy delivered. The diameter of
// the lowest LCOE and that of the highest NPV are named; ties go to the narrower pipe.
#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "energy/energy_options.hpp"
#include "energy/flow_record.hpp"
#include "hydraulics/penstock_calculation.hpp"
#include "plant/plant_inputs.hpp"
#include "plant/plant_record.hpp"

namespace hydro {

inline constexpr double kPenstockStudyStepMm = 10;

struct PenstockStudyRow {
  Single penstockDiameterMm = 0;
  PlantOutcome plant;  // the plant with this penstock, or the refusal of the part that stops it
};

struct PenstockStudy {
  PenstockResult advice;  // the advised and the accepted diameters of the design flow
  std::vector<PenstockStudyRow> rows;
  std::optional<Single> lowestLcoeDiameterMm;
  std::optional<Single> highestNpvDiameterMm;
};

// A study, or what stops every case alike: an input the plant cannot take or a record the
// energy cannot use.
using PenstockStudyOutcome = std::variant<PenstockStudy, PlantInputError, EnergyRefusal>;

// The diameters tried between the accepted ends.
std::vector<Single> studiedDiametersMm(Single lowestMm, Integer highestMm);

// `inputs.site.penstock` gives the pipe's length and roughness; its diameter is each studied one.
PenstockStudyOutcome studyPenstockDiameters(const PlantInputs& inputs, const FlowRecord& record,
                                            const EnergyOptions& options);

}  // namespace hydro
