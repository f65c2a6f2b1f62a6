// Showing a refusal of the turbine design and naming the prompt it sends the user back to.
#pragma once

#include "platform/console/console.hpp"
#include "turbine/detail/design_work.hpp"
#include "turbine/turbine_context.hpp"
#include "turbine/turbine_refusal.hpp"

namespace hydro {

// Prints the refusal's message where the cursor stands, makes its pause and shows the error
// picture where the message has one; returns TurbineEntry (the head prompt, after the entry
// resets) or TurbineFlowPrompt.
TurbineNext showTurbineMessage(TurbineRefusal refusal, TurbineContext& context, Console& console);

}  // namespace hydro
