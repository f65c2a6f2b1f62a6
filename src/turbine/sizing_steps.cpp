/*
 * Turns an entered head and flow into a runner width, then into flow, speed, shaft, compartments,
 * spans, rotors and spacers, all kept in one design record. Steps read what earlier ones stored,
 * so their order matters. The operating point is taken first at the typed flow and again at the
 * turbine flow, and the later mechanical steps use that last one. The divisor of the smallest flow
 * feeds the compartment count, which in turn sets the runner length.
 */
#include "turbine/detail/sizing_steps.hpp"

#include "hydraulics/net_head.hpp"
#include "turbine/detail/turbine_math.hpp"
#include "turbine/turbine_limits.hpp"

namespace hydro {
namespace {

// Only the value 1 switches expert mode on; it waives the power range and the lower width limits,
// but not the index limits.
bool expert(const TurbineSettings& settings) {
  return settings.expertMode == 1;
}

// A power exactly on either limit passes.
TurbineRefusal powerRange(Single powerKw) {
  if (powerKw < kLowestPowerKw) return TurbineRefusal::PowerTooLow;
  if (powerKw > kHighestPowerKw) return TurbineRefusal::PowerTooHigh;
  return TurbineRefusal::None;
}

Single widthHeadIndex(Integer widthCm, Single headM) {
  return store(double(widthCm) * double(widthCm) * double(headM));
}

// The product that decides the narrowing of wide runners and the extra compartment.
double widthTimesHead(const DesignWork& design) {
  return double(design.runnerWidthCm) * double(design.enteredHeadM);
}

// Bending falls with the square of the span count, so doubling the spans quarters it; this is what
// lets countSpans reach its limit by adding spans.
Single bending(Integer widthCm, Single spans, double spanLength, Single headM) {
  double share = double(widthCm) / (double(spans) * spanLength);
  return store(share * share * (raisedTo(double(headM), k(1.145)) * k(2.5)));
}

// The index limits stand in every mode.
TurbineRefusal indexRange(const DesignWork& design) {
  // When both limits are exceeded, this test decides which refusal is reported.
  if (design.widthHeadIndex > kHighestWidthHeadIndex)
    return TurbineRefusal::WidthHeadIndexAboveLimit;
  if (design.widthHeadIndex > kHighestBuiltWidthHeadIndex)
    return TurbineRefusal::WidthHeadIndexTooHigh;
  return TurbineRefusal::None;
}

TurbineRefusal lowerWidthRange(const DesignWork& design) {
  // A width under both limits is reported as under 3 cm because this test comes first.
  if (design.runnerWidthCm < kLowestWidthCm) return TurbineRefusal::RunnerUnder3Cm;
  if (design.runnerWidthCm < kLowestUsualWidthCm) return TurbineRefusal::RunnerUnder6Cm;
  return TurbineRefusal::None;
}

}  // namespace

Single turbineFlowAt(Integer widthCm, Single netHeadM, const TurbineSettings& settings) {
  return store(
      intFloor(double(widthCm) * double(settings.widthCoefficient) * rootOf(double(netHeadM))));
}

// Speed grows with the root of the head, so four times the head doubles it. Rounding down can give
// 0, which computeSpeedAndShaft must catch before dividing.
Single runnerSpeedAt(Single netHeadM, const TurbineSettings& settings) {
  return store(intFloor(rootOf(double(netHeadM)) * double(settings.speedCoefficient)));
}

TurbineRefusal checkEnteredHead(const DesignWork& design) {
  if (design.enteredHeadM > kHighestHeadM) return TurbineRefusal::HeadTooHigh;
  if (design.enteredHeadM < kLowestHeadM) return TurbineRefusal::HeadTooLow;
  return TurbineRefusal::None;
}

TurbineRefusal estimateFirstPower(DesignWork& design, const std::optional<Penstock>& penstock,
                                  const TurbineSettings& settings) {
  // proposeWidth reads this operating point, so this step has to run before it. The power below
  // uses the entered head, without the penstock's loss: 10 m and 100 l/s give about 7.65 kW.
  design.operatingPoint = operatingPointAt(penstock, design.enteredHeadM, design.designFlowLps);
  design.powerKw = store(double(design.enteredHeadM) * k(9.81) * double(design.designFlowLps) *
                         k(0.78) / k(1000));
  // The power is stored in expert mode too; only its range goes unchecked.
  if (expert(settings)) return TurbineRefusal::None;
  return powerRange(design.powerKw);
}

TurbineRefusal proposeWidth(DesignWork& design, const TurbineSettings& settings) {
  const OperatingPoint& point = design.operatingPoint;
  // A penstock that eats the whole head leaves nothing to size a runner for.
  if (point.netHeadM <= 0) return TurbineRefusal::NoNetHead;
  // Only reachable in expert mode, where no power check stands before the width.
  if (point.flowLps == 0) return TurbineRefusal::OutsideRange;
  // The inverse of turbineFlowAt, rounded down to whole centimetres. With a coefficient of 1, a
  // net head of 9 m and 100 l/s, 1 / (3 / 100) gives 33 cm, and that runner then passes 99 l/s.
  double width =
      intFloor(1 / ((rootOf(double(point.netHeadM)) * double(settings.widthCoefficient)) /
                    double(point.flowLps)));
  // An expert-mode flow can ask for a width no runner record can hold.
  if (!fitsInteger(width)) return TurbineRefusal::OutsideRange;
  design.runnerWidthCm = toInteger(width);
  design.widthHeadIndex = widthHeadIndex(design.runnerWidthCm, design.enteredHeadM);
  return TurbineRefusal::None;
}

// Takes no settings: the flow limit holds in expert mode as well.
TurbineRefusal checkTypedFlow(const DesignWork& design) {
  if (design.designFlowLps > kHighestFlowLps) return TurbineRefusal::FlowTooHigh;
  return TurbineRefusal::None;
}

TurbineRefusal checkProposedWidth(const DesignWork& design, const TurbineSettings& settings) {
  if (!expert(settings)) {
    if (design.runnerWidthCm > kHighestWidthCm) return TurbineRefusal::RunnerTooWide;
    if (TurbineRefusal r = lowerWidthRange(design); r != TurbineRefusal::None) return r;
  }
  return indexRange(design);
}

TurbineRefusal checkTypedWidth(DesignWork& design, const TurbineSettings& settings) {
  // The index stored so far belongs to the proposed width, so it is worked out again before
  // indexRange reads it.
  design.widthHeadIndex = widthHeadIndex(design.runnerWidthCm, design.enteredHeadM);
  if (!expert(settings)) {
    if (TurbineRefusal r = lowerWidthRange(design); r != TurbineRefusal::None) return r;
  }
  if (TurbineRefusal r = indexRange(design); r != TurbineRefusal::None) return r;
  // Stands outside the expert test, so a typed width keeps its upper limit in every mode. Coming
  // last, it lets an index refusal take precedence.
  if (design.runnerWidthCm > kHighestWidthCm) return TurbineRefusal::RunnerTooWide;
  return TurbineRefusal::None;
}

// Each line tests the width left by the line above. Widths from 63 to 66 whose product exceeds 990
// all end at 62, below every later threshold: 66 cm at 16 m gives 1056, loses 4 and stops there.
void adjustWidth(DesignWork& design) {
  Integer& width = design.runnerWidthCm;
  if (width > 66) width = 99;
  if (width >= 66 && widthTimesHead(design) > 990) width = toInteger(double(width) - 4);
  if (width >= 65 && widthTimesHead(design) > 990) width = toInteger(double(width) - 3);
  if (width >= 64 && widthTimesHead(design) > 990) width = toInteger(double(width) - 2);
  if (width >= 63 && widthTimesHead(design) > 990) width = toInteger(double(width) - 1);
}

void computeTurbineFlow(DesignWork& design, const std::optional<Penstock>& penstock,
                        const TurbineSettings& settings) {
  // Still the head at the typed flow; the flow the runner really passes can differ, which is why
  // computeSpeedAndShaft takes the operating point again.
  design.operatingPoint = operatingPointAt(penstock, design.enteredHeadM, design.designFlowLps);
  const Single netHeadM = design.operatingPoint.netHeadM;
  design.turbineFlowLps = turbineFlowAt(design.runnerWidthCm, netHeadM, settings);
  design.ratedFlowLps = design.turbineFlowLps;
  design.powerKw =
      store(double(netHeadM) * k(9.81) * double(design.turbineFlowLps) * k(0.82) / k(1000));
}

// Repeats the range test of the first estimate, since the chosen width and the net head have
// changed the power since then.
TurbineRefusal checkTurbinePower(const DesignWork& design, const TurbineSettings& settings) {
  if (expert(settings)) return TurbineRefusal::None;
  return powerRange(design.powerKw);
}

void computeSmallestFlow(DesignWork& design) {
  design.minFlowDivisor = 2;
  // Exactly 33 cm keeps the divisor 2: 99 l/s then gives a smallest flow of 49, against 24 with
  // divisor 4.
  if (design.runnerWidthCm > 33) design.minFlowDivisor = 4;
  design.minFlowLps =
      store(intFloor(double(design.turbineFlowLps) / double(design.minFlowDivisor)));
}

// Needs computeSmallestFlow first: its divisor 4 for runners above 33 cm is what closes the upper
// end of the range.
bool asksDividedRunner(const DesignWork& design) {
  return design.runnerWidthCm >= 12 && design.minFlowDivisor == 2;
}

// Must come before countCompartments, which turns the divisor 4 into two compartments. The
// smallest flow is recomputed because the stored one was halved.
void divideRunner(DesignWork& design) {
  design.dividedAnswer = true;
  design.minFlowDivisor = 4;
  design.minFlowLps = store(intFloor(double(design.turbineFlowLps) / 4));
}

TurbineRefusal computeSpeedAndShaft(DesignWork& design, const std::optional<Penstock>& penstock,
                                    const TurbineSettings& settings) {
  // This point stays in the record: countSpans, computeGateTorque and the price estimate read it.
  design.operatingPoint = operatingPointAt(penstock, design.enteredHeadM, design.turbineFlowLps);
  const Single netHeadM = design.operatingPoint.netHeadM;
  // A wider typed runner passes more than the typed flow, and its penstock loss can reach
  // the whole head.
  if (netHeadM <= 0) return TurbineRefusal::NoNetHead;
  design.runnerSpeedRpm = runnerSpeedAt(netHeadM, settings);
  // A net head of a fraction of a millimetre leaves the runner standing still.
  if (design.runnerSpeedRpm == 0) return TurbineRefusal::NoNetHead;
  design.kwPerRpm = store(double(design.powerKw) / double(design.runnerSpeedRpm));
  // A negative typed width, which only expert mode lets through, gives a negative power that
  // has no shaft diameter.
  if (design.kwPerRpm < 0) return TurbineRefusal::OutsideRange;
  // Nearly a cube root: 0.125 kW per rpm gives about 60 mm. A diameter equal to the limit is
  // already refused.
  design.minShaftDiameterMm = store(raisedTo(double(design.kwPerRpm), k(0.3333)) * k(120));
  if (design.minShaftDiameterMm >= kShaftLimitMm) return TurbineRefusal::ShaftTooThick;
  // Tenths of a kW per rpm, rounded down: 0.25 gives class 2, from which countRotors takes two
  // rotors.
  design.torqueClass = store(intFloor(double(design.kwPerRpm) * k(10)));
  // Below 40 mm the digit keeps the value it had.
  if (design.minShaftDiameterMm >= 40) design.modelDigit.assign(1, '7');
  return TurbineRefusal::None;
}

void countCompartments(DesignWork& design) {
  Integer& compartments = design.compartments;
  compartments = 1;
  if (design.minFlowDivisor == 4) compartments = 2;
  if (design.runnerWidthCm > 33) compartments = 2;
  if (design.runnerWidthCm > 66) compartments = 3;
  // Comes after the width rules and adds to their result: 60 cm at 16 m gives 960, so two
  // compartments become three.
  if (widthTimesHead(design) > 900) compartments = toInteger(double(compartments) + 1);
}

// Needs the compartment count first. A 33 cm runner with two compartments measures 330 - 2 + 38 =
// 366 mm.
void computeRunnerLength(DesignWork& design) {
  Integer& length = design.runnerLengthMm;
  length = toInteger(10 * double(design.runnerWidthCm));
  if (design.runnerWidthCm == 33) length = toInteger(double(length) - 2);
  if (design.runnerWidthCm == 66) length = toInteger(double(length) - 4);
  if (design.compartments == 2) length = toInteger(double(length) + 38);
  if (design.compartments == 3) length = toInteger(double(length) + 76);
}

void countSpans(DesignWork& design) {
  const Single grossHeadM = design.operatingPoint.grossHeadM;
  design.spans = 1;
  design.bladeBending = bending(design.runnerWidthCm, design.spans, k(100), grossHeadM);
  // One span has its own length and limit. At 40 cm and 10 m it bends about 5.6, too much; two
  // spans give about 1.7, under 3.6, and the search ends.
  if (design.bladeBending < k(3.81)) return;
  design.spans = 2;
  for (;;) {
    design.bladeBending = bending(design.runnerWidthCm, design.spans, k(90), grossHeadM);
    if (design.bladeBending < k(3.6)) return;
    design.spans = store(double(design.spans) + 1);
  }
}

void adjustSpans(DesignWork& design) {
  if (design.spans == 5) design.spans = 6;
  if (design.runnerWidthCm == 66 && design.spans == 3) design.spans = 4;
  // Replaces whatever was counted for this width, including the corrections above.
  if (design.runnerWidthCm == 99) design.spans = 3;
  if (design.compartments == 2) design.minFlowDivisor = 4;
}

void countRotors(DesignWork& design) {
  Single& rotors = design.rotors;
  rotors = 1;
  if (design.torqueClass >= 2) rotors = 2;
  if (design.torqueClass >= 3) rotors = 3;
  // The width rules come last and override the torque class: 40 cm with class 3 ends with two
  // rotors.
  if (design.runnerWidthCm > 33) rotors = 2;
  if (design.runnerWidthCm > 66) rotors = 3;
}

// Reads the spans after adjustSpans and the rotors after countRotors. A pair not listed keeps zero
// spacers, and the fractional values go unrounded into the rotor's parts cost.
void countSpacers(DesignWork& design) {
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

// At 10 m gross head and 40 cm this gives 0.45 * 10 * 40 = 180.
void computeGateTorque(DesignWork& design) {
  design.gateTorqueNm =
      store(k(0.45) * double(design.operatingPoint.grossHeadM) * double(design.runnerWidthCm));
}

}  // namespace hydro
