// The pieces every page of the PDF documents shares: the font and the footer.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "platform/printer/pdf/pdf_layout.hpp"

namespace hydro::pdf {

// The report's font: fontconfig's DejaVu Sans Mono, which has every glyph of code page 437.
// Throws PrinterError("Device unavailable") when it is not installed.
class ReportFont {
 public:
  ReportFont();
  cairo_font_face_t* face() const { return face_.get(); }

 private:
  std::unique_ptr<cairo_font_face_t, void (*)(cairo_font_face_t*)> face_;
};

// Sets the font at the size where one character advances `advance` (in user units).
void useFontAtAdvance(cairo_t* cr, const ReportFont& font, double advance);

// One line of text (UTF-8) at the size, centred across the page on the baseline.
void drawCentredLine(cairo_t* cr, const ReportFont& font, double sizePt, const std::string& utf8,
                     double baselinePt);

// "page N / M" with the document's word for a page, centred on the footer line.
void drawPageFooter(cairo_t* cr, const ReportFont& font, const std::string& pageWord, int page,
                    int pageCount);

}  // namespace hydro::pdf
