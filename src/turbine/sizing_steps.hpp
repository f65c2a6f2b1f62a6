// The hydraulic sizing and mechanical checks of a turbine design, in the order the design
// runs them. Each step works on the design record and the shared hydraulic values; a step
// with a check returns the message it fails with, or TurbineMessage::None.
#pragma once

#include "hydraulics/hydraulic_values.hpp"
#include "turbine/turbine_design.hpp"
#include "turbine/turbine_message.hpp"
#include "turbine/turbine_settings.hpp"

namespace hydro {

// The flow a runner of this width passes at this net head, in whole l/s.
Single turbineFlowAt(Integer widthCm, Single netHeadM, const TurbineSettings& settings);
// The runner speed at this net head, in whole rpm.
Single runnerSpeedAt(Single netHeadM, const TurbineSettings& settings);

// The head prompt's range, 3 to 75 m (not made in expert mode).
TurbineMessage checkEnteredHead(const TurbineDesign& design);

// S1: net head at the typed flow and the first power estimate, at the entered head.
TurbineMessage estimateFirstPower(TurbineDesign& design, HydraulicValues& hydraulics,
                                  const TurbineSettings& settings);
// S2: the width proposed for the typed flow, and its width-head index.
TurbineMessage proposeWidth(TurbineDesign& design, const HydraulicValues& hydraulics,
                            const TurbineSettings& settings);
// S3: the highest typed flow.
TurbineMessage checkTypedFlow(const HydraulicValues& hydraulics);
// S4: the proposed width and its index.
TurbineMessage checkProposedWidth(const TurbineDesign& design, const TurbineSettings& settings);
// S5: the typed width and its index.
TurbineMessage checkTypedWidth(TurbineDesign& design, const TurbineSettings& settings);
// S6: widths above 66 cm become 99; wide runners under a high head are narrowed.
void adjustWidth(TurbineDesign& design);
// S7, before its line is printed: the flow the width passes at the net head, and its power.
void computeTurbineFlow(TurbineDesign& design, HydraulicValues& hydraulics,
                        const TurbineSettings& settings);
// S7, after its line is printed: the power range.
TurbineMessage checkTurbinePower(const TurbineDesign& design, const TurbineSettings& settings);
// S8: the divisor of an undivided or a wide runner and the smallest flow.
void computeSmallestFlow(TurbineDesign& design);
// True when the divided-runner question is asked (widths 12 to 33 cm).
bool asksDividedRunner(const TurbineDesign& design);
// The answer "divided": the smallest flow is a quarter of the turbine flow.
void divideRunner(TurbineDesign& design);
// S9: runner speed, shaft diameter, torque class and model digit.
TurbineMessage computeSpeedAndShaft(TurbineDesign& design, HydraulicValues& hydraulics,
                                    const TurbineSettings& settings);
// S10.
void countCompartments(TurbineDesign& design);
// S11.
void computeRunnerLength(TurbineDesign& design);
// S12: the fewest equal spans over which the blades stay within their bending limit.
void countSpans(TurbineDesign& design, const HydraulicValues& hydraulics);
// S13: the span adjustments, then a two-compartment runner counts as divided.
void adjustSpans(TurbineDesign& design);
// S14.
void countRotors(TurbineDesign& design);
// S15.
void countSpacers(TurbineDesign& design);
// S16: the gate operating torque.
void computeGateTorque(TurbineDesign& design, const HydraulicValues& hydraulics);

}  // namespace hydro
