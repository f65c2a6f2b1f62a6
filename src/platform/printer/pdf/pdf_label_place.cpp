/*
 * Picks a position for a box of words by sampling points along each curve and taking the earliest
 * candidate that no sample falls in, so the order of the candidates is their order of preference.
 */
#include "platform/printer/pdf/pdf_label_place.hpp"

#include <cmath>
#include <optional>

namespace hydro {
namespace {

constexpr double kPathStepPt = 0.5;

}  // namespace

bool crosses(const PagePath& path, const PageBox& box) {
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const auto [x1, y1] = path[i];
    const auto [x2, y2] = path[i + 1];
    // The added 1 avoids a division by zero for coincident points and keeps samples under half a
    // point apart: a 3 pt segment gets 7 steps of about 0.43 pt.
    const int steps = 1 + static_cast<int>(std::hypot(x2 - x1, y2 - y1) / kPathStepPt);
    for (int s = 0; s <= steps; ++s) {
      const double t = double(s) / steps;
      if (box.holds(x1 + t * (x2 - x1), y1 + t * (y2 - y1))) return true;
    }
  }
  return path.size() == 1 && box.holds(path[0].first, path[0].second);
}

std::size_t freePlace(const std::vector<PageBox>& places, const std::vector<PagePath>& curves,
                      const PageBox& within) {
  std::optional<std::size_t> firstWithin;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const PageBox& box = places[i];
    if (box.left < within.left || box.right > within.right || box.top < within.top ||
        box.bottom > within.bottom)
      continue;
    if (!firstWithin) firstWithin = i;
    bool free = true;
    for (const PagePath& curve : curves) free = free && !crosses(curve, box);
    if (free) return i;
  }
  // An empty list also gives 0, so the caller must check before indexing.
  return firstWithin.value_or(0);
}

}  // namespace hydro
