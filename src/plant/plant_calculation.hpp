// The whole plant as one calculation. The channel (when given) carries the design flow and its
// drop is taken off the gross head; the penstock and the turbine are designed for what is left,
// the forebay's head; the line carries the installed power, the largest electric power of the
// part-load rows. The energy is the turbine's over the flow record (annual_energy.hpp); the
// line loses its losses at the installed power x (P / installed power)^2 at a day's power P.
//
// The capital cost is the turbine's price and the given costs (the per-metre ones times their
// part's length, the steel's price per kg times the penstock's steel); the yearly operation and
// maintenance is the given sum and the given share of the capital. With the electricity price, the
// discount rate r and the lifetime n:
//   LCOE = (capital x CRF + O&M) / delivered, CRF = r (1 + r)^n / ((1 + r)^n - 1), 1 / n at 0
//   NPV = -capital + sum over t = 1..n of (delivered x price - O&M) / (1 + r)^t
// the IRR is the rate of an NPV of 0 (between -99 % and 1000 %), the simple payback capital /
// (delivered x price - O&M), and the discounted payback the first time the discounted cash
// summed reaches the capital, linear within its year.
#pragma once

#include <optional>

#include "energy/energy_options.hpp"
#include "energy/flow_record.hpp"
#include "energy/flow_statistics.hpp"
#include "plant/plant_inputs.hpp"
#include "plant/plant_record.hpp"

namespace hydro {

// The inputs of the channel carrying the design flow, and of the line carrying the installed
// power.
ChannelInputs channelInputsOf(const PlantChannelInputs& channel, Single flowLps);
LineInputs lineInputsOf(const PlantLineInputs& line, double installedKw);

// The first input the plant cannot take: a negative cost or share, a lifetime outside 1 to 100
// years, a discount rate at or below -100 %.
std::optional<PlantInputError> checkPlantInputs(const PlantInputs& inputs);

// The plant over a record profiled once (profileOf), for studies that loop over plant cases.
PlantOutcome computePlant(const PlantInputs& inputs, const RecordProfile& profile,
                          const EnergyOptions& options);

// The same for a record profiled on the way.
PlantOutcome computePlant(const PlantInputs& inputs, const FlowRecord& record,
                          const EnergyOptions& options);

}  // namespace hydro
