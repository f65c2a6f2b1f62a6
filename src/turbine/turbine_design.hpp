// The turbine design record: one for the run, overwritten by each design and read by the
// result screens and the report.
#pragma once

#include <array>
#include <string>

#include "hydraulics/net_head.hpp"
#include "platform/console/numbers.hpp"

namespace hydro {

// One line of the part-load table.
struct PartLoadRow {
  Single flowLps = 0;
  Single shaftKw = 0;
  Single electricKw = 0;
  Single netHeadM = 0;
};

struct TurbineDesign {
  // Inputs.
  std::string headAnswer;
  Single enteredHeadM = 0;
  Single designFlowLps = 0;  // the flow typed at the flow prompt
  Integer proposedWidthCm = 0;
  Integer runnerWidthCm = 0;
  Integer minFlowDivisor = 0;  // 2: undivided runner, 4: runner in two sections

  // Hydraulic sizing and mechanical checks.
  OperatingPoint operatingPoint;  // where the last step took the net head
  Single powerKw = 0;
  Single widthHeadIndex = 0;  // width squared times the entered head, cm2 m
  Single turbineFlowLps = 0;
  Single ratedFlowLps = 0;
  Single minFlowLps = 0;
  Single runnerSpeedRpm = 0;
  Single kwPerRpm = 0;  // multiplied by 10 once the price is done
  Single minShaftDiameterMm = 0;
  Single torqueClass = 0;
  Integer compartments = 0;
  Integer runnerLengthMm = 0;
  Single spans = 0;
  Single bladeBending = 0;
  Single rotors = 0;
  Single spacers = 0;  // a weight of the price: 0, 1, 2, 2.3, 3 or 4.2
  Single gateTorqueNm = 0;

  // Designation.
  std::string modelDigit;
  std::string spanLetter;
  std::string modelName;
  Single firstSectionCm = 0;
  Single secondSectionCm = 0;

  // Price estimate, in local currency units.
  Single hourlyRate = 0;
  Integer labourHours = 0;
  Single materialCost = 0;
  Single partsCost = 0;
  Single rotorLengthCm = 0;
  Single rotorCost = 0;
  Single rotorPrice = 0;
  Single turbinePrice = 0;
  Single powerShortfallKw = 0;

  // The three dimensions printed on the runner drawing, mm.
  Single drawOverallMm = 0;
  Single drawCasingMm = 0;
  Single drawRunnerDimMm = 0;

  // Part-load table: rows 1 to 5 for an undivided runner, 1 to 3 and 6 to 9 for a divided
  // one; index 0 is unused.
  std::array<PartLoadRow, 10> rows{};
  Single ratedSpeedRpm = 0;
  Single runawaySpeedRpm = 0;
};

}  // namespace hydro
