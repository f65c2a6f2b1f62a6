/*
 * Sizes a channel in three phases that share one ChannelResult. The estimate must run first, since
 * the section check divides the flow it stores by the wet area; the slope then needs the area from
 * that check. computeChannel runs them in this order and stops before the slope when the section
 * is refused.
 */
#include "hydraulics/channel_calculation.hpp"

namespace hydro {

void estimateChannel(const ChannelInputs& inputs, ChannelResult& result) {
  result.guideVelocityDmps = guideVelocityDmps(inputs.channelStricklerK);
  result.estimatedAreaM2 = estimatedAreaM2(inputs.channelFlowLps, result.guideVelocityDmps);
  result.channelFlowM3s = flowM3s(inputs.channelFlowLps);
}

void checkChannelSection(const ChannelInputs& inputs, ChannelResult& result) {
  // Clears the refusal of an earlier section, so the same result can be passed again when new
  // dimensions are checked.
  result.refusal = ChannelRefusal::None;
  // Equal widths pass, as a rectangular section.
  if (double(inputs.topWidthM) < double(inputs.bottomWidthM)) {
    result.refusal = ChannelRefusal::TopBelowBottom;
    return;
  }
  result.wetAreaM2 = wetAreaM2(inputs.bottomWidthM, inputs.topWidthM, inputs.waterDepthM);
  result.meanVelocityMps = meanVelocityMps(result.channelFlowM3s, result.wetAreaM2);
  result.velocityLimitMps = velocityLimitMps(inputs.channelStricklerK);
  // The area, velocity and limit stay set on this refusal. For K = 60 the limit is 60 / 30 = 2
  // m/s, and a mean velocity of exactly 2 is accepted.
  if (velocityTooHigh(inputs.channelStricklerK, result.meanVelocityMps))
    result.refusal = ChannelRefusal::VelocityAboveLimit;
}

void computeChannelSlope(const ChannelInputs& inputs, ChannelResult& result) {
  result.wetPerimeterM =
      wetPerimeterM(inputs.shape, inputs.waterDepthM, inputs.bottomWidthM, inputs.topWidthM);
  result.slopeTimes1e5 = slopeTimes1e5(result.wetAreaM2, result.wetPerimeterM,
                                       inputs.channelStricklerK, result.channelFlowM3s);
  result.slopePercent = shownSlopePercent(result.slopeTimes1e5);
  // The drop is worked from the unrounded slope, not from slopePercent, so the two shown figures
  // are each rounded down once.
  result.headLossM = shownDropM(result.slopeTimes1e5, inputs.channelLengthM);
}

ChannelResult computeChannel(const ChannelInputs& inputs) {
  ChannelResult result;
  estimateChannel(inputs, result);
  checkChannelSection(inputs, result);
  if (result.refusal == ChannelRefusal::None) computeChannelSlope(inputs, result);
  return result;
}

std::string_view refusalCode(ChannelRefusal refusal) {
  switch (refusal) {
    case ChannelRefusal::TopBelowBottom:
      return "topBelowBottom";
    case ChannelRefusal::VelocityAboveLimit:
      return "velocityAboveLimit";
    case ChannelRefusal::None:
      break;
  }
  return "";
}

std::optional<Text> refusalText(ChannelRefusal refusal) {
  switch (refusal) {
    case ChannelRefusal::TopBelowBottom:
      return Text::BottomWidthInstruction;
    case ChannelRefusal::VelocityAboveLimit:
      return Text::WaterDepthInstruction;
    case ChannelRefusal::None:
      break;
  }
  return std::nullopt;
}

}  // namespace hydro
