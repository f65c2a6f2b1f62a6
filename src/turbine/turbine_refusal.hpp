// The refusals of a turbine design, one for each check that stops it. Each shows one of the
// eight messages of the design and sends the user back to the head or the flow prompt.
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/numbers.hpp"
#include "texts/text_ids.hpp"

namespace hydro {

enum class TurbineRefusal {
  None,                      // the check passed
  HeadTooHigh,               // above 75 m
  HeadTooLow,                // below 3 m
  PowerTooLow,               // a power estimate below 3 kW
  PowerTooHigh,              // a power estimate above 180 kW
  FlowTooHigh,               // a typed flow above 660 l/s
  RunnerTooWide,             // a width above 99 cm
  RunnerUnder6Cm,            // a width below 6 cm
  RunnerUnder3Cm,            // a width below 3 cm
  WidthHeadIndexTooHigh,     // width squared times head above 66000
  WidthHeadIndexAboveLimit,  // the same above 80000
  ShaftTooThick,             // a smallest shaft diameter of 70 mm or more
  NoNetHead,                 // the penstock leaves no head to turn the runner
  OutsideRange,  // expert mode only: a zero flow, a width no record holds, a negative power
};

// An upper limit a refused design reached, and the design's figure that passed it.
struct ReachedLimit {
  TurbineRefusal refusal = TurbineRefusal::None;
  Single figure = 0;
  double limit = 0;
};

// The stable name of a refusal ("runnerUnder6Cm"); empty for None.
std::string_view refusalCode(TurbineRefusal refusal);
// The message the design shows for it. Empty for None.
std::optional<Text> refusalText(TurbineRefusal refusal);

}  // namespace hydro
