// A recorded drawing as SVG: the PDF sheet's inks and size, arcs turning the screen's way, and
// label texts that stay text.
#include "platform/printer/svg_drawing.hpp"

#include <gtest/gtest.h>

#include <string>

namespace hydro {
namespace {

constexpr double kQuarterTurn = 1.5707963267948966;
constexpr double kFullTurn = 4 * kQuarterTurn;

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(SvgDrawing, IsSizedAndInkedAsTheSheetPrintsTwoDrawings) {
  VectorDrawing drawing;
  drawing.lines.push_back({10, 20, 30, 40, 15});  // white: black, the widest line
  drawing.lines.push_back({0, 0, 5, 5, 0});       // black: paper
  std::string svg = svgOfDrawing(drawing, 2);
  // Two drawings and their captions share the A4 page's height: 459.2 pt wide, 0.7175 pt a pixel.
  EXPECT_TRUE(contains(svg, "width=\"459.213pt\" height=\"344.409pt\"")) << svg;
  EXPECT_TRUE(contains(svg,
                       "<path d=\"M10.5 20.5L30.5 40.5\" stroke=\"#000000\" "
                       "stroke-width=\"1.383\"/>"))
      << svg;
  EXPECT_TRUE(contains(svg, "stroke=\"#ffffff\"")) << svg;
}

TEST(SvgDrawing, LeavesTheSheetsRoomUnderTheFrameForItsCaption) {
  VectorDrawing drawing;
  drawing.caption = "Runner and casing, dimensions in mm";
  std::string svg = svgOfDrawing(drawing, 2);
  // 7 mm more than the frame's 344.409 pt, the caption 5 mm under the frame in 9 pt type.
  EXPECT_TRUE(contains(svg, "height=\"364.252pt\"")) << svg;
  EXPECT_TRUE(contains(svg, "<text x=\"320\" y=\"499.753\" text-anchor=\"middle\"")) << svg;
  EXPECT_TRUE(contains(svg, ">Runner and casing, dimensions in mm</text></svg>")) << svg;
}

struct ArcCase {
  const char* name;
  DrawnArc arc;
  std::string expected;
};

TEST(SvgDrawing, TurnsArcsCounterClockwiseOnTheScreen) {
  const ArcCase cases[] = {
      {"a quarter from pointing right to pointing up",
       {100, 100, 10, 0, kQuarterTurn, 7},
       "<path d=\"M110.5 100.5A10 10 0 0 0 100.5 90.5\""},
      {"three quarters, across the wrap of the angle",
       {100, 100, 10, 3 * kQuarterTurn, 2 * kQuarterTurn, 7},
       "<path d=\"M100.5 110.5A10 10 0 1 0 90.5 100.5\""},
      {"a full turn is two half turns",
       {50, 60, 20, 0, kFullTurn, 7},
       "<path d=\"M70.5 60.5A20 20 0 1 0 30.5 60.5A20 20 0 1 0 70.5 60.5\""},
  };
  for (const ArcCase& c : cases) {
    VectorDrawing drawing;
    drawing.arcs.push_back(c.arc);
    EXPECT_TRUE(contains(svgOfDrawing(drawing, 2), c.expected)) << c.name;
  }
}

TEST(SvgDrawing, DrawsTheRadiusToAnEndThatAsksForIt) {
  VectorDrawing drawing;
  drawing.arcs.push_back({100, 100, 10, 0, kQuarterTurn, 3, false, true});
  std::string svg = svgOfDrawing(drawing, 2);
  EXPECT_TRUE(contains(svg, "A10 10 0 0 0 100.5 90.5M100.5 100.5L100.5 90.5\"")) << svg;
  EXPECT_FALSE(contains(svg, "L110.5 100.5")) << svg;
}

// Runs of one colour share a path; the drawing order is kept.
TEST(SvgDrawing, JoinsARunOfOneColourIntoOnePath) {
  VectorDrawing drawing;
  drawing.lines.push_back({0, 0, 1, 1, 7});
  drawing.lines.push_back({2, 2, 3, 3, 7});
  drawing.lines.push_back({4, 4, 5, 5, 15});
  drawing.lines.push_back({6, 6, 7, 7, 7});
  std::string svg = svgOfDrawing(drawing, 2);
  std::size_t first = svg.find("<path d=\"M0.5 0.5L1.5 1.5M2.5 2.5L3.5 3.5\" stroke=\"#8c8c8c\"");
  std::size_t second = svg.find("<path d=\"M4.5 4.5L5.5 5.5\" stroke=\"#000000\"");
  std::size_t third = svg.find("<path d=\"M6.5 6.5L7.5 7.5\" stroke=\"#8c8c8c\"");
  EXPECT_TRUE(first < second && second < third && third != std::string::npos) << svg;
}

TEST(SvgDrawing, PutsLabelsOnTheirCellsAsEscapedText) {
  VectorDrawing drawing;
  drawing.labels.push_back({2, 11, "<a&b> \x81", Colour::White});  // 0x81 is u-umlaut
  std::string svg = svgOfDrawing(drawing, 2);
  EXPECT_TRUE(contains(svg, "<rect x=\"80\" y=\"16\" width=\"56\" height=\"16\" fill=\"#fff\"/>"))
      << svg;
  EXPECT_TRUE(contains(svg,
                       "textLength=\"56\" lengthAdjust=\"spacingAndGlyphs\">"
                       "&lt;a&amp;b&gt; \xc3\xbc</text>"))
      << svg;
}

}  // namespace
}  // namespace hydro
