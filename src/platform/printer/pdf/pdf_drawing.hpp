// The drawings page of a PDF document: each drawing scaled to the text width, one under the
// other, in greys and line weights that print well on white paper.
#pragma once

#include <cairo.h>

#include <vector>

#include "platform/printer/pdf/pdf_page.hpp"
#include "platform/printer/print_job.hpp"

namespace hydro::pdf {

// Draws the drawings onto the current page, from the top margin down.
void drawDrawingsPage(cairo_t* cr, const ReportFont& font,
                      const std::vector<VectorDrawing>& drawings);

}  // namespace hydro::pdf
