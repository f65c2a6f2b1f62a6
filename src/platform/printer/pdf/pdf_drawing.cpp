#include "platform/printer/pdf/pdf_drawing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "platform/base/cp437.hpp"
#include "platform/printer/drawing_inks.hpp"
#include "platform/screen/screen.hpp"

namespace hydro::pdf {
namespace {

// Sets the ink for a primitive drawn at `scale` points per screen pixel.
void useInk(cairo_t* cr, int colour, double scale) {
  const Ink& ink = inkOf(colour);
  cairo_set_source_rgb(cr, ink.grey, ink.grey, ink.grey);
  cairo_set_line_width(cr, ink.widthMm * kPointsPerMm / scale);
}

// A pixel is the square right and below its coordinates: lines run through pixel centres.
constexpr double kPixelCentre = 0.5;

void drawLines(cairo_t* cr, const std::vector<DrawnLine>& lines, double scale) {
  for (const DrawnLine& l : lines) {
    useInk(cr, l.colour, scale);
    cairo_move_to(cr, l.x1 + kPixelCentre, l.y1 + kPixelCentre);
    cairo_line_to(cr, l.x2 + kPixelCentre, l.y2 + kPixelCentre);
    cairo_stroke(cr);
  }
}

void drawArcs(cairo_t* cr, const std::vector<DrawnArc>& arcs, double scale) {
  for (const DrawnArc& a : arcs) {
    useInk(cr, a.colour, scale);
    double cx = a.centreX + kPixelCentre, cy = a.centreY + kPixelCentre;
    cairo_new_sub_path(cr);
    // Counter-clockwise on the screen is the negative direction of cairo's y-down angles.
    cairo_arc_negative(cr, cx, cy, a.radius, -a.startRadians, -a.endRadians);
    cairo_stroke(cr);
    for (auto [drawn, angle] :
         {std::pair{a.radiusToStart, a.startRadians}, std::pair{a.radiusToEnd, a.endRadians}}) {
      if (!drawn) continue;
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + a.radius * std::cos(angle), cy - a.radius * std::sin(angle));
      cairo_stroke(cr);
    }
  }
}

// Each label paints its text cells as the console does, then its text in black.
void drawLabels(cairo_t* cr, const ReportFont& font, const std::vector<DrawnLabel>& labels) {
  useFontAtAdvance(cr, font, kCellWidth);
  for (const DrawnLabel& label : labels) {
    double left = (label.column - 1) * kCellWidth;
    double top = (label.row - 1) * kCellHeight;
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, left, top, double(label.text.size()) * kCellWidth, kCellHeight);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, left, top + kLabelBaselinePx);
    cairo_show_text(cr, cp437ToUtf8(label.text).c_str());
  }
}

void drawOne(cairo_t* cr, const ReportFont& font, const VectorDrawing& drawing, double leftPt,
             double topPt, double scale) {
  cairo_save(cr);
  cairo_translate(cr, leftPt, topPt);
  cairo_scale(cr, scale, scale);
  // What the screen would clip is clipped; the frame goes over the labels' cells.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  drawLines(cr, drawing.lines, scale);
  drawArcs(cr, drawing.arcs, scale);
  drawLabels(cr, font, drawing.labels);
  cairo_restore(cr);
  cairo_rectangle(cr, 0, 0, kScreenWidth, kScreenHeight);
  cairo_set_source_rgb(cr, kFrameGrey, kFrameGrey, kFrameGrey);
  cairo_set_line_width(cr, kFrameWidthMm * kPointsPerMm / scale);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// The caption centred under the frame that ends at `bottomPt`.
void drawCaption(cairo_t* cr, const ReportFont& font, const std::string& caption, double bottomPt) {
  if (!caption.empty())
    drawCentredLine(cr, font, kCaptionSizePt, cp437ToUtf8(caption), bottomPt + kCaptionBaselinePt);
}

}  // namespace

void drawDrawingsPage(cairo_t* cr, const ReportFont& font,
                      const std::vector<VectorDrawing>& drawings) {
  if (drawings.empty()) return;
  double scale = drawingsPageScale(drawings.size());
  double leftPt = (kPageWidthPt - scale * kScreenWidth) / 2;
  double topPt = kTopMarginPt;
  for (const VectorDrawing& drawing : drawings) {
    drawOne(cr, font, drawing, leftPt, topPt, scale);
    topPt += scale * kScreenHeight;
    drawCaption(cr, font, drawing.caption, topPt);
    topPt += kCaptionRoomPt + kDrawingGapPt;
  }
}

}  // namespace hydro::pdf
