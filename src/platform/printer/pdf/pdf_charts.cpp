/*
 * Splits pages of charts, tables and stage chains into pages that fit, and draws them with cairo
 * in points, y growing down the page. laidOutChartPages decides the breaks; drawChartPage then
 * stacks the items of one page without breaking it, so it counts on pages that were laid out
 * first. Both take heights from heightOf and step by the same gap. A chart collects the range of
 * its values, builds a Scale for each numeric axis and paints from back to front. The helpers
 * share the context's colour, line width, dash and font, so what one sets stays set for the next.
 */
#include "platform/printer/pdf/pdf_charts.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/cp437.hpp"
#include "platform/printer/pdf/pdf_chart_scale.hpp"
#include "platform/printer/pdf/pdf_label_place.hpp"

namespace hydro::pdf {
namespace {

constexpr double kMm = kPointsPerMm;
constexpr double kLeftPt = kTextLeftPt;
constexpr double kRightPt = kPageWidthPt - kTextLeftPt;
// The lowest edge an item may reach before laidOutChartPages moves it to a new page, 8 mm clear of
// the footer's baseline.
constexpr double kBottomPt = kFooterBaselinePt - 8 * kMm;

constexpr double kPageTitleSizePt = 12, kPageTitleRoomPt = 10 * kMm;
constexpr double kItemGapPt = 4 * kMm;
// Whole items, texts included. The plot gets what is left: 62 - 6 (title) - 5 (legend) - 11 (x
// axis) = 40 mm for a line chart, and 40 - 6 - 2 - 11 = 21 mm for a bar chart.
constexpr double kLineChartHeightPt = 62 * kMm, kBarChartHeightPt = 40 * kMm;
constexpr double kTitleSizePt = 9.5, kTitleRoomPt = 6 * kMm;
constexpr double kLegendRoomPt = 5 * kMm;
constexpr double kTickSizePt = 7, kAxisTitleSizePt = 7.5, kLegendSizePt = 7.5;
constexpr double kTableSizePt = 8.5, kTableRowPt = 4.1 * kMm;
constexpr double kValueColumnPt = 120 * kMm;  // where a table's values end, from the left
constexpr double kChainHeightPt = 30 * kMm, kChainBoxHeightPt = 10 * kMm;
constexpr double kChainGapPt = 5 * kMm;  // between two boxes, where the arrow runs
constexpr double kLineSpacing = 1.25;    // of a wrapped text, in its size
constexpr double kChainNameSizePt = 7, kChainNoteSizePt = 6.5, kArrowHeadPt = 1.6 * kMm;

// Room around the plot for the tick labels and the axis titles.
constexpr double kAxisRoomPt = 17 * kMm, kNoAxisRoomPt = 4 * kMm, kXAxisRoomPt = 11 * kMm;

constexpr double kGridGrey = 0.82, kBandGrey = 0.88, kBarGrey = 0.6, kLevelGrey = 0.25;
constexpr double kFrameWidthPt = 0.6, kGridWidthPt = 0.25, kSeriesWidthPt = 1.1;
constexpr double kLevelWidthPt = 0.8, kMarkPt = 3.4;
// Lengths in points, drawn and skipped in turn; the calls that use them pass a count of 2, which
// must follow the array's size.
constexpr double kDash[] = {3.5, 2};
constexpr double kDot[] = {0.8, 1.6};

// The one source of item heights for both layout and drawing. A table grows with its rows: ten of
// them take 6 + 10 * 4.1 = 47 mm. A new kind of item needs a branch here, or std::get throws.
double heightOf(const ChartItem& item) {
  if (std::holds_alternative<LineChart>(item)) return kLineChartHeightPt;
  if (std::holds_alternative<BarChart>(item)) return kBarChartHeightPt;
  if (std::holds_alternative<ChainDiagram>(item)) return kChainHeightPt;
  const auto& table = std::get<ValueTable>(item);
  return kTitleRoomPt + double(table.rows.size()) * kTableRowPt;
}

// --- text ---------------------------------------------------------------------------------

enum class Align { Left, Centre, Right };

// The advance of a text at a size; the font is left set at that size.
double textWidth(cairo_t* cr, const ReportFont& font, double sizePt, const std::string& cp437) {
  std::string utf8 = cp437ToUtf8(cp437);
  cairo_set_font_face(cr, font.face());
  cairo_set_font_size(cr, sizePt);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, utf8.c_str(), &extents);
  return extents.x_advance;
}

void text(cairo_t* cr, const ReportFont& font, double sizePt, const std::string& cp437, double x,
          double baseline, Align align = Align::Left) {
  if (cp437.empty()) return;
  std::string utf8 = cp437ToUtf8(cp437);
  // Measuring also sets the face and size that cairo_show_text uses below, so this call is needed
  // for left-aligned text too.
  double width = textWidth(cr, font, sizePt, cp437);
  double left = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, left, baseline);
  cairo_show_text(cr, utf8.c_str());
}

