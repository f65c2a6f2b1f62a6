#include "calc/adapters.hpp"
#include "calc/calc_texts.hpp"

namespace hydro::calc {

const std::vector<Calculation>& calculations() {
  static const std::vector<Calculation> all = {
      weirCalculation(), channelCalculation(), penstockCalculation(),  turbineCalculation(),
      lineCalculation(), energyCalculation(),  widthStudyCalculation()};
  return all;
}

const Calculation* calculationNamed(std::string_view name) {
  for (const Calculation& c : calculations())
    if (c.name == name) return &c;
  return nullptr;
}

std::vector<std::string> partLoadColumns() {
  std::vector<std::string> columns;
  for (int row = 1; row <= 9; ++row)
    for (const char* member : {"flowLps", "shaftKw", "electricKw", "netHeadM"})
      columns.push_back("partLoadRows." + std::to_string(row) + "." + member);
  return columns;
}

Refusal refusalOf(std::string_view code, Text message, const TextSlots& texts) {
  return {std::string(code), messageText(texts, message)};
}

}  // namespace hydro::calc
