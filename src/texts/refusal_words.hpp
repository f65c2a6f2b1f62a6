// The words of the calculations' refusals that the text file has no line for, in each
// language: a refusal the dialogue meets only as a question asked again (the penstock's
// diameter, the line's conductor), and what a refusal adds to its line (which limit was reached,
// with its figure, and what would pass). Marks in braces stand for figures ("{value}").
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/numbers.hpp"
#include "texts/language.hpp"

namespace hydro {

enum class RefusalWords {
  DiameterOutOfRange,   // {value} {low} {high} {advisedLow} {advisedHigh}
  SectionNotPositive,   // {value}
  SpacingWithinRadius,  // {value} {radius}
  DropBeyondVoltage,    // {value} {drop} {voltage} {recommended}: a section too small to carry
  FlowAboveLimit,       // {value} {limit}
  PowerAboveLimit,      // {value} {limit}
  WidthAboveLimit,      // {value} {limit}
  ShaftAtLimit,         // {value} {limit}
  IndexAboveLimit,      // {value} {limit}
  LargestFlow,          // {flow}: the largest design flow the head accepts
  NoFlowPasses,         // no design flow passes at this head
  WidthRange,           // {low} {high}: a typed width outside the widths this head and flow take
  WidthsAccepted,       // {low} {high}: the same, as the width question states them
  PenstockLosesHead,    // {loss} {head}: a penstock whose friction loss takes the whole head
};

using Figures = std::vector<std::pair<std::string_view, std::string>>;

// The words in the language with their figures in place.
std::string refusalWords(RefusalWords words, Language language, const Figures& figures);

// A figure as the screens round it (seven significant digits at most), written for a sentence:
// without the screen's blank for the sign, and with its zero before the point ("0.5").
std::string figureText(Single value);

// The end of an accepted range as a sentence shows it: rounded as the screens round it, but
// toward the inside of the range where that rounding would leave it, so that the figure
// shown, typed back, is accepted ("151.6891", not "151.689", for a lowest 151.68901).
enum class RangeEnd { Lowest, Highest };
std::string rangeEndText(Single end, RangeEnd which);

// A text with each mark ("{value}") replaced by its figure.
std::string withFigures(std::string text, const Figures& figures);

}  // namespace hydro
