#include "turbine/reached_limit.hpp"

#include <cmath>

#include "texts/refusal_words.hpp"
#include "turbine/detail/limit_reached.hpp"
#include "turbine/turbine_calculation.hpp"
#include "turbine/turbine_limits.hpp"

namespace hydro {
namespace {

// The step of the search for a passing flow where the refusals do not tell the side: narrower
// bands of passing flows than this are not looked for.
constexpr double kCoarseFlowStepLps = 20;

// The refusals of a flow too large for the head: a larger flow is refused too.
bool tooLarge(TurbineRefusal refusal) {
  switch (refusal) {
    case TurbineRefusal::PowerTooHigh:
    case TurbineRefusal::FlowTooHigh:
    case TurbineRefusal::RunnerTooWide:
    case TurbineRefusal::WidthHeadIndexTooHigh:
    case TurbineRefusal::WidthHeadIndexAboveLimit:
    case TurbineRefusal::ShaftTooThick:
    case TurbineRefusal::NoNetHead:
      return true;
    default:
      return false;
  }
}

RefusalWords wordsOf(TurbineRefusal refusal) {
  switch (refusal) {
    case TurbineRefusal::FlowTooHigh:
      return RefusalWords::FlowAboveLimit;
    case TurbineRefusal::PowerTooHigh:
      return RefusalWords::PowerAboveLimit;
    case TurbineRefusal::RunnerTooWide:
      return RefusalWords::WidthAboveLimit;
    case TurbineRefusal::ShaftTooThick:
      return RefusalWords::ShaftAtLimit;
    default:
      break;
  }
  return RefusalWords::IndexAboveLimit;
}

// The refusals a typed width can cause, at either end of the widths the head and flow take.
bool widthAtFault(TurbineRefusal refusal) {
  switch (refusal) {
    case TurbineRefusal::RunnerUnder3Cm:
    case TurbineRefusal::RunnerUnder6Cm:
    case TurbineRefusal::RunnerTooWide:
    case TurbineRefusal::WidthHeadIndexTooHigh:
    case TurbineRefusal::WidthHeadIndexAboveLimit:
      return true;
    default:
      return false;
  }
}

Figures rangeFigures(const WidthRangeCm& widths) {
  return {{"low", figureText(store(double(widths.lowCm)))},
          {"high", figureText(store(double(widths.highCm)))}};
}

std::string largestFlowWords(std::optional<Single> largestFlowLps, Language language) {
  if (!largestFlowLps) return refusalWords(RefusalWords::NoFlowPasses, language, {});
  return refusalWords(RefusalWords::LargestFlow, language, {{"flow", figureText(*largestFlowLps)}});
}

std::string limitWords(const ReachedLimit& limit, Language language) {
  const std::string value = figureText(limit.figure), bound = figureText(store(limit.limit));
  if (limit.refusal == TurbineRefusal::NoNetHead)
    return refusalWords(RefusalWords::PenstockLosesHead, language,
                        {{"loss", value}, {"head", bound}});
  return refusalWords(wordsOf(limit.refusal), language, {{"value", value}, {"limit", bound}}) + ".";
}

}  // namespace

std::optional<ReachedLimit> reachedLimit(TurbineRefusal refusal, const DesignWork& design) {
  switch (refusal) {
    case TurbineRefusal::FlowTooHigh:
      return ReachedLimit{refusal, design.designFlowLps, kHighestFlowLps};
    case TurbineRefusal::PowerTooHigh:
      return ReachedLimit{refusal, design.powerKw, kHighestPowerKw};
    case TurbineRefusal::RunnerTooWide:
      return ReachedLimit{refusal, store(double(design.runnerWidthCm)), kHighestWidthCm};
    case TurbineRefusal::ShaftTooThick:
      return ReachedLimit{refusal, design.minShaftDiameterMm, kShaftLimitMm};
    case TurbineRefusal::WidthHeadIndexTooHigh:
      return ReachedLimit{refusal, design.widthHeadIndex, kHighestBuiltWidthHeadIndex};
    case TurbineRefusal::WidthHeadIndexAboveLimit:
      return ReachedLimit{refusal, design.widthHeadIndex, kHighestWidthHeadIndex};
    case TurbineRefusal::NoNetHead:
      return ReachedLimit{refusal, design.operatingPoint.frictionLossM, design.enteredHeadM};
    default:
      break;
  }
  return std::nullopt;
}

std::optional<Single> largestDesignFlowLps(const TurbineInputs& inputs) {
  TurbineInputs site = inputs;
  site.runnerWidthCm.reset();
  auto refusalAt = [&](double flowLps) {
    site.designFlowLps = store(flowLps);
    return designTurbine(site).refusal;
  };
  // Halving between none and one above the highest flow the turbine takes, on whether a flow
  // is too large for the head.
  double passing = 0;
  double refused = kHighestFlowLps + 1;
  while (refused - passing > 1) {
    const double middle = std::floor((passing + refused) / 2);
    const TurbineRefusal refusal = refusalAt(middle);
    if (refusal == TurbineRefusal::HeadTooHigh || refusal == TurbineRefusal::HeadTooLow)
      return std::nullopt;
    (tooLarge(refusal) ? refused : passing) = middle;
  }
  if (passing >= 1 && refusalAt(passing) == TurbineRefusal::None) return store(passing);
  // A penstock's loss can refuse a large flow for too little power, so that refusals alone do
  // not tell the side: from the highest flow down in coarse steps to the first that passes,
  // then halving between it and the step above, which is refused.
  passing = kHighestFlowLps;
  while (passing > 0 && refusalAt(passing) != TurbineRefusal::None) passing -= kCoarseFlowStepLps;
  if (passing <= 0) return std::nullopt;
  refused = std::min(passing + kCoarseFlowStepLps, kHighestFlowLps + 1);
  while (refused - passing > 1) {
    const double middle = std::floor((passing + refused) / 2);
    (refusalAt(middle) == TurbineRefusal::None ? passing : refused) = middle;
  }
  return store(passing);
}

std::optional<WidthRangeCm> acceptedWidthsCm(const TurbineInputs& inputs) {
  std::optional<WidthRangeCm> range;
  TurbineInputs site = inputs;
  for (int width = 1; width <= static_cast<int>(kHighestWidthCm); ++width) {
    site.runnerWidthCm = static_cast<Integer>(width);
    if (designTurbine(site).refusal != TurbineRefusal::None) continue;
    if (!range) range = WidthRangeCm{*site.runnerWidthCm, 0};
    range->highCm = *site.runnerWidthCm;
  }
  return range;
}

RefusalAdvice adviseRefusal(TurbineRefusal refusal, const std::optional<ReachedLimit>& limit,
                            const TurbineInputs& inputs, Integer proposedWidthCm,
                            Language language) {
  RefusalAdvice advice;
  advice.largestDesignFlowLps = largestDesignFlowLps(inputs);
  const bool widthTyped =
      inputs.runnerWidthCm && proposedWidthCm != 0 && *inputs.runnerWidthCm != proposedWidthCm;
  // The dialogue's line for a penstock that takes the whole head asks the way out: the record
  // says the loss instead.
  if (refusal == TurbineRefusal::NoNetHead && limit) {
    advice.line = limitWords(*limit, language);
    advice.sentences.push_back(largestFlowWords(advice.largestDesignFlowLps, language));
    return advice;
  }
  if (widthTyped && widthAtFault(refusal)) {
    const std::optional<WidthRangeCm> widths = acceptedWidthsCm(inputs);
    if (!widths) return advice;
    std::string range = refusalWords(RefusalWords::WidthRange, language, rangeFigures(*widths));
    if (limit)
      advice.sentences = {limitWords(*limit, language), std::move(range)};
    else
      advice.line = std::move(range);
    return advice;
  }
  if (!limit) return advice;
  advice.sentences = {limitWords(*limit, language),
                      largestFlowWords(advice.largestDesignFlowLps, language)};
  return advice;
}

std::string widthsAcceptedWords(const TurbineInputs& inputs, Language language) {
  const std::optional<WidthRangeCm> widths = acceptedWidthsCm(inputs);
  if (!widths) return {};
  return refusalWords(RefusalWords::WidthsAccepted, language, rangeFigures(*widths));
}

}  // namespace hydro
