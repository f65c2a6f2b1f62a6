// Charts for a sink that draws them: plain series of numbers with their axes and names, and
// tables of labelled values, laid out on pages of their own. Nothing here knows what the
// numbers are. Texts are code page 437.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace hydro {

struct ChartPoint {
  double x = 0, y = 0;
};

// Series tell one another apart without colour.
enum class LineStyle { Solid, Dashed };
enum class MarkStyle { None, FilledCircle, OpenSquare };
enum class ChartSide { Left, Right };

struct ChartSeries {
  std::string name{};  // in the legend
  std::vector<ChartPoint> points{};
  LineStyle line = LineStyle::Solid;
  MarkStyle marks = MarkStyle::None;
  ChartSide axis = ChartSide::Left;
};

// An axis and its title with the unit ("Flow (l/s)"). Its range starts at 0 (or at the first
// round number at or below the smallest value, where one is below 0) and ends at the first
// round number at or above the largest value, unless given; a logarithmic axis spans the
// powers of ten around the positive values.
struct ChartAxis {
  std::string title{};
  bool logarithmic = false;
  std::optional<double> low{}, high{};
};

// A range of values of the left axis shaded across the plot, and a value of it drawn as a line
// across the plot.
struct ChartBand {
  double from = 0, to = 0;
  std::string name{};  // in the legend
};
struct ChartLevel {
  double value = 0;
  std::string name{};  // beside the line
};

struct LineChart {
  std::string title{};
  ChartAxis x{}, left{};
  std::optional<ChartAxis> right{};
  std::vector<ChartSeries> series{};
  std::vector<ChartBand> bands{};
  std::vector<ChartLevel> levels{};
};

// One bar per category, in order; a category without a value has no bar.
struct BarChart {
  std::string title{};
  ChartAxis value{};
  std::vector<std::string> categories{};
  std::vector<std::optional<double>> values{};
};

// Labels and their values, two columns.
struct ValueTable {
  std::string title{};
  std::vector<std::pair<std::string, std::string>> rows{};
};

// Stages joined one to the next by arrows, in a row across the page: each a box with its name
// and, under it, a note of a few words.
struct ChainStage {
  std::string name{};
  std::string note{};
};
struct ChainDiagram {
  std::string title{};
  std::vector<ChainStage> stages{};
};

using ChartItem = std::variant<LineChart, BarChart, ValueTable, ChainDiagram>;

// Items one under the other, under the page's title; what does not fit goes on the next page.
struct ChartPage {
  std::string title{};
  std::vector<ChartItem> items{};
};

// The round numbers an axis is marked at, from `low` to at least `high`: steps of 1, 2, 2.5 or
// 5 times a power of ten, about five of them; on a logarithmic axis 1, 2 and 5 times each power
// of ten from the one at or below `low` to the one at or above `high`.
std::vector<double> axisTicks(double low, double high, bool logarithmic);

}  // namespace hydro
