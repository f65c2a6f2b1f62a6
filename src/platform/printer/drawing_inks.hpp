// How a drawing prints, on paper or in a page: each palette colour's grey and line weight, and
// the scale of the drawings on their A4 page. The PDF sheet and the SVG drawings share them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/printer/pdf/pdf_layout.hpp"
#include "platform/screen/screen.hpp"

namespace hydro {

// A palette colour's grey (0 black, 1 paper) and line weight. The screen's bright outlines
// print darkest and widest, the runner and the shaft a little lighter, centre, hidden and
// dimension lines thin; black, the screen's background, prints as paper.
struct Ink {
  double grey;
  double widthMm;
};
inline constexpr std::array<Ink, 16> kInks{{
    {1.00, 0.25},  // black
    {0.35, 0.25},  // blue
    {0.30, 0.18},  // green
    {0.00, 0.20},  // cyan
    {0.30, 0.25},  // red
    {0.30, 0.25},  // magenta
    {0.45, 0.20},  // brown
    {0.55, 0.13},  // light grey
    {0.55, 0.13},  // dark grey
    {0.35, 0.25},  // light blue
    {0.20, 0.13},  // light green
    {0.00, 0.25},  // light cyan
    {0.25, 0.25},  // light red
    {0.25, 0.25},  // light magenta
    {0.10, 0.30},  // yellow
    {0.00, 0.35},  // white
}};

inline const Ink& inkOf(int colour) {
  return kInks[static_cast<std::size_t>(colour) & (kInks.size() - 1)];
}

// The frame drawn round each drawing.
inline constexpr double kFrameGrey = 0.6;
inline constexpr double kFrameWidthMm = 0.1;
// A label's baseline within its 16-pixel text cell, as the console font sits.
inline constexpr double kLabelBaselinePx = 12;
// Between two drawings of a page, the room of each drawing's caption under its frame, and where
// they must end above the footer.
inline constexpr double kDrawingGapPt = 4 * pdf::kPointsPerMm;
inline constexpr double kCaptionRoomPt = 7 * pdf::kPointsPerMm;
// A caption's line in that room: its size and its baseline below the frame.
inline constexpr double kCaptionSizePt = 9;
inline constexpr double kCaptionBaselinePt = 5 * pdf::kPointsPerMm;
inline constexpr double kDrawingsBottomPt = pdf::kFooterBaselinePt - 6 * pdf::kPointsPerMm;

// Points per screen pixel for `count` drawings one above the other on the drawings page.
inline double drawingsPageScale(std::size_t count) {
  double n = double(std::max<std::size_t>(count, 1));
  double widthPt = pdf::kPageWidthPt - 2 * pdf::kTextLeftPt;
  double heightPt =
      kDrawingsBottomPt - pdf::kTopMarginPt - (n - 1) * kDrawingGapPt - n * kCaptionRoomPt;
  return std::min(widthPt / kScreenWidth, heightPt / (n * kScreenHeight));
}

}  // namespace hydro
