/*
 * Evaluates the formulas of the line as functions without state: the arithmetic is done in double
 * and the result stored as a single. The next step therefore starts from the stored value, and
 * merging two steps could change the last digits or a figure that is rounded down. Nothing is
 * checked here, so power factor, voltage, allowed drop, section and radius must be above zero
 * before they reach a division.
 */
#include "electrical/detail/line_formulas.hpp"

#include <cmath>

namespace hydro {

Single apparentPowerKva(Single loadPowerKw, Single powerFactor) {
  // 10 kW at a power factor of 0.8 is 12.5 kVA, stored as 12.
  return store(intFloor((k(1) / double(powerFactor)) * double(loadPowerKw)));
}

Single lineCurrentA(bool singlePhase, Single loadPowerKw, Single lineVoltageV, Single powerFactor) {
  if (singlePhase)
    return store(double(loadPowerKw) * k(1000) / (double(lineVoltageV) * double(powerFactor)));
  return store(double(loadPowerKw) * k(1000) /
               (k(1.73205) * double(lineVoltageV) * double(powerFactor)));
}

Single geometricMeanSpacingM(Single spacingM) {
  double s = double(spacingM);
  // Conductors 1 m apart give 2 ^ 0.3333, about 1.26 m.
  return store(std::pow(s * s * (k(2) * s), k(0.3333)));
}

Single sectionFactorFor(std::string_view conductorCode) {
  return conductorCode == "1" ? store(k(0.04)) : store(k(0.07));
}

Single allowedDropV(Single allowedDropPercent, Single lineVoltageV) {
  return store((double(allowedDropPercent) / k(100)) * double(lineVoltageV));
}

Single recommendedSectionMm2(Single sectionFactor, Single lineLengthM, Single lineCurrentA,
                             Single allowedDropV) {
  Single section = store(double(sectionFactor) * double(lineLengthM) * double(lineCurrentA) /
                         double(allowedDropV));
  // With factor 0.07, 10 m, 20 A and 10 V the drop rule gives 1.4 mm2, so the current rule's 2 mm2
  // wins; at 200 m the drop rule gives 28 mm2 and stands.
  if (double(lineCurrentA) / k(10) > double(section)) section = store(double(lineCurrentA) / k(10));
  return section;
}

Single conductorRadiusM(Single sectionMm2) {
  // 21.9912 mm2 is seven strands of 1 mm radius, which gives 0.003 m; four times the section
  // doubles the radius.
  return store(std::sqrt(double(sectionMm2) / k(21.9912)) * k(0.003));
}

// For 1000 m, 1 m spacing and a 0.003 m radius, the logarithm is about 5.81 and the product about
// 1210.8, so 0.00121 H is stored.
Single lineInductanceH(Single lineLengthM, Single spacingM, Single radiusM) {
  // The floor comes before the division: whole microhenries.
  double microhenries =
      intFloor((double(lineLengthM) / k(100)) *
               (std::log(double(spacingM) / double(radiusM)) * k(19.98262) + k(5)));
  return store(microhenries / k(1000000));
}

bool reactanceLogarithmPositive(Single spacingM, Single radiusM) {
  // Spacing equal to the radius gives exactly 0 and fails; a spacing of 0 or below gives minus
  // infinity or NaN, which fail too.
  return std::log(double(spacingM) / double(radiusM)) > 0;
}

Single lineReactanceOhm(Single inductanceH) {
  return store(k(314) * double(inductanceH));
}

Single lineResistanceOhm(std::string_view conductorCode, Single lineLengthM, Single sectionMm2) {
  // Must test the same code as sectionFactorFor, or the recommended section and the resistance
  // would be for different metals.
  double resistivity = conductorCode == "1" ? k(17.6) : k(28.64);
  return store(resistivity * double(lineLengthM) / (k(1000) * double(sectionMm2)));
}

Single lineImpedanceOhm(Single resistanceOhm, Single reactanceOhm) {
  double r = double(resistanceOhm), x = double(reactanceOhm);
  return store(std::sqrt(r * r + x * x));
}

Single voltageDropV(bool singlePhase, Single impedanceOhm, Single lineCurrentA) {
  if (singlePhase) return store(double(impedanceOhm) * double(lineCurrentA));
  return store(double(impedanceOhm) * double(lineCurrentA) * std::pow(k(3), k(0.5)));
}

Single sendingEndVoltageV(Single lineVoltageV, Single voltageDropV) {
  return store(intFloor(double(lineVoltageV) + double(voltageDropV)));
}

Single sendingEndNeutralVoltageV(Single lineVoltageV, Single voltageDropV) {
  // 400 V plus a 20 V drop gives 420 / 1.732, stored as 242.
  return store(intFloor((double(lineVoltageV) + double(voltageDropV)) / std::pow(k(3), k(0.5))));
}

// The single-phase resistance already covers both wires through the doubled length; three-phase
// counts one wire and multiplies by 3. With 20 A and 1.1 ohm that is 440 W or 1320 W.
Single lineLossesW(bool singlePhase, Single lineCurrentA, Single resistanceOhm) {
  double i = double(lineCurrentA);
  if (singlePhase) return store(intFloor(i * i * double(resistanceOhm)));
  return store(intFloor(i * i * k(3) * double(resistanceOhm)));
}

}  // namespace hydro