// A title turned a quarter to read upwards (left axis) or downwards (right axis), centred on y.
void sideways(cairo_t* cr, const ReportFont& font, const std::string& cp437, double x, double y,
              bool upwards) {
  // The turn and the shifted origin must not outlive this title, or everything drawn later would
  // land elsewhere.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // With y growing downwards a negative angle turns anticlockwise, so the text reads upwards.
  cairo_rotate(cr, upwards ? -M_PI / 2 : M_PI / 2);
  text(cr, font, kAxisTitleSizePt, cp437, 0, 0, Align::Centre);
  cairo_restore(cr);
}

// --- axes ---------------------------------------------------------------------------------

struct Plot {
  // Edges on the page; top is the smaller number, since y grows downwards.
  double left, top, right, bottom;
};

void grey(cairo_t* cr, double g) {
  cairo_set_source_rgb(cr, g, g, g);
}

void strokeLine(cairo_t* cr, double x1, double y1, double x2, double y2) {
  cairo_move_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_stroke(cr);
}

void drawFrame(cairo_t* cr, const Plot& p) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, kFrameWidthPt);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_rectangle(cr, p.left, p.top, p.right - p.left, p.bottom - p.top);
  cairo_stroke(cr);
}

void drawXAxis(cairo_t* cr, const ReportFont& font, const Plot& p, const Scale& x,
               const std::string& title, bool grid) {
  for (double tick : x.ticks()) {
    double at = x.at(tick);
    // The grid line comes first, so that the black tick mark is drawn over its end.
    if (grid) {
      grey(cr, kGridGrey);
      cairo_set_line_width(cr, kGridWidthPt);
      strokeLine(cr, at, p.top, at, p.bottom);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, kFrameWidthPt);
    strokeLine(cr, at, p.bottom, at, p.bottom + 1.2 * kMm);
    if (x.labelled(tick))
      text(cr, font, kTickSizePt, tickText(tick), at, p.bottom + 4.2 * kMm, Align::Centre);
  }
  text(cr, font, kAxisTitleSizePt, title, (p.left + p.right) / 2, p.bottom + 8.8 * kMm,
       Align::Centre);
}

void drawYAxis(cairo_t* cr, const ReportFont& font, const Plot& p, const Scale& y,
               const std::string& title, ChartSide side, bool grid) {
  bool left = side == ChartSide::Left;
  double edge = left ? p.left : p.right;
  // Tick marks, labels and title are all offset by this sign, so one set of distances serves both
  // sides of the plot.
  double outwards = left ? -1 : 1;
  for (double tick : y.ticks()) {
    double at = y.at(tick);
    if (grid) {
      grey(cr, kGridGrey);
      cairo_set_line_width(cr, kGridWidthPt);
      strokeLine(cr, p.left, at, p.right, at);
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, kFrameWidthPt);
    strokeLine(cr, edge, at, edge + outwards * 1.2 * kMm, at);
    // Labels start 2 mm from the edge, past the 1.2 mm tick mark. A baseline a third of the text
    // size below the tick sets the digits about level with it.
    if (y.labelled(tick))
      text(cr, font, kTickSizePt, tickText(tick), edge + outwards * 2 * kMm, at + kTickSizePt / 3,
           left ? Align::Right : Align::Left);
  }
  sideways(cr, font, title, edge + outwards * (kAxisRoomPt - 3 * kMm), (p.top + p.bottom) / 2,
           left);
}

