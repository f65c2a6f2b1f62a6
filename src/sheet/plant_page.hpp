// The plant page of a design sheet: the chain from the intake to the consumers with each
// part's key figure, the cost table, the energy from generated to delivered with its P90, the
// finance figures and the cumulative discounted cash by year. Plain chart items; the PDF sink
// draws them.
#pragma once

#include <optional>

#include "plant/plant_inputs.hpp"
#include "plant/plant_record.hpp"
#include "platform/printer/chart.hpp"
#include "texts/language.hpp"

namespace hydro {

// A computed plant with the inputs its page states.
struct SheetPlant {
  PlantRecord record;
  double grossHeadM = 0;  // at the intake
  std::optional<double> electricityPriceEurPerKwh;
  PlantFinance finance;
};

ChartPage plantPage(const SheetPlant& plant, Language language);

}  // namespace hydro
