// Menu choice 2: the trapezoidal headrace channel, tried section by section on its drawing.
#include <optional>
#include <string>

#include "hydraulics/answer_bounds.hpp"
#include "hydraulics/channel_calculation.hpp"
#include "hydraulics/hydraulic_screens.hpp"
#include "pictures/picture_io.hpp"
#include "platform/console/number_format.hpp"

namespace hydro {
namespace {

// A value read on the data screen after its question: a refused one brings only a bare "? "
// on the next line. Empty when the answer is a quit letter.
std::optional<Single> askDataValue(Console& console, const std::string& question, Bounds bounds) {
  console.print(question);
  return askWithin(console, bounds, [] {});
}

void showInstruction(Console& console, const std::string& text) {
  console.locate(5, 2);
  console.printLine(text);
}

// A dimension typed at its label on the drawing; the accepted value then replaces the prompt.
// With `everyTry`, the instruction comes again with each refused value.
std::optional<Single> askDimension(Console& console, AnswerPlace& place, const char* label,
                                   Bounds bounds, const std::string* everyTry = nullptr) {
  auto value = askWithinAt(console, bounds, place, label, [&] {
    if (everyTry) showInstruction(console, *everyTry);
  });
  if (value) place.show(console, formatNumber(*value) + "m");
  return value;
}

// Empty on a quit letter.
std::optional<ChannelShape> askShape(HydraulicsContext& context, Console& console) {
  if (context.englishTexts) return ChannelShape::Symmetric;
  AnswerPlace place(5, 2);
  for (;;) {
    std::string& a = context.lastAnswer;
    a = place.ask(console, context.texts[Text::ShapeQuestion]);
    if (isFrenchOrSpanishYes(a)) return ChannelShape::Symmetric;
    if (isNo(a)) return ChannelShape::OneSideVertical;
    if (isQuit(a)) return std::nullopt;
  }
}

// The values typed in this run and what the calculation made of them, kept in the session's
// record.
struct ChannelRun {
  ChannelInputs& inputs;
  ChannelResult& result;
};

// The data screen: the lining's K, the flow and the length. False on a quit letter.
bool askChannelData(HydraulicsContext& context, Console& console, ChannelInputs& in) {
  const TextSlots& t = context.texts;

  console.clear();
  console.colour(Colour::Yellow);
  console.printLine(t[Text::ChannelHeading]);
  console.printLine();
  console.printLine();
  console.printLine();
  console.colour(Colour::Green);
  console.printLine(t[Text::LiningStricklerHeading]);
  console.printLine();
  for (Text line : kLiningStricklerLines) console.printLine(t[line]);
  console.printLine();

  console.colour(Colour::White);
  auto stricklerK = askDataValue(console, t[Text::StricklerQuestion], kLiningStricklerK);
  if (!stricklerK) return false;
  in.channelStricklerK = *stricklerK;
  auto flow = askDataValue(console, t[Text::FlowQuestion], kChannelFlowLps);
  if (!flow) return false;
  in.channelFlowLps = *flow;
  auto length = askDataValue(console, t[Text::ChannelLengthQuestion], kChannelLengthM);
  if (!length) return false;
  in.channelLengthM = *length;
  return true;
}

// The drawing with the flow, the length and the suggested area.
void showDrawing(HydraulicsContext& context, Console& console, ChannelRun& run) {
  const TextSlots& t = context.texts;

  console.clear();
  drawPicture(context.pictures.canal, console);
  console.colour(Colour::White);
  console.locate(16, 57);
  console.print("Q:");
  console.print(run.inputs.channelFlowLps);
  console.printLine("L/Sec.");
  console.locate(12, 40);
  console.print("L:");
  console.print(run.inputs.channelLengthM);
  console.printLine("m");
  console.colour(Colour::Yellow);
  console.locate(1, 1);
  console.printLine(t[Text::ChannelHeading]);
  console.colour(Colour::Green);
  console.locate(3, 2);
  console.print(t[Text::SuggestedAreaLabel]);
  console.print(" + - ");
  estimateChannel(run.inputs, run.result);
  console.print(run.result.estimatedAreaM2);
  console.print("m\xFD  ");
  console.colour(Colour::White);
}

// Sections are tried until the calculation accepts one. False on a quit letter.
bool trySections(HydraulicsContext& context, Console& console, ChannelRun& run) {
  const TextSlots& t = context.texts;
  ChannelInputs& in = run.inputs;
  AnswerPlace depthPlace(23, 56), bottomPlace(28, 36), topPlace(17, 34);
  // The wet section of the section tried, beside the estimate; a long value starts further
  // left so that its unit stays on the row.
  AnswerPlace wetAreaPlace(3, 70);
  for (;;) {
    showInstruction(console, t[Text::WaterDepthInstruction]);
    auto depth = askDimension(console, depthPlace, "H", kWaterDepthM);
    if (!depth) return false;
    in.waterDepthM = *depth;
    // A surface narrower than the bottom asks for both widths again.
    do {
      showInstruction(console, t[Text::BottomWidthInstruction]);
      auto bottom = askDimension(console, bottomPlace, "b", kBottomWidthM);
      if (!bottom) return false;
      in.bottomWidthM = *bottom;
      auto top = askDimension(console, topPlace, "B", kTopWidthM, &t[Text::TopWidthInstruction]);
      if (!top) return false;
      in.topWidthM = *top;
      checkChannelSection(in, run.result);
    } while (run.result.refusal == ChannelRefusal::TopBelowBottom);

    console.locate(2, 2);
    console.printLine(std::string(72, ' '));
    console.colour(Colour::LightMagenta);
    wetAreaPlace.show(console, " ? " + formatNumber(run.result.wetAreaM2) + "m\xFD");
    console.endLine();
    console.colour(Colour::White);
    if (run.result.refusal == ChannelRefusal::None) return true;
  }
}

// The shape question, then the bed slope, the drop, the area and the velocity until a key.
// False on a quit letter.
bool showChannelResult(HydraulicsContext& context, Console& console, ChannelRun& run) {
  const TextSlots& t = context.texts;

  auto shape = askShape(context, console);
  if (!shape) return false;
  run.inputs.shape = *shape;
  computeChannelSlope(run.inputs, run.result);
  const ChannelResult& r = run.result;

  // Wipe the instruction and the estimate before the results.
  console.locate(5, 2);
  console.print(std::string(79, ' '));
  console.locate(3, 2);
  console.print(std::string(79, ' '));
  console.colour(Colour::LightCyan);
  console.locate(7, 1);
  console.print(t[Text::BedSlopeLabel]);
  console.print(r.slopePercent);
  console.printLine("%               ");
  console.locate(8, 1);
  console.print(t[Text::ChannelDropLabel]);
  console.print(r.headLossM);
  console.printLine("m");
  console.locate(9, 1);
  console.print(t[Text::WetAreaLabel]);
  console.print(r.wetAreaM2);
  console.printLine("m\xFD");
  console.locate(10, 1);
  console.print(t[Text::MeanVelocityLabel]);
  console.print(r.meanVelocityMps);
  console.printLine("m/s.");
  console.waitKey();
  return true;
}

}  // namespace

HydraulicsOutcome sizeChannel(HydraulicsContext& context, Console& console) {
  ChannelRun run{context.hydraulics.channelInputs, context.hydraulics.channel};
  if (!askChannelData(context, console, run.inputs)) return HydraulicsOutcome::Quit;
  showDrawing(context, console, run);
  if (!trySections(context, console, run)) return HydraulicsOutcome::Quit;
  if (!showChannelResult(context, console, run)) return HydraulicsOutcome::Quit;
  return HydraulicsOutcome::Shown;
}

}  // namespace hydro
