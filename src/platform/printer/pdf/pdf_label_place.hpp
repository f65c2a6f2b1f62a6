// Where a chart's words stand clear of its curves: boxes on the page and the curves as drawn.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace hydro {

// A curve as drawn: its points on the page, in points.
using PagePath = std::vector<std::pair<double, double>>;

// A box on the page; y grows downwards.
struct PageBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool holds(double x, double y) const {
    return x >= left && x <= right && y >= top && y <= bottom;
  }
};

// Whether the curve passes through the box (its segments followed in steps of half a point).
bool crosses(const PagePath& path, const PageBox& box);

// The first of the boxes that lies within `within` and that no curve crosses; when every one
// is crossed, the first within, else the first.
std::size_t freePlace(const std::vector<PageBox>& places, const std::vector<PagePath>& curves,
                      const PageBox& within);

}  // namespace hydro
