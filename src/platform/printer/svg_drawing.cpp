/*
 * Builds the SVG text of one drawing by appending to a single string. svgOfDrawing writes the
 * frame of the document and passes lines and arcs to SvgWriter, which gathers them in path_ until
 * the colour changes, and labels, which go straight to the output. Because both write to the same
 * string, a pending path must be flushed before any other element is appended. Coordinates are
 * screen pixels throughout; sizes given in points or millimetres are divided by the page scale, in
 * points per pixel, to fit them.
 */
#include "platform/printer/svg_drawing.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/base/cp437.hpp"
#include "platform/printer/drawing_inks.hpp"
#include "platform/screen/screen.hpp"

namespace hydro {
namespace {

constexpr double kFullTurn = 6.283185307179586;
constexpr double kHalfTurn = kFullTurn / 2;
// A pixel is the square right and below its coordinates: lines run through pixel centres.
constexpr double kPixelCentre = 0.5;
constexpr const char* kLabelFont = "DejaVu Sans Mono,monospace";
// The console font's glyphs are a little shorter than their 16-pixel cell.
constexpr double kLabelFontPx = 13.3;

// Numbers with at most three decimals and no trailing zeros: short, and the same on every
// machine.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The three decimals guarantee a point that stops the zero stripping: "100.000" becomes "100."
  // and then "100", never "1". A tiny negative value ends as "-0", which is returned as "0".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// Takes a level from 0 (black) to 1 (white): 0.5 gives 127.5, rounded to 128, so "#808080". The
// buffer holds exactly the seven characters and the terminator.
std::string grey(double level) {
  char text[8];
  int byte = int(std::lround(level * 255));
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte, byte, byte);
  return text;
}

// Going byte by byte is enough for UTF-8, since the bytes of a multi-byte character are all above
// the ASCII range and cannot match a case here.
std::string escaped(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The primitives as paths: each run of primitives in the same colour is one path, in the
// order they were drawn, which keeps the document small and quick to show.
class SvgWriter {
 public:
  explicit SvgWriter(double pointsPerPixel) : pointsPerPixel_(pointsPerPixel) {}

  void line(double x1, double y1, double x2, double y2, int colour) {
    use(colour);
    path_ += "M" + number(x1 + kPixelCentre) + " " + number(y1 + kPixelCentre) + "L" +
             number(x2 + kPixelCentre) + " " + number(y2 + kPixelCentre);
  }

  // Counter-clockwise on the screen is SVG's negative sweep; a full turn is two half turns.
  void arc(const DrawnArc& a) {
    use(a.colour);
    double cx = a.centreX + kPixelCentre, cy = a.centreY + kPixelCentre;
    double span = a.endRadians - a.startRadians;
    std::string r = number(a.radius);
    // SVG draws nothing for an arc whose two ends coincide, so a full circle goes from the
    // rightmost point to the leftmost and back.
    if (span >= kFullTurn) {
      path_ += "M" + number(cx + a.radius) + " " + number(cy) + "A" + r + " " + r + " 0 1 0 " +
               number(cx - a.radius) + " " + number(cy) + "A" + r + " " + r + " 0 1 0 " +
               number(cx + a.radius) + " " + number(cy);
    } else {
      // An arc may pass through angle 0: from 6 to 1 radians the span is -5, plus a full turn
      // 1.283. That is under half a turn, so the large-arc flag is 0; without it SVG could not
      // tell the short way round from the long one.
      if (span < 0) span += kFullTurn;
      path_ += "M" + pointOn(a, cx, cy, a.startRadians) + "A" + r + " " + r + " 0 " +
               (span > kHalfTurn ? "1" : "0") + " 0 " + pointOn(a, cx, cy, a.startRadians + span);
    }
    // Each requested radius is a separate stroke from the centre in the same path, so it shares
    // the arc's colour and width.
    for (auto [drawn, angle] :
         {std::pair{a.radiusToStart, a.startRadians}, std::pair{a.radiusToEnd, a.endRadians}}) {
      if (drawn) path_ += "M" + number(cx) + " " + number(cy) + "L" + pointOn(a, cx, cy, angle);
    }
  }

  void label(const DrawnLabel& label) {
    double left = (label.column - 1) * kCellWidth;
    double top = (label.row - 1) * kCellHeight;
    // Counted on the code page 437 bytes, one per cell; after conversion to UTF-8 a character may
    // take several bytes and the width would be too large.
    double width = double(label.text.size()) * kCellWidth;
    out_ += "<rect x=\"" + number(left) + "\" y=\"" + number(top) + "\" width=\"" + number(width) +
            "\" height=\"" + number(kCellHeight) + "\" fill=\"#fff\"/>";
    // textLength makes the browser fit the text to its cells whatever font it finds.
    out_ += "<text x=\"" + number(left) + "\" y=\"" + number(top + kLabelBaselinePx) +
            "\" textLength=\"" + number(width) + "\" lengthAdjust=\"spacingAndGlyphs\">" +
            escaped(cp437ToUtf8(label.text)) + "</text>";
  }

  // Ends the path in progress.
  void flush() {
    if (!path_.empty()) {
      // Reached only with a path in progress, so the initial colour_ of -1 is never looked up. The
      // width goes from millimetres to points to pixels.
      const Ink& ink = inkOf(colour_);
      out_ += "<path d=\"" + path_ + "\" stroke=\"" + grey(ink.grey) + "\" stroke-width=\"" +
              number(ink.widthMm * pdf::kPointsPerMm / pointsPerPixel_) + "\"/>";
    }
    path_.clear();
  }

  std::string& text() { return out_; }

 private:
  void use(int colour) {
    // The old path must go out before colour_ changes, because flush takes its ink from colour_.
    if (colour != colour_) flush();
    colour_ = colour;
  }

  // The sine is subtracted because y grows downwards while angles turn counter-clockwise.
  static std::string pointOn(const DrawnArc& a, double cx, double cy, double angle) {
    return number(cx + a.radius * std::cos(angle)) + " " + number(cy - a.radius * std::sin(angle));
  }

  double pointsPerPixel_;
  int colour_ = -1;
  std::string path_;
  std::string out_;
};

}  // namespace

std::string svgOfDrawing(const VectorDrawing& drawing, std::size_t drawingsOnPage) {
  double scale = drawingsPageScale(drawingsOnPage);
  SvgWriter svg(scale);
  // A reference to the writer's own output, so text added here and elements added by the writer
  // stay in order.
  std::string& out = svg.text();
  // Under the frame, the room of the caption, as the sheet leaves it.
  double heightPx = kScreenHeight + (drawing.caption.empty() ? 0 : kCaptionRoomPt / scale);
  // The viewBox is in pixels and the outer size in points, which is what scales everything inside.
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" overflow=\"hidden\" viewBox=\"0 0 " +
         number(kScreenWidth) + " " + number(heightPx) + "\" width=\"" +
         number(kScreenWidth * scale) + "pt\" height=\"" + number(heightPx * scale) + "pt\">";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>";
  out += "<g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\">";
  for (const DrawnLine& l : drawing.lines) svg.line(l.x1, l.y1, l.x2, l.y2, l.colour);
  for (const DrawnArc& a : drawing.arcs) svg.arc(a);
  // The last path has no colour change to end it and must be inside the group before the group
  // closes.
  svg.flush();
  out += "</g><g font-family=\"" + std::string(kLabelFont) + "\" font-size=\"" +
         number(kLabelFontPx) + "\" fill=\"#000\" xml:space=\"preserve\">";
  for (const DrawnLabel& l : drawing.labels) svg.label(l);
  // Drawn after the labels, so their white backgrounds cannot cover the frame.
  out += "</g><rect x=\"0\" y=\"0\" width=\"" + number(kScreenWidth) + "\" height=\"" +
         number(kScreenHeight) + "\" fill=\"none\" stroke=\"" + grey(kFrameGrey) +
         "\" stroke-width=\"" + number(kFrameWidthMm * pdf::kPointsPerMm / scale) + "\"/>";
  if (!drawing.caption.empty())
    out += "<text x=\"" + number(kScreenWidth / 2.0) + "\" y=\"" +
           number(kScreenHeight + kCaptionBaselinePt / scale) +
           "\" text-anchor=\"middle\" font-family=\"" + kLabelFont + "\" font-size=\"" +
           number(kCaptionSizePt / scale) + "\" fill=\"#000\">" +
           escaped(cp437ToUtf8(drawing.caption)) + "</text>";
  out += "</svg>";
  return out;
}

}  // namespace hydro
