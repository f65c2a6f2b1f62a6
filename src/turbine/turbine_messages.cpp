/*
 * Shows a refusal on the console and tells the caller which prompt follows. The refusal is first
 * turned into its text, and that text picks the pause, the picture and the prompt, so refusals
 * that share a message are handled alike.
 */
#include "turbine/turbine_messages.hpp"

#include "pictures/picture_io.hpp"

namespace hydro {
namespace {

// How the dialogue shows each message: its pause, its error picture, and the prompt it sends
// the user back to.
struct MessageRule {
  bool pauses;
  bool picture;
  TurbineNext backTo;
};

MessageRule ruleFor(Text message) {
  switch (message) {
    case Text::HeadAbove75Message:
      return {true, true, TurbineNext::HeadPrompt};
    case Text::HeadBelow3Message:
    case Text::PowerBelow3Message:
    case Text::IndexAboveMessage:
      return {true, false, TurbineNext::HeadPrompt};
    case Text::OutsideRangeMessage:
    case Text::PenstockLossMessage:
    case Text::WidthBelow6Message:
      return {true, true, TurbineNext::FlowPrompt};
    // The message is neither held nor followed by a picture, so control goes straight back to the
    // caller.
    case Text::WidthBelow3Message:
      return {false, false, TurbineNext::FlowPrompt};
    default:
      break;
  }
  return {false, false, TurbineNext::FlowPrompt};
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

TurbineNext showTurbineMessage(TurbineRefusal refusal, TurbineContext& context, Console& console) {
  // None has no text and would show the outside-range message, so a caller tests for None first,
  // as the head prompt does.
  const Text message = refusalText(refusal).value_or(Text::OutsideRangeMessage);
  const MessageRule rule = ruleFor(message);
  console.printLine(context.texts[message]);
  // The pause comes before the picture because showErrorPicture clears the screen, and the message
  // with it.
  if (rule.pauses) console.pause(3);
  if (rule.picture) showErrorPicture(context, console);
  return rule.backTo;
}

}  // namespace hydro
