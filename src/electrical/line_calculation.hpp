// The transmission line as one calculation: the load, the line and one conductor choice give
// the current, the sections, the line constants, the sending-end voltage and the losses. The
// answers' rules are in line_limits.hpp; the calculation refuses the choices the screen asks
// again for once the section is known.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/numbers.hpp"
#include "texts/text_ids.hpp"

namespace hydro {

struct LineInputs {
  Single phaseCount = 0;  // 1 or 3
  Single loadPowerKw = 0;
  Single powerFactor = 0;
  Single lineVoltageV = 0;
  Single lineLengthM = 0;        // as typed: a single-phase line is doubled by the calculation
  Single conductorSpacingM = 0;  // as typed: a three-phase line takes its geometric mean
  std::string conductorCode;     // "0" aluminium, "1" copper
  Single allowedDropPercent = 0;
  // The chosen section; without it the recommended section as the screen prints it.
  std::optional<Single> conductorSectionMm2;
};

enum class LineRefusal {
  None,
  SectionNotPositive,   // a chosen section of 0 or below is asked again
  SpacingWithinRadius,  // conductors spaced within their own radius: the spacing is asked again
  DropBeyondVoltage,    // a chosen section that drops the line voltage or more: no load is served
};

struct LineResult {
  LineRefusal refusal = LineRefusal::None;
  Single apparentPowerKva = 0;
  Single lineCurrentA = 0;       // unrounded
  Single shownLineCurrentA = 0;  // rounded down, as the screen prints it
  Single lineLengthM = 0;        // doubled for single-phase
  Single conductorSpacingM = 0;  // the geometric mean spacing for three-phase
  Single sectionFactor = 0;
  Single allowedDropV = 0;
  Single recommendedSectionMm2 = 0;       // unrounded
  Single shownRecommendedSectionMm2 = 0;  // rounded down, as the screen prints it
  Single conductorSectionMm2 = 0;         // the section the line constants are taken for
  // From here on set only when the section and the spacing are accepted.
  Single conductorRadiusM = 0;
  Single lineInductanceH = 0;
  Single lineReactanceOhm = 0;
  Single lineResistanceOhm = 0;
  Single lineImpedanceOhm = 0;
  Single voltageDropV = 0;
  Single sendingEndVoltageV = 0;         // between conductors for three-phase
  Single sendingEndNeutralVoltageV = 0;  // three-phase only
  Single lineLossesW = 0;
};

LineResult computeLine(const LineInputs& inputs);

// The phases of computeLine, which the screen asks between: the apparent power, the current,
// the line length, the spacing, the recommended section, then the line constants for
// result.conductorSectionMm2 (a refusal leaves them out).
void computeApparentPower(const LineInputs& inputs, LineResult& result);
void computeLineCurrent(const LineInputs& inputs, LineResult& result);
void computeLineLength(const LineInputs& inputs, LineResult& result);
void computeSpacing(const LineInputs& inputs, LineResult& result);
void recommendSection(const LineInputs& inputs, LineResult& result);
void computeLineConstants(const LineInputs& inputs, LineResult& result);

// The stable name of a refusal ("spacingWithinRadius"); empty for None.
std::string_view refusalCode(LineRefusal refusal);
// The text line of the question the screen asks again. Empty for None.
std::optional<Text> refusalText(LineRefusal refusal);

}  // namespace hydro
