// The two drawings of a design, the turbine and its runner stretched to the runner length,
// with the figures printed over them: the title with the designation over both, and the three
// dimensions over the runner. The result screens and the printed report take them from here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "pictures/picture.hpp"
#include "platform/printer/print_job.hpp"
#include "turbine/turbine_design.hpp"

namespace hydro {

struct DrawingDimensionsMm {
  Single overallMm = 0, casingMm = 0, runnerMm = 0;
};

DrawingDimensionsMm drawingDimensions(Integer runnerLengthMm);

// The title over both drawings; `heading` is the text slot that precedes the designation.
DrawnLabel drawingTitle(const std::string& heading, const std::string& modelName);

// The three dimensions, each at the line it measures.
std::array<DrawnLabel, 3> dimensionLabels(const DrawingDimensionsMm& dimensions);

// Both drawings with their figures, as a printed report shows them; none while the pictures
// are not loaded (expert mode goes to the design without the introduction that loads them).
std::vector<VectorDrawing> printedDrawings(const PictureSet& pictures, const TurbineDesign& design,
                                           const std::string& heading);

}  // namespace hydro
