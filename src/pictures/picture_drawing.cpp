// Drawing pictures: lines, then circles, then arcs, each in its own colour; and the runner
// drawing stretched from its middle band to the runner length.
#include <cmath>
#include <string>

#include "pictures/picture_io.hpp"
#include "pictures/picture_limits.hpp"
#include "platform/base/fault.hpp"

namespace hydro {
namespace {

constexpr double kFullTurn = 6.283185307179586;

// Picture angles are whole degrees; the arc primitive refuses a full turn or more, which
// the single-precision factor reaches from 360 degrees on.
Single arcRadians(Integer degrees) {
  Single radians = store(k(0.017453294) * double(degrees));
  if (std::fabs(double(radians)) > kFullTurn) throw RuntimeFault("Illegal function call");
  return radians;
}

void drawArcRecord(DrawingSurface& surface, const ArcRecord& arc, int centreX) {
  Single start = arcRadians(arc.startAngle);
  Single end = arcRadians(arc.endAngle);
  surface.drawArc(centreX, arc.y, arc.radius, start, end, arc.colour);
}

template <typename Record>
const Record& recordAt(const std::vector<Record>& records, int index) {
  if (index < 1 || static_cast<std::size_t>(index) >= records.size())
    throw RuntimeFault("Subscript out of range");
  return records[static_cast<std::size_t>(index)];
}

bool drawsOverTheScreen(const Picture& picture) {
  return picture.baseName == "DEBit" || picture.baseName == "LOGO";
}

}  // namespace

void drawPicture(const Picture& picture, Console& console) {
  if (!drawsOverTheScreen(picture)) console.clear();
  drawPictureRecords(picture, console.screen());
}

void drawPictureRecords(const Picture& picture, DrawingSurface& surface) {
  const PictureStore& store = *picture.store;
  for (int i = 1; i <= picture.lineCount - 1; ++i) {
    const LineRecord& l = recordAt(store.lines, i);
    surface.drawLine(l.x1, l.y1, l.x2, l.y2, l.colour);
  }
  for (int i = 1; i <= picture.circleCount - 1; ++i) {
    const CircleRecord& c = recordAt(store.circles, i);
    surface.drawCircle(c.x, c.y, c.radius, c.colour);
  }
  for (int i = 1; i <= picture.arcCount - 1; ++i) {
    const ArcRecord& a = recordAt(store.arcs, i);
    drawArcRecord(surface, a, a.x);
  }
}

void drawStretchedTurbine(const Picture& tu6, Integer runnerLengthMm, Integer compartments,
                          Console& console) {
  console.clear();
  drawStretchedTurbineRecords(tu6, runnerLengthMm, compartments, console.screen());
}

void drawStretchedTurbineRecords(const Picture& tu6, Integer runnerLengthMm, Integer compartments,
                                 DrawingSurface& surface) {
  constexpr Integer kBandLeft = 312;
  constexpr Integer kBandRight = 328;

  Integer shift = toInteger(intFloor((double(runnerLengthMm) - k(60)) / k(5.714)));
  int lastLine = compartments == 1 ? kOneCompartmentLines : tu6.lineCount - 1;

  // A line end left of the band moves left; then one that now lies right of it moves right.
  auto lineEnd = [&](Integer x) {
    if (x < kBandLeft) x = toInteger(double(x) - double(shift));
    if (x > kBandRight) x = toInteger(double(x) + double(shift));
    return x;
  };
  // A centre moves by where it is stored; the band stays.
  auto centre = [&](Integer x) -> Integer {
    if (x < kBandLeft) return toInteger(double(x) - double(shift));
    if (x > kBandRight) return toInteger(double(x) + double(shift));
    return x;
  };

  const PictureStore& store = *tu6.store;
  for (int i = 1; i <= lastLine; ++i) {
    const LineRecord& l = recordAt(store.lines, i);
    surface.drawLine(lineEnd(l.x1), l.y1, lineEnd(l.x2), l.y2, l.colour);
  }
  for (int i = 1; i <= tu6.circleCount - 1; ++i) {
    const CircleRecord& c = recordAt(store.circles, i);
    surface.drawCircle(centre(c.x), c.y, c.radius, c.colour);
  }
  for (int i = 1; i <= tu6.arcCount - 1; ++i) {
    const ArcRecord& a = recordAt(store.arcs, i);
    drawArcRecord(surface, a, centre(a.x));
  }
}

}  // namespace hydro
