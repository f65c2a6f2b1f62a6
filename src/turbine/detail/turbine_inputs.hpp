// The questions of a turbine design after the head prompt: the flow, the runner width and
// whether a narrow runner is divided into two sections.
#pragma once

#include "platform/console/console.hpp"
#include "turbine/detail/design_work.hpp"
#include "turbine/turbine_context.hpp"

namespace hydro {

// The flow prompt: reads designFlowLps on the screen as it stands.
void askFlow(TurbineContext& context, Console& console);

// The width screen: shows the proposed width and reads the typed one into runnerWidthCm.
void askRunnerWidth(TurbineContext& context, Console& console);
// The width question alone, as after a refused width.
void askWidthAgain(TurbineContext& context, Console& console);

// The divided-runner question; false when the user leaves for the main menu.
bool askDividedRunner(TurbineContext& context, Console& console);

}  // namespace hydro
