// A report on its way to a printer: the text lines as the printer receives them and, for a
// sink that can show pictures, drawings in the screen's own coordinates and colours.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/printer/chart.hpp"
#include "platform/screen/colour.hpp"

namespace hydro {

// Screen pixels (640 x 480, y growing downwards), palette colours 0..15.
struct DrawnLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int colour = 0;
};
// Counter-clockwise as seen on the screen from start to end (0..2pi, 0 pointing right), with
// the radius to either end where the screen draws it; a circle is a full turn.
struct DrawnArc {
  double centreX = 0, centreY = 0, radius = 0, startRadians = 0, endRadians = 0;
  int colour = 0;
  bool radiusToStart = false, radiusToEnd = false;
};
// Text printed over a drawing from a text cell on (row 1..30, column 1..80), code page 437.
struct DrawnLabel {
  int row = 1, column = 1;
  std::string text;
  Colour colour = Colour::White;
};

// One screen-sized drawing, and the caption paper prints under it (code page 437).
struct VectorDrawing {
  std::vector<DrawnLine> lines;
  std::vector<DrawnArc> arcs;
  std::vector<DrawnLabel> labels;
  std::string caption;
};

// What a document says of itself besides its lines, for a sink that makes documents: its
// description (code page 437), its language (a tag such as "fr") and the word of its page
// footer in that language.
struct DocumentInfo {
  std::string subject;
  std::string keywords;
  std::string language;
  std::string pageWord = "page";
};

struct PrintJob {
  std::string title;               // code page 437
  std::vector<std::string> lines;  // code page 437, no line ends
  // Made only for a sink that shows drawings; none when the job has no drawings.
  std::function<std::vector<VectorDrawing>()> drawings;
  DocumentInfo document{};
  // Made only for a sink that draws charts; they follow the drawings.
  std::function<std::vector<ChartPage>()> chartPages{};
};

}  // namespace hydro
