// The print zones of a line, on the screen and on paper: 14 columns each, starting in columns
// 1, 15, 29, 43, ...
#pragma once

namespace hydro {

constexpr int kPrintZoneWidth = 14;

// The start of the next zone strictly after `column`.
constexpr int nextZoneColumn(int column) {
  return ((column - 1) / kPrintZoneWidth + 1) * kPrintZoneWidth + 1;
}

}  // namespace hydro
