/*
 * Turns a print job into the bytes of a PDF held in memory. The pages are counted first, because
 * the footers show the total, then the text pages are drawn and, when the job has drawings, one
 * more page for them. Cairo passes its output in pieces to a callback that gathers them in a
 * string, complete once the surface is finished. Drawing errors stay recorded in cairo's context
 * and surface, so their status is read at a few points and turned into a device fault.
 */
#include "platform/printer/pdf/pdf_document.hpp"

#include <cairo-pdf.h>

#include <algorithm>
#include <ctime>

#include "platform/console/cp437.hpp"
#include "platform/printer/pdf/pdf_drawing.hpp"
#include "platform/printer/pdf/pdf_page.hpp"
#include "platform/printer/printer_error.hpp"

namespace hydro {
namespace {

using namespace pdf;

constexpr const char* kCreator = "hydrodesign " HYDRO_VERSION;

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

std::string isoTimeNow() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

void drawTextPage(cairo_t* cr, const ReportFont& font, const std::vector<std::string>& lines,
                  std::size_t first, std::size_t end) {
  useFontAtAdvance(cr, font, kColumnPitchPt);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_font_extents_t extents;
  cairo_font_extents(cr, &extents);
  for (std::size_t i = first; i < end; ++i) {
    // An empty line still takes up its row, since the position comes from the index.
    if (lines[i].empty()) continue;
    cairo_move_to(cr, kTextLeftPt,
                  kTopMarginPt + extents.ascent + double(i - first) * kLinePitchPt);
    cairo_show_text(cr, cp437ToUtf8(lines[i]).c_str());
  }
}

void check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw PrinterError(kDeviceFault, {}, std::string("cairo: ") + cairo_status_to_string(status));
}

}  // namespace

bool pdfOutputBuiltIn() {
  return true;
}

std::string pdfDocument(const PrintJob& job) {
  ReportFont font;
  std::vector<VectorDrawing> drawings =
      job.drawings ? job.drawings() : std::vector<VectorDrawing>{};
  // Rounds up: 66 lines make 1 page, 67 make 2, and a job without lines still gets 1.
  std::size_t textPages =
      std::max<std::size_t>(1, (job.lines.size() + kLinesPerPage - 1) / kLinesPerPage);
  int pageCount = int(textPages) + (drawings.empty() ? 0 : 1);

  // Declared before the surface so that it outlives it: destroying an unfinished surface can still
  // write here.
  std::string bytes;
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
      cairo_pdf_surface_create_for_stream(appendBytes, &bytes, kPageWidthPt, kPageHeightPt),
      cairo_surface_destroy);
  check(cairo_surface_status(surface.get()));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                 cp437ToUtf8(job.title).c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, kCreator);
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE,
                                 isoTimeNow().c_str());
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(surface.get()), cairo_destroy);
  cairo_t* cr = context.get();

  int page = 1;
  for (std::size_t first = 0; page <= int(textPages); first += kLinesPerPage, ++page) {
    drawTextPage(cr, font, job.lines, first, std::min(job.lines.size(), first + kLinesPerPage));
    drawPageFooter(cr, font, page, pageCount);
    cairo_show_page(cr);
  }
  // The loop has left the page number at textPages + 1, which is this page's.
  if (!drawings.empty()) {
    drawDrawingsPage(cr, font, drawings);
    drawPageFooter(cr, font, page, pageCount);
    cairo_show_page(cr);
  }
  check(cairo_status(cr));
  context.reset();
  // Finishing writes the rest of the document through appendBytes, so the bytes are checked and
  // returned after it.
  cairo_surface_finish(surface.get());
  check(cairo_surface_status(surface.get()));
  return bytes;
}

}  // namespace hydro
