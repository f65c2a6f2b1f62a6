// Runs the sizing steps of a turbine design without a console, the way the design screens
// call them, and stops at the first refusal.
#pragma once

#include <optional>

#include "hydraulics/hydraulic_values.hpp"
#include "turbine/designation.hpp"
#include "turbine/price_estimate.hpp"
#include "turbine/sizing_steps.hpp"
#include "turbine/turbine_design.hpp"
#include "turbine/turbine_settings.hpp"

namespace hydro::test {

struct SiteInputs {
  Single headM = 20;
  Single flowLps = 100;
  std::optional<Integer> typedWidthCm;  // the proposed width when empty
  bool divided = false;                 // the answer to the divided-runner question
  bool expert = false;

  SiteInputs& width(Integer cm) {
    typedWidthCm = cm;
    return *this;
  }
  SiteInputs& dividedRunner() {
    divided = true;
    return *this;
  }
  SiteInputs& inExpertMode() {
    expert = true;
    return *this;
  }
};

inline SiteInputs site(Single headM, Single flowLps) {
  SiteInputs in;
  in.headM = headM;
  in.flowLps = flowLps;
  return in;
}

struct SizedTurbine {
  TurbineDesign design;
  HydraulicValues hydraulics;
  TurbineSettings settings;
  Integer proposedWidthCm = 0;
  TurbineMessage refusal = TurbineMessage::None;
  bool dividedQuestionAsked = false;
};

inline SizedTurbine sizeTurbine(const SiteInputs& in, HydraulicValues start = {}) {
  SizedTurbine t;
  t.hydraulics = start;
  t.settings.expertMode = in.expert ? 1 : 0;
  TurbineDesign& d = t.design;
  HydraulicValues& h = t.hydraulics;
  d.modelDigit = "5";
  d.enteredHeadM = in.headM;
  h.grossHeadM = in.headM;
  h.designFlowLps = in.flowLps;
  auto failed = [&](TurbineMessage m) {
    t.refusal = m;
    return m != TurbineMessage::None;
  };
  if (failed(estimateFirstPower(d, h, t.settings))) return t;
  if (failed(proposeWidth(d, h, t.settings))) return t;
  if (failed(checkTypedFlow(h))) return t;
  if (failed(checkProposedWidth(d, t.settings))) return t;
  t.proposedWidthCm = d.runnerWidthCm;
  if (in.typedWidthCm) d.runnerWidthCm = *in.typedWidthCm;
  if (failed(checkTypedWidth(d, t.settings))) return t;
  adjustWidth(d);
  computeTurbineFlow(d, h, t.settings);
  if (failed(checkTurbinePower(d, t.settings))) return t;
  computeSmallestFlow(d);
  t.dividedQuestionAsked = asksDividedRunner(d);
  if (t.dividedQuestionAsked && in.divided) divideRunner(d);
  if (failed(computeSpeedAndShaft(d, h, t.settings))) return t;
  countCompartments(d);
  computeRunnerLength(d);
  countSpans(d, h);
  adjustSpans(d);
  buildModelName(d);
  countRotors(d);
  countSpacers(d);
  estimatePrice(d, h, t.settings);
  return t;
}

}  // namespace hydro::test
