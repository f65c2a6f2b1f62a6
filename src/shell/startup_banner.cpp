/*
 * Draws the start-up screen and decides whether the run goes on. The logo comes first, and its
 * check runs only after showLogo has had the session's pictures. A failed check leaves the logo's
 * file in the session and returns false before a banner line is printed. Otherwise the banner,
 * user label, version and loading mark stand while two pictures are loaded; all but the maker's
 * lines are then blanked.
 */
#include "shell/startup_banner.hpp"

#include <string>

#include "pictures/picture_io.hpp"
#include "pictures/picture_limits.hpp"
#include "texts/maker_banner.hpp"

namespace hydro {
namespace {

bool logoIsTheShippedOne(const PictureSet& pictures) {
  // A logo without the check record fails.
  return pictures.logo.lineCount > kLogoCheckLine &&
         pictures.storeA.lines[kLogoCheckLine].x2 == kExpectedLogoValue;
}

}  // namespace

void printMakerBanner(Console& console, int webColumn) {
  const MakerBanner& maker = makerBanner();
  console.printLineAt(3, 28, maker.nameAndInitials);
  console.printLineAt(5, 23, maker.activity);
  console.printLineAt(25, 22, maker.postalTownCountry);
  console.printLineAt(26, 22, maker.telephone);
  console.printLineAt(27, 22, maker.fax);
  console.printLineAt(28, 22, maker.email);
  console.printLineAt(4, webColumn, maker.web);
}

bool showStartupBanner(Session& session, Console& console) {
  console.clear();
  showLogo(session.pictures, session.services.files, console);
  if (!logoIsTheShippedOne(session.pictures)) {
    const std::string logoFile = fileNameOf(session.pictures.logo);
    // Falls back to the bare file name when find gives nothing, so the session holds a name either
    // way.
    session.failedIntegrityTest = session.services.files.find(logoFile).value_or(logoFile);
    console.locate(1, 1);
    console.printLine(" LOGO.VKT  file ? ");
    console.pause(5);
    return false;
  }

  printMakerBanner(console, 21);
  console.colour(Colour::Green);
  console.printLineAt(17, 4, "USER:");
  console.printLineAt(18, 4, session.settings.userLabel);
  console.colour(Colour::Blue);
  console.printLineAt(3, 3, "Version:" + session.settings.versionDate);
  console.colour(Colour::LightRed);
  console.printLineAt(28, 65, kLoadingMark);

  loadPicture(session.pictures.hydr, session.services.files);
  console.pause(5);
  // Blanks must cover the text they erase: these 15 take "Version:" (8 characters) and 7 more.
  console.printLineAt(3, 3, std::string(15, ' '));
  loadPicture(session.pictures.domm, session.services.files);
  console.printLineAt(17, 4, std::string(10, ' '));
  console.printLineAt(18, 4, std::string(31, ' '));
  // kLoadingMark has 13 characters, so 15 blanks clear it.
  console.printLineAt(28, 65, std::string(15, ' '));
  return true;
}

}  // namespace hydro
