// The selling price of a designed turbine: the rotors, then the rest of the turbine, with the
// high-head factors, the price factor and the deduction for small powers.
#pragma once

#include "turbine/detail/design_work.hpp"
#include "turbine/turbine_settings.hpp"

namespace hydro {

// Sets the cost fields, rotorPrice, turbinePrice and powerShortfallKw, and recomputes powerKw:
// the three parts below in their order. The gross and net heads are those of the design's
// operating point, at the turbine flow.
void estimatePrice(DesignWork& design, const TurbineSettings& settings);

// The rotors: hours, material and parts of the rotors, rotorCost and rotorPrice.
void estimateRotorCost(DesignWork& design);
// The rest of the turbine, with the rotor cost and the price factor: turbinePrice before the
// deduction for small powers; recomputes powerKw at the efficiency of the price list.
void estimateTurbinePrice(DesignWork& design, const TurbineSettings& settings);
// Below 12 kW the price loses 4500 per missing kW, in whole thousands cut down.
void deductPowerShortfall(DesignWork& design);

// The price of a spare rotor as quoted: the rotors' price and 2000 for the casing work.
Single spareRotorPrice(const DesignWork& design);
// The turbine price in whole euros, cut down, as the result screen and the report show it
// (the report prints it after Text::EuroPriceLabel, followed by "EUR").
Single turbinePriceEur(const DesignWork& design, const TurbineSettings& settings);

}  // namespace hydro
