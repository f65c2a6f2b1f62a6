#include "turbine/turbine_messages.hpp"

#include "pictures/picture_io.hpp"

namespace hydro {
namespace {

struct MessageRule {
  Text text;
  bool pauses;
  bool picture;
  ScreenId backTo;
};

MessageRule ruleFor(TurbineMessage message) {
  switch (message) {
    case TurbineMessage::HeadAbove75:
      return {Text::HeadAbove75Message, true, true, ScreenId::TurbineEntry};
    case TurbineMessage::HeadBelow3:
      return {Text::HeadBelow3Message, true, false, ScreenId::TurbineEntry};
    case TurbineMessage::PowerBelow3:
      return {Text::PowerBelow3Message, true, false, ScreenId::TurbineEntry};
    case TurbineMessage::IndexAbove:
      return {Text::IndexAboveMessage, true, false, ScreenId::TurbineEntry};
    case TurbineMessage::Limit:
      return {Text::OutsideRangeMessage, true, true, ScreenId::TurbineFlowPrompt};
    case TurbineMessage::WidthBelow6:
      return {Text::WidthBelow6Message, true, true, ScreenId::TurbineFlowPrompt};
    case TurbineMessage::WidthBelow3:
      return {Text::WidthBelow3Message, false, false, ScreenId::TurbineFlowPrompt};
    case TurbineMessage::None:
      break;
  }
  return {Text::OutsideRangeMessage, false, false, ScreenId::TurbineFlowPrompt};
}

void showErrorPicture(Session& session, Console& console) {
  console.clear();
  console.colour(Colour::White);
  drawPicture(session.pictures.domm, console);
  console.locate(1, 39);
  console.printLine(session.texts[Text::AnyKeyHint]);
  console.colour(Colour::LightRed);
  // The picture stands until a key is read.
  console.locate(1, 12);
  console.print(" ");
  console.waitKey();
  console.clear();
}

}  // namespace

ScreenId showTurbineMessage(TurbineMessage message, Session& session, Console& console) {
  const MessageRule rule = ruleFor(message);
  console.printLine(session.texts[rule.text]);
  if (rule.pauses) console.pause(3);
  if (rule.picture) showErrorPicture(session, console);
  return rule.backTo;
}

}  // namespace hydro
