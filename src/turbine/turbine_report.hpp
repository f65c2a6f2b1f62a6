// The printed turbine report: the site data, the turbine, its part-load table, the speeds,
// the price block, the closing notes and the supplier's letterhead.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "hydraulics/hydraulic_values.hpp"
#include "texts/text_slots.hpp"
#include "turbine/turbine_context.hpp"
#include "turbine/turbine_design.hpp"
#include "turbine/turbine_settings.hpp"

namespace hydro {

// The report's printer lines (code page 437, no line ends), for hydraulic values that already
// hold the net head at the rated flow.
std::vector<std::string> turbineReportLines(const TurbineDesign& design,
                                            const HydraulicValues& hydraulics,
                                            const TurbineSettings& settings,
                                            const std::string& priceListDate,
                                            const TextSlots& texts,
                                            const std::array<std::string, 12>& letterhead);

// Prints the report, at the rated flow, on the first printer channel. Throws PrinterError.
void printTurbineReport(TurbineContext& context);

}  // namespace hydro
