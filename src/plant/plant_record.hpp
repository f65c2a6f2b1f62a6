// The record of a plant case: each part's own record and the figures of the whole, or the
// refusal of the part (or input) that stops it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "electrical/line_calculation.hpp"
#include "energy/energy_result.hpp"
#include "energy/energy_turbine.hpp"
#include "hydraulics/channel_calculation.hpp"
#include "hydraulics/penstock_calculation.hpp"
#include "plant/plant_warnings.hpp"
#include "turbine/turbine_design.hpp"

namespace hydro {

// One line of the capital cost: "turbine", "civilWorks", "electrical", "installation",
// "other", "channel", "penstock", "line".
struct CostItem {
  std::string_view item;
  double eur = 0;  // 0.01 EUR
};

// The figures of the whole plant. Energies in whole kWh, money to the cent, each rounded half
// to even as its comment says.
struct PlantFigures {
  double forebayHeadM = 0;  // the gross head less the channel's drop
  double installedKw = 0;   // the largest electric power of the part-load rows
  double generatedEnergyKwh = 0;
  double lineLossesKwh = 0;
  double deliveredEnergyKwh = 0;
  // A daily series with three calendar years covered at least 90 %: the delivered energy less
  // 1.2816 standard deviations of those years' delivered energies.
  std::optional<double> p90DeliveredEnergyKwh;
  double lineLossesAtInstalledKw = 0;  // 0.001 kW; 0 without a line
  std::vector<CostItem> costItems;
  double capitalCostEur = 0;
  double annualOmEur = 0;
  // Each empty where an input it needs is missing, or where it does not exist (no energy
  // delivered, never paid back, no rate that balances).
  std::optional<double> lcoeEurPerKwh;  // 0.0001 EUR
  std::optional<double> npvEur;
  std::optional<double> irrPercent;          // 0.01 %
  std::optional<double> simplePaybackYears;  // 0.1 years
  std::optional<double> discountedPaybackYears;
  // The capital and the discounted net cash of each year summed, from year 0 (the capital
  // spent) to the lifetime's last whole year; with a price, a rate and a lifetime.
  std::vector<double> cumulativeDiscountedCashEur;
  // The finance inputs the empty figures would need: "electricityPriceEurPerKwh",
  // "discountRatePercent", "lifetimeYears".
  std::vector<std::string_view> missing;
  std::vector<PlantWarning> warnings;
};

struct PlantRecord {
  std::optional<ChannelResult> channel;
  std::optional<PenstockResult> penstock;
  TurbineDesign turbine;
  std::optional<LineResult> line;
  EnergyResult energy;
  PlantFigures figures;
};

// An input the plant cannot take, by its field: its value and what the field accepts, in
// words each face says in its language ("0 or more", "from 1 to 100", "above -100").
struct PlantInputError {
  std::string field;
  double value = 0;
  std::string_view accepted;
};

// A refused penstock with the head it works under: the forebay's, below a channel.
struct PlantPenstockRefusal {
  PenstockResult penstock;
  Single forebayHeadM = 0;
};

// The part that refused, with its own record (which holds its refusal), the energy's reason
// or the input error.
using PlantRefusal = std::variant<ChannelResult, PlantPenstockRefusal, TurbineOutcome, LineResult,
                                  EnergyRefusal, PlantInputError>;

using PlantOutcome = std::variant<PlantRecord, PlantRefusal>;

}  // namespace hydro
