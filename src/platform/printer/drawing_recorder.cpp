/*
 * Each call appends one line or arc to the drawing the recorder was given, in call order and with
 * whole-pixel coordinates turned into doubles; nothing is rendered here.
 */
#include "platform/printer/drawing_recorder.hpp"

#include <cmath>
#include <cstdlib>

namespace hydro {
namespace {

constexpr double kFullTurn = 6.283185307179586;

}  // namespace

void DrawingRecorder::drawLine(int x1, int y1, int x2, int y2, int colour) {
  drawing_.lines.push_back({double(x1), double(y1), double(x2), double(y2), colour});
}

void DrawingRecorder::drawCircle(int cx, int cy, int radius, int colour) {
  drawing_.arcs.push_back({double(cx), double(cy), double(std::abs(radius)), 0, kFullTurn, colour});
}

void DrawingRecorder::drawArc(int cx, int cy, int radius, double startRadians, double endRadians,
                              int colour) {
  // A negative angle is kept as its size and a flag: -1.5 is stored as 1.5 and true.
  drawing_.arcs.push_back({double(cx), double(cy), double(std::abs(radius)),
                           std::fabs(startRadians), std::fabs(endRadians), colour, startRadians < 0,
                           endRadians < 0});
}

}  // namespace hydro
