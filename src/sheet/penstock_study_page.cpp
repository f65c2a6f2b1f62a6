#include "sheet/penstock_study_page.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/base/cp437.hpp"
#include "texts/figure_names.hpp"
#include "texts/plant_names.hpp"

namespace hydro {
namespace {

using namespace words;

std::string word(const InEachLanguage& words, Language language) {
  return utf8ToCp437(words.in(language));
}

std::string fixed(double value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// An axis over the series' values, from the round number at or below the smallest: the
// figures differ little from one diameter to the next, and an axis from 0 would flatten them.
ChartAxis axisOver(const ChartSeries& series, std::string title) {
  ChartAxis axis{std::move(title)};
  if (series.points.empty()) return axis;
  auto [low, high] =
      std::minmax_element(series.points.begin(), series.points.end(),
                          [](const ChartPoint& a, const ChartPoint& b) { return a.y < b.y; });
  axis.low = axisTicks(low->y, high->y, false).front();
  return axis;
}

LineChart studyChart(const PenstockStudy& study, Language language) {
  ChartSeries lcoe{
      word(kLcoeRow, language), {}, LineStyle::Solid, MarkStyle::FilledCircle, ChartSide::Left};
  ChartSeries energy{word(kDeliveredTitle, language),
                     {},
                     LineStyle::Dashed,
                     MarkStyle::OpenSquare,
                     ChartSide::Right};
  for (const PenstockStudyRow& row : study.rows) {
    const auto* plant = std::get_if<PlantRecord>(&row.plant);
    if (!plant) continue;
    const double d = row.penstockDiameterMm;
    if (plant->figures.lcoeEurPerKwh) lcoe.points.push_back({d, *plant->figures.lcoeEurPerKwh});
    energy.points.push_back({d, plant->figures.deliveredEnergyKwh});
  }
  LineChart chart;
  chart.title = word(kStudyChartTitle, language);
  chart.x = {word(kDiameterAxis, language)};
  if (!study.rows.empty())
    chart.x.low = axisTicks(study.rows.front().penstockDiameterMm,
                            study.rows.back().penstockDiameterMm, false)
                      .front();
  if (lcoe.points.empty()) {
    // Without the finance there is no LCOE: the energy alone, on the left.
    energy.axis = ChartSide::Left;
    chart.left = axisOver(energy, word(kDeliveredAxis, language));
    chart.series = {energy};
    return chart;
  }
  chart.left = axisOver(lcoe, word(kLcoeAxis, language));
  chart.right = axisOver(energy, word(kDeliveredAxis, language));
  chart.series = {lcoe, energy};
  // The diameter of the lowest LCOE as a dashed line across the curve's span.
  if (study.lowestLcoeDiameterMm) {
    const double highest =
        std::max_element(lcoe.points.begin(), lcoe.points.end(), [](auto& a, auto& b) {
          return a.y < b.y;
        })->y;
    const double d = *study.lowestLcoeDiameterMm;
    chart.series.push_back({word(kLowestLcoeMark, language) + " " + fixed(d, 0) + " mm",
                            {{d, *chart.left.low}, {d, highest}},
                            LineStyle::Dashed,
                            MarkStyle::None,
                            ChartSide::Left});
  }
  return chart;
}

// Each diameter with its wall, and its LCOE (where there is one) and delivered energy, or that
// it was refused.
ValueTable studyTable(const PenstockStudy& study, Language language) {
  ValueTable table{word(kStudyTableTitle, language), {}};
  for (const PenstockStudyRow& row : study.rows) {
    const auto* plant = std::get_if<PlantRecord>(&row.plant);
    std::string label = fixed(row.penstockDiameterMm, 1) + " mm";
    if (!plant) {
      table.rows.push_back({label, word(kRefusedRow, language)});
      continue;
    }
    label += ", " + word(kWallWord, language) + " " +
             fixed(plant->penstock->wallThicknessTotalMm, 1) + " mm";
    std::string value;
    if (plant->figures.lcoeEurPerKwh)
      value = fixed(*plant->figures.lcoeEurPerKwh, 4) + " EUR/kWh, ";
    value += fixed(plant->figures.deliveredEnergyKwh, 0) + " kWh";
    table.rows.push_back({label, value});
  }
  return table;
}

}  // namespace

ChartPage penstockStudyPage(const PenstockStudy& study, Language language) {
  return {word(kStudyPageTitle, language),
          {studyChart(study, language), studyTable(study, language)}};
}

}  // namespace hydro
