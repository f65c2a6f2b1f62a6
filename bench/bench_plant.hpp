// The plant the plant timings share: a 25 m, 300 l/s site with every part of a plant.
#pragma once

#include "plant/plant_inputs.hpp"

namespace bench {

inline hydro::PlantInputs wholePlant() {
  hydro::PlantInputs plant;
  plant.site.grossHeadM = 25;
  plant.site.designFlowLps = 300;
  plant.site.penstock = hydro::Penstock{400, 200, 90};
  plant.channel = hydro::PlantChannelInputs{60, 300, 0.5f, 0.8f, 1.5f};
  hydro::PlantLineInputs line;
  line.phaseCount = 3;
  line.powerFactor = 0.9f;
  line.lineVoltageV = 400;
  line.lineLengthM = 500;
  line.conductorSpacingM = 0.5f;
  line.conductorCode = "0";
  line.allowedDropPercent = 5;
  plant.line = line;
  plant.costs.civilWorksEur = 50000;
  plant.costs.electricalEur = 20000;
  plant.costs.penstockEurPerM = 100;
  plant.costs.annualOmPercent = 2;
  plant.finance = {5.0, 30};
  return plant;
}

}  // namespace bench
