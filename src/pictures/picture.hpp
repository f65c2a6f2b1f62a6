// Vector pictures: line, circle and arc records in screen pixels, held in fixed stores.
#pragma once

#include <string>
#include <vector>

#include "pictures/picture_limits.hpp"
#include "platform/base/numbers.hpp"

namespace hydro {

struct LineRecord {
  Integer x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = 0;
};
struct CircleRecord {
  Integer x = 0, y = 0, radius = 0, colour = 0;
};
struct ArcRecord {
  Integer x = 0, y = 0, radius = 0, startAngle = 0, endAngle = 0, colour = 0;
};

// Fixed arrays, allocated once for the run; index 0 is never used.
struct PictureStore {
  PictureStore(int lineCapacity, int circleCapacity, int arcCapacity)
      : lines(lineCapacity + 1), circles(circleCapacity + 1), arcs(arcCapacity + 1) {}
  explicit PictureStore(StoreCapacity capacity)
      : PictureStore(capacity.lines, capacity.circles, capacity.arcs) {}
  int lineCapacity() const { return static_cast<int>(lines.size()) - 1; }
  int circleCapacity() const { return static_cast<int>(circles.size()) - 1; }
  int arcCapacity() const { return static_cast<int>(arcs.size()) - 1; }

  std::vector<LineRecord> lines;
  std::vector<CircleRecord> circles;
  std::vector<ArcRecord> arcs;
};

// A picture: its base name, the number of the next free record of each kind (0 before the
// first load), and the store that holds its records.
struct Picture {
  Picture(std::string name, PictureStore& s) : baseName(std::move(name)), store(&s) {}
  std::string baseName;
  Integer lineCount = 0, circleCount = 0, arcCount = 0;
  PictureStore* store;
};

// The six stores and the eight pictures of the program. Store A is shared by LOGO, HYDR and
// DEBit: each keeps its own counts over the same arrays.
struct PictureSet {
  PictureSet() = default;
  PictureSet(const PictureSet&) = delete;
  PictureSet& operator=(const PictureSet&) = delete;

  PictureStore storeA{kStoreACapacity};
  PictureStore storeB{kStoreBCapacity};
  PictureStore storeC{kStoreCCapacity};
  PictureStore storeD{kStoreDCapacity};
  PictureStore storeE{kStoreECapacity};
  PictureStore storeF{kStoreFCapacity};

  Picture logo{"LOGO", storeA};
  Picture hydr{"HYDR", storeA};
  Picture debit{"DEBit", storeA};
  Picture devers{"DEVERS", storeB};
  Picture canal{"canal", storeC};
  Picture domm{"DOMM", storeD};
  Picture tup{"tup", storeE};
  Picture tu6{"TU6", storeF};
};

}  // namespace hydro
