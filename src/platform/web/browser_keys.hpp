// Key presses as the page hands them over: a typed character as its Unicode code point, a
// named key as a negative code. The page's table of named keys (page/page.js) uses the same
// numbers.
#pragma once

#include <optional>

#include "platform/keyboard/key.hpp"

namespace hydro::web {

inline constexpr int kNoBrowserKey = -1000;

inline constexpr int kBrowserEnter = -1, kBrowserBackspace = -2, kBrowserEscape = -3,
                     kBrowserUp = -4, kBrowserDown = -5, kBrowserLeft = -6, kBrowserRight = -7;
// F1 to F12 are kBrowserF1 - 1 ... kBrowserF1 - 12.
inline constexpr int kBrowserF1 = -20;
inline constexpr int kFunctionKeys = 12;

// The console's key for a browser code; characters the code page lacks, control characters
// and unknown codes give nothing.
std::optional<Key> keyFromBrowser(int code);

}  // namespace hydro::web
