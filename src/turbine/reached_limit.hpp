// Which upper limit of the turbine a refused design reached, with its figure, and the largest
// design flow a head accepts: what a refusal says beyond its line, so that a user or a batch
// knows what would pass.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/numbers.hpp"
#include "texts/language.hpp"
#include "turbine/turbine_design.hpp"
#include "turbine/turbine_refusal.hpp"

namespace hydro {

// The largest whole design flow in l/s that the head accepts with the inputs' penstock and
// divided-runner answer and the proposed width, found by halving on whether a flow is too large
// for the head (and where a penstock's loss blurs that, from the highest flow down in steps of
// 20 l/s, then halving); none when no flow passes.
std::optional<Single> largestDesignFlowLps(const TurbineInputs& inputs);

struct WidthRangeCm {
  Integer lowCm = 0;
  Integer highCm = 0;
};

// The narrowest and the widest runner that the inputs' head and flow accept (the inputs' own
// width aside), among the widths the turbine is built in; none when no width passes.
std::optional<WidthRangeCm> acceptedWidthsCm(const TurbineInputs& inputs);

// What a refused design says beyond its line, in the language (UTF-8), and the figure a batch
// caps its flows with.
struct RefusalAdvice {
  // The words in place of the line: where a typed width is at fault, not the flow the line
  // blames ("Runner width outside the range: type a width from 6 to 52 cm."); for a penstock
  // that takes the whole head, its loss, where the dialogue's line asks the way out.
  std::optional<std::string> line;
  // After the line: the limit reached with its figure ("Flow 700 l/s, beyond the 660 l/s
  // allowed."), then what would pass ("This head accepts at most 512 l/s.").
  std::vector<std::string> sentences;
  std::optional<Single> largestDesignFlowLps;
};

// `proposedWidthCm` tells a width the user typed from the one the design proposed.
RefusalAdvice adviseRefusal(TurbineRefusal refusal, const std::optional<ReachedLimit>& limit,
                            const TurbineInputs& inputs, Integer proposedWidthCm,
                            Language language);

// The widths the question accepts, as it states them; empty when no width passes.
std::string widthsAcceptedWords(const TurbineInputs& inputs, Language language);

}  // namespace hydro
