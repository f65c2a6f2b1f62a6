// The A4 page of the PDF documents: where the printed lines stand, and where the footer.
#pragma once

#include <cstddef>

namespace hydro::pdf {

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kPageWidthPt = 210 * kPointsPerMm;
constexpr double kPageHeightPt = 297 * kPointsPerMm;

// Where a printed page would end.
constexpr std::size_t kLinesPerPage = 66;
constexpr int kColumns = 80;
// The font is sized so that a character is one column wide; 80 columns leave 20 mm a side.
constexpr double kColumnPitchPt = 6;
constexpr double kLinePitchPt = 11;
constexpr double kTextLeftPt = (kPageWidthPt - kColumns * kColumnPitchPt) / 2;
constexpr double kTopMarginPt = 15 * kPointsPerMm;
constexpr double kTextBottomPt = kTopMarginPt + kLinesPerPage * kLinePitchPt;
// The baseline of the page footer, 15 mm above the foot of the page.
constexpr double kFooterBaselinePt = kPageHeightPt - 15 * kPointsPerMm;

}  // namespace hydro::pdf
