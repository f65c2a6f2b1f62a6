// The working record of a design's phases: one for the dialogue's run, overwritten by each
// design and filled in step by step. Its sizing is that of the design it becomes (designOf),
// but for the turbine flow, which the result screen takes again at its net head and a divided
// table halves: the design keeps the rated flow as its turbine flow.
#pragma once

#include <string>
#include <vector>

#include "hydraulics/net_head.hpp"
#include "platform/base/numbers.hpp"
#include "turbine/turbine_design.hpp"

namespace hydro {

struct DesignWork : TurbineSizing {
  // Inputs.
  Single enteredHeadM = 0;
  Single designFlowLps = 0;    // the flow typed at the flow prompt
  Integer typedWidthCm = 0;    // the width as typed, before the adjustment of wide runners
  bool dividedAnswer = false;  // the yes to the divided-runner question

  // Where the last step took the net head, and the power estimate there.
  OperatingPoint operatingPoint;
  Single powerKw = 0;
  Single widthHeadIndex = 0;  // width squared times the entered head, cm2 m
  // kwPerRpm is multiplied by 10 once the price is done; spacers weigh in the price (0, 1, 2,
  // 2.3, 3 or 4.2).

  // Designation.
  std::string modelDigit;
  std::string spanLetter;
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

  // Part-load table, in its order; the speeds are taken while it is built.
  std::vector<PartLoadRow> partLoadRows;
};

}  // namespace hydro
