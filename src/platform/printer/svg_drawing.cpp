#include "platform/printer/svg_drawing.hpp"

#include <cmath>
#include <cstdio>

#include "platform/console/cp437.hpp"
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
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string grey(double level) {
  char text[8];
  int byte = int(std::lround(level * 255));
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte, byte, byte);
  return text;
}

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

class SvgWriter {
 public:
  explicit SvgWriter(double pointsPerPixel) : pointsPerPixel_(pointsPerPixel) {}

  std::string stroke(int colour) const {
    const Ink& ink = inkOf(colour);
    return " stroke=\"" + grey(ink.grey) + "\" stroke-width=\"" +
           number(ink.widthMm * pdf::kPointsPerMm / pointsPerPixel_) + "\"";
  }

  void line(double x1, double y1, double x2, double y2, int colour) {
    out_ += "<line x1=\"" + number(x1 + kPixelCentre) + "\" y1=\"" + number(y1 + kPixelCentre) +
            "\" x2=\"" + number(x2 + kPixelCentre) + "\" y2=\"" + number(y2 + kPixelCentre) + "\"" +
            stroke(colour) + "/>";
  }

  // Counter-clockwise on the screen is SVG's negative sweep.
  void arc(const DrawnArc& a) {
    double cx = a.centreX + kPixelCentre, cy = a.centreY + kPixelCentre;
    double span = a.endRadians - a.startRadians;
    if (span >= kFullTurn) {
      out_ += "<circle cx=\"" + number(cx) + "\" cy=\"" + number(cy) + "\" r=\"" +
              number(a.radius) + "\"" + stroke(a.colour) + "/>";
    } else {
      if (span < 0) span += kFullTurn;
      double endAngle = a.startRadians + span;
      out_ += "<path d=\"M" + pointOn(a, cx, cy, a.startRadians) + "A" + number(a.radius) + " " +
              number(a.radius) + " 0 " + (span > kHalfTurn ? "1" : "0") + " 0 " +
              pointOn(a, cx, cy, endAngle) + "\"" + stroke(a.colour) + "/>";
    }
    if (a.radiusToStart) radius(a, cx, cy, a.startRadians);
    if (a.radiusToEnd) radius(a, cx, cy, a.endRadians);
  }

  void label(const DrawnLabel& label) {
    double left = (label.column - 1) * kCellWidth;
    double top = (label.row - 1) * kCellHeight;
    double width = double(label.text.size()) * kCellWidth;
    out_ += "<rect x=\"" + number(left) + "\" y=\"" + number(top) + "\" width=\"" + number(width) +
            "\" height=\"" + number(kCellHeight) + "\" fill=\"#fff\"/>";
    out_ += "<text x=\"" + number(left) + "\" y=\"" + number(top + kLabelBaselinePx) +
            "\" textLength=\"" + number(width) + "\" lengthAdjust=\"spacingAndGlyphs\">" +
            escaped(cp437ToUtf8(label.text)) + "</text>";
  }

  std::string& text() { return out_; }

 private:
  static std::string pointOn(const DrawnArc& a, double cx, double cy, double angle) {
    return number(cx + a.radius * std::cos(angle)) + " " + number(cy - a.radius * std::sin(angle));
  }

  void radius(const DrawnArc& a, double cx, double cy, double angle) {
    out_ += "<line x1=\"" + number(cx) + "\" y1=\"" + number(cy) + "\" x2=\"" +
            number(cx + a.radius * std::cos(angle)) + "\" y2=\"" +
            number(cy - a.radius * std::sin(angle)) + "\"" + stroke(a.colour) + "/>";
  }

  double pointsPerPixel_;
  std::string out_;
};

}  // namespace

std::string svgOfDrawing(const VectorDrawing& drawing, std::size_t drawingsOnPage) {
  double scale = drawingsPageScale(drawingsOnPage);
  SvgWriter svg(scale);
  std::string& out = svg.text();
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" overflow=\"hidden\" viewBox=\"0 0 " +
         number(kScreenWidth) + " " + number(kScreenHeight) + "\" width=\"" +
         number(kScreenWidth * scale) + "pt\" height=\"" + number(kScreenHeight * scale) + "pt\">";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>";
  out += "<g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\">";
  for (const DrawnLine& l : drawing.lines) svg.line(l.x1, l.y1, l.x2, l.y2, l.colour);
  for (const DrawnArc& a : drawing.arcs) svg.arc(a);
  out += "</g><g font-family=\"" + std::string(kLabelFont) + "\" font-size=\"" +
         number(kLabelFontPx) + "\" fill=\"#000\" xml:space=\"preserve\">";
  for (const DrawnLabel& l : drawing.labels) svg.label(l);
  out += "</g><rect x=\"0\" y=\"0\" width=\"" + number(kScreenWidth) + "\" height=\"" +
         number(kScreenHeight) + "\" fill=\"none\" stroke=\"" + grey(kFrameGrey) +
         "\" stroke-width=\"" + number(kFrameWidthMm * pdf::kPointsPerMm / scale) + "\"/>";
  out += "</svg>";
  return out;
}

}  // namespace hydro
