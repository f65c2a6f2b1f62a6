// The low-voltage transmission line record: kept for the whole run, asked again on every visit.
#pragma once

#include <string>

#include "platform/base/numbers.hpp"

namespace hydro {

struct TransmissionLine {
  Single phaseCount = 0;        // 1 = single-phase, 3 = three-phase
  Single loadPowerKw = 0;       // active power to transmit
  Single powerFactor = 0;       // cos phi of the load, at most 1
  Single apparentPowerKva = 0;  // floored
  Single lineVoltageV = 0;      // between conductors for three-phase
  Single lineCurrentA = 0;      // kept unrounded
  Single lineLengthM = 0;       // doubled once for single-phase (go and return conductor)
  std::string spacingText;
  Single conductorSpacingM = 0;  // geometric mean spacing for three-phase
  std::string conductorCode;     // "0" aluminium, "1" copper
  Single sectionFactor = 0;
  Single allowedDropPercent = 0;
  Single allowedDropV = 0;
  Single conductorSectionMm2 = 0;  // the recommended section, then the chosen one
  Single conductorRadiusM = 0;
  Single lineInductanceH = 0;
  Single lineReactanceOhm = 0;
  Single lineResistanceOhm = 0;
  Single lineImpedanceOhm = 0;
  Single voltageDropV = 0;
};

}  // namespace hydro
