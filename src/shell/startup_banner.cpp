#include "shell/startup_banner.hpp"

#include <string>

#include "pictures/logo_check.hpp"
#include "pictures/picture_io.hpp"
#include "shell/maker_banner.hpp"

namespace hydro {
namespace {

void printAt(Console& console, int row, int column, const std::string& text) {
  console.locate(row, column);
  console.printLine(text);
}

bool logoIsTheShippedOne(const PictureSet& pictures) {
  // The check field is the x2 of the fifth line record; a logo with fewer lines fails.
  return pictures.logo.lineCount > 5 && pictures.storeA.lines[5].x2 == kExpectedLogoValue;
}

}  // namespace

bool showStartupBanner(Session& session, Console& console) {
  console.clear();
  showLogo(session.pictures, session.services.files, console);
  if (!logoIsTheShippedOne(session.pictures)) {
    console.locate(1, 1);
    console.printLine(" LOGO.VKT  file ? ");
    console.pause(5);
    return false;
  }

  const MakerBanner& maker = makerBanner();
  printAt(console, 3, 28, maker.nameAndInitials);
  printAt(console, 5, 23, maker.activity);
  printAt(console, 25, 22, maker.postalTownCountry);
  printAt(console, 26, 22, maker.telephone);
  printAt(console, 27, 22, maker.fax);
  printAt(console, 28, 22, maker.email);
  printAt(console, 4, 21, maker.web);
  console.colour(2);
  printAt(console, 17, 4, "USER:");
  printAt(console, 18, 4, session.settings.userLabel);
  console.colour(1);
  printAt(console, 3, 3, "Version:" + session.settings.versionDate);
  console.colour(12);
  printAt(console, 28, 65, kLoadingMark);

  loadPicture(session.pictures.hydr, session.services.files);
  console.pause(5);
  printAt(console, 3, 3, std::string(15, ' '));
  loadPicture(session.pictures.domm, session.services.files);
  printAt(console, 17, 4, std::string(10, ' '));
  printAt(console, 18, 4, std::string(31, ' '));
  printAt(console, 28, 65, std::string(15, ' '));
  return true;
}

}  // namespace hydro
