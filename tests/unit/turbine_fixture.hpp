// Runs a turbine design without a console through the calculation core, from the typed flow up
// to the price, and stops at the first refusal.
#pragma once

#include <optional>

#include "hydraulics/penstock.hpp"
#include "turbine/detail/design_phases.hpp"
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

// The same site as designTurbine takes it: no width (the proposed one), penstock or divided
// runner.
inline TurbineInputs coreSite(Single headM, Single flowLps) {
  TurbineInputs inputs;
  inputs.grossHeadM = headM;
  inputs.designFlowLps = flowLps;
  return inputs;
}

struct SizedTurbine {
  DesignWork design;
  std::optional<Penstock> penstock;
  TurbineSettings settings;
  TurbineRefusal refusal = TurbineRefusal::None;
  bool dividedQuestionAsked = false;
};

inline SizedTurbine sizeTurbine(const SiteInputs& in, std::optional<Penstock> penstock = {}) {
  SizedTurbine t;
  t.penstock = penstock;
  t.settings.expertMode = in.expert ? 1 : 0;
  t.design.modelDigit = "5";
  t.design.enteredHeadM = in.headM;
  t.design.designFlowLps = in.flowLps;
  t.refusal = designFromFlow(t.design, t.penstock, t.settings, {in.typedWidthCm, in.divided});
  t.dividedQuestionAsked = t.design.dividedQuestionAsked;
  return t;
}

}  // namespace hydro::test
