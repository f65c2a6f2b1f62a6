#include "turbine/detail/letterhead.hpp"

#include <algorithm>

namespace hydro {
namespace {

// The text lines stand centred about column 33, between the first rule (columns 22-46) and
// the second (columns 17-48), indented by 14 to 27 blanks.
std::string centred(const std::string& text) {
  int indent = 33 - static_cast<int>(text.size()) / 2;
  indent = std::clamp(indent, 14, 27);
  return std::string(static_cast<std::size_t>(indent), ' ') + text;
}

std::string rule(int indent, int hyphens) {
  return std::string(static_cast<std::size_t>(indent), ' ') +
         std::string(static_cast<std::size_t>(hyphens), '-');
}

// The report's own lines of the supplier; the others come from the maker's banner.
constexpr const char* kTradeFirstLine = "Small hydro-electric turbines";
constexpr const char* kTradeSecondLine = "and equipment for water power sites";
constexpr const char* kStreetPostcodeTown = "0 Example Road, 00000 Exampletown";
constexpr const char* kCountry = "Example Country";

}  // namespace

std::array<std::string, 12> letterheadLines(const MakerBanner& maker) {
  return {
      rule(21, 25),
      centred(maker.nameAndInitials),
      rule(21, 25),
      centred(kTradeFirstLine),
      centred(kTradeSecondLine),
      centred(kStreetPostcodeTown),
      centred(kCountry),
      rule(16, 32),
      centred(maker.telephone),
      centred(maker.fax),
      centred(maker.email),
      centred(maker.web),
  };
}

}  // namespace hydro
