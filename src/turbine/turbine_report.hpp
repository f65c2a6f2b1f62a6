// The printed turbine report: the site data, the turbine, its part-load table, the speeds,
// the price block, the closing notes and the supplier's letterhead.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "hydraulics/hydraulic_values.hpp"
#include "shell/session.hpp"
#include "shell/settings.hpp"
#include "texts/text_slots.hpp"
#include "turbine/turbine_design.hpp"

namespace hydro {

// The report's printer lines (code page 437, no line ends), for hydraulic values that already
// hold the net head at the rated flow.
std::vector<std::string> turbineReportLines(const TurbineDesign& design,
                                            const HydraulicValues& hydraulics,
                                            const Settings& settings, const TextSlots& texts,
                                            const std::array<std::string, 12>& letterhead);

// Sets the net head at the rated flow and the entered head (they keep these values
// afterwards), then prints the report on the first printer channel. Throws PrinterError.
void printTurbineReport(Session& session);

}  // namespace hydro
