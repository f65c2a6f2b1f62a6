// The working record of a design's phases: one for the dialogue's run, overwritten by each
// design and filled in step by step. What the phases hand out is the TurbineDesign made of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hydraulics/net_head.hpp"
#include "platform/base/numbers.hpp"
#include "turbine/turbine_design.hpp"

namespace hydro {

struct DesignWork {
  // Inputs.
  Single enteredHeadM = 0;
  Single designFlowLps = 0;  // the flow typed at the flow prompt
  Integer proposedWidthCm = 0;
  Integer typedWidthCm = 0;  // the width as typed, before the adjustment of wide runners
  Integer runnerWidthCm = 0;
  Integer minFlowDivisor = 0;  // 2: undivided runner, 4: runner in two sections
  bool dividedQuestionAsked = false;
  bool dividedAnswer = false;  // the yes to the divided-runner question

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

  // Part-load table, in its order, with the speeds taken while it is built.
  std::vector<PartLoadRow> partLoadRows;
  Single ratedSpeedRpm = 0;
  Single runawaySpeedRpm = 0;
};

}  // namespace hydro
