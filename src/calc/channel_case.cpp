// The channel sizing: the lining, the flow, the length and one trapezoidal section.
#include "calc/adapters.hpp"
#include "hydraulics/answer_bounds.hpp"
#include "hydraulics/channel_calculation.hpp"

namespace hydro::calc {
namespace {

constexpr std::string_view kSymmetric = "symmetric";
constexpr std::string_view kOneSideVertical = "oneSideVertical";

CaseOutcome runChannel(CaseInputs& inputs, const TextSlots& texts) {
  if (!inputs.has("channelShape")) inputs.setCode("channelShape", std::string(kSymmetric));
  ChannelInputs in;
  in.channelStricklerK = inputs.number("channelStricklerK");
  in.channelFlowLps = inputs.number("channelFlowLps");
  in.channelLengthM = inputs.number("channelLengthM");
  in.waterDepthM = inputs.number("waterDepthM");
  in.bottomWidthM = inputs.number("bottomWidthM");
  in.topWidthM = inputs.number("topWidthM");
  in.shape = inputs.code("channelShape") == kOneSideVertical ? ChannelShape::OneSideVertical
                                                             : ChannelShape::Symmetric;
  ChannelResult r = computeChannel(in);
  CaseOutcome outcome;
  if (r.refusal != ChannelRefusal::None) {
    outcome.refusal = refusalOf(refusalCode(r.refusal), *refusalText(r.refusal), texts);
    return outcome;
  }
  auto number = RecordValue::number;
  outcome.results = RecordValue::object()
                        .set("guideVelocityDmps", number(r.guideVelocityDmps))
                        .set("estimatedAreaM2", number(r.estimatedAreaM2))
                        .set("channelFlowM3s", number(r.channelFlowM3s))
                        .set("wetAreaM2", number(r.wetAreaM2))
                        .set("meanVelocityMps", number(r.meanVelocityMps))
                        .set("velocityLimitMps", number(r.velocityLimitMps))
                        .set("wetPerimeterM", number(r.wetPerimeterM))
                        .set("slopeTimes1e5", number(r.slopeTimes1e5))
                        .set("slopePercent", number(r.slopePercent))
                        .set("headLossM", number(r.headLossM));
  return outcome;
}

}  // namespace

Calculation channelCalculation() {
  return {
      .name = "channel",
      .summary = "the headrace channel: a trapezoidal section, its velocity and bed slope",
      .inputs = {{.key = "channelStricklerK", .bounds = kLiningStricklerK},
                 {.key = "channelFlowLps", .bounds = kChannelFlowLps},
                 {.key = "channelLengthM", .bounds = kChannelLengthM},
                 {.key = "waterDepthM", .bounds = kWaterDepthM},
                 {.key = "bottomWidthM", .bounds = kBottomWidthM},
                 {.key = "topWidthM", .bounds = kTopWidthM},
                 {.key = "channelShape",
                  .kind = FieldKind::Code,
                  .required = false,
                  .codes = {{kSymmetric, "both sides sloping alike"},
                            {kOneSideVertical, "one side vertical"}}}},
      .resultColumns = {"guideVelocityDmps", "estimatedAreaM2", "channelFlowM3s", "wetAreaM2",
                        "meanVelocityMps", "velocityLimitMps", "wetPerimeterM", "slopeTimes1e5",
                        "slopePercent", "headLossM"},
      .labels = {{"channelStricklerK", Text::StricklerQuestion},
                 {"channelFlowLps", Text::FlowQuestion},
                 {"channelLengthM", Text::ChannelLengthQuestion},
                 {"estimatedAreaM2", Text::SuggestedAreaLabel},
                 {"wetAreaM2", Text::WetAreaLabel},
                 {"meanVelocityMps", Text::MeanVelocityLabel},
                 {"slopePercent", Text::BedSlopeLabel},
                 {"headLossM", Text::ChannelDropLabel}},
      .run = runChannel,
  };
}

}  // namespace hydro::calc
