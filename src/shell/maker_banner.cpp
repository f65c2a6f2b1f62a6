/*
 * Keeps the supplier's banner lines in one static object, built on the first call and handed to
 * callers by constant reference.
 */
#include "shell/maker_banner.hpp"

namespace hydro {

const MakerBanner& makerBanner() {
  static const MakerBanner banner{"Example Hydro Works (EHW)", "Small hydro turbines",
                                  "00000 Exampletown, Country", "Tel. +00 000 000 000",
                                  "Fax +00 000 000 001", "info@example.org", "www.example.org"};
  return banner;
}

}  // namespace hydro
