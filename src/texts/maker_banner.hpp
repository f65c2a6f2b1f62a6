// The supplier's banner: the lines shown around the logo on the start-up banner and the quit
// screen, and the name line of the main menu. A supplier sets its own wording here.
#pragma once

#include <string>

namespace hydro {

struct MakerBanner {
  std::string nameAndInitials, activity, postalTownCountry, telephone, fax, email, web;
};

const MakerBanner& makerBanner();

}  // namespace hydro
