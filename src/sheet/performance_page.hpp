// The performance page of a design sheet: the part-load curve of the design (electric power
// and water-to-wire efficiency against the turbine flow, each table row marked) and, with a
// flow record, the flow-duration curve with the residual flow and the turbine's working range,
// the mean energy by month and the energy table. Plain chart series; the PDF sink draws them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "energy/designed_turbine.hpp"
#include "platform/printer/chart.hpp"
#include "texts/language.hpp"
#include "turbine/turbine_design.hpp"

namespace hydro {

// A row's water-to-wire efficiency in percent: electric kW / (9.81 x flow m3/s x net head m),
// from the row's stored values; 0 for a row without flow or head.
double waterToWireEfficiencyPercent(const PartLoadRow& row);

// The record's name as the energy table shows it: whole when it fits the value column
// (kLongestShownRecordName characters), else its file name alone, cut short with "..." when
// even that is too long.
inline constexpr std::size_t kLongestShownRecordName = 40;
std::string shownRecordName(std::string_view name);

ChartPage performancePage(const TurbineDesign& design, const std::optional<DesignEnergy>& energy,
                          Language language);

}  // namespace hydro
