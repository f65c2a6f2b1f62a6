// Placeholders until the picture reader and drawing are built.
#include "pictures/picture_io.hpp"

namespace hydro {

void loadPicture(Picture&, const DataFiles&) {}
void loadPictureFromText(Picture&, const std::string&) {}
void drawPicture(const Picture& picture, Console& console) {
  if (picture.baseName != "DEBit" && picture.baseName != "LOGO") console.clear();
}
void showLogo(PictureSet&, const DataFiles&, Console& console) { console.clear(); }
void drawStretchedTurbine(const Picture&, Integer, Integer, Console& console) { console.clear(); }

}  // namespace hydro
