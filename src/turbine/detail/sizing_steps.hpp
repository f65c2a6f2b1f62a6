// The hydraulic sizing and mechanical checks of a turbine design, in the order the design
// runs them (design_phases.hpp strings them together). Each step works on the design record;
// the steps that take a net head read the penstock from `penstock` and leave their operating
// point in design.operatingPoint. A step with a check returns the refusal it fails with, or
// TurbineRefusal::None.
#pragma once

#include "hydraulics/penstock.hpp"
#include "turbine/detail/design_work.hpp"
#include "turbine/turbine_refusal.hpp"
#include "turbine/turbine_settings.hpp"

namespace hydro {

// The flow a runner of this width passes at this net head, in whole l/s.
Single turbineFlowAt(Integer widthCm, Single netHeadM, const TurbineSettings& settings);
// The runner speed at this net head, in whole rpm.
Single runnerSpeedAt(Single netHeadM, const TurbineSettings& settings);

// The head prompt's range, 3 to 75 m (not made in expert mode).
TurbineRefusal checkEnteredHead(const DesignWork& design);

// The net head at the typed flow and the first power estimate, at the entered head.
TurbineRefusal estimateFirstPower(DesignWork& design, const std::optional<Penstock>& penstock,
                                  const TurbineSettings& settings);
// The width proposed for the typed flow, and its width-head index.
TurbineRefusal proposeWidth(DesignWork& design, const TurbineSettings& settings);
// The highest typed flow.
TurbineRefusal checkTypedFlow(const DesignWork& design);
// The proposed width and its index.
TurbineRefusal checkProposedWidth(const DesignWork& design, const TurbineSettings& settings);
// The typed width and its index.
TurbineRefusal checkTypedWidth(DesignWork& design, const TurbineSettings& settings);
// Widths above 66 cm become 99; wide runners under a high head are narrowed.
void adjustWidth(DesignWork& design);
// The flow the width passes at the net head of the typed flow, and its power.
void computeTurbineFlow(DesignWork& design, const std::optional<Penstock>& penstock,
                        const TurbineSettings& settings);
// The power range of the turbine flow.
TurbineRefusal checkTurbinePower(const DesignWork& design, const TurbineSettings& settings);
// The divisor of an undivided or a wide runner and the smallest flow.
void computeSmallestFlow(DesignWork& design);
// True when the divided-runner question is asked (widths 12 to 33 cm).
bool asksDividedRunner(const DesignWork& design);
// The answer "divided": the smallest flow is a quarter of the turbine flow.
void divideRunner(DesignWork& design);
// Runner speed at the net head of the turbine flow, shaft diameter, torque class and model
// digit.
TurbineRefusal computeSpeedAndShaft(DesignWork& design, const std::optional<Penstock>& penstock,
                                    const TurbineSettings& settings);
void countCompartments(DesignWork& design);
void computeRunnerLength(DesignWork& design);
// The fewest equal spans over which the blades stay within their bending limit, under the
// gross head of the operating point.
void countSpans(DesignWork& design);
// The span adjustments, then a two-compartment runner counts as divided.
void adjustSpans(DesignWork& design);
void countRotors(DesignWork& design);
void countSpacers(DesignWork& design);
// The gate operating torque under the gross head of the operating point.
void computeGateTorque(DesignWork& design);

}  // namespace hydro