// --- series -------------------------------------------------------------------------------

void useLine(cairo_t* cr, LineStyle style, double width) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, width);
  if (style == LineStyle::Dashed)
    cairo_set_dash(cr, kDash, 2, 0);
  else
    cairo_set_dash(cr, nullptr, 0, 0);
}

void drawMark(cairo_t* cr, MarkStyle mark, double x, double y) {
  // The series may be dashed, but the outline of its marks is solid.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_line_width(cr, 0.7);
  if (mark == MarkStyle::FilledCircle) {
    // cairo_arc joins any current point to the start of the arc with a line; a new sub-path has no
    // such point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, kMarkPt / 2 + 0.3, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
  } else if (mark == MarkStyle::OpenSquare) {
    // The white fill hides the curve beneath, which makes the square read as open. Filling with
    // preserve keeps the path for the outline that follows.
    cairo_rectangle(cr, x - kMarkPt / 2, y - kMarkPt / 2, kMarkPt, kMarkPt);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
  }
}

void drawSeries(cairo_t* cr, const ChartSeries& s, const Scale& x, const Scale& y) {
  if (s.points.empty()) return;
  useLine(cr, s.line, kSeriesWidthPt);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // All points go into one path, so a dash pattern runs on through the corners instead of starting
  // again at each point. A lone point makes no line and shows only by its mark.
  for (std::size_t i = 0; i < s.points.size(); ++i) {
    double px = x.at(s.points[i].x), py = y.at(s.points[i].y);
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_stroke(cr);
  // Marks follow the stroke so that they stand on top of the line.
  if (s.marks != MarkStyle::None)
    for (const ChartPoint& point : s.points) drawMark(cr, s.marks, x.at(point.x), y.at(point.y));
}

// One legend entry: a sample of the line, band or mark, then the name. Returns its width.
double legendEntry(cairo_t* cr, const ReportFont& font, double x, double baseline,
                   const std::string& name, const std::function<void(double, double)>& sample) {
  constexpr double kSamplePt = 7 * kMm;
  // The sample is given its left end and a height a third of the text size above the baseline,
  // about the middle of the letters. It may change the colour, as text sets black again for the
  // name.
  sample(x, baseline - kLegendSizePt / 3);
  cairo_set_font_face(cr, font.face());
  cairo_set_font_size(cr, kLegendSizePt);
  std::string utf8 = cp437ToUtf8(name);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, utf8.c_str(), &extents);
  text(cr, font, kLegendSizePt, name, x + kSamplePt + 1.5 * kMm, baseline);
  // The caller adds this to its x, so it includes the 5 mm before the next entry: a name 20 mm
  // wide takes 7 + 1.5 + 20 + 5 = 33.5 mm.
  return kSamplePt + 1.5 * kMm + extents.x_advance + 5 * kMm;
}

void drawLegend(cairo_t* cr, const ReportFont& font, const LineChart& chart, double left,
                double baseline) {
  // Must equal the sample length in legendEntry, which places the name 1.5 mm beyond it; a longer
  // sample here would run into the name.
  constexpr double kSamplePt = 7 * kMm;
  double x = left;
  for (const ChartSeries& s : chart.series) {
    // An unnamed series or band takes no room in the legend, though it is still drawn in the plot.
    if (s.name.empty()) continue;
    x += legendEntry(cr, font, x, baseline, s.name, [&](double sx, double sy) {
      useLine(cr, s.line, kSeriesWidthPt);
      strokeLine(cr, sx, sy, sx + kSamplePt, sy);
      if (s.marks != MarkStyle::None) drawMark(cr, s.marks, sx + kSamplePt / 2, sy);
    });
  }
  for (const ChartBand& b : chart.bands) {
    if (b.name.empty()) continue;
    x += legendEntry(cr, font, x, baseline, b.name, [&](double sx, double sy) {
      grey(cr, kBandGrey);
      cairo_rectangle(cr, sx, sy - 1.4 * kMm, kSamplePt, 2.8 * kMm);
      cairo_fill(cr);
    });
  }
}

