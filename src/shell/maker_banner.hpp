// The supplier's banner lines.
#pragma once

#include <string>

namespace hydro {

struct MakerBanner {
  std::string nameAndInitials, activity, postalTownCountry, telephone, fax, email, web;
};

const MakerBanner& makerBanner();

}  // namespace hydro
