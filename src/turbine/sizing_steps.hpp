// The hydraulic sizing and mechanical checks of a turbine design, in the order the design
// runs them (design_phases.hpp strings them together). Each step works on the design record;
// the steps that take a net head read the penstock from `penstock` and leave their operating
// point in design.operatingPoint. A step with a check returns the refusal it fails with, or
// TurbineRefusal::None.
#pragma once

#include "hydraulics/hydraulic_values.hpp"
#include "turbine/turbine_design.hpp"
#include "turbine/turbine_refusal.hpp"
#include "turbine/turbine_settings.hpp"

namespace hydro {

// The flow a runner of this width passes at this net head, in whole l/s.
Single turbineFlowAt(Integer widthCm, Single netHeadM, const TurbineSettings& settings);
// The runner speed at this net head, in whole rpm.
Single runnerSpeedAt(Single netHeadM, const TurbineSettings& settings);

// The head prompt's range, 3 to 75 m (not made in expert mode).
TurbineRefusal checkEnteredHead(const TurbineDesign& design);

// The net head at the typed flow and the first power estimate, at the entered head.
TurbineRefusal estimateFirstPower(TurbineDesign& design, const HydraulicValues& penstock,
                                  const TurbineSettings& settings);
// The width proposed for the typed flow, and its width-head index.
TurbineRefusal proposeWidth(TurbineDesign& design, const TurbineSettings& settings);
// The highest typed flow.
TurbineRefusal checkTypedFlow(const TurbineDesign& design);
// The proposed width and its index.
TurbineRefusal checkProposedWidth(const TurbineDesign& design, const TurbineSettings& settings);
// The typed width and its index.
TurbineRefusal checkTypedWidth(TurbineDesign& design, const TurbineSettings& settings);
// Widths above 66 cm become 99; wide runners under a high head are narrowed.
void adjustWidth(TurbineDesign& design);
// The flow the width passes at the net head of the typed flow, and its power.
void computeTurbineFlow(TurbineDesign& design, const HydraulicValues& penstock,
                        const TurbineSettings& settings);
// The power range of the turbine flow.
TurbineRefusal checkTurbinePower(const TurbineDesign& design, const TurbineSettings& settings);
// The divisor of an undivided or a wide runner and the smallest flow.
void computeSmallestFlow(TurbineDesign& design);
// True when the divided-runner question is asked (widths 12 to 33 cm).
bool asksDividedRunner(const TurbineDesign& design);
// The answer "divided": the smallest flow is a quarter of the turbine flow.
void divideRunner(TurbineDesign& design);
// Runner speed at the net head of the turbine flow, shaft diameter, torque class and model
// digit.
TurbineRefusal computeSpeedAndShaft(TurbineDesign& design, const HydraulicValues& penstock,
                                    const TurbineSettings& settings);
void countCompartments(TurbineDesign& design);
void computeRunnerLength(TurbineDesign& design);
// The fewest equal spans over which the blades stay within their bending limit, under the
// gross head of the operating point.
void countSpans(TurbineDesign& design);
// The span adjustments, then a two-compartment runner counts as divided.
void adjustSpans(TurbineDesign& design);
void countRotors(TurbineDesign& design);
void countSpacers(TurbineDesign& design);
// The gate operating torque under the gross head of the operating point.
void computeGateTorque(TurbineDesign& design);

}  // namespace hydro
