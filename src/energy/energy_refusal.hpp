// The refusals of the energy figures and of the width study: a stable code and its text in each
// language, as every calculation's refusal has.
#pragma once

#include <string_view>

#include "texts/language.hpp"

namespace hydro {

enum class EnergyRefusal {
  ResidualFlowOutOfRange,      // below 0 or above the largest river flow
  DowntimeOutOfRange,          // outside 0 to 100 %
  ElectricityPriceOutOfRange,  // below 0 or above 100 EUR/kWh
  NoPartLoadTable,             // a turbine without rows to take the power from
  RecordWithoutDays,           // a daily series without a day with a flow
  TooFewDurationPoints,        // a flow-duration table of fewer than two points
  ExceedanceNotRising,         // a flow-duration table whose exceedances do not rise
};

// The stable name of a refusal ("residualFlowOutOfRange").
std::string_view refusalCode(EnergyRefusal refusal);
// What it says, in each language (UTF-8).
InEachLanguage refusalWords(EnergyRefusal refusal);

}  // namespace hydro
