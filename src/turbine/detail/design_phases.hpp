// A turbine design in the phases its dialogue asks between: up to the proposed width, then
// from the typed width to the smallest flow, then after the divided-runner answer up to the
// price, then the two displays of the result screen. The design screens and designTurbine run
// these same phases; each phase runs its sizing steps in order and stops at the first refusal.
// The penstock in use, if any, is `penstock`; the working record keeps the operating point it
// last worked at in operatingPoint.
#pragma once

#include <optional>

#include "hydraulics/penstock.hpp"
#include "turbine/detail/design_work.hpp"
#include "turbine/turbine_refusal.hpp"
#include "turbine/turbine_settings.hpp"

namespace hydro {

// From the typed flow to the proposed width, which is left in runnerWidthCm and
// proposedWidthCm. Needs enteredHeadM, designFlowLps and modelDigit "5".
TurbineRefusal proposeRunnerWidth(DesignWork& design, const std::optional<Penstock>& penstock,
                                  const TurbineSettings& settings);

struct RunnerSizing {
  TurbineRefusal refusal = TurbineRefusal::None;
  bool turbineFlowSized = false;  // the turbine flow is known (the screen prints it)
};

// From the typed width in runnerWidthCm to the smallest flow. After it, dividedQuestionAsked
// says whether the divided-runner question comes, and divideRunner takes its yes.
RunnerSizing sizeRunnerAtWidth(DesignWork& design, const std::optional<Penstock>& penstock,
                               const TurbineSettings& settings);

// After the divided-runner answer: speed and shaft, compartments, runner length, spans,
// designation, rotors, spacers, gate torque and price.
TurbineRefusal completeRunner(DesignWork& design, const std::optional<Penstock>& penstock,
                              const TurbineSettings& settings);

// The answers a design asks for between its phases.
struct DesignAnswers {
  std::optional<Integer> runnerWidthCm;  // the typed width; the proposed one when empty
  bool dividedRunner = false;            // the divided-runner answer, where it is asked
};

// The design without its screens, from the typed flow up to the price: the three phases above
// with the answers between them.
TurbineRefusal designFromFlow(DesignWork& design, const std::optional<Penstock>& penstock,
                              const TurbineSettings& settings, const DesignAnswers& answers);

// The result screen's first display: the net head at the turbine flow, and the turbine flow
// taken once more at that net head.
void retakeTurbineFlow(DesignWork& design, const std::optional<Penstock>& penstock,
                       const TurbineSettings& settings);

// The result screen's second display: the net head at the turbine flow and the part-load rows
// of the runner's kind, with the rated and runaway speeds.
TurbineRefusal buildPartLoadTable(DesignWork& design, const std::optional<Penstock>& penstock,
                                  const TurbineSettings& settings);

// The design the phases reached, once its table is built, through the penstock they took.
TurbineDesign designOf(const DesignWork& work, const std::optional<Penstock>& penstock,
                       const TurbineSettings& settings);

}  // namespace hydro
