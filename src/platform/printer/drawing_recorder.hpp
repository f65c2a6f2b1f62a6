// A drawing surface that keeps what is drawn on it as the vectors of a printed drawing.
#pragma once

#include "platform/printer/print_job.hpp"
#include "platform/screen/drawing_surface.hpp"

namespace hydro {

class DrawingRecorder : public DrawingSurface {
 public:
  explicit DrawingRecorder(VectorDrawing& into) : drawing_(into) {}

  void drawLine(int x1, int y1, int x2, int y2, int colour) override;
  void drawCircle(int cx, int cy, int radius, int colour) override;
  void drawArc(int cx, int cy, int radius, double startRadians, double endRadians,
               int colour) override;

 private:
  VectorDrawing& drawing_;
};

}  // namespace hydro
