/*
 * Gives each refusal its code and its message from one shared switch, so both are maintained in
 * the same place. The codes differ from one another, but several refusals share a text, so a
 * message cannot be traced back to a single refusal.
 */
#include "turbine/turbine_refusal.hpp"

namespace hydro {
namespace {

struct RefusalRow {
  std::string_view code;
  Text text;
};

RefusalRow rowFor(TurbineRefusal refusal) {
  // There is no default branch, so a compiler that warns about unhandled enumerators can point to
  // a new refusal without a row.
  switch (refusal) {
    case TurbineRefusal::HeadTooHigh:
      return {"headTooHigh", Text::HeadAbove75Message};
    case TurbineRefusal::HeadTooLow:
      return {"headTooLow", Text::HeadBelow3Message};
    case TurbineRefusal::PowerTooLow:
      return {"powerTooLow", Text::PowerBelow3Message};
    case TurbineRefusal::PowerTooHigh:
      return {"powerTooHigh", Text::OutsideRangeMessage};
    case TurbineRefusal::FlowTooHigh:
      return {"flowTooHigh", Text::OutsideRangeMessage};
    case TurbineRefusal::RunnerTooWide:
      return {"runnerTooWide", Text::OutsideRangeMessage};
    case TurbineRefusal::RunnerUnder6Cm:
      return {"runnerUnder6Cm", Text::WidthBelow6Message};
    case TurbineRefusal::RunnerUnder3Cm:
      return {"runnerUnder3Cm", Text::WidthBelow3Message};
    case TurbineRefusal::WidthHeadIndexTooHigh:
      return {"widthHeadIndexTooHigh", Text::IndexAboveMessage};
    case TurbineRefusal::WidthHeadIndexAboveLimit:
      return {"widthHeadIndexAboveLimit", Text::OutsideRangeMessage};
    case TurbineRefusal::ShaftTooThick:
      return {"shaftTooThick", Text::OutsideRangeMessage};
    case TurbineRefusal::NoNetHead:
      return {"noNetHead", Text::PenstockLossMessage};
    case TurbineRefusal::OutsideRange:
      return {"outsideRange", Text::OutsideRangeMessage};
    case TurbineRefusal::None:
      break;
  }
  // Reached for None, whose code is empty; the text beside it only fills the row, because
  // refusalText returns before looking None up.
  return {"", Text::OutsideRangeMessage};
}

}  // namespace

std::string_view refusalCode(TurbineRefusal refusal) {
  // The view points at a string literal, so it stays valid after the row is gone.
  return rowFor(refusal).code;
}

std::optional<Text> refusalText(TurbineRefusal refusal) {
  if (refusal == TurbineRefusal::None) return std::nullopt;
  return rowFor(refusal).text;
}

}  // namespace hydro
