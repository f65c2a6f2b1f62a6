/*
 * Turns a finished design into labelled drawings. The title and dimension helpers only build label
 * values with a position, text and colour; printedDrawings records the picture shapes through
 * recorders and adds those labels to the result.
 */
#include "turbine/detail/design_drawings.hpp"

#include "pictures/picture_io.hpp"
#include "platform/console/number_format.hpp"
#include "platform/printer/drawing_recorder.hpp"

namespace hydro {
namespace {

constexpr Colour kTitleColour = Colour::White;
constexpr Colour kDimensionColour = Colour::Cyan;
constexpr int kDimensionColumn = 39;

}  // namespace

// Adds fixed allowances to the runner length, in double before store: a length of 500 gives 1020,
// 592 and 542.
DrawingDimensionsMm drawingDimensions(Integer runnerLengthMm) {
  return {store(double(runnerLengthMm) + 520), store(double(runnerLengthMm) + 92),
          store(double(runnerLengthMm) + 42)};
}

DrawnLabel drawingTitle(const std::string& heading, const std::string& modelName) {
  return {1, 15, heading + modelName + "H    ", kTitleColour};
}

// Rows 4, 19 and 25 share one column, so the figures stand below one another.
std::array<DrawnLabel, 3> dimensionLabels(const DrawingDimensionsMm& dimensions) {
  return {{{4, kDimensionColumn, formatNumber(dimensions.overallMm), kDimensionColour},
           {19, kDimensionColumn, formatNumber(dimensions.casingMm), kDimensionColour},
           {25, kDimensionColumn, formatNumber(dimensions.runnerMm), kDimensionColour}}};
}

std::vector<VectorDrawing> printedDrawings(const PictureSet& pictures, const TurbineDesign& design,
                                           const std::string& heading) {
  // Both pictures are required; if either has no lines the result is empty, never a single
  // drawing.
  if (pictures.tup.lineCount == 0 || pictures.tu6.lineCount == 0) return {};
  DrawnLabel title = drawingTitle(heading, design.modelName);
  VectorDrawing assembly, runner;
  DrawingRecorder assemblyRecorder(assembly), runnerRecorder(runner);
  drawPictureRecords(pictures.tup, assemblyRecorder);
  assembly.labels.push_back(title);
  // Only this drawing is stretched, by the design's runner length and compartments, so
  // completeRunner has to come first.
  drawStretchedTurbineRecords(pictures.tu6, design.runnerLengthMm, design.compartments,
                              runnerRecorder);
  runner.labels.push_back(title);
  for (const DrawnLabel& label : dimensionLabels(drawingDimensions(design.runnerLengthMm)))
    runner.labels.push_back(label);
  // Assembly first with one label, then the runner with four.
  return {assembly, runner};
}

}  // namespace hydro
