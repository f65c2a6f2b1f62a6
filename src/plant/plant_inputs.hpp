// What a plant case takes beside the flow record and the energy options: the turbine's site,
// and each optional, the headrace channel, the line to the consumers, the costs and the
// finance.
#pragma once

#include <optional>
#include <string>

#include "hydraulics/channel_formulas.hpp"
#include "hydraulics/penstock_calculation.hpp"
#include "platform/base/numbers.hpp"
#include "turbine/turbine_design.hpp"

namespace hydro {

// The channel carries the design flow; its drop is taken off the gross head.
struct PlantChannelInputs {
  Single channelStricklerK = 0;
  Single channelLengthM = 0;
  Single waterDepthM = 0;
  Single bottomWidthM = 0;
  Single topWidthM = 0;
  ChannelShape shape = ChannelShape::Symmetric;
};

// The line carries the plant's installed power.
struct PlantLineInputs {
  Single phaseCount = 0;
  Single powerFactor = 0;
  Single lineVoltageV = 0;
  Single lineLengthM = 0;
  Single conductorSpacingM = 0;
  std::string conductorCode;
  Single allowedDropPercent = 0;
  std::optional<Single> conductorSectionMm2;
};

// EUR, each 0 unless given; the per-metre prices go with their part's length.
struct PlantCosts {
  double civilWorksEur = 0;
  double electricalEur = 0;  // generator, controller, switchgear
  double installationEur = 0;
  double otherEur = 0;
  double channelEurPerM = 0;
  double penstockEurPerM = 0;
  double steelEurPerKg = 0;  // the penstock's steel, laid, beside its price per metre
  double lineEurPerM = 0;
  double annualOmPercent = 0;  // of the capital cost, a year
  double annualOmEur = 0;
};

// The price a delivered kWh earns is the energy options' electricity price.
struct PlantFinance {
  std::optional<double> discountRatePercent;
  std::optional<int> lifetimeYears;
};

// The lifetimes a plant is looked at over, in whole years.
constexpr int kShortestLifetimeYears = 1;
constexpr int kLongestLifetimeYears = 100;
// A discount rate must stay above this (-100 %: the money would vanish); the rates the investor's
// figures are sought among end at the highest.
constexpr double kLowestDiscountRatePercent = -100;
constexpr double kHighestDiscountRatePercent = 1000;
// A cost or a share of it beyond this is no small plant's (a million million euros).
constexpr double kLargestCostEur = 1e12;

struct PlantInputs {
  // In a plant, grossHeadM is the fall from the intake's water level to the tailwater.
  TurbineInputs site;
  SurgeOptions penstockSurge;  // for the penstock's surge, where there is a penstock
  std::optional<PlantChannelInputs> channel;
  std::optional<PlantLineInputs> line;
  PlantCosts costs;
  PlantFinance finance;
};

}  // namespace hydro
