// Something a picture can be drawn on: the raster screen, or a recorder that keeps the
// primitives as vectors. Coordinates are screen pixels (640 x 480, y growing downwards) and
// colours the 16 palette numbers.
#pragma once

namespace hydro {

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  virtual void drawLine(int x1, int y1, int x2, int y2, int colour) = 0;
  virtual void drawCircle(int cx, int cy, int radius, int colour) = 0;
  // Arc from start to end (radians, both 0..2pi), counter-clockwise as seen on the screen,
  // 0 pointing right; a negative angle is taken by its magnitude and also draws the radius
  // from the centre to that end.
  virtual void drawArc(int cx, int cy, int radius, double startRadians, double endRadians,
                       int colour) = 0;
};

}  // namespace hydro
