// The channel sizing: the lining, the flow, the length and one trapezoidal section.
#include "calc/adapters.hpp"
#include "calc/calc_texts.hpp"
#include "calc/result_fields.hpp"
#include "calc/shortest_number.hpp"
#include "hydraulics/answer_bounds.hpp"
#include "hydraulics/channel_calculation.hpp"
#include "hydraulics/velocity_figures.hpp"
#include "platform/base/cp437.hpp"

namespace hydro::calc {
namespace {

constexpr std::string_view kSymmetric = "symmetric";
constexpr std::string_view kOneSideVertical = "oneSideVertical";

// channelResults and channelColumns both read this one table, so a result added here reaches the
// record and the column names together, and the two cannot drift apart.
const ResultField<ChannelResult> kResults[] = {
    {"guideVelocityDmps", &ChannelResult::guideVelocityDmps},
    {"estimatedAreaM2", &ChannelResult::estimatedAreaM2},
    {"channelFlowM3s", &ChannelResult::channelFlowM3s},
    {"wetAreaM2", &ChannelResult::wetAreaM2},
    {"meanVelocityMps", &ChannelResult::meanVelocityMps},
    {"velocityLimitMps", &ChannelResult::velocityLimitMps},
    {"wetPerimeterM", &ChannelResult::wetPerimeterM},
    {"slopeTimes1e5", &ChannelResult::slopeTimes1e5},
    {"slopePercent", &ChannelResult::slopePercent},
    {"headLossM", &ChannelResult::headLossM},
};

// Why the section is refused, in the run's language. A section too fast for its lining as the
// drawing says it: the velocity and its limit, then the advice, which the French texts start
// with a blank. A surface narrower than the bottom: the two widths, then the range the
// surface width's instruction states.
std::string sectionRefusalMessage(const ChannelInputs& in, const ChannelResult& r,
                                  const TextSlots& texts) {
  // The velocity case has its own wording; whatever other refusal arrives falls through to the two
  // widths below, so a new kind of refusal needs its own branch here.
  if (r.refusal == ChannelRefusal::VelocityAboveLimit) {
    std::string advice = cp437ToUtf8(texts[Text::VelocityAdvice]);
    // Cuts trailing blanks and leaves a leading one, which parts the advice from the figures. For
    // a text of blanks alone the search gives npos, npos + 1 wraps to 0, and the whole text is
    // erased.
    advice.erase(advice.find_last_not_of(' ') + 1);
    return velocityFigures(r.meanVelocityMps, r.velocityLimitMps) + advice;
  }
  const std::string instruction = messageText(texts, Text::TopWidthInstruction);
  // The range is taken as the text from the last "(" to the end of the instruction. With B = 0.8
  // and b = 1.2 the message is "B = 0.8 m < b = 1.2 m " and then that range; an instruction
  // without a parenthesis is appended whole.
  const std::size_t range = instruction.rfind('(');
  return "B = " + shortestText(in.topWidthM) + " m < b = " + shortestText(in.bottomWidthM) + " m " +
         (range == std::string::npos ? instruction : instruction.substr(range));
}

}  // namespace

// Call it with a result that was refused: with ChannelRefusal::None the message would still speak
// of the widths. The code comes from the refusal alone, while the message also needs the run's
// texts and the widths as they were put in.
Refusal channelRefusal(const ChannelInputs& in, const ChannelResult& r, const TextSlots& texts) {
  return Refusal{std::string(refusalCode(r.refusal)), sectionRefusalMessage(in, r, texts)};
}

RecordValue channelResults(const ChannelResult& r) {
  return resultRecord<ChannelResult>(r, kResults);
}

std::vector<std::string> channelColumns() {
  return columnsOf<ChannelResult>(kResults);
}

// Writes the default shape back into the inputs when none was given, so that code() below, and
// whoever reads the inputs afterwards, finds a value. The inputs are therefore changed by this
// call. A code other than oneSideVertical counts as symmetric.
ChannelShape channelShapeOf(CaseInputs& inputs) {
  if (!inputs.has("channelShape")) inputs.setCode("channelShape", std::string(kSymmetric));
  return inputs.code("channelShape") == kOneSideVertical ? ChannelShape::OneSideVertical
                                                         : ChannelShape::Symmetric;
}

// The keys here must be spelled as runChannel and channelShapeOf ask for them. The shape is the
// one field marked as not required; its defaultText names the same code that channelShapeOf fills
// in.
std::vector<InputField> channelInputFields() {
  return {
      {.key = "channelStricklerK", .bounds = kLiningStricklerK, .unit = "m^(1/3)/s"},
      {.key = "channelFlowLps", .bounds = kChannelFlowLps, .unit = "l/s"},
      {.key = "channelLengthM", .bounds = kChannelLengthM, .unit = "m"},
      {.key = "waterDepthM", .bounds = kWaterDepthM, .unit = "m"},
      {.key = "bottomWidthM", .bounds = kBottomWidthM, .unit = "m"},
      {.key = "topWidthM", .bounds = kTopWidthM, .unit = "m"},
      {.key = "channelShape",
       .kind = FieldKind::Code,
       .required = false,
       .codes = {{kSymmetric, "both sides sloping alike"}, {kOneSideVertical, "one side vertical"}},
       .defaultText = kSymmetric}};
}

namespace {

CaseOutcome runChannel(CaseInputs& inputs, const TextSlots& texts) {
  ChannelInputs in;
  in.channelStricklerK = inputs.number("channelStricklerK");
  in.channelFlowLps = inputs.number("channelFlowLps");
  in.channelLengthM = inputs.number("channelLengthM");
  in.waterDepthM = inputs.number("waterDepthM");
  in.bottomWidthM = inputs.number("bottomWidthM");
  in.topWidthM = inputs.number("topWidthM");
  in.shape = channelShapeOf(inputs);
  ChannelResult r = computeChannel(in);
  CaseOutcome outcome;
  // A refused section returns before the results are set, so its outcome carries the refusal and
  // none of the computed figures.
  if (r.refusal != ChannelRefusal::None) {
    outcome.refusal = channelRefusal(in, r, texts);
    return outcome;
  }
  outcome.results = channelResults(r);
  return outcome;
}

}  // namespace

// Leaves csvRows, makesSheet and refusalFigures at their defaults, unlike the energy calculation,
// which sets all three.
Calculation channelCalculation() {
  return {
      .name = "channel",
      .summary = "the headrace channel: a trapezoidal section, its velocity and bed slope",
      .inputs = channelInputFields(),
      .resultColumns = channelColumns(),
      .run = runChannel,
  };
}

}  // namespace hydro::calc
