#include "texts/maker_banner.hpp"

namespace hydro {

// Neutral placeholders. Room: the name from column 28 (column 20 on the main menu), the
// activity from column 23, the web address from column 21 or 22, the other lines from column
// 22; the e-mail line must end before column 65, where the loading mark stands on row 28.
const MakerBanner& makerBanner() {
  static const MakerBanner banner{
      "EXAMPLE HYDRO WORKS  -  E.H.W.",
      "Small hydro-electric turbines and equipment",
      "00000 Exampletown - Example Country",
      "Tel.    +00 000 000 000",
      "Fax     +00 000 000 001",
      "E-mail  info@example.org",
      "www.example.org",
  };
  return banner;
}

}  // namespace hydro
