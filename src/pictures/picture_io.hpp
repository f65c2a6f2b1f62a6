// Loading and drawing pictures.
#pragma once

#include "pictures/picture.hpp"
#include "platform/console/console.hpp"
#include "platform/files/data_files.hpp"
#include "platform/screen/drawing_surface.hpp"

namespace hydro {

// "<base name>.vkt", the picture's file name.
std::string fileNameOf(const Picture& picture);

// A picture file holding bytes that no text file holds: not a picture at all.
inline constexpr const char* kBadFileFormat = "Bad file format";

// Reads "<base name>.vkt" into the picture's store and sets its counts. Stops the run with
// "File not found", "File too large", "Input past end of file", "Subscript out of range",
// "Overflow" or "Bad file format".
void loadPicture(Picture& picture, const DataFiles& files);

// The same from the text of a picture file (the name is used in fault reports).
void loadPictureFromText(Picture& picture, const std::string& text);

// Draws every record; the screen is cleared first except for DEBit and LOGO.
void drawPicture(const Picture& picture, Console& console);
// Draws every record onto the surface.
void drawPictureRecords(const Picture& picture, DrawingSurface& surface);

// Reads LOGO.vkt (a missing file stops the run before anything changes), clears the screen,
// and draws the logo.
void showLogo(PictureSet& pictures, const DataFiles& files, Console& console);

// Clears the screen and draws TU6 widened to the runner length (and, for one compartment,
// cut to its first kOneCompartmentLines line records).
void drawStretchedTurbine(const Picture& tu6, Integer runnerLengthMm, Integer compartments,
                          Console& console);
// The same records, stretched alike, onto the surface.
void drawStretchedTurbineRecords(const Picture& tu6, Integer runnerLengthMm, Integer compartments,
                                 DrawingSurface& surface);

}  // namespace hydro
