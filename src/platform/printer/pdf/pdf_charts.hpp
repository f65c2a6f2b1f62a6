// The chart pages of a PDF document: line charts, bar charts and value tables one under the
// other, in black, greys, dashes and marks that read on a black-and-white print.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "platform/printer/chart.hpp"
#include "platform/printer/pdf/pdf_page.hpp"

namespace hydro::pdf {

// The pages the chart pages take once laid out: each the page's title and the items on it.
std::vector<ChartPage> laidOutChartPages(const std::vector<ChartPage>& pages);

// Draws one laid-out page onto the current page.
void drawChartPage(cairo_t* cr, const ReportFont& font, const ChartPage& page);

}  // namespace hydro::pdf
