// The recorder keeps a drawing as vectors: drawn back onto a screen, the shipped drawings of
// a design give the screen's own pixels, stretched and cut alike.
#include "platform/printer/drawing_recorder.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "pictures/picture_io.hpp"
#include "platform/screen/screen.hpp"

namespace hydro {
namespace {

constexpr double kFullTurn = 6.283185307179586;

// Rasterises recorded vectors the way the screen draws its primitives (a full turn is one of
// its circles: picture arcs stay short of it).
Screen rasterised(const VectorDrawing& drawing) {
  Screen screen;
  for (const DrawnLine& l : drawing.lines)
    screen.drawLine(int(std::lround(l.x1)), int(std::lround(l.y1)), int(std::lround(l.x2)),
                    int(std::lround(l.y2)), l.colour);
  for (const DrawnArc& a : drawing.arcs)
    if (a.endRadians - a.startRadians >= kFullTurn)
      screen.drawCircle(int(a.centreX), int(a.centreY), int(a.radius), a.colour);
    else
      screen.drawArc(int(a.centreX), int(a.centreY), int(a.radius),
                     a.radiusToStart ? -a.startRadians : a.startRadians,
                     a.radiusToEnd ? -a.endRadians : a.endRadians, a.colour);
  return screen;
}

// The screen's signed angles: a negative one also draws the radius to that end.
TEST(DrawingRecorder, KeepsArcsWithTheirRadiiAndCirclesAsFullTurns) {
  VectorDrawing d;
  DrawingRecorder recorder(d);
  recorder.drawCircle(100, 100, -20, 4);
  recorder.drawArc(200, 100, 30, -1.5707963, 3.1415926, 2);
  ASSERT_EQ(d.arcs.size(), 2u);
  EXPECT_EQ(d.arcs[0].radius, 20);
  EXPECT_NEAR(d.arcs[0].endRadians - d.arcs[0].startRadians, 6.2831853, 1e-6);
  EXPECT_FALSE(d.arcs[0].radiusToStart || d.arcs[0].radiusToEnd);
  EXPECT_NEAR(d.arcs[1].startRadians, 1.5707963, 1e-9);
  EXPECT_TRUE(d.arcs[1].radiusToStart);
  EXPECT_FALSE(d.arcs[1].radiusToEnd);
  EXPECT_EQ(d.arcs[1].colour, 2);
}

struct DrawingCase {
  const char* name;
  Integer runnerLengthMm;
  Integer compartments;
};

TEST(DrawingRecorder, GivesTheScreensDrawingsOfADesign) {
  PictureSet pictures;
  DataFiles files{{HYDRO_DATA_DIR}};
  loadPicture(pictures.tup, files);
  loadPicture(pictures.tu6, files);
  VectorDrawing assembly;
  DrawingRecorder assemblyRecorder(assembly);
  drawPictureRecords(pictures.tup, assemblyRecorder);
  Screen screen;
  drawPictureRecords(pictures.tup, screen);
  EXPECT_EQ(rasterised(assembly).pixels(), screen.pixels());

  for (DrawingCase c : {DrawingCase{"OneCompartment", 90, 1}, DrawingCase{"Divided", 598, 2}}) {
    SCOPED_TRACE(c.name);
    VectorDrawing runner;
    DrawingRecorder recorder(runner);
    drawStretchedTurbineRecords(pictures.tu6, c.runnerLengthMm, c.compartments, recorder);
    Screen stretched;
    drawStretchedTurbineRecords(pictures.tu6, c.runnerLengthMm, c.compartments, stretched);
    EXPECT_EQ(rasterised(runner).pixels(), stretched.pixels());
    EXPECT_GT(runner.lines.size(), 100u);
  }
}

}  // namespace
}  // namespace hydro