void drawBand(cairo_t* cr, const ChartBand& b, const Plot& p, const Scale& y) {
  grey(cr, kBandGrey);
  // The ends may come in either order. Scale::at holds values at the ends of the axis, so a band
  // partly off it is cut there, and one wholly off it has no height.
  double top = y.at(std::max(b.from, b.to)), bottom = y.at(std::min(b.from, b.to));
  cairo_rectangle(cr, p.left, top, p.right - p.left, bottom - top);
  cairo_fill(cr);
}

void drawLevel(cairo_t* cr, const ReportFont& font, const ChartLevel& l, const Plot& p,
               const Scale& y, const std::vector<PagePath>& drawn) {
  grey(cr, kLevelGrey);
  cairo_set_line_width(cr, kLevelWidthPt);
  cairo_set_dash(cr, kDot, 2, 0);
  double at = y.at(l.value);
  strokeLine(cr, p.left, at, p.right, at);
  cairo_set_dash(cr, nullptr, 0, 0);
  // Its name stands above the level at the right, else where no curve crosses it: below it,
  // then at the left above and below; above at the right when every place is crossed.
  const double width = textWidth(cr, font, kLegendSizePt, l.name);
  // Text rises from its baseline, so the place below the level is lowered by the text size as well
  // as by the gap.
  const double above = at - 1.2 * kMm, below = at + 1.2 * kMm + kLegendSizePt;
  const double rightEnd = p.right - 1.5 * kMm, leftStart = p.left + 1.5 * kMm;
  struct Place {
    double x, baseline;
    Align align;
  };
  const Place places[] = {{rightEnd, above, Align::Right},
                          {rightEnd, below, Align::Right},
                          {leftStart, above, Align::Left},
                          {leftStart, below, Align::Left}};
  // Filled in the order of places, because the index that freePlace returns is used on that array.
  std::vector<PageBox> boxes;
  for (const Place& place : places) {
    const double from = place.align == Align::Right ? place.x - width : place.x;
    // From the text's full size above the baseline to a third of a millimetre under it, as a
    // right-aligned name starts its own width before x.
    boxes.push_back({from, place.baseline - kLegendSizePt, from + width, place.baseline + kMm / 3});
  }
  const Place& chosen = places[freePlace(boxes, drawn, {p.left, p.top, p.right, p.bottom})];
  text(cr, font, kLegendSizePt, l.name, chosen.x, chosen.baseline, chosen.align);
}

