#include "turbine/sizing_steps.hpp"

#include "turbine/net_head.hpp"
#include "turbine/turbine_limits.hpp"
#include "turbine/turbine_math.hpp"

namespace hydro {
namespace {

bool expert(const TurbineSettings& settings) {
  return settings.expertMode == 1;
}

TurbineMessage powerRange(Single powerKw) {
  if (powerKw < kLowestPowerKw) return TurbineMessage::PowerBelow3;
  if (powerKw > kHighestPowerKw) return TurbineMessage::Limit;
  return TurbineMessage::None;
}

Single widthHeadIndex(Integer widthCm, Single headM) {
  return store(double(widthCm) * double(widthCm) * double(headM));
}

// The product that decides the narrowing of wide runners and the extra compartment.
double widthTimesHead(const TurbineDesign& design) {
  return double(design.runnerWidthCm) * double(design.enteredHeadM);
}

Single bending(Integer widthCm, Single spans, double spanLength, Single headM) {
  double share = double(widthCm) / (double(spans) * spanLength);
  return store(share * share * (raisedTo(double(headM), k(1.145)) * k(2.5)));
}

}  // namespace

Single turbineFlowAt(Integer widthCm, Single netHeadM, const TurbineSettings& settings) {
  return store(
      intFloor(double(widthCm) * double(settings.widthCoefficient) * rootOf(double(netHeadM))));
}

Single runnerSpeedAt(Single netHeadM, const TurbineSettings& settings) {
  return store(intFloor(rootOf(double(netHeadM)) * double(settings.speedCoefficient)));
}

TurbineMessage checkEnteredHead(const TurbineDesign& design) {
  if (design.enteredHeadM > kHighestHeadM) return TurbineMessage::HeadAbove75;
  if (design.enteredHeadM < kLowestHeadM) return TurbineMessage::HeadBelow3;
  return TurbineMessage::None;
}

TurbineMessage estimateFirstPower(TurbineDesign& design, HydraulicValues& hydraulics,
                                  const TurbineSettings& settings) {
  setOperatingPoint(hydraulics, hydraulics.grossHeadM, hydraulics.designFlowLps);
  design.powerKw = store(double(design.enteredHeadM) * k(9.81) * double(hydraulics.designFlowLps) *
                         k(0.78) / k(1000));
  if (expert(settings)) return TurbineMessage::None;
  return powerRange(design.powerKw);
}

TurbineMessage proposeWidth(TurbineDesign& design, const HydraulicValues& hydraulics,
                            const TurbineSettings& settings) {
  // A penstock that eats the whole head leaves nothing to size a runner for.
  if (hydraulics.netHeadM <= 0) return TurbineMessage::Limit;
  // Only reachable in expert mode, where no power check stands before the width.
  if (hydraulics.designFlowLps == 0) return TurbineMessage::Limit;
  double width =
      intFloor(1 / ((rootOf(double(hydraulics.netHeadM)) * double(settings.widthCoefficient)) /
                    double(hydraulics.designFlowLps)));
  // An expert-mode flow can ask for a width no runner record can hold.
  if (!fitsInteger(width)) return TurbineMessage::Limit;
  design.runnerWidthCm = toInteger(width);
  design.widthHeadIndex = widthHeadIndex(design.runnerWidthCm, design.enteredHeadM);
  return TurbineMessage::None;
}

TurbineMessage checkTypedFlow(const HydraulicValues& hydraulics) {
  if (hydraulics.designFlowLps > kHighestFlowLps) return TurbineMessage::Limit;
  return TurbineMessage::None;
}

TurbineMessage checkProposedWidth(const TurbineDesign& design, const TurbineSettings& settings) {
  if (!expert(settings)) {
    if (design.runnerWidthCm > 99) return TurbineMessage::Limit;
    if (design.runnerWidthCm < 3) return TurbineMessage::WidthBelow3;
    if (design.runnerWidthCm < 6) return TurbineMessage::WidthBelow6;
  }
  if (design.widthHeadIndex > 80000) return TurbineMessage::Limit;
  if (design.widthHeadIndex > 66000) return TurbineMessage::IndexAbove;
  return TurbineMessage::None;
}

TurbineMessage checkTypedWidth(TurbineDesign& design, const TurbineSettings& settings) {
  design.widthHeadIndex = widthHeadIndex(design.runnerWidthCm, design.enteredHeadM);
  if (!expert(settings)) {
    if (design.runnerWidthCm < 3) return TurbineMessage::WidthBelow3;
    if (design.runnerWidthCm < 6) return TurbineMessage::WidthBelow6;
  }
  if (design.widthHeadIndex > 80000) return TurbineMessage::Limit;
  if (design.widthHeadIndex > 66000) return TurbineMessage::IndexAbove;
  if (design.runnerWidthCm > 99) return TurbineMessage::Limit;
  return TurbineMessage::None;
}

void adjustWidth(TurbineDesign& design) {
  Integer& width = design.runnerWidthCm;
  if (width > 66) width = 99;
  if (width >= 66 && widthTimesHead(design) > 990) width = toInteger(double(width) - 4);
  if (width >= 65 && widthTimesHead(design) > 990) width = toInteger(double(width) - 3);
  if (width >= 64 && widthTimesHead(design) > 990) width = toInteger(double(width) - 2);
  if (width >= 63 && widthTimesHead(design) > 990) width = toInteger(double(width) - 1);
}

void computeTurbineFlow(TurbineDesign& design, HydraulicValues& hydraulics,
                        const TurbineSettings& settings) {
  setOperatingPoint(hydraulics, design.enteredHeadM, hydraulics.designFlowLps);
  design.turbineFlowLps = turbineFlowAt(design.runnerWidthCm, hydraulics.netHeadM, settings);
  design.ratedFlowLps = design.turbineFlowLps;
  design.powerKw = store(double(hydraulics.netHeadM) * k(9.81) * double(design.turbineFlowLps) *
                         k(0.82) / k(1000));
}

TurbineMessage checkTurbinePower(const TurbineDesign& design, const TurbineSettings& settings) {
  if (expert(settings)) return TurbineMessage::None;
  return powerRange(design.powerKw);
}

void computeSmallestFlow(TurbineDesign& design) {
  design.minFlowDivisor = 2;
  if (design.runnerWidthCm > 33) design.minFlowDivisor = 4;
  design.minFlowLps =
      store(intFloor(double(design.turbineFlowLps) / double(design.minFlowDivisor)));
}

bool asksDividedRunner(const TurbineDesign& design) {
  return design.runnerWidthCm >= 12 && design.minFlowDivisor == 2;
}

void divideRunner(TurbineDesign& design) {
  design.minFlowDivisor = 4;
  design.minFlowLps = store(intFloor(double(design.turbineFlowLps) / 4));
}

TurbineMessage computeSpeedAndShaft(TurbineDesign& design, HydraulicValues& hydraulics,
                                    const TurbineSettings& settings) {
  setOperatingPoint(hydraulics, design.enteredHeadM, design.turbineFlowLps);
  // A wider typed runner passes more than the typed flow, and its penstock loss can reach
  // the whole head.
  if (hydraulics.netHeadM <= 0) return TurbineMessage::Limit;
  design.runnerSpeedRpm = runnerSpeedAt(hydraulics.netHeadM, settings);
  // A net head of a fraction of a millimetre leaves the runner standing still.
  if (design.runnerSpeedRpm == 0) return TurbineMessage::Limit;
  design.kwPerRpm = store(double(design.powerKw) / double(design.runnerSpeedRpm));
  // A negative typed width, which only expert mode lets through, gives a negative power that
  // has no shaft diameter.
  if (design.kwPerRpm < 0) return TurbineMessage::Limit;
  design.minShaftDiameterMm = store(raisedTo(double(design.kwPerRpm), k(0.3333)) * k(120));
  if (design.minShaftDiameterMm >= 70) return TurbineMessage::Limit;
  design.torqueClass = store(intFloor(double(design.kwPerRpm) * k(10)));
  if (design.minShaftDiameterMm >= 40) design.modelDigit.assign(1, '7');
  return TurbineMessage::None;
}

void countCompartments(TurbineDesign& design) {
  Integer& compartments = design.compartments;
  compartments = 1;
  if (design.minFlowDivisor == 4) compartments = 2;
  if (design.runnerWidthCm > 33) compartments = 2;
  if (design.runnerWidthCm > 66) compartments = 3;
  if (widthTimesHead(design) > 900) compartments = toInteger(double(compartments) + 1);
}

void computeRunnerLength(TurbineDesign& design) {
  Integer& length = design.runnerLengthMm;
  length = toInteger(10 * double(design.runnerWidthCm));
  if (design.runnerWidthCm == 33) length = toInteger(double(length) - 2);
  if (design.runnerWidthCm == 66) length = toInteger(double(length) - 4);
  if (design.compartments == 2) length = toInteger(double(length) + 38);
  if (design.compartments == 3) length = toInteger(double(length) + 76);
}

void countSpans(TurbineDesign& design, const HydraulicValues& hydraulics) {
  design.spans = 1;
  design.bladeBending = bending(design.runnerWidthCm, design.spans, k(100), hydraulics.grossHeadM);
  if (design.bladeBending < k(3.81)) return;
  design.spans = 2;
  for (;;) {
    design.bladeBending = bending(design.runnerWidthCm, design.spans, k(90), hydraulics.grossHeadM);
    if (design.bladeBending < k(3.6)) return;
    design.spans = store(double(design.spans) + 1);
  }
}

void adjustSpans(TurbineDesign& design) {
  if (design.spans == 5) design.spans = 6;
  if (design.runnerWidthCm == 66 && design.spans == 3) design.spans = 4;
  if (design.runnerWidthCm == 99) design.spans = 3;
  if (design.compartments == 2) design.minFlowDivisor = 4;
}

void countRotors(TurbineDesign& design) {
  Single& rotors = design.rotors;
  rotors = 1;
  if (design.torqueClass >= 2) rotors = 2;
  if (design.torqueClass >= 3) rotors = 3;
  if (design.runnerWidthCm > 33) rotors = 2;
  if (design.runnerWidthCm > 66) rotors = 3;
}

void countSpacers(TurbineDesign& design) {
  const Single rotors = design.rotors;
  const Single spans = design.spans;
  Single spacers = 0;
  if (rotors == 1 && spans == 2) {
    spacers = 1;
  } else if (rotors == 1 && spans == 3) {
    spacers = store(k(2.3));
  } else if (rotors == 1 && spans == 4) {
    spacers = store(k(4.2));
  } else if (rotors == 2 && spans == 2) {
    spacers = 0;
  } else if (rotors == 2 && spans == 3) {
    spacers = design.runnerWidthCm > 55 ? 2 : 1;
  } else if (rotors == 2 && spans == 4) {
    spacers = 2;
  } else if (rotors == 3 && spans == 6) {
    spacers = 3;
  }
  design.spacers = spacers;
}

void computeGateTorque(TurbineDesign& design, const HydraulicValues& hydraulics) {
  design.gateTorqueNm =
      store(k(0.45) * double(hydraulics.grossHeadM) * double(design.runnerWidthCm));
}

}  // namespace hydro
