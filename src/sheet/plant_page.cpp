/*
 * Lays out a computed plant as a page: the chain of its parts, three tables for cost, energy and
 * finance, then warnings and the cash curve where there are any. All figures come ready from the
 * plant's record, and this code only picks, rounds and labels them. Most builders need the figures
 * alone; the chain and the finance table also read the inputs kept beside the record. Texts are
 * converted to code page 437 before they reach a row.
 */
#include "sheet/plant_page.hpp"

#include <string>

#include "sheet/detail/page_text.hpp"
#include "texts/figure_names.hpp"
#include "texts/plant_names.hpp"

namespace hydro {
namespace {

using namespace sheet;
using namespace words;

constexpr double kWattsPerKw = 1000;

std::string eur(double value) {
  return withUnit(value, 2, "EUR");
}

// The stages follow the water and then the current, from intake to consumers. A plant without a
// channel, penstock or line keeps that stage with the word for none, so the chain has seven stages
// in every case.
ChainDiagram chainOf(const SheetPlant& plant, Language language) {
  const PlantRecord& r = plant.record;
  const PlantFigures& f = r.figures;
  auto note = [&](double value, int decimals, const char* unit, const InEachLanguage& words) {
    return withUnit(value, decimals, unit) + " " + word(words, language);
  };
  const std::string none = word(kNonePart, language);
  ChainDiagram chain{word(kChainTitle, language), {}};
  // Line losses are stored in watts and shown in kilowatts to match the turbine's stage: 1500 W
  // becomes "1.50 kW".
  chain.stages = {
      {word(kIntakeStage, language), note(plant.grossHeadM, 2, "m", kGrossHeadNote)},
      {word(kChannelStage, language),
       r.channel ? note(double(r.channel->headLossM), 2, "m", kHeadLostNote) : none},
      {word(kForebayStage, language), note(f.forebayHeadM, 2, "m", kHeadLeftNote)},
      {word(kPenstockStage, language),
       r.penstock ? note(double(r.penstock->frictionLossM), 2, "m", kHeadLostNote) : none},
      {word(kTurbineStage, language), note(f.installedKw, 2, "kW", kInstalledNote)},
      {word(kLineStage, language),
       r.line ? note(double(r.line->lineLossesW) / kWattsPerKw, 2, "kW", kKwLostNote) : none},
      {word(kConsumersStage, language),
       fixed(f.deliveredEnergyKwh, 0) + " " + word(kDeliveredNote, language)},
  };
  return chain;
}

// The capital cost is taken from the figures and not summed from the items above it, so rounding
// the items for display cannot shift it.
ValueTable costTable(const PlantFigures& f, Language language) {
  ValueTable table{word(kCostTitle, language), {}};
  for (const CostItem& item : f.costItems)
    table.rows.push_back({word(costItemWords(item.item), language), eur(item.eur)});
  table.rows.push_back({word(kCapitalRow, language), eur(f.capitalCostEur)});
  table.rows.push_back({word(kOmRow, language), eur(f.annualOmEur)});
  return table;
}

ValueTable energyTable(const PlantFigures& f, Language language) {
  ValueTable table{word(kDeliveredTitle, language), {}};
  auto kwh = [](double value) { return withUnit(value, 0, "kWh"); };
  // Unlike the finance table's price or rate, a P90 that was not computed is marked with the words
  // for no figure; the row itself stays, so the table has four rows in every case.
  table.rows = {{word(kGeneratedRow, language), kwh(f.generatedEnergyKwh)},
                {word(kLineLossesRow, language), kwh(f.lineLossesKwh)},
                {word(kDeliveredRow, language), kwh(f.deliveredEnergyKwh)},
                {word(kP90Row, language), f.p90DeliveredEnergyKwh ? kwh(*f.p90DeliveredEnergyKwh)
                                                                  : word(kNoFigure, language)}};
  return table;
}

ValueTable financeTable(const SheetPlant& plant, Language language) {
  const PlantFigures& f = plant.record.figures;
  const std::string notGiven = word(kNotGiven, language);
  const std::string years = " " + word(kYears, language);
  ValueTable table{word(kFinanceTitle, language), {}};
  // This helper converts only the label. Values must already be in code page 437, which word() and
  // the plain figures satisfy.
  auto row = [&](const InEachLanguage& label, std::string value) {
    table.rows.push_back({word(label, language), std::move(value)});
  };
  // The unit brings its own leading blank, so that it vanishes together with the number when the
  // absent words are shown.
  auto figure = [&](const std::optional<double>& value, int decimals, const std::string& unit,
                    const InEachLanguage& absent) {
    return value ? fixed(*value, decimals) + unit : word(absent, language);
  };
  const std::optional<double>& price = plant.electricityPriceEurPerKwh;
  const std::optional<double>& rate = plant.finance.discountRatePercent;
  const std::optional<int>& lifetime = plant.finance.lifetimeYears;
  row(kPriceRow, price ? withUnit(*price, 4, "EUR/kWh") : notGiven);
  row(kRateRow, rate ? withUnit(*rate, 2, "%") : notGiven);
  row(kLifetimeRow, lifetime ? std::to_string(*lifetime) + years : notGiven);
  row(kLcoeRow, figure(f.lcoeEurPerKwh, 4, " EUR/kWh", kNoFigure));
  row(kNpvRow, figure(f.npvEur, 2, " EUR", kNoFigure));
  row(kIrrRow, figure(f.irrPercent, 2, " %", kNoFigure));
  // A missing payback has two meanings. With a price given, it means the plant never pays back;
  // without one, nothing could be computed. The discounted payback says never only when price,
  // rate and lifetime are all given: with a price but no discount rate, the simple row may say
  // never while the discounted one says no figure.
  const InEachLanguage& never = price ? kNever : kNoFigure;
  row(kSimplePaybackRow, figure(f.simplePaybackYears, 1, years, never));
  row(kDiscountedPaybackRow,
      figure(f.discountedPaybackYears, 1, years, price && rate && lifetime ? kNever : kNoFigure));
  return table;
}

// Each warning fills the label cell of its own row and leaves the value empty; plantPage calls
// this only when there are warnings.
ValueTable warningTable(const PlantFigures& f, Language language) {
  ValueTable table{word(kWarningsTitle, language), {}};
  for (const PlantWarning& w : f.warnings)
    table.rows.push_back({utf8ToCp437(warningText(w.code, language)), ""});
  return table;
}

LineChart cashChart(const PlantFigures& f, Language language) {
  ChartSeries cash{
      word(kCashSeries, language), {}, LineStyle::Solid, MarkStyle::FilledCircle, ChartSide::Left};
  // The index is the year, starting at 0: values of -1000, -400 and 150 are drawn at years 0, 1
  // and 2, and the curve crosses the break-even level at 0 between years 1 and 2.
  for (std::size_t year = 0; year < f.cumulativeDiscountedCashEur.size(); ++year)
    cash.points.push_back({double(year), f.cumulativeDiscountedCashEur[year]});
  LineChart chart;
  chart.title = word(kCashTitle, language);
  chart.x = {word(kYearAxis, language)};
  chart.left = {word(kCashAxis, language)};
  chart.series = {cash};
  chart.levels = {{0, word(kBreakEven, language)}};
  return chart;
}

}  // namespace

ChartPage plantPage(const SheetPlant& plant, Language language) {
  const PlantFigures& f = plant.record.figures;
  ChartPage page{word(kPlantTitle, language),
                 {chainOf(plant, language), costTable(f, language), energyTable(f, language),
                  financeTable(plant, language)}};
  if (!f.warnings.empty()) page.items.push_back(warningTable(f, language));
  // An empty cash series adds no chart, since there would be no points to draw.
  if (!f.cumulativeDiscountedCashEur.empty()) page.items.push_back(cashChart(f, language));
  return page;
}

}  // namespace hydro
