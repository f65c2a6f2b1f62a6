// A turbine design in the phases its dialogue asks between: up to the proposed width, then
// from the typed width to the smallest flow, then after the divided-runner answer up to the
// price, then the two displays of the result screen. The design screens and designTurbine run
// these same phases; each phase runs its sizing steps in order and stops at the first refusal.
// The penstock is read from `penstock` (its loss counts while its status is InUse); the design
// keeps the operating point it last worked at in design.operatingPoint.
#pragma once

#include <optional>

#include "hydraulics/hydraulic_values.hpp"
#include "turbine/turbine_design.hpp"
#include "turbine/turbine_refusal.hpp"
#include "turbine/turbine_settings.hpp"

namespace hydro {

// From the typed flow to the proposed width, which is left in runnerWidthCm and
// proposedWidthCm. Needs enteredHeadM, designFlowLps and modelDigit "5".
TurbineRefusal proposeRunnerWidth(TurbineDesign& design, const HydraulicValues& penstock,
                                  const TurbineSettings& settings);

struct RunnerSizing {
  TurbineRefusal refusal = TurbineRefusal::None;
  bool turbineFlowSized = false;  // the turbine flow is known (the screen prints it)
};

// From the typed width in runnerWidthCm to the smallest flow. After it, asksDividedRunner
// says whether the divided-runner question comes, and divideRunner takes its yes.
RunnerSizing sizeRunnerAtWidth(TurbineDesign& design, const HydraulicValues& penstock,
                               const TurbineSettings& settings);

// After the divided-runner answer: speed and shaft, compartments, runner length, spans,
// designation, rotors, spacers, gate torque and price.
TurbineRefusal completeRunner(TurbineDesign& design, const HydraulicValues& penstock,
                              const TurbineSettings& settings);

// The answers a design asks for between its phases.
struct DesignAnswers {
  std::optional<Integer> runnerWidthCm;  // the typed width; the proposed one when empty
  bool dividedRunner = false;            // the divided-runner answer, where it is asked
};

struct DesignOutcome {
  TurbineRefusal refusal = TurbineRefusal::None;
  bool dividedQuestionAsked = false;
};

// The design without its screens, from the typed flow up to the price: the three phases above
// with the answers between them.
DesignOutcome designFromFlow(TurbineDesign& design, const HydraulicValues& penstock,
                             const TurbineSettings& settings, const DesignAnswers& answers);

// The result screen's first display: the net head at the turbine flow, and the turbine flow
// taken once more at that net head.
void retakeTurbineFlow(TurbineDesign& design, const HydraulicValues& penstock,
                       const TurbineSettings& settings);

// The result screen's second display: the net head at the turbine flow and the part-load rows
// of the runner's kind, with the rated and runaway speeds.
TurbineRefusal buildPartLoadTable(TurbineDesign& design, const HydraulicValues& penstock,
                                  const TurbineSettings& settings);

// The operating point the report prints: the rated flow under the entered head.
OperatingPoint ratedOperatingPoint(const TurbineDesign& design, const HydraulicValues& penstock);

}  // namespace hydro
