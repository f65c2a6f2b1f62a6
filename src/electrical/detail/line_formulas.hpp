// The steps of the transmission line calculation, one function per step, each storing a single.
#pragma once

#include <string_view>

#include "platform/base/numbers.hpp"

namespace hydro {

// INT((1 / powerFactor) * loadPowerKw).
Single apparentPowerKva(Single loadPowerKw, Single powerFactor);

// Single-phase: P * 1000 / (U * cos phi); three-phase uses the stored constant 1.73205.
Single lineCurrentA(bool singlePhase, Single loadPowerKw, Single lineVoltageV, Single powerFactor);

// Three conductors in one plane at equal spacing: (s * s * 2s) ^ 0.3333.
Single geometricMeanSpacingM(Single spacingM);

// 0.07 for aluminium ("0"), 0.04 for copper ("1").
Single sectionFactorFor(std::string_view conductorCode);

Single allowedDropV(Single allowedDropPercent, Single lineVoltageV);

// The drop rule, but never less than the current rule of 10 A per mm2.
Single recommendedSectionMm2(Single sectionFactor, Single lineLengthM, Single lineCurrentA,
                             Single allowedDropV);

// Outer radius of a seven-strand conductor: three strand radii, in metres.
Single conductorRadiusM(Single sectionMm2);

// A whole number of microhenries, given in henries.
Single lineInductanceH(Single lineLengthM, Single spacingM, Single radiusM);

// Whether ln(spacing / radius) of the inductance is positive: conductors spaced within their
// own radius give no meaningful reactance.
bool reactanceLogarithmPositive(Single spacingM, Single radiusM);

Single lineReactanceOhm(Single inductanceH);

// Copper ("1") 17.6, anything else aluminium 28.64 ohm mm2 per km.
Single lineResistanceOhm(std::string_view conductorCode, Single lineLengthM, Single sectionMm2);

Single lineImpedanceOhm(Single resistanceOhm, Single reactanceOhm);

// Z * I, times 3 ^ 0.5 for three-phase.
Single voltageDropV(bool singlePhase, Single impedanceOhm, Single lineCurrentA);

// INT(U + drop): the voltage needed at the sending end.
Single sendingEndVoltageV(Single lineVoltageV, Single voltageDropV);

// INT((U + drop) / 3 ^ 0.5): the same to neutral, for three-phase.
Single sendingEndNeutralVoltageV(Single lineVoltageV, Single voltageDropV);

// INT(I^2 * R), times 3 for three-phase.
Single lineLossesW(bool singlePhase, Single lineCurrentA, Single resistanceOhm);

}  // namespace hydro
