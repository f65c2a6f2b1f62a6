/*
 * Holds the table of calculations, built on the first call and kept until the program ends, so the
 * pointers given out by the lookup by name stay valid.
 */
#include "calc/adapters.hpp"
#include "calc/calc_texts.hpp"

namespace hydro::calc {

const std::vector<Calculation>& calculations() {
  static const std::vector<Calculation> all = {
      weirCalculation(),       channelCalculation(), penstockCalculation(),
      turbineCalculation(),    lineCalculation(),    energyCalculation(),
      widthStudyCalculation(), plantCalculation(),   penstockStudyCalculation()};
  return all;
}

const Calculation* calculationNamed(std::string_view name) {
  // The name must match exactly; an unknown one gives nullptr, which callers must test.
  for (const Calculation& c : calculations())
    if (c.name == name) return &c;
  return nullptr;
}

Refusal refusalOf(std::string_view code, Text message, const TextSlots& texts) {
  return {std::string(code), messageText(texts, message)};
}

}  // namespace hydro::calc
