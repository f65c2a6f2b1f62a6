// Menu choice 2: the trapezoidal headrace channel, tried section by section on its drawing.
#include <optional>
#include <string>

#include "hydraulics/answer_rules.hpp"
#include "hydraulics/channel_formulas.hpp"
#include "hydraulics/hydraulic_screens.hpp"
#include "pictures/picture_io.hpp"
#include "platform/console/number_input.hpp"

namespace hydro {
namespace {

// A value read on the data screen: a refused one brings only a bare "? " on the next line.
// Empty when the answer is a quit letter.
std::optional<Single> askDataValue(Console& console, double low, double high) {
  for (;;) {
    std::string answer = console.readLine();
    if (isQuitAnswer(answer)) return std::nullopt;
    Single value = leadingNumber(answer);
    if (withinBounds(value, low, high)) return value;
  }
}

void showInstruction(Console& console, const std::string& text) {
  console.locate(5, 2);
  console.printLine(text);
}

// A dimension typed at its label on the drawing; the accepted value then replaces the prompt.
// With `everyTry`, the instruction comes again with each refused value.
std::optional<Single> askDimension(Console& console, int row, int column, const char* label,
                                   double low, double high, const std::string* everyTry = nullptr) {
  for (;;) {
    if (everyTry) showInstruction(console, *everyTry);
    console.locate(row, column);
    console.print(label);
    std::string answer = console.readLine();
    if (isQuitAnswer(answer)) return std::nullopt;
    Single value = leadingNumber(answer);
    if (withinBounds(value, low, high)) {
      console.locate(row, column);
      console.print(value);
      console.print("m");
      return value;
    }
  }
}

// Empty on a quit letter.
std::optional<ChannelShape> askShape(HydraulicsContext& context, Console& console) {
  if (context.englishTexts) return ChannelShape::Symmetric;
  for (;;) {
    console.locate(5, 2);
    console.print(context.texts[Text::ShapeQuestion]);
    std::string& a = context.lastAnswer;
    a = console.readLine();
    if (a == "S" || a == "s" || a == "O" || a == "o") return ChannelShape::Symmetric;
    if (a == "N" || a == "n") return ChannelShape::OneSideVertical;
    if (isQuitAnswer(a)) return std::nullopt;
  }
}

}  // namespace

HydraulicsOutcome sizeChannel(HydraulicsContext& context, Console& console) {
  const TextSlots& t = context.texts;
  ChannelSection& c = context.hydraulics.channel;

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
  console.print(t[Text::StricklerQuestion]);
  auto stricklerK = askDataValue(console, 10, 80);
  if (!stricklerK) return HydraulicsOutcome::Quit;
  c.channelStricklerK = *stricklerK;
  c.guideVelocityDmps = guideVelocityDmps(c.channelStricklerK);
  console.print(t[Text::FlowQuestion]);
  auto flow = askDataValue(console, 50, 750);
  if (!flow) return HydraulicsOutcome::Quit;
  c.channelFlowLps = *flow;
  console.print(t[Text::ChannelLengthQuestion]);
  auto length = askDataValue(console, 10, 1000);
  if (!length) return HydraulicsOutcome::Quit;
  c.channelLengthM = *length;

  console.clear();
  drawPicture(context.pictures.canal, console);
  console.colour(Colour::White);
  console.locate(16, 57);
  console.print("Q:");
  console.print(c.channelFlowLps);
  console.printLine("L/Sec.");
  console.locate(12, 40);
  console.print("L:");
  console.print(c.channelLengthM);
  console.printLine("m");
  console.colour(Colour::Yellow);
  console.locate(1, 1);
  console.printLine(t[Text::ChannelHeading]);
  console.colour(Colour::Green);
  console.locate(3, 2);
  console.print(t[Text::SuggestedAreaLabel]);
  console.print(" + - ");
  c.estimatedAreaM2 = estimatedAreaM2(c.channelFlowLps, c.guideVelocityDmps);
  console.print(c.estimatedAreaM2);
  console.print("m\xFD  ");
  c.channelFlowM3s = flowM3s(c.channelFlowLps);
  console.colour(Colour::White);

  // Sections are tried until the mean velocity stays within K / 30.
  do {
    showInstruction(console, t[Text::WaterDepthInstruction]);
    auto depth = askDimension(console, 23, 56, "H", 0.2, 1.5);
    if (!depth) return HydraulicsOutcome::Quit;
    c.waterDepthM = *depth;
    // A surface narrower than the bottom asks for both widths again.
    do {
      showInstruction(console, t[Text::BottomWidthInstruction]);
      auto bottom = askDimension(console, 28, 36, "b", 0.2, 2);
      if (!bottom) return HydraulicsOutcome::Quit;
      c.bottomWidthM = *bottom;
      auto top = askDimension(console, 17, 34, "B", 0.2, 2.8, &t[Text::TopWidthInstruction]);
      if (!top) return HydraulicsOutcome::Quit;
      c.topWidthM = *top;
    } while (double(c.topWidthM) < double(c.bottomWidthM));

    console.locate(2, 2);
    console.printLine(std::string(72, ' '));
    c.wetAreaM2 = wetAreaM2(c.bottomWidthM, c.topWidthM, c.waterDepthM);
    console.colour(Colour::LightMagenta);
    console.locate(3, 70);
    console.print(" ? ");
    console.print(c.wetAreaM2);
    console.printLine("m\xFD");
    c.meanVelocityMps = meanVelocityMps(c.channelFlowM3s, c.wetAreaM2);
    console.colour(Colour::White);
  } while (velocityTooHigh(c.channelStricklerK, c.meanVelocityMps));

  auto shape = askShape(context, console);
  if (!shape) return HydraulicsOutcome::Quit;
  c.wetPerimeterM = wetPerimeterM(*shape, c.waterDepthM, c.bottomWidthM, c.topWidthM);
  c.slopeTimes1e5 =
      slopeTimes1e5(c.wetAreaM2, c.wetPerimeterM, c.channelStricklerK, c.channelFlowM3s);

  // Wipe the instruction and the estimate before the results.
  console.locate(5, 2);
  console.print(std::string(79, ' '));
  console.locate(3, 2);
  console.print(std::string(79, ' '));
  console.colour(Colour::LightCyan);
  console.locate(7, 1);
  console.print(t[Text::BedSlopeLabel]);
  console.print(shownSlopePercent(c.slopeTimes1e5));
  console.printLine("%               ");
  console.locate(8, 1);
  console.print(t[Text::ChannelDropLabel]);
  console.print(shownDropM(c.slopeTimes1e5, c.channelLengthM));
  console.printLine("m");
  console.locate(9, 1);
  console.print(t[Text::WetAreaLabel]);
  console.print(c.wetAreaM2);
  console.printLine("m\xFD");
  console.locate(10, 1);
  console.print(t[Text::MeanVelocityLabel]);
  console.print(c.meanVelocityMps);
  console.printLine("m/s.");
  console.waitKey();
  return HydraulicsOutcome::Shown;
}

}  // namespace hydro
