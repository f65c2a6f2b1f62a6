#include "turbine/turbine_messages.hpp"

#include "pictures/picture_io.hpp"

namespace hydro {
namespace {

struct MessageRule {
  Text text;
  bool pauses;
  bool picture;
  TurbineNext backTo;
};

MessageRule ruleFor(TurbineMessage message) {
  switch (message) {
    case TurbineMessage::HeadAbove75:
      return {Text::HeadAbove75Message, true, true, TurbineNext::HeadPrompt};
    case TurbineMessage::HeadBelow3:
      return {Text::HeadBelow3Message, true, false, TurbineNext::HeadPrompt};
    case TurbineMessage::PowerBelow3:
      return {Text::PowerBelow3Message, true, false, TurbineNext::HeadPrompt};
    case TurbineMessage::IndexAbove:
      return {Text::IndexAboveMessage, true, false, TurbineNext::HeadPrompt};
    case TurbineMessage::Limit:
      return {Text::OutsideRangeMessage, true, true, TurbineNext::FlowPrompt};
    case TurbineMessage::WidthBelow6:
      return {Text::WidthBelow6Message, true, true, TurbineNext::FlowPrompt};
    case TurbineMessage::WidthBelow3:
      return {Text::WidthBelow3Message, false, false, TurbineNext::FlowPrompt};
    case TurbineMessage::None:
      break;
  }
  return {Text::OutsideRangeMessage, false, false, TurbineNext::FlowPrompt};
}

void showErrorPicture(TurbineContext& context, Console& console) {
  console.clear();
  console.colour(Colour::White);
  drawPicture(context.pictures.domm, console);
  console.locate(1, 39);
  console.printLine(context.texts[Text::AnyKeyHint]);
  console.colour(Colour::LightRed);
  // The picture stands until a key is read.
  console.locate(1, 12);
  console.print(" ");
  console.waitKey();
  console.clear();
}

}  // namespace

TurbineNext showTurbineMessage(TurbineMessage message, TurbineContext& context, Console& console) {
  const MessageRule rule = ruleFor(message);
  console.printLine(context.texts[rule.text]);
  if (rule.pauses) console.pause(3);
  if (rule.picture) showErrorPicture(context, console);
  return rule.backTo;
}

}  // namespace hydro
