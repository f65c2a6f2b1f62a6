// The channel sizing as one calculation: the lining, the flow, the length and one trapezoidal
// section give the velocity check, the bed slope and the drop. The answers' ranges are in
// answer_bounds.hpp; the calculation refuses the sections the screen asks again for.
#pragma once

#include <optional>
#include <string_view>

#include "hydraulics/channel_formulas.hpp"
#include "platform/console/numbers.hpp"
#include "texts/text_ids.hpp"

namespace hydro {

struct ChannelInputs {
  Single channelStricklerK = 0;
  Single channelFlowLps = 0;
  Single channelLengthM = 0;
  Single waterDepthM = 0;
  Single bottomWidthM = 0;
  Single topWidthM = 0;
  // The answer to the shape question (the English texts take the symmetric shape unasked).
  ChannelShape shape = ChannelShape::Symmetric;
};

// The sections the screen does not accept: it asks for them again.
enum class ChannelRefusal {
  None,
  TopBelowBottom,      // B narrower than b: b and B are asked again
  VelocityAboveLimit,  // V above K / 30: H, b and B are asked again
};

struct ChannelResult {
  ChannelRefusal refusal = ChannelRefusal::None;
  Single guideVelocityDmps = 0;
  Single estimatedAreaM2 = 0;  // the suggested wet section
  Single channelFlowM3s = 0;
  // From here on set only for a section whose B is at least b.
  Single wetAreaM2 = 0;
  Single meanVelocityMps = 0;
  Single velocityLimitMps = 0;  // K / 30, the highest accepted mean velocity
  // From here on set only for an accepted section.
  Single wetPerimeterM = 0;
  Single slopeTimes1e5 = 0;
  Single slopePercent = 0;  // the bed slope as the screen shows it, rounded down to 0.001
  Single headLossM = 0;     // the drop over the channel length as shown, rounded down to 0.01
};

ChannelResult computeChannel(const ChannelInputs& inputs);

// The phases of computeChannel, which the screen asks between: the estimate from the lining
// and the flow; one section's check; the slope of an accepted section in the chosen shape.
void estimateChannel(const ChannelInputs& inputs, ChannelResult& result);
void checkChannelSection(const ChannelInputs& inputs, ChannelResult& result);
void computeChannelSlope(const ChannelInputs& inputs, ChannelResult& result);

// The stable name of a refusal ("velocityAboveLimit"); empty for None.
std::string_view refusalCode(ChannelRefusal refusal);
// The text line the screen shows again for the refusal: the instruction of the first
// dimension it asks again. Empty for None.
std::optional<Text> refusalText(ChannelRefusal refusal);

}  // namespace hydro
