/*
 * Carries a plant from the water to the money. computePlant runs the channel, penstock, turbine,
 * energy and line in that order, because each later part takes its head, design or power from an
 * earlier one, and the first refusal ends the run. The figures gather in one PlantFigures, where
 * addCosts must run before addFinance, which reads the capital and yearly costs it leaves there.
 * Costs and line losses are rounded as they are stored, and later figures build on the rounded
 * values.
 */
#include "plant/plant_calculation.hpp"

#include <cmath>
#include <string>

#include "energy/annual_energy.hpp"
#include "energy/figure_rounding.hpp"
#include "plant/detail/delivered_energy.hpp"
#include "plant/detail/finance_formulas.hpp"
#include "turbine/turbine_calculation.hpp"

namespace hydro {
namespace {

constexpr int kMoneyDecimals = 2;
constexpr int kLcoeDecimals = 4;
constexpr int kRateDecimals = 2;  // % of the IRR
constexpr int kYearsDecimals = 1;
constexpr int kLossKwDecimals = 3;
constexpr double kWattsPerKw = 1000;
// Between the yearly delivered energies' mean and their 90 % exceedance, in deviations.
constexpr double kP90Deviations = 1.2816;

constexpr std::string_view kPriceField = "electricityPriceEurPerKwh";
constexpr std::string_view kRateField = "discountRatePercent";
constexpr std::string_view kLifetimeField = "lifetimeYears";

std::optional<PlantInputError> negativeCost(const PlantCosts& costs) {
  const std::pair<const char*, double> given[] = {
      {"civilWorksEur", costs.civilWorksEur},     {"electricalEur", costs.electricalEur},
      {"installationEur", costs.installationEur}, {"otherEur", costs.otherEur},
      {"channelEurPerM", costs.channelEurPerM},   {"penstockEurPerM", costs.penstockEurPerM},
      {"lineEurPerM", costs.lineEurPerM},         {"steelEurPerKg", costs.steelEurPerKg},
      {"annualOmPercent", costs.annualOmPercent}, {"annualOmEur", costs.annualOmEur}};
  // The test is written as !(value >= 0) so that NaN is refused along with negatives; infinity
  // passes it and needs isfinite. Zero is accepted, and the first bad field in table order is the
  // one reported.
  for (const auto& [field, value] : given)
    if (!(value >= 0) || !std::isfinite(value)) return PlantInputError{field, value, "0 or more"};
  return std::nullopt;
}

// The caller must have made sure there is a penstock. The head passed on is the forebay's, since
// computePlant has already taken the channel's drop off this site.
PenstockInputs penstockInputsOf(const TurbineInputs& site) {
  const Penstock& pipe = *site.penstock;
  return {site.designFlowLps, site.grossHeadM, pipe.diameterMm, pipe.lengthM, pipe.stricklerK};
}

double money(double eur) {
  return roundedTo(eur, kMoneyDecimals);
}

void addCosts(const PlantInputs& in, const PlantRecord& plant, PlantFigures& f) {
  const PlantCosts& c = in.costs;
  // A part that is absent counts as zero metres, so its price per metre adds nothing, yet its item
  // still appears in the list. The steel's weight comes from the computed penstock, not from the
  // inputs.
  double channelM = in.channel ? double(in.channel->channelLengthM) : 0;
  double penstockM = in.site.penstock ? double(in.site.penstock->lengthM) : 0;
  double steelKg = plant.penstock ? plant.penstock->steelKg : 0;
  double lineM = in.line ? double(in.line->lineLengthM) : 0;
  f.costItems = {{"turbine", money(double(plant.turbine.price.turbinePriceEur))},
                 {"civilWorks", money(c.civilWorksEur)},
                 {"electrical", money(c.electricalEur)},
                 {"installation", money(c.installationEur)},
                 {"other", money(c.otherEur)},
                 {"channel", money(c.channelEurPerM * channelM)},
                 {"penstock", money(c.penstockEurPerM * penstockM + c.steelEurPerKg * steelKg)},
                 {"line", money(c.lineEurPerM * lineM)}};
  // Adds the items already rounded to the cent, so the capital agrees with the listed lines.
  double capitalEur = 0;
  for (const CostItem& item : f.costItems) capitalEur += item.eur;
  f.capitalCostEur = money(capitalEur);
  // The share is taken of the rounded capital: 500 EUR plus 2 % of 100000 EUR gives 2500 EUR a
  // year.
  f.annualOmEur = money(c.annualOmEur + c.annualOmPercent / 100 * f.capitalCostEur);
}

std::optional<double> rounded(std::optional<double> value, int decimals) {
  if (!value) return std::nullopt;
  return roundedTo(*value, decimals);
}

// Fills each figure as soon as its own inputs are there: the LCOE needs no price, the simple
// payback needs only the price, the IRR also needs the lifetime, and the rest need all three. The
// early returns follow that order, so moving a figure below one of them would leave it empty in
// more cases.
void addFinance(const PlantFinance& finance, const EnergyOptions& options, PlantFigures& f) {
  const std::optional<double>& price = options.electricityPriceEurPerKwh;
  if (!price) f.missing.push_back(kPriceField);
  if (!finance.discountRatePercent) f.missing.push_back(kRateField);
  if (!finance.lifetimeYears) f.missing.push_back(kLifetimeField);
  const double capitalEur = f.capitalCostEur, deliveredKwh = f.deliveredEnergyKwh;
  std::optional<double> rate;
  if (finance.discountRatePercent) rate = *finance.discountRatePercent / 100;
  const std::optional<int>& years = finance.lifetimeYears;
  // With no energy delivered the LCOE stays empty instead of dividing by zero. At a rate of 0 over
  // 20 years, 100000 EUR of capital, 2500 EUR a year and 50000 kWh give (5000 + 2500) / 50000 =
  // 0.15 EUR per kWh.
  if (rate && years && deliveredKwh > 0)
    f.lcoeEurPerKwh = roundedTo(
        (capitalEur * capitalRecoveryFactor(*rate, *years) + f.annualOmEur) / deliveredKwh,
        kLcoeDecimals);
  if (!price) return;
  // Can be negative when the yearly costs exceed the income. At 0.20 EUR, 50000 kWh less 2500 EUR
  // leaves 7500 EUR a year, so a capital of 100000 EUR has a simple payback of 13.3 years.
  const double netEur = deliveredKwh * *price - f.annualOmEur;
  f.simplePaybackYears = rounded(simplePayback(capitalEur, netEur), kYearsDecimals);
  if (years) {
    std::optional<double> irr = internalRate(capitalEur, netEur, *years);
    if (irr) f.irrPercent = roundedTo(*irr * 100, kRateDecimals);
  }
  if (!rate || !years) return;
  f.npvEur = money(netPresentValue(capitalEur, netEur, *rate, *years));
  f.discountedPaybackYears =
      rounded(discountedPayback(capitalEur, netEur, *rate, *years), kYearsDecimals);
  for (double eur : cumulativeDiscountedCash(capitalEur, netEur, *rate, *years))
    f.cumulativeDiscountedCashEur.push_back(money(eur));
}

}  // namespace

ChannelInputs channelInputsOf(const PlantChannelInputs& channel, Single flowLps) {
  // The braces fill ChannelInputs by position, and nearly all the values are Single, so two
  // swapped ones would still compile.
  return {channel.channelStricklerK, flowLps,           channel.channelLengthM, channel.waterDepthM,
          channel.bottomWidthM,      channel.topWidthM, channel.shape};
}

LineInputs lineInputsOf(const PlantLineInputs& line, double installedKw) {
  return {line.phaseCount,    store(installedKw),      line.powerFactor,
          line.lineVoltageV,  line.lineLengthM,        line.conductorSpacingM,
          line.conductorCode, line.allowedDropPercent, line.conductorSectionMm2};
}

std::optional<PlantInputError> checkPlantInputs(const PlantInputs& inputs) {
  if (std::optional<PlantInputError> error = negativeCost(inputs.costs)) return error;
  // A missing lifetime or rate is no error here; addFinance lists it as missing and leaves the
  // figures that need it empty.
  const std::optional<int>& years = inputs.finance.lifetimeYears;
  if (years && (*years < kShortestLifetimeYears || *years > kLongestLifetimeYears))
    return PlantInputError{std::string(kLifetimeField), double(*years), "from 1 to 100"};
  const std::optional<double>& rate = inputs.finance.discountRatePercent;
  // A rate of exactly -100 % is refused because 1 + r would be 0 and the discounting divides by
  // its powers. The negated comparison also catches NaN.
  if (rate && !(*rate > kLowestDiscountRatePercent && std::isfinite(*rate)))
    return PlantInputError{std::string(kRateField), *rate, "above -100"};
  return std::nullopt;
}

PlantOutcome computePlant(const PlantInputs& inputs, const RecordProfile& profile,
                          const EnergyOptions& options) {
  if (std::optional<PlantInputError> error = checkPlantInputs(inputs)) return *error;
  PlantRecord plant;
  PlantFigures& f = plant.figures;
  // A copy, because the channel's drop is taken off its head: 20 m less a drop of 0.4 m leaves
  // 19.6 m for both the penstock and the turbine.
  TurbineInputs site = inputs.site;
  if (inputs.channel) {
    plant.channel = computeChannel(channelInputsOf(*inputs.channel, site.designFlowLps));
    if (plant.channel->refusal != ChannelRefusal::None) return *plant.channel;
    site.grossHeadM = store(double(site.grossHeadM) - double(plant.channel->headLossM));
  }
  f.forebayHeadM = double(site.grossHeadM);
  if (site.penstock) {
    plant.penstock = computePenstock(penstockInputsOf(site), inputs.penstockSurge);
    if (plant.penstock->refusal != PenstockRefusal::None)
      return PlantPenstockRefusal{*plant.penstock, site.grossHeadM};
  }
  TurbineOutcome designed = designTurbine(site);
  if (!designed.design) return designed;
  plant.turbine = std::move(*designed.design);
  // Built from plant.turbine because designed.design has just been moved from.
  const EnergyTurbine turbine(plant.turbine);
  EnergyOutcome energy = computeEnergy(turbine, profile, options);
  if (auto* refusal = std::get_if<EnergyRefusal>(&energy)) return *refusal;
  plant.energy = std::get<EnergyResult>(std::move(energy));
  f.installedKw = turbine.installedKw();

  // Stays 0 without a line. lineLossEnergy is called all the same, since it also gives the yearly
  // deviation that the P90 figure needs.
  double lossAtInstalledKw = 0;
  if (inputs.line) {
    plant.line = computeLine(lineInputsOf(*inputs.line, f.installedKw));
    if (plant.line->refusal != LineRefusal::None) return *plant.line;
    lossAtInstalledKw = double(plant.line->lineLossesW) / kWattsPerKw;
    // Too large a drop only warns, and the plant is still computed; only the line's own refusal
    // stops it.
    if (plant.line->voltageDropV > plant.line->allowedDropV)
      f.warnings.push_back({PlantWarningCode::LineDropAboveAllowed});
  }
  f.lineLossesAtInstalledKw = roundedTo(lossAtInstalledKw, kLossKwDecimals);
  // Takes the unrounded loss; the figure rounded above is only for the record.
  LineLossEnergy losses = lineLossEnergy(turbine, profile, options, lossAtInstalledKw);
  f.generatedEnergyKwh = plant.energy.figures.meanAnnualEnergyKwh;
  f.lineLossesKwh = roundedTo(losses.annualLossesKwh, kEnergyDecimals);
  f.deliveredEnergyKwh = f.generatedEnergyKwh - f.lineLossesKwh;
  // The deviation is optional, and without it the P90 stays empty. A delivered 50000 kWh with a
  // deviation of 4000 kWh gives 50000 - 5126.4, rounded to 44874 kWh.
  if (losses.yearlyDeliveredDeviationKwh)
    f.p90DeliveredEnergyKwh =
        roundedTo(f.deliveredEnergyKwh - kP90Deviations * *losses.yearlyDeliveredDeviationKwh,
                  kEnergyDecimals);
  addCosts(inputs, plant, f);
  addFinance(inputs.finance, options, f);
  return plant;
}

PlantOutcome computePlant(const PlantInputs& inputs, const FlowRecord& record,
                          const EnergyOptions& options) {
  return computePlant(inputs, profileOf(record), options);
}

}  // namespace hydro