void drawLineChart(cairo_t* cr, const ReportFont& font, const LineChart& chart, double top,
                   double height) {
  text(cr, font, kTitleSizePt, chart.title, kLeftPt, top + kTitleSizePt);
  drawLegend(cr, font, chart, kLeftPt, top + kTitleRoomPt + kLegendSizePt * 0.6);
  // The right margin is 17 mm where a right axis needs its labels and title, else 4 mm.
  Plot p{kLeftPt + kAxisRoomPt, top + kTitleRoomPt + kLegendRoomPt,
         kRightPt - (chart.right ? kAxisRoomPt : kNoAxisRoomPt), top + height - kXAxisRoomPt};

  Range xs, lefts, rights;
  for (const ChartSeries& s : chart.series)
    for (const ChartPoint& point : s.points) {
      // On a logarithmic axis zero and negative values are left out of the range; Scale::at later
      // puts them at the start of the axis.
      xs.take(point.x, chart.x.logarithmic);
      if (s.axis == ChartSide::Left)
        lefts.take(point.y, chart.left.logarithmic);
      else
        rights.take(point.y, chart.right && chart.right->logarithmic);
    }
  for (const ChartBand& b : chart.bands) {
    lefts.take(b.from, false);
    lefts.take(b.to, false);
  }
  // Levels and bands count towards the left range, so an axis without a given range reaches far
  // enough to show them.
  for (const ChartLevel& l : chart.levels) lefts.take(l.value, false);

  // With no values to show both ends fall back to 1, which a linear axis turns into 0 to 1.
  Scale x(chart.x, xs.lowOr(1), xs.highOr(1), p.left, p.right);
  // Bottom is passed before top, so that larger values stand higher on the page.
  Scale y(chart.left, lefts.lowOr(1), lefts.highOr(1), p.bottom, p.top);
  cairo_save(cr);
  cairo_rectangle(cr, p.left, p.top, p.right - p.left, p.bottom - p.top);
  cairo_clip(cr);
  // Bands are filled before the axes are drawn, since the fill would cover the grid lines.
  for (const ChartBand& b : chart.bands) drawBand(cr, b, p, y);
  cairo_restore(cr);
  drawXAxis(cr, font, p, x, chart.x.title, true);
  drawYAxis(cr, font, p, y, chart.left.title, ChartSide::Left, true);
  std::optional<Scale> right;
  if (chart.right) {
    right.emplace(*chart.right, rights.lowOr(1), rights.highOr(1), p.bottom, p.top);
    // Only the left axis draws a grid; the ticks of the right one need not fall at the same
    // heights, and two grids would be hard to read.
    drawYAxis(cr, font, p, *right, chart.right->title, ChartSide::Right, false);
  }
  // The clip is wider than the plot by a mark's size, so that a mark on the edge is whole: a
  // filled circle there reaches 3.4 / 2 + 0.3 = 2 points outside.
  cairo_save(cr);
  cairo_rectangle(cr, p.left - kMarkPt, p.top - kMarkPt, p.right - p.left + 2 * kMarkPt,
                  p.bottom - p.top + 2 * kMarkPt);
  cairo_clip(cr);
  // The page coordinates of all curves, gathered before any level is drawn, because the name of a
  // level has to find a place clear of every one of them.
  std::vector<PagePath> drawn;
  for (const ChartSeries& s : chart.series) {
    // The same choice of scale as in the drawSeries call below; if they differed, names would
    // avoid curves that are not where they are drawn.
    const Scale& sy = s.axis == ChartSide::Right && right ? *right : y;
    PagePath& path = drawn.emplace_back();
    for (const ChartPoint& point : s.points) path.emplace_back(x.at(point.x), sy.at(point.y));
  }
  for (const ChartLevel& l : chart.levels) drawLevel(cr, font, l, p, y, drawn);
  for (const ChartSeries& s : chart.series)
    drawSeries(cr, s, x, s.axis == ChartSide::Right && right ? *right : y);
  cairo_restore(cr);
  // The frame comes last, over the ends of bands, grid lines and curves, and clears any dash the
  // last series left set.
  drawFrame(cr, p);
}

