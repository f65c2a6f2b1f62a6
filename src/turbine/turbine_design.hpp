// The turbine design as every face reads it: the inputs it was made of, the sized turbine,
// its operating points, its part-load table and its price. designTurbine returns it; the
// dialogue makes the same record at its result screen. The report, the drawings, the energy
// figures, the calc record and the sheet all read this one record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hydraulics/net_head.hpp"
#include "hydraulics/penstock.hpp"
#include "platform/base/numbers.hpp"
#include "turbine/turbine_refusal.hpp"

namespace hydro {

// What a design is made of: the site's head and flow, the runner width, the divided-runner
// answer and the penstock, whose loss is taken off the head from the first power estimate on.
struct TurbineInputs {
  Single grossHeadM = 0;
  Single designFlowLps = 0;
  std::optional<Integer> runnerWidthCm;  // without it the proposed width, as if confirmed
  bool dividedRunner = false;            // the answer, where the question is asked
  std::optional<Penstock> penstock;
};

// One line of the part-load table: 1 to 5 for an undivided runner, 1 to 3 and 6 to 9 for a
// divided one.
struct PartLoadRow {
  int number = 0;
  Single flowLps = 0;
  Single shaftKw = 0;
  Single electricKw = 0;
  Single netHeadM = 0;
};

// The turbine as sized.
struct TurbineSizing {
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
};

struct TurbinePrice {
  Single turbinePrice = 0;     // local currency units
  Single turbinePriceEur = 0;  // whole euros, cut down
  Single rotorPrice = 0;
  Single spareRotorPrice = 0;  // as quoted: the rotors' price and the casing work
};

struct TurbineDesign {
  TurbineInputs inputs;
  TurbineSizing turbine;
  // The result screen's operating point: the turbine flow taken again at its own net head.
  OperatingPoint operatingPoint;
  // The report's: the rated flow under the entered head, its friction loss and net head.
  OperatingPoint ratedPoint;
  std::vector<PartLoadRow> partLoadRows;  // in the table's order, row 1 first
  TurbinePrice price;
};

// The table's row with this number; throws RuntimeFault when the table has none.
const PartLoadRow& partLoadRow(const TurbineDesign& design, int number);

// A design, or the refusal that stopped it.
struct TurbineOutcome {
  std::optional<TurbineDesign> design;  // none when refused
  TurbineRefusal refusal = TurbineRefusal::None;
  Integer proposedWidthCm = 0;  // the width proposed, also when a later check refused; 0 if none
  // For a refusal at an upper limit: which one, and the design's figure that passed it.
  std::optional<ReachedLimit> reachedLimit;
};

}  // namespace hydro
