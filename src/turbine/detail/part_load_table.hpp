// The part-load table of the result screen: flow, shaft power, electric power and net head at
// fractions of the turbine flow, for an undivided runner (rows 1 to 5) or a divided one (rows
// 1 to 3 and 6 to 9).
#pragma once

#include <vector>

#include "hydraulics/penstock.hpp"
#include "turbine/detail/design_work.hpp"
#include "turbine/turbine_settings.hpp"

namespace hydro {

// The rows built for a runner with this divisor, in order.
std::vector<int> partLoadRowsFor(Integer minFlowDivisor);

// True when the row is printed with "H=" before its net head.
bool rowShowsHeadLabel(int row);

// Generator efficiency in percent for a shaft power: 86, 80 below the row's low-power limit,
// 89 above 60 kW.
Single generatorEfficiency(int row, Single shaftKw);

// Row 1..9 of the table. Row 1 is the design's operating point itself; rows 2 to 9
// take their share of the turbine flow and the net head the penstock leaves at it (row 6
// halves turbineFlowLps first). After rows 2 and 6 the rated speed is taken, in rows 4 and 8
// the runaway speed, into the working record.
PartLoadRow buildPartLoadRow(int row, DesignWork& design, const std::optional<Penstock>& penstock,
                             const TurbineSettings& settings);

}  // namespace hydro
