// The turbine design as one calculation, as the dialogue runs it in normal mode: the site's
// head and flow, the runner width the user confirms or types, the divided-runner answer and
// the penstock in use give the designation, the sizing, the part-load table and the price.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hydraulics/net_head.hpp"
#include "platform/base/numbers.hpp"
#include "turbine/reached_limit.hpp"
#include "turbine/turbine_design.hpp"
#include "turbine/turbine_refusal.hpp"
#include "turbine/turbine_settings.hpp"

namespace hydro {

// A penstock accepted on the penstock screen and kept at the result screen: its loss is taken
// off the head from the first power estimate on.
struct TurbinePenstockInputs {
  Single penstockDiameterMm = 0;
  Single penstockLengthM = 0;
  Single penstockStricklerK = 0;
};

struct TurbineInputs {
  Single grossHeadM = 0;
  Single designFlowLps = 0;
  std::optional<Integer> runnerWidthCm;  // without it the proposed width, as if confirmed
  bool dividedRunner = false;            // the answer, where the question is asked
  std::optional<TurbinePenstockInputs> penstock;
};

// A part-load row with its number: 1 to 5 for an undivided runner, 1 to 3 and 6 to 9 for a
// divided one.
struct NumberedPartLoadRow {
  int row = 0;
  PartLoadRow values;
};

struct TurbineResult {
  TurbineRefusal refusal = TurbineRefusal::None;
  // For a refusal at an upper limit: which one, and the design's figure that passed it.
  std::optional<ReachedLimit> reachedLimit;
  // The values below are those the design reached; a refused design leaves the rest at 0.
  Integer proposedWidthCm = 0;
  Integer runnerWidthCm = 0;  // after the adjustment of wide runners
  bool dividedQuestionAsked = false;
  Integer minFlowDivisor = 0;  // 2 undivided, 4 divided
  std::string modelName;
  Single turbineFlowLps = 0;  // the flow the width passes, as the width screen shows it
  Single ratedFlowLps = 0;
  Single minFlowLps = 0;
  Single runnerSpeedRpm = 0;
  Single ratedSpeedRpm = 0;
  Single runawaySpeedRpm = 0;
  Single kwPerRpm = 0;  // ten times kW per rpm, as the expert values show it
  Single minShaftDiameterMm = 0;
  Single torqueClass = 0;
  Integer compartments = 0;
  Integer runnerLengthMm = 0;
  Single spans = 0;
  Single bladeBending = 0;
  Single rotors = 0;
  Single spacers = 0;
  Single gateTorqueNm = 0;
  // The result screen's operating point: the turbine flow taken again at its own net head.
  OperatingPoint operatingPoint;
  // The report's: the rated flow, its friction loss and net head.
  OperatingPoint ratedPoint;
  std::vector<NumberedPartLoadRow> partLoadRows;
  Single turbinePrice = 0;  // local currency units
  Single turbinePriceEur = 0;
  Single rotorPrice = 0;
  Single spareRotorPrice = 0;  // as quoted: the rotors' price and the casing work
};

// The penstock of the inputs as the hydraulic values hold it (none when not given).
HydraulicValues penstockOf(const TurbineInputs& inputs);

// Normal mode with the start-up settings.
TurbineResult designTurbine(const TurbineInputs& inputs);

}  // namespace hydro
