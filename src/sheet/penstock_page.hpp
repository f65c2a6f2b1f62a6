// The penstock page of a design sheet: the pipe's figures, its pressure surge and its warnings,
// for a design made with a penstock. Plain value tables; the PDF sink draws them.
#pragma once

#include "hydraulics/penstock_calculation.hpp"
#include "platform/printer/chart.hpp"
#include "texts/language.hpp"

namespace hydro {

// The penstock of a sheet: what it was computed from and what it gave.
struct SheetPenstock {
  PenstockInputs inputs;
  SurgeOptions surge;
  PenstockResult figures;
};

ChartPage penstockPage(const SheetPenstock& penstock, Language language);

}  // namespace hydro
