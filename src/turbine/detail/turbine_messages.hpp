// Showing a refusal of the turbine design and naming the prompt it sends the user back to.
#pragma once

#include <optional>
#include <string>

#include "platform/console/console.hpp"
#include "turbine/detail/design_work.hpp"
#include "turbine/turbine_calculation.hpp"
#include "turbine/turbine_context.hpp"
#include "turbine/turbine_refusal.hpp"

namespace hydro {

// Prints the refusal's message where the cursor stands, makes its pause and shows the error
// picture where the message has one; returns TurbineEntry (the head prompt, after the entry
// resets) or TurbineFlowPrompt.
// A penstock that leaves no head is the exception: its message asks whether to go on without
// it (FlowPrompt) or to leave with Q (MainMenu).
TurbineNext showTurbineMessage(TurbineRefusal refusal, TurbineContext& context, Console& console);

// The design's site as the calculation takes it: head, flow, the width in the working record and
// the penstock in use.
TurbineInputs siteOf(const TurbineContext& context);

// For a typed width below the widths the head and flow take, the words that say so and give
// them (the width is asked again); none otherwise, and none in expert mode.
std::optional<std::string> typedWidthRefused(TurbineRefusal refusal, const TurbineContext& context);

}  // namespace hydro
