#include "turbine/turbine_messages.hpp"

#include "pictures/picture_io.hpp"

namespace hydro {
namespace {

struct MessageRule {
  int textSlot;
  bool pauses;
  bool picture;
  ScreenId backTo;
};

MessageRule ruleFor(TurbineMessage message) {
  switch (message) {
    case TurbineMessage::HeadAbove75:
      return {83, true, true, ScreenId::TurbineEntry};
    case TurbineMessage::HeadBelow3:
      return {97, true, false, ScreenId::TurbineEntry};
    case TurbineMessage::PowerBelow3:
      return {85, true, false, ScreenId::TurbineEntry};
    case TurbineMessage::IndexAbove:
      return {86, true, false, ScreenId::TurbineEntry};
    case TurbineMessage::Limit:
      return {80, true, true, ScreenId::TurbineFlowPrompt};
    case TurbineMessage::WidthBelow6:
      return {82, true, true, ScreenId::TurbineFlowPrompt};
    case TurbineMessage::WidthBelow3:
      return {84, false, false, ScreenId::TurbineFlowPrompt};
    case TurbineMessage::None:
      break;
  }
  return {0, false, false, ScreenId::TurbineFlowPrompt};
}

void showErrorPicture(Session& session, Console& console) {
  console.clear();
  console.colour(15);
  drawPicture(session.pictures.domm, console);
  console.locate(1, 39);
  console.printLine(session.texts[114]);
  console.colour(12);
  // The picture stands until a key is read.
  console.locate(1, 12);
  console.print(" ");
  console.waitKey();
  console.clear();
}

}  // namespace

ScreenId showTurbineMessage(TurbineMessage message, Session& session, Console& console) {
  const MessageRule rule = ruleFor(message);
  console.printLine(session.texts[rule.textSlot]);
  if (rule.pauses) console.pause(3);
  if (rule.picture) showErrorPicture(session, console);
  return rule.backTo;
}

}  // namespace hydro