void drawBarChart(cairo_t* cr, const ReportFont& font, const BarChart& chart, double top,
                  double height) {
  text(cr, font, kTitleSizePt, chart.title, kLeftPt, top + kTitleSizePt);
  Plot p{kLeftPt + kAxisRoomPt, top + kTitleRoomPt + 2 * kMm, kRightPt - kNoAxisRoomPt,
         top + height - kXAxisRoomPt};
  Range values;
  for (const std::optional<double>& v : chart.values)
    if (v) values.take(*v, chart.value.logarithmic);
  Scale y(chart.value, values.lowOr(1), values.highOr(1), p.bottom, p.top);
  drawYAxis(cr, font, p, y, chart.value.title, ChartSide::Left, true);
  // Each category gets an equal share of the width, at least one share being counted so that an
  // empty chart does not divide by zero.
  double slot = (p.right - p.left) / double(std::max<std::size_t>(1, chart.categories.size()));
  for (std::size_t i = 0; i < chart.categories.size(); ++i) {
    double centre = p.left + (double(i) + 0.5) * slot;
    text(cr, font, kTickSizePt, chart.categories[i], centre, p.bottom + 4.2 * kMm, Align::Centre);
    // The label is already drawn, so a category without a value, or past the end of the values,
    // keeps its slot and shows an empty place.
    if (i >= chart.values.size() || !chart.values[i]) continue;
    double barTop = y.at(*chart.values[i]);
    // Bars take the middle 0.6 of their slot, which leaves 0.4 of a slot between neighbours.
    cairo_rectangle(cr, centre - 0.3 * slot, barTop, 0.6 * slot, p.bottom - barTop);
    grey(cr, kBarGrey);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, kGridWidthPt * 2);
    cairo_stroke(cr);
  }
  drawFrame(cr, p);
}

void drawTable(cairo_t* cr, const ReportFont& font, const ValueTable& table, double top) {
  text(cr, font, kTitleSizePt, table.title, kLeftPt, top + kTitleSizePt);
  double baseline = top + kTitleRoomPt + kTableSizePt * 0.4;
  for (const auto& [label, value] : table.rows) {
    text(cr, font, kTableSizePt, label, kLeftPt + 3 * kMm, baseline);
    // Values end at a common right edge, so numbers with the same decimals line up.
    text(cr, font, kTableSizePt, value, kLeftPt + kValueColumnPt, baseline, Align::Right);
    // The same step that heightOf counts per row; if only one changed, the next item would overlap
    // the table or stand too far below it.
    baseline += kTableRowPt;
  }
}

