/*
 * Finds the report font through fontconfig, wraps it as a cairo font face and sets text with it.
 * The constructor of the font class either holds a usable face or throws, so the drawing functions
 * take the face without checking it.
 */
#include "platform/printer/pdf/pdf_page.hpp"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <string>

#include "platform/printer/printer_error.hpp"

namespace hydro::pdf {
namespace {

constexpr const char* kFontFamily = "DejaVu Sans Mono";
constexpr double kFooterSizePt = 9;

// Fontconfig's best match for the family, or nullptr when it offers another family instead.
// The match uses a configuration of its own, released at once: fontconfig's shared default
// would stay allocated for the rest of the run.
FcPattern* matchFamily(const char* family) {
  std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(),
                                                        FcConfigDestroy);
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  // Either may be null; the pattern has no owner object and must be released by hand.
  if (!config || !wanted) {
    if (wanted) FcPatternDestroy(wanted);
    return nullptr;
  }
  // Fontconfig requires both substitutions before a match.
  FcConfigSubstitute(config.get(), wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result;
  FcPattern* found = FcFontMatch(config.get(), wanted, &result);
  FcPatternDestroy(wanted);
  FcChar8* foundFamily = nullptr;
  // Fontconfig offers its closest font even when the family is missing, so the name is compared.
  // The name points into the pattern and must not be used once that is destroyed; the caller
  // releases a returned pattern.
  if (found && FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch &&
      std::string(reinterpret_cast<const char*>(foundFamily)) == family)
    return found;
  if (found) FcPatternDestroy(found);
  return nullptr;
}

}  // namespace

ReportFont::ReportFont() : face_(nullptr, cairo_font_face_destroy) {
  FcPattern* found = matchFamily(kFontFamily);
  if (!found)
    throw PrinterError(kDeviceUnavailable, kFontFamily,
                       std::string("the font ") + kFontFamily + " is not installed");
  face_.reset(cairo_ft_font_face_create_for_pattern(found));
  FcPatternDestroy(found);
  // Cairo reports failure through the face's status, not by a null pointer.
  if (cairo_font_face_status(face_.get()) != CAIRO_STATUS_SUCCESS)
    throw PrinterError(kDeviceUnavailable, kFontFamily,
                       std::string("the font ") + kFontFamily + " cannot be used");
}

// Measures "0" at size 1 and scales from it: if it advances 0.6, an advance of 6 needs size 10.
// One character is enough because the font is monospaced. The font stays set on the context.
void useFontAtAdvance(cairo_t* cr, const ReportFont& font, double advance) {
  cairo_set_font_face(cr, font.face());
  cairo_set_font_size(cr, 1);
  cairo_text_extents_t cell;
  cairo_text_extents(cr, "0", &cell);
  cairo_set_font_size(cr, advance / cell.x_advance);
}

void drawPageFooter(cairo_t* cr, const ReportFont& font, int page, int pageCount) {
  std::string footer = "page " + std::to_string(page) + " / " + std::to_string(pageCount);
  // Keeps the footer's font and colour from leaking into what is drawn next.
  cairo_save(cr);
  cairo_set_font_face(cr, font.face());
  cairo_set_font_size(cr, kFooterSizePt);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, footer.c_str(), &extents);
  cairo_move_to(cr, (kPageWidthPt - extents.x_advance) / 2, kFooterBaselinePt);
  cairo_show_text(cr, footer.c_str());
  cairo_restore(cr);
}

}  // namespace hydro::pdf
