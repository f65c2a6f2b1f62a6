/*
 * Prepares the turbine and runner drawings with their labels. The title and dimension helpers give
 * labels with fixed rows, columns and colours; printedDrawings records the two pictures as vector
 * drawings, adds the title to both and the dimensions to the runner, and shortens the screen
 * captions for paper.
 */
#include "turbine/design_drawings.hpp"

#include "pictures/picture_io.hpp"
#include "platform/console/number_format.hpp"
#include "platform/printer/drawing_recorder.hpp"

namespace hydro {
namespace {

constexpr Colour kTitleColour = Colour::White;
constexpr Colour kDimensionColour = Colour::Cyan;
constexpr int kTitleRow = 1, kTitleColumn = 15;
constexpr int kDimensionColumn = 39;
// What the screen prints after the designation.
constexpr const char* kScreenTitleEnd = "H    ";

// The two pictures of the drawings: the run's own, or read for the report into stores of the
// same size when the run has not loaded them.
class DrawingPictures {
 public:
  // A line count of 0 marks a picture as not loaded; only then is the file read, into this
  // object's own store. The pointers may then aim at the object's own members, so it has to
  // outlive their use and must not be copied.
  DrawingPictures(const PictureSet& pictures, const DataFiles& files)
      : tup_(&pictures.tup), tu6_(&pictures.tu6) {
    if (tup_->lineCount == 0) tup_ = &load(ownTup_, files);
    if (tu6_->lineCount == 0) tu6_ = &load(ownTu6_, files);
  }
  const Picture& tup() const { return *tup_; }
  const Picture& tu6() const { return *tu6_; }

 private:
  static const Picture& load(Picture& picture, const DataFiles& files) {
    loadPicture(picture, files);
    return picture;
  }
  // The stores are declared before the pictures that are built on them, since members are
  // constructed in declaration order.
  PictureStore tupStore_{kStoreECapacity}, tu6Store_{kStoreFCapacity};
  Picture ownTup_{"tup", tupStore_}, ownTu6_{"TU6", tu6Store_};
  const Picture* tup_;
  const Picture* tu6_;
};

}  // namespace

// Each dimension is the runner length plus a fixed allowance: 400 mm gives 920 overall, 492 for
// the casing and 442 for the runner.
DrawingDimensionsMm drawingDimensions(Integer runnerLengthMm) {
  return {store(double(runnerLengthMm) + 520), store(double(runnerLengthMm) + 92),
          store(double(runnerLengthMm) + 42)};
}

DrawnLabel drawingTitle(const std::string& heading, const std::string& modelName) {
  return {kTitleRow, kTitleColumn, heading + modelName + kScreenTitleEnd, kTitleColour};
}

std::array<DrawnLabel, 3> dimensionLabels(const DrawingDimensionsMm& dimensions) {
  return {{{4, kDimensionColumn, formatNumber(dimensions.overallMm), kDimensionColour},
           {19, kDimensionColumn, formatNumber(dimensions.casingMm), kDimensionColour},
           {25, kDimensionColumn, formatNumber(dimensions.runnerMm), kDimensionColour}}};
}

std::string printedCaption(const std::string& screenCaption) {
  std::string caption = screenCaption.substr(0, screenCaption.find(kCaptionHintSeparator));
  // For a text of blanks or none, find_last_not_of gives npos; adding 1 wraps to 0 and the whole
  // caption is erased.
  caption.erase(caption.find_last_not_of(' ') + 1);
  return caption;
}

std::vector<VectorDrawing> printedDrawings(const PictureSet& pictures, const DataFiles& files,
                                           const TurbineDesign& design, const TextSlots& texts) {
  DrawingPictures drawn(pictures, files);
  DrawnLabel title{kTitleRow, kTitleColumn, texts[Text::DrawingTitle] + design.turbine.modelName,
                   kTitleColour};
  VectorDrawing assembly, runner;
  DrawingRecorder assemblyRecorder(assembly), runnerRecorder(runner);
  drawPictureRecords(drawn.tup(), assemblyRecorder);
  assembly.labels.push_back(title);
  assembly.caption = printedCaption(texts[Text::TurbineDrawingCaption]);
  drawStretchedTurbineRecords(drawn.tu6(), design.turbine.runnerLengthMm,
                              design.turbine.compartments, runnerRecorder);
  runner.labels.push_back(title);
  for (const DrawnLabel& label : dimensionLabels(drawingDimensions(design.turbine.runnerLengthMm)))
    runner.labels.push_back(label);
  runner.caption = printedCaption(texts[Text::RunnerDrawingCaption]);
  return {assembly, runner};
}

}  // namespace hydro
