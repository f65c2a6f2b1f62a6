// A chart's words stand where no curve crosses them, within the plot.
#include "platform/printer/pdf/pdf_label_place.hpp"

#include <gtest/gtest.h>

namespace hydro {
namespace {

const PageBox kPlot{0, 0, 100, 100};
// Above and below a level at y = 50, at the right, then at the left.
const std::vector<PageBox> kPlaces = {
    {70, 40, 98, 48}, {70, 52, 98, 60}, {2, 40, 30, 48}, {2, 52, 30, 60}};

TEST(LabelPlace, TheFirstPlaceNoCurveCrosses) {
  struct Case {
    const char* name;
    std::vector<PagePath> curves;
    std::size_t place;
  };
  const std::vector<Case> cases = {
      {"no curve", {}, 0},
      // Falling from the top left and flattening just above the level at the right.
      {"a curve just above the level at the right", {{{0, 5}, {50, 40}, {100, 45}}}, 1},
      {"a curve through both places at the right", {{{60, 44}, {100, 56}}}, 2},
      {"a curve along the level", {{{0, 44}, {100, 44}}, {{0, 56}, {100, 56}}}, 0},
      // A segment that crosses the box between its two points, none of them inside it.
      {"a steep segment through the first box", {{{80, 30}, {85, 100}}}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(freePlace(kPlaces, c.curves, kPlot), c.place) << c.name;
}

TEST(LabelPlace, APlaceOutsideThePlotIsNotTaken) {
  // The level near the top: above it there is no room.
  const std::vector<PageBox> places = {{70, -4, 98, 4}, {70, 8, 98, 16}};
  EXPECT_EQ(freePlace(places, {}, kPlot), 1u);
  // Crossed everywhere: the first place within the plot.
  EXPECT_EQ(freePlace(places, {{{0, 12}, {100, 12}}}, kPlot), 1u);
}

}  // namespace
}  // namespace hydro
