// The part of the session each calculation's screens work with.
#pragma once

#include "electrical/electrical_screens.hpp"
#include "hydraulics/hydraulics_context.hpp"
#include "shell/session.hpp"
#include "turbine/turbine_context.hpp"

namespace hydro {

// The language follows the block limit at the moment of the call, so a context belongs after the
// start-up's language answer.
inline HydraulicsContext hydraulicsContext(Session& s) {
  return {s.texts, s.pictures, s.hydraulics, s.settings.answerText, languageOf(s.settings)};
}

// The values go by position, so their order must follow the members of TurbineContext.
inline TurbineContext turbineContext(Session& s) {
  return {s.texts,
          s.pictures,
          s.turbineSettings,
          makerBanner(),
          s.hydraulics,
          s.turbine,
          s.report,
          s.services,
          s.settings.answerText,
          languageOf(s.settings),
          s.reportChartPages};
}

// Takes neither the answer text nor the language.
inline LineContext lineContext(Session& s) {
  return {s.texts, s.line};
}

}  // namespace hydro
