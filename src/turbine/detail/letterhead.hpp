// The supplier's letterhead that closes the printed turbine report: 12 lines, the text lines
// centred under two rules of hyphens. The same supplier as the maker's banner.
#pragma once

#include <array>
#include <string>

#include "texts/maker_banner.hpp"

namespace hydro {

std::array<std::string, 12> letterheadLines(const MakerBanner& maker);

}  // namespace hydro