// The words of a text, broken into lines no longer than `width` at `sizePt` (a word longer
// than that stands on a line of its own).
std::vector<std::string> wrappedLines(cairo_t* cr, const ReportFont& font, double sizePt,
                                      const std::string& cp437, double width) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t from = 0; from < cp437.size();) {
    // The last word has no space after it, so the search result is cut to the length of the text;
    // from then passes the end and the loop stops.
    std::size_t end = std::min(cp437.find(' ', from), cp437.size());
    std::string word = cp437.substr(from, end - from);
    std::string candidate = line.empty() ? word : line + " " + word;
    // A word is measured together with the line it would join. An empty line takes its word
    // whatever the width, so no empty line is put out before a long word.
    if (!line.empty() && textWidth(cr, font, sizePt, candidate) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
    from = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Lines centred on x, the first baseline at `baseline`.
void centredLines(cairo_t* cr, const ReportFont& font, double sizePt,
                  const std::vector<std::string>& lines, double x, double baseline) {
  for (const std::string& line : lines) {
    text(cr, font, sizePt, line, x, baseline, Align::Centre);
    baseline += sizePt * kLineSpacing;
  }
}

void drawChain(cairo_t* cr, const ReportFont& font, const ChainDiagram& chain, double top) {
  text(cr, font, kTitleSizePt, chain.title, kLeftPt, top + kTitleSizePt);
  const std::size_t count = std::max<std::size_t>(1, chain.stages.size());
  // n boxes have n - 1 gaps between them: four stages share the text width less 3 * 5 = 15 mm.
  const double boxWidth = (kRightPt - kLeftPt - kChainGapPt * double(count - 1)) / double(count);
  const double boxTop = top + kTitleRoomPt + 1 * kMm;
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (std::size_t i = 0; i < chain.stages.size(); ++i) {
    const ChainStage& stage = chain.stages[i];
    const double left = kLeftPt + double(i) * (boxWidth + kChainGapPt);
    cairo_set_line_width(cr, kFrameWidthPt);
    cairo_rectangle(cr, left, boxTop, boxWidth, kChainBoxHeightPt);
    cairo_stroke(cr);
    const double centre = left + boxWidth / 2;
    std::vector<std::string> name =
        wrappedLines(cr, font, kChainNameSizePt, stage.name, boxWidth - 2 * kMm);
    // The distance from the first baseline to the last: two lines give 7 * 1.25 = 8.75 points.
    // Half of it is taken off below to centre the name in the box.
    double nameHeight = kChainNameSizePt * kLineSpacing * double(name.size() - 1);
    centredLines(cr, font, kChainNameSizePt, name, centre,
                 boxTop + (kChainBoxHeightPt - nameHeight) / 2 + kChainNameSizePt * 0.35);
    // A note may be 0.8 * 5 = 4 mm wider than its box, 2 mm on each side, so wrapped notes of
    // neighbouring stages stay 1 mm apart.
    centredLines(cr, font, kChainNoteSizePt,
                 wrappedLines(cr, font, kChainNoteSizePt, stage.note, boxWidth + kChainGapPt * 0.8),
                 centre, boxTop + kChainBoxHeightPt + kChainNoteSizePt + 1 * kMm);
    if (i + 1 == chain.stages.size()) continue;
    const double y = boxTop + kChainBoxHeightPt / 2, from = left + boxWidth,
                 to = from + kChainGapPt;
    // The shaft and the tip of the arrow stop half a millimetre short of the boxes, which leaves 4
    // mm of the 5 mm gap.
    strokeLine(cr, from + 0.5 * kMm, y, to - 0.5 * kMm, y);
    cairo_move_to(cr, to - 0.5 * kMm, y);
    cairo_line_to(cr, to - 0.5 * kMm - kArrowHeadPt, y - kArrowHeadPt / 2);
    cairo_line_to(cr, to - 0.5 * kMm - kArrowHeadPt, y + kArrowHeadPt / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

}  // namespace

// Each given page starts a new one, even when it has no items. Items keep their order and are not
// split.
std::vector<ChartPage> laidOutChartPages(const std::vector<ChartPage>& pages) {
  std::vector<ChartPage> laidOut;
  for (const ChartPage& page : pages) {
    laidOut.push_back({page.title, {}});
    double y = kTopMarginPt + kPageTitleRoomPt;
    for (const ChartItem& item : page.items) {
      double height = heightOf(item);
      // The gap after an item is not counted, so the last one may end right at the limit. An item
      // too tall for any page stays on the page it opens, as a break before it would only leave a
      // blank one.
      if (!laidOut.back().items.empty() && y + height > kBottomPt) {
        // A continued page repeats the title of the page it came from.
        laidOut.push_back({page.title, {}});
        y = kTopMarginPt + kPageTitleRoomPt;
      }
      laidOut.back().items.push_back(item);
      y += height + kItemGapPt;
    }
  }
  return laidOut;
}

void drawChartPage(cairo_t* cr, const ReportFont& font, const ChartPage& page) {
  cairo_save(cr);
  text(cr, font, kPageTitleSizePt, page.title, kLeftPt, kTopMarginPt + kPageTitleSizePt);
  // The start and the step below must match those in laidOutChartPages, or items would run past
  // the bottom it allowed for.
  double y = kTopMarginPt + kPageTitleRoomPt;
  for (const ChartItem& item : page.items) {
    double height = heightOf(item);
    // The last branch takes whatever is left for a table, so a new kind of item needs its own test
    // before it.
    if (const auto* line = std::get_if<LineChart>(&item))
      drawLineChart(cr, font, *line, y, height);
    else if (const auto* bars = std::get_if<BarChart>(&item))
      drawBarChart(cr, font, *bars, y, height);
    else if (const auto* chain = std::get_if<ChainDiagram>(&item))
      drawChain(cr, font, *chain, y);
    else
      drawTable(cr, font, std::get<ValueTable>(item), y);
    y += height + kItemGapPt;
  }
  cairo_restore(cr);
}

}  // namespace hydro::pdf
