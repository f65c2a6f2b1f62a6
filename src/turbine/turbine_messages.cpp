#include "turbine/detail/turbine_messages.hpp"

#include "pictures/picture_io.hpp"
#include "platform/base/cp437.hpp"
#include "platform/console/answers.hpp"
#include "turbine/detail/limit_reached.hpp"
#include "turbine/reached_limit.hpp"
#include "turbine/turbine_calculation.hpp"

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
    case Text::WidthBelow6Message:
      return {true, true, TurbineNext::FlowPrompt};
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

void printWords(Console& console, const std::string& utf8) {
  console.printLine(utf8ToCp437(utf8));
}

// The penstock in use leaves no head: the rows say its loss and what the head would take, then
// the message offers to go on without it, or Q to leave.
TurbineNext leaveThePenstock(TurbineContext& context, Console& console) {
  const RefusalAdvice advice = adviseRefusal(
      TurbineRefusal::NoNetHead, reachedLimit(TurbineRefusal::NoNetHead, context.work()),
      siteOf(context), context.work().proposedWidthCm, context.language);
  if (advice.line) printWords(console, *advice.line);
  for (const std::string& sentence : advice.sentences) printWords(console, sentence);
  console.printLine(context.texts[Text::PenstockLossMessage]);
  if (isQuit(console.readLine())) return TurbineNext::MainMenu;
  HydraulicValues& penstock = context.hydraulics.shared;
  penstock.penstockStatus = PenstockStatus::NoLosses;
  penstock.netHeadM = penstock.grossHeadM;
  return TurbineNext::FlowPrompt;
}

}  // namespace

TurbineInputs siteOf(const TurbineContext& context) {
  const DesignWork& work = context.work();
  return {work.enteredHeadM, work.designFlowLps, work.runnerWidthCm, false,
          penstockInUse(context.hydraulics.shared)};
}

std::optional<std::string> typedWidthRefused(TurbineRefusal refusal,
                                             const TurbineContext& context) {
  if (context.settings.expertMode == 1 || refusal == TurbineRefusal::NoNetHead) return std::nullopt;
  return adviseRefusal(refusal, reachedLimit(refusal, context.work()), siteOf(context),
                       context.work().proposedWidthCm, context.language)
      .line;
}

TurbineNext showTurbineMessage(TurbineRefusal refusal, TurbineContext& context, Console& console) {
  if (refusal == TurbineRefusal::NoNetHead) return leaveThePenstock(context, console);
  const Text message = refusalText(refusal).value_or(Text::OutsideRangeMessage);
  const MessageRule rule = ruleFor(message);
  console.printLine(context.texts[message]);
  // The rows below say which limit was reached and what would pass.
  if (std::optional<ReachedLimit> limit = reachedLimit(refusal, context.work());
      limit && context.settings.expertMode != 1) {
    const RefusalAdvice advice = adviseRefusal(refusal, limit, siteOf(context),
                                               context.work().proposedWidthCm, context.language);
    for (const std::string& sentence : advice.sentences) printWords(console, sentence);
  }
  if (rule.pauses) console.pause(3);
  if (rule.picture) showErrorPicture(context, console);
  return rule.backTo;
}

}  // namespace hydro
