// The two drawings of a design, the turbine and its runner stretched to the runner length,
// with the figures printed over them: the title with the designation over both, and the three
// dimensions over the runner. The result screens and the printed report take them from here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "pictures/picture.hpp"
#include "platform/files/data_files.hpp"
#include "platform/printer/print_job.hpp"
#include "texts/text_slots.hpp"
#include "turbine/turbine_design.hpp"

namespace hydro {

struct DrawingDimensionsMm {
  Single overallMm = 0, casingMm = 0, runnerMm = 0;
};

DrawingDimensionsMm drawingDimensions(Integer runnerLengthMm);

// The title over both drawings on the screen; `heading` is the text slot that precedes the
// designation. The screen follows the designation with "H    ", so its last letter shows twice.
DrawnLabel drawingTitle(const std::string& heading, const std::string& modelName);

// The three dimensions, each at the line it measures.
std::array<DrawnLabel, 3> dimensionLabels(const DrawingDimensionsMm& dimensions);

// A screen caption as paper prints it, without the key hint.
std::string printedCaption(const std::string& screenCaption);

// Both drawings with their figures, as a printed report shows them: the designation once in
// the title, and each drawing's caption. Where the run has not loaded the pictures (expert mode
// skips the introduction that loads them) they are read from the data files for the report.
std::vector<VectorDrawing> printedDrawings(const PictureSet& pictures, const DataFiles& files,
                                           const TurbineDesign& design, const TextSlots& texts);

}  // namespace hydro
