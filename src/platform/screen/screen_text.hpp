// The screen's text as a reader sees it: what the headless transcript records and what the
// browser edition mirrors for screen readers.
#pragma once

#include <string>
#include <vector>

#include "platform/screen/screen.hpp"

namespace hydro {

// The 30 text rows: UTF-8, trailing blanks removed.
std::vector<std::string> screenRows(const Screen& screen);

}  // namespace hydro
